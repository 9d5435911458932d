#include "ProgramIcon.h"

#include <QCoreApplication>
#include <QtGlobal>

// The resource lives in a static library: register it before its first use.
static void InitAppResources() { Q_INIT_RESOURCE(app); }

namespace linetally {

namespace {
// Read once per application: the drawing is parsed when the icon is made. Let go of with
// the application, while the icon engine that drew it is still loaded.
QIcon* g_programIcon = nullptr;

void ForgetProgramIcon() {
    delete g_programIcon;
    g_programIcon = nullptr;
}
} // namespace

QIcon ProgramIcon() {
    if (!g_programIcon) {
        InitAppResources();
        g_programIcon = new QIcon(QStringLiteral(":/linetally/linetally.svg"));
        qAddPostRoutine(ForgetProgramIcon);
    }
    return *g_programIcon;
}

} // namespace linetally

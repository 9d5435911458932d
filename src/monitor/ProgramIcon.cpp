#include "ProgramIcon.h"

#include <QtGlobal>

// The resource lives in a static library: register it before its first use.
static void InitMonitorResources() { Q_INIT_RESOURCE(monitor); }

namespace linetally {

QIcon ProgramIcon() {
    InitMonitorResources();
    return QIcon(QStringLiteral(":/linetally/linetally.svg"));
}

} // namespace linetally

#include "HistoryIcon.h"

#include <QtGlobal>

// The resource lives in a static library: register it before its first use.
static void InitHistoryResources() { Q_INIT_RESOURCE(history); }

namespace linetally {

QIcon HistoryIcon() {
    InitHistoryResources();
    return QIcon(QStringLiteral(":/linetally/linetally-history.svg"));
}

} // namespace linetally

#include "TrayToolTip.h"

#include "common/AppInfo.h"

namespace linetally::TrayToolTip {

namespace {
QString Prefix() { return QStringLiteral("[") + AppTitle() + QStringLiteral("] "); }
} // namespace

QString Online(const QString& monitorStatus, const QString& currentDuration) {
    return Prefix() + monitorStatus + QStringLiteral(" Online for: ") + currentDuration;
}

QString Offline(const QString& monitorStatus) { return Prefix() + monitorStatus + QStringLiteral(" Offline"); }

QString Fit(const QString& toolTip) { return toolTip.left(MaxLength); }

QString WithNote(const QString& toolTip, const QString& line) {
    return line.isEmpty() ? toolTip : toolTip + u'\n' + line;
}

} // namespace linetally::TrayToolTip

#include "TrayToolTip.h"

#include "common/AppInfo.h"

#include <QCoreApplication>

namespace linetally::TrayToolTip {

QString Online(const QString& monitorStatus, const QString& currentDuration) {
    //: The tray icon's tooltip while online: %1 the application title, %2 the monitor status
    //: ("Active"), %3 the current duration ("0 Hours,5 Minutes.").
    return QCoreApplication::translate("TrayToolTip", "[%1] %2 Online for: %3")
        .arg(AppTitle(), monitorStatus, currentDuration);
}

QString Offline(const QString& monitorStatus) {
    //: The tray icon's tooltip while offline: %1 the application title, %2 the monitor status ("Inactive").
    return QCoreApplication::translate("TrayToolTip", "[%1] %2 Offline").arg(AppTitle(), monitorStatus);
}

QString Fit(const QString& toolTip) { return toolTip.left(MaxLength); }

QString WithNote(const QString& toolTip, const QString& line) {
    return line.isEmpty() ? toolTip : toolTip + u'\n' + line;
}

} // namespace linetally::TrayToolTip

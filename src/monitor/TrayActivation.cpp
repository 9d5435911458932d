/*
 * Maps an icon activation and the tray's host to whether the main window shows; unlisted reasons,
 * like middle-clicks, give false.
 */
#include "TrayActivation.h"

namespace linetally {

bool ActivationShowsWindow(QSystemTrayIcon::ActivationReason reason, TrayHost host) {
    switch (reason) {
    case QSystemTrayIcon::DoubleClick:
        return true;
    case QSystemTrayIcon::Trigger:
        return host == TrayHost::StatusNotifierItem;
    default:
        return false;
    }
}

} // namespace linetally

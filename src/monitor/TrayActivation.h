#pragma once

#include <QSystemTrayIcon>

namespace linetally {

// How the desktop hosts the notification-area icon. XEmbed trays report the mouse as it is
// (a click, then a double-click); StatusNotifierItem hosts (KDE Plasma, GNOME with the
// AppIndicator extension) report a left click as one activation and never a double-click.
enum class TrayHost { XEmbed, StatusNotifierItem };

// Whether an activation of the icon brings the main window back: the left double-click on
// an XEmbed tray, the left click (the activation) on a StatusNotifierItem host.
bool ActivationShowsWindow(QSystemTrayIcon::ActivationReason reason, TrayHost host);

} // namespace linetally

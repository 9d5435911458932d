/*
 * Shows the program's tray icon through QSystemTrayIcon and reports the activations that should
 * bring up the window as doubleClicked(). Which ones do depends on the kind of tray host, looked
 * up once at construction; a host that registers later does not change m_host.
 */
#include "QtSysTray.h"

#include "common/BusAddress.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>

namespace linetally {

QtSysTray::QtSysTray(QObject* parent) : SysTray(parent), m_host(SessionTrayHost()) {
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (ActivationShowsWindow(reason, m_host)) {
            emit doubleClicked();
        }
    });
}

TrayHost QtSysTray::SessionTrayHost() {
    static const QString watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
    const std::optional<QDBusConnection> bus = ReachableBus(Bus::Session);
    // Tested left to right, since each step needs the one before. A failed reply yields false, so
    // a failure at any step means XEmbed.
    if (!bus || !bus->isConnected() || !bus->interface() || !bus->interface()->isServiceRegistered(watcher).value()) {
        return TrayHost::XEmbed;
    }
    QDBusInterface properties(watcher, QStringLiteral("/StatusNotifierWatcher"), watcher, *bus);
    // A property that cannot be read gives an invalid QVariant, which toBool() turns into false.
    return properties.property("IsStatusNotifierHostRegistered").toBool() ? TrayHost::StatusNotifierItem
                                                                          : TrayHost::XEmbed;
}

bool QtSysTray::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtSysTray::add(const QString& toolTip, const QIcon& icon) {
    m_icon.setIcon(icon);
    m_icon.setToolTip(toolTip);
    m_icon.show();
}

void QtSysTray::modify(const QString& toolTip) { m_icon.setToolTip(toolTip); }

void QtSysTray::setIcon(const QIcon& icon) { m_icon.setIcon(icon); }

void QtSysTray::remove() { m_icon.hide(); }

void QtSysTray::setContextMenu(QMenu* menu) { m_icon.setContextMenu(menu); }

void QtSysTray::showMessage(const QString& title, const QString& message) {
    // With the icon hidden the message is dropped, not queued. The timeout is in milliseconds:
    // 10000 asks for ten seconds.
    if (m_icon.isVisible())
        m_icon.showMessage(title, message, m_icon.icon(), 10000);
}

} // namespace linetally

#pragma once

#include "SysTray.h"
#include "TrayActivation.h"

#include <QSystemTrayIcon>

namespace linetally {

// The notification-area icon of the desktop session (StatusNotifierItem or XEmbed tray).
class QtSysTray : public SysTray {
    Q_OBJECT
public:
    explicit QtSysTray(QObject* parent = nullptr);

    bool isAvailable() const override;
    void add(const QString& toolTip, const QIcon& icon) override;
    void modify(const QString& toolTip) override;
    void setIcon(const QIcon& icon) override;
    void remove() override;
    void setContextMenu(QMenu* menu) override;
    void showMessage(const QString& title, const QString& message) override;

    TrayHost host() const { return m_host; }

    // Qt hosts its icon as a StatusNotifierItem when a StatusNotifierWatcher with a
    // registered host is on the session bus as the icon is made, else in an XEmbed tray.
    static TrayHost SessionTrayHost();

private:
    QSystemTrayIcon m_icon;
    TrayHost m_host;
};

} // namespace linetally

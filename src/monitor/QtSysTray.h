#pragma once

#include "SysTray.h"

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
    void remove() override;
    void setContextMenu(QMenu* menu) override;

private:
    QSystemTrayIcon m_icon;
};

} // namespace linetally

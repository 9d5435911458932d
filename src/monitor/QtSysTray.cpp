#include "QtSysTray.h"

namespace linetally {

QtSysTray::QtSysTray(QObject* parent) : SysTray(parent) {
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick) {
            emit doubleClicked();
        }
    });
}

bool QtSysTray::isAvailable() const { return QSystemTrayIcon::isSystemTrayAvailable(); }

void QtSysTray::add(const QString& toolTip, const QIcon& icon) {
    m_icon.setIcon(icon);
    m_icon.setToolTip(toolTip);
    m_icon.show();
}

void QtSysTray::modify(const QString& toolTip) { m_icon.setToolTip(toolTip); }

void QtSysTray::remove() { m_icon.hide(); }

void QtSysTray::setContextMenu(QMenu* menu) { m_icon.setContextMenu(menu); }

} // namespace linetally

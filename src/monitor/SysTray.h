#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

class QMenu;

namespace linetally {

// The program's icon in the desktop's notification area.
class SysTray : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~SysTray() override = default;

    // Whether the desktop has a notification area right now. Without one a hidden window
    // could not be brought back.
    virtual bool isAvailable() const = 0;
    virtual void add(const QString& toolTip, const QIcon& icon) = 0;
    virtual void modify(const QString& toolTip) = 0;
    // Replaces the icon's picture (the state it shows).
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void remove() = 0;
    // The menu the notification area opens at the mouse when the icon is right-clicked.
    virtual void setContextMenu(QMenu* menu) = 0;
    // A short message shown beside the icon by the notification area itself; nothing where
    // the icon cannot show one.
    virtual void showMessage(const QString& title, const QString& message) {
        Q_UNUSED(title);
        Q_UNUSED(message);
    }

signals:
    // The user asked for the main window through the icon: a left double-click on an XEmbed
    // tray, a left click on a StatusNotifierItem host.
    void doubleClicked();
};

} // namespace linetally

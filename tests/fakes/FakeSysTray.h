#pragma once

#include "monitor/SysTray.h"

#include <QList>
#include <QPointer>

namespace linetally::test {

// A notification area that records what the program does with its icon.
class FakeSysTray : public SysTray {
public:
    bool isAvailable() const override { return available; }
    void add(const QString& toolTip, const QIcon& icon) override {
        shown = true;
        currentToolTip = toolTip;
        iconAdded = !icon.isNull();
        this->icon = icon;
        calls.append(QStringLiteral("add"));
    }
    void setIcon(const QIcon& newIcon) override {
        icon = newIcon;
        calls.append(QStringLiteral("setIcon"));
    }
    void modify(const QString& toolTip) override {
        currentToolTip = toolTip;
        calls.append(QStringLiteral("modify"));
    }
    void remove() override {
        shown = false;
        calls.append(QStringLiteral("remove"));
    }
    void setContextMenu(QMenu* newMenu) override { menu = newMenu; }
    void showMessage(const QString& title, const QString& message) override {
        messages.append(title + QStringLiteral(" | ") + message);
    }

    void doubleClick() { emit doubleClicked(); }

    bool available = true;
    bool shown = false;
    bool iconAdded = false;
    QIcon icon; // the picture it shows now
    QString currentToolTip;
    QStringList calls;
    QStringList messages; // "title | message" of each message shown beside the icon
    QPointer<QMenu> menu;
};

} // namespace linetally::test

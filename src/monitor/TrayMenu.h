#pragma once

#include <QMap>
#include <QMenu>
#include <QObject>

class QAction;

namespace linetally {

// The icon's popup menu `mnuTaskBar`: the items `mnuTaskBarComponents` 0, 10, 20, 30, 40 and
// 50, each carrying its index. "E&xit" is the default item and shows in bold.
class TrayMenu : public QObject {
    Q_OBJECT
public:
    static constexpr int Connect = 0;
    static constexpr int Monitor = 10;
    static constexpr int History = 20;
    static constexpr int Settings = 30;
    static constexpr int Hide = 40;
    static constexpr int Exit = 50;

    explicit TrayMenu(QObject* parent = nullptr);

    QMenu* mnuTaskBar() { return &m_menu; }
    QAction* item(int index) const { return m_items.value(index); }
    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    // An item of a feature's own, placed right after the item `after` and the items added
    // after it before, whatever else the menu holds; choosing it triggers the action returned
    // (it carries no index: chosen() is for the program's own items).
    QAction* addItemAfter(int after, const QString& caption);

signals:
    // An item was chosen.
    void chosen(int index);

private:
    QMenu m_menu;
    QMap<int, QAction*> m_items;
    QMap<int, QList<QAction*>> m_addedAfter; // by the item they follow, in the order added
};

} // namespace linetally

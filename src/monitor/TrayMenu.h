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
    // A feature's own item, carrying `index`, placed just before the item `before`; choosing
    // it emits chosen(index) like the others. The main window does nothing for an index
    // that is not its own.
    QAction* insertItem(int index, const QString& caption, int before);

signals:
    // An item was chosen.
    void chosen(int index);

private:
    QMenu m_menu;
    QMap<int, QAction*> m_items;
};

} // namespace linetally

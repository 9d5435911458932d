/*
 * Builds the popup menu of the tray icon and turns the choice of one of its built-in items into
 * chosen() with that item's index. The constructor fills m_items, through which captions are later
 * read and changed by index. Actions from addItemAfter() are kept in m_addedAfter instead, so they
 * have no index to look up and do not emit chosen().
 */
#include "TrayMenu.h"

#include "MainWindowTexts.h"

#include <QAction>

namespace linetally {

TrayMenu::TrayMenu(QObject* parent) : QObject(parent) {
    m_menu.setObjectName(QStringLiteral("mnuTaskBar"));
    m_menu.setTitle(QStringLiteral("mnuTaskBar"));
    const QList<QPair<int, QString>> items = {
        {Connect, MainWindowTexts::Connect()}, {Monitor, MainWindowTexts::Start()},
        {History, MainWindowTexts::History()}, {Settings, MainWindowTexts::Settings()},
        {Hide, MainWindowTexts::Hide()},       {Exit, tr("E&xit")},
    };
    for (const auto& [index, caption] : items) {
        QAction* action = m_menu.addAction(caption);
        action->setObjectName(QStringLiteral("mnuTaskBarComponents_%1").arg(index));
        action->setData(index);
        connect(action, &QAction::triggered, this, [this, index] { emit chosen(index); });
        m_items.insert(index, action);
    }
    m_menu.setDefaultAction(m_items.value(Exit));
}

QAction* TrayMenu::addItemAfter(int after, const QString& caption) {
    QList<QAction*>& added = m_addedAfter[after];
    // An index the menu lacks gives null here; indexOf() then yields -1 and the item goes to the
    // end. A second item added after Monitor finds the first as previous and lands between it and
    // History.
    QAction* previous = added.isEmpty() ? m_items.value(after) : added.last();
    const QList<QAction*> actions = m_menu.actions();
    const qsizetype at = actions.indexOf(previous);
    auto* action = new QAction(caption, &m_menu);
    // Before the item that follows the previous one; at the end when none does.
    m_menu.insertAction(at >= 0 && at + 1 < actions.size() ? actions.at(at + 1) : nullptr, action);
    added.append(action);
    return action;
}

QString TrayMenu::caption(int index) const {
    const QAction* action = item(index);
    return action ? action->text() : QString();
}

void TrayMenu::setCaption(int index, const QString& caption) {
    if (QAction* action = item(index)) {
        action->setText(caption);
    }
}

} // namespace linetally

#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

class QAbstractItemModel;

namespace linetally {

// The program's one list of phonebook entry names, kept by the main window's connection
// list with a 32-bit item data per item, as the other windows, the plan and the history
// statements see it: either the entry names in the phonebook's order, or no entries, when
// the phonebook could not be listed.
class ConnectionList {
public:
    // Item data of an entry without a current online period; the entry of the current one
    // carries its connection's handle instead.
    static constexpr qint32 NoHandle = -1;
    // Item data of the list's single item when the phonebook could not be listed.
    static constexpr qint32 NoEntriesMarker = -5;
    // The text of that item.
    static QString NoEntries();

    // What a copy makes of a list without any item.
    enum class WhenEmpty {
        // Reading the first item's marker fails: AppError 381 (the settings window).
        Fails,
        // No entries, as when the phonebook could not be listed (the history window, the plan).
        NoEntries,
    };

    // The copy another window takes of the main window's list: the items of the list's model
    // as a combo box keeps them (the text, and the item data in Qt::UserRole, in the first
    // column). When the first item carries the no-entries marker, the copy has no entries.
    static ConnectionList CopyOf(const QAbstractItemModel& items, WhenEmpty whenEmpty);

    // The list holds no entries (the no-entries item, or nothing).
    bool noEntries() const { return m_names.isEmpty(); }
    // The entry names, in the list's order; none with noEntries().
    const QStringList& names() const { return m_names; }

private:
    explicit ConnectionList(QStringList names) : m_names(std::move(names)) {}

    QStringList m_names;
};

} // namespace linetally

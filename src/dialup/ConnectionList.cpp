/*
 * Copies the entry names out of an item model, after telling a list with entries from one that is
 * empty or starts with the marker item.
 */
#include "ConnectionList.h"

#include "common/AppError.h"

#include <QAbstractItemModel>
#include <QCoreApplication>

namespace linetally {

QString ConnectionList::NoEntries() {
    //: The one item of the connection lists when the phonebook cannot be listed.
    return QCoreApplication::translate("ConnectionList", "No dial up connections detected !!");
}

ConnectionList ConnectionList::CopyOf(const QAbstractItemModel& items, WhenEmpty whenEmpty) {
    const int count = items.rowCount();
    if (count < 1) {
        if (whenEmpty == WhenEmpty::Fails)
            throw AppError::invalidPropertyArrayIndex();
        return ConnectionList({});
    }
    // Only the first item is asked, and the check above makes sure there is one. Missing item data
    // reads as 0, which is not the marker.
    if (items.data(items.index(0, 0), Qt::UserRole).value<qint32>() == NoEntriesMarker)
        return ConnectionList({});
    QStringList names;
    names.reserve(count);
    for (int i = 0; i < count; ++i)
        names.append(items.data(items.index(i, 0), Qt::DisplayRole).toString());
    return ConnectionList(std::move(names));
}

} // namespace linetally

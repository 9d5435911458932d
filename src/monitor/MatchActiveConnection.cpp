/*
 * Compares each active connection with each list item by name and hands back the handle and item
 * index of the last match.
 */
#include "MatchActiveConnection.h"

namespace linetally {

bool MatchActiveConnection(const QStringList& names, const QList<qint32>& handles, qint32 count,
                           const ConnectionListItems& items, bool allConnections, const QString& monitoredConnection,
                           qint16& intConnectionIndex, qint32& lHandle) {
    bool found = false;
    // Names and handles are parallel, so count must not exceed the size of either.
    for (qint32 i = 0; i < count; ++i) {
        const QString& name = names.at(i);
        const bool monitored = allConnections || name == monitoredConnection;
        const int itemCount = items.count();
        for (int j = 0; j < itemCount; ++j) {
            if (items.text(j) == name && monitored) {
                // The search goes on after a match: with "A" and "B" both listed, active and
                // monitored, B's handle and index 1 remain.
                found = true;
                lHandle = handles.at(i);
                intConnectionIndex = static_cast<qint16>(j);
            }
        }
    }
    return found;
}

} // namespace linetally

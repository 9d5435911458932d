#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace linetally {

// What the monitor needs of the connection list: its item count and item texts.
struct ConnectionListItems {
    std::function<int()> count;
    std::function<QString(int)> text;
};

// Which monitored connection is active. An active connection counts when a list item has
// exactly its name (letter case included) and the settings monitor it: every connection, or
// the one named `monitoredConnection`. Every pair is examined and the last that qualifies
// wins (highest connection, then highest item). The item count is read afresh for each
// connection. Returns whether one was found; the out-arguments change only then.
bool MatchActiveConnection(const QStringList& names, const QList<qint32>& handles, qint32 count,
                           const ConnectionListItems& items, bool allConnections, const QString& monitoredConnection,
                           qint16& intConnectionIndex, qint32& lHandle);

} // namespace linetally

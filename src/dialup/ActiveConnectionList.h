#pragma once

#include "DialupService.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

namespace linetally {

// What the program knows of NetworkManager's active connections between polls, kept from
// what NetworkManager announces instead of asked for at every poll: its list of active
// connections (the manager's property ActiveConnections, read once and then from its
// changes), and each active connection's name and state (read once when it appears, then
// from its StateChanged signal and the changes of its properties).
//
// A connection counts as up while it is listed, its name is known and its last known state
// is "activated". Each piece of news replaces what was known before it: NetworkManager sends
// its replies and its signals in the order things happened, and they are applied in the
// order they arrive, so a connection is never seen up once the news that it went down has
// been applied.
//
// The list is known once it has been listed and every connection of that first listing has
// been read; until then, and after NetworkManager went away (Forget), the caller asks
// NetworkManager directly.
class ActiveConnectionList {
public:
    // NMActiveConnectionState: the connection is fully up.
    static constexpr uint ActivatedState = 2;

    bool IsKnown() const { return m_listed && m_firstReads.isEmpty(); }

    // NetworkManager left the bus (stopped or restarting) or cannot be followed any more:
    // nothing is known until the list is listed and read again.
    void Forget();

    // The manager's ActiveConnections as read or announced: connections no longer listed
    // are gone, new ones are kept in NetworkManager's order with nothing known of them yet.
    // Returns the new ones, whose properties the caller reads (Properties).
    QStringList Listed(const QStringList& paths);
    // A connection's properties as read: its name and state, or nothing of either when it
    // could not be read (it went away meanwhile). Ignored once it is no longer listed.
    void Properties(const QString& path, const std::optional<QString>& name, const std::optional<uint>& state);
    // A connection announced its new state (its StateChanged signal, or a change of its
    // property State).
    void StateChanged(const QString& path, uint state);
    // A connection's name changed (a change of its property Id).
    void NameChanged(const QString& path, const QString& name);

    // The connections that are up, in NetworkManager's order, each with the handle of its
    // path; nothing when the list is not known.
    std::optional<QList<ActiveConnection>> Active() const;

private:
    struct Entry {
        QString path;
        std::optional<QString> name;
        std::optional<uint> state;
    };
    Entry* Find(const QString& path);

    QList<Entry> m_entries;
    bool m_listed = false;
    // The connections of the first listing not read yet.
    QSet<QString> m_firstReads;
};

} // namespace linetally

/*
 * Merges listings, property reads and signals into one ordered set of entries. Listed() alone
 * decides which connections exist; the other updates only fill in an entry that is already there,
 * so late news of a vanished connection cannot bring it back. m_firstReads holds back Active()
 * until the first listing has been read through.
 */
#include "ActiveConnectionList.h"

#include "NetworkManagerDialup.h"

namespace linetally {

// With the entries gone, the next Listed() reports its paths as new, so all are read again.
void ActiveConnectionList::Forget() {
    m_entries.clear();
    m_listed = false;
    m_firstReads.clear();
}

QStringList ActiveConnectionList::Listed(const QStringList& paths) {
    QList<Entry> entries;
    QStringList added;
    entries.reserve(paths.size());
    for (const QString& path : paths) {
        if (const Entry* known = Find(path)) {
            entries.append(*known);
        } else if (!added.contains(path)) {
            entries.append({path, std::nullopt, std::nullopt});
            added.append(path);
        }
    }
    m_entries = std::move(entries);
    // A first listing of A and B waits for two reads; an empty one makes the list known at once.
    if (!m_listed) {
        m_listed = true;
        m_firstReads = QSet<QString>(added.cbegin(), added.cend());
    } else {
        // A connection of the first listing that went away before it was read is no longer awaited.
        for (auto it = m_firstReads.begin(); it != m_firstReads.end();) {
            it = paths.contains(*it) ? std::next(it) : m_firstReads.erase(it);
        }
    }
    return added;
}

void ActiveConnectionList::Properties(const QString& path, const std::optional<QString>& name,
                                      const std::optional<uint>& state) {
    // Taken off even when nothing could be read, so one failed read does not hold the list back.
    m_firstReads.remove(path);
    if (Entry* entry = Find(path)) {
        // A missing value leaves in place what a signal already brought.
        if (name) {
            entry->name = name;
        }
        if (state) {
            entry->state = state;
        }
    }
}

void ActiveConnectionList::StateChanged(const QString& path, uint state) {
    if (Entry* entry = Find(path)) {
        entry->state = state;
    }
}

void ActiveConnectionList::NameChanged(const QString& path, const QString& name) {
    if (Entry* entry = Find(path)) {
        entry->name = name;
    }
}

std::optional<QList<ActiveConnection>> ActiveConnectionList::Active() const {
    if (!IsKnown()) {
        return std::nullopt;
    }
    QList<ActiveConnection> active;
    for (const Entry& entry : m_entries) {
        // An unknown state is an empty optional, which differs from ActivatedState and so is
        // skipped too.
        if (!entry.name || entry.state != ActivatedState) {
            continue;
        }
        if (const std::optional<qint32> handle = NetworkManagerDialup::HandleOfPath(entry.path)) {
            active.append({*entry.name, *handle});
        }
    }
    return active;
}

ActiveConnectionList::Entry* ActiveConnectionList::Find(const QString& path) {
    for (Entry& entry : m_entries) {
        if (entry.path == path) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace linetally

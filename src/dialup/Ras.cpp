/*
 * Turns the service's optional listings into a success flag plus out-arguments, cutting names at
 * their first NUL on the way. Results are built in local lists and assigned only after the checks
 * have passed.
 */
#include "Ras.h"

#include "TrimNull.h"

namespace linetally {

bool Ras::GetEntryNames(QStringList& names, qint32& count) {
    const std::optional<QStringList> entries = m_service.listEntries();
    // An oversized listing is refused whole, not shortened: 256 entries pass, 257 fail. An empty
    // phonebook succeeds with count 0.
    if (!entries || entries->size() > MaxEntries) {
        return false;
    }
    QStringList result;
    result.reserve(entries->size());
    for (QString name : *entries) {
        result.append(StripNull(name));
    }
    names = result;
    count = static_cast<qint32>(result.size());
    return true;
}

bool Ras::GetActiveConnections(QStringList& names, QList<qint32>& handles, qint32& count) {
    const std::optional<QList<ActiveConnection>> connections = m_service.listActiveConnections();
    if (!connections || connections->isEmpty() || connections->size() > MaxEntries) {
        return false;
    }
    QStringList resultNames;
    QList<qint32> resultHandles;
    for (const ActiveConnection& connection : *connections) {
        // StripNull edits its argument, so it gets a copy of the const element's name.
        QString name = connection.name;
        resultNames.append(StripNull(name));
        resultHandles.append(connection.handle);
    }
    names = resultNames;
    handles = resultHandles;
    count = static_cast<qint32>(resultNames.size());
    return true;
}

bool Ras::HangUpHandle(qint32 handle) { return m_service.hangUp(handle); }

} // namespace linetally

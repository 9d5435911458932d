#include "RunningTotal.h"

#include "Database.h"
#include "DatabaseErrors.h"
#include "UsageDatabase.h"

#include <limits>

namespace linetally {

bool RunningTotal::IsCurrent(Database& database) {
    if (!m_kept) {
        return false;
    }
    const std::shared_ptr<Database*> kept = m_database.lock();
    if (!kept || *kept != &database || m_ownWrites != database.OwnWrites()) {
        return false;
    }
    try {
        return m_dataVersion == database.DataVersion();
    } catch (...) {
        m_kept = false;
        throw;
    }
}

qint32 RunningTotal::Of(Database& database) {
    if (IsCurrent(database) && m_total >= std::numeric_limits<qint32>::min() &&
        m_total <= std::numeric_limits<qint32>::max()) {
        return static_cast<qint32>(m_total);
    }
    m_kept = false;
    // Read before the sum: a change committed between the two makes the kept version old,
    // so that the next refresh sums again, never the other way round.
    const qint64 dataVersion = database.DataVersion();
    const quint64 ownWrites = database.OwnWrites();
    ++m_sums;
    const qint32 total = TotalMinutes(database);
    m_database = database.Watch();
    m_dataVersion = dataVersion;
    m_ownWrites = ownWrites;
    m_total = total;
    m_kept = true;
    return total;
}

void RunningTotal::Recorded(Database& database, qint32 minutes, bool wasCurrent) {
    if (!wasCurrent || !m_kept) {
        m_kept = false;
        return;
    }
    // The data version stays the one read before the sum: unchanged, it proves that no
    // other connection wrote meanwhile.
    m_total += minutes;
    m_ownWrites = database.OwnWrites();
}

} // namespace linetally

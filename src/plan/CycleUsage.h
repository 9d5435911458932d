#pragma once

#include <QDate>
#include <QMap>
#include <QString>
#include <memory>

namespace linetally {
class Database;
}

namespace linetally::plan {

// What was recorded on one day: minutes online, and the bytes received and sent of the
// periods whose traffic is known.
struct DayUse {
    qint64 minutes = 0;
    qint64 bytes = 0;
    bool hasTraffic = false; // some period of the day has its traffic recorded

    friend bool operator==(const DayUse&, const DayUse&) = default;
};

// The recorded use of each day that has any, by day.
using DailyUse = QMap<QDate, DayUse>;

// a + b, held at the largest (or smallest) figure of 64 bits instead of passing it: a sum of use
// that large is far past any limit a plan can have, and stays so.
qint64 CappedSum(qint64 a, qint64 b);
// Adds a use to a total, its figures by CappedSum.
void AddUse(DayUse& total, const DayUse& use);

// The recorded use of each day from first to last (both inclusive) of the connection named
// scope, or of all connections for an empty scope (as PlanSettings::scope). A period counts on
// the day it was recorded (the day it ended), as in the history. The sums come from the indexes
// of the usage file over those days (days by DayDate, durations by DayID, traffic by
// DurationID); nothing else of the file is read. A day's sums past 64 bits (counters stopped at
// their largest figure) are held at the largest figure. Raises the store's error.
DailyUse ReadDailyUse(Database& database, const QDate& first, const QDate& last, const QString& scope);

// What has changed in the usage file: a value that differs after anything was written to it,
// by this connection or by another program. Raises the store's error.
QString ChangeMark(Database& database);

// The recorded use of a span of days, read again only when the file, the span or the scope
// has changed since the last reading.
class CycleUsageCache {
public:
    const DailyUse& Read(Database& database, const QDate& first, const QDate& last, const QString& scope);
    // Forgets what was read.
    void Clear() { m_valid = false; }
    // How many times the file was actually read (for tests and benchmarks).
    int readings() const { return m_readings; }

private:
    bool m_valid = false;
    const Database* m_database = nullptr;
    std::weak_ptr<Database*> m_watch;
    QDate m_first;
    QDate m_last;
    QString m_scope;
    QString m_mark;
    DailyUse m_use;
    int m_readings = 0;
};

} // namespace linetally::plan

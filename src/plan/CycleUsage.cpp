/*
 * Sums the recorded minutes and traffic bytes of each day out of the usage database and keeps the
 * last result until something changes. ReadDailyUse runs one grouped query for minutes and, where
 * a traffic table exists, a second one for bytes, both with the same filter, and merges their rows
 * by date into one map. CycleUsageCache::Read asks ChangeMark first, so an unchanged file, span
 * and scope cost one small query. Sums stop at the bounds of 64 bits instead of wrapping round.
 */
#include "CycleUsage.h"

#include "PlanSettings.h"
#include "store/Database.h"
#include "store/QueryParameter.h"
#include "traffic/TrafficTable.h"

#include <QtNumeric>
#include <limits>

namespace linetally::plan {

namespace {

QueryParameter Bound(const QString& name, ParameterType type, const QVariant& value) {
    QueryParameter parameter(DeclaredParameter{name, type});
    parameter.setValue(value);
    return parameter;
}

// The filter of the days and of the scope, and its parameters (:p0, :p1 and, for one
// connection, :p2).
QString Filter(const QDate& first, const QDate& last, const QString& scope, QList<QueryParameter>& parameters) {
    // The order of this list has to match the numbers in the SQL text: the first day is :p0, the
    // last :p1, the scope :p2. A further condition needs its parameter appended in the same order.
    parameters = {Bound(QStringLiteral("First"), ParameterType::DateTime, first),
                  Bound(QStringLiteral("Last"), ParameterType::DateTime, last)};
    QString filter = QStringLiteral(" WHERE days.DayDate BETWEEN :p0 AND :p1");
    if (!scope.isEmpty()) {
        parameters.append(Bound(QStringLiteral("Connection"), ParameterType::Text, scope));
        filter += QStringLiteral(" AND durations.ConnectionName = :p2");
    }
    return filter;
}

// A sum as TOTAL() gives it, a floating point number that cannot overflow (SUM() stops with an
// error past 64 bits), as whole units held at the bounds of 64 bits. Whole sums below 2^53 are
// exact.
qint64 WholeSum(const QVariant& value) {
    // 2^63 - 1 has no exact double, so the upper test is against 2^63 itself. Without the two
    // tests a larger sum would be cast to qint64, which is undefined.
    const double sum = value.toDouble();
    constexpr double Bound = 9223372036854775808.0; // 2^63
    if (sum >= Bound)
        return std::numeric_limits<qint64>::max();
    if (sum <= -Bound)
        return std::numeric_limits<qint64>::min();
    // NaN fails both comparisons above and is the one value that differs from itself; casting it
    // would be undefined too.
    return sum == sum ? qint64(sum) : 0; // NaN: no sum
}

} // namespace

qint64 CappedSum(qint64 a, qint64 b) {
    qint64 sum = 0;
    // Two numbers overflow only when they have the same sign, so the sign of b alone tells which
    // bound was passed: the largest qint64 plus 1 stays the largest.
    if (qAddOverflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

void AddUse(DayUse& total, const DayUse& use) {
    total.minutes = CappedSum(total.minutes, use.minutes);
    total.bytes = CappedSum(total.bytes, use.bytes);
    total.hasTraffic = total.hasTraffic || use.hasTraffic;
}

DailyUse ReadDailyUse(Database& database, const QDate& first, const QDate& last, const QString& scope) {
    DailyUse use;
    // An invalid or reversed span gives an empty map without touching the database.
    if (!first.isValid() || !last.isValid() || last < first)
        return use;
    QList<QueryParameter> parameters;
    const QString filter = Filter(first, last, scope, parameters);
    const Recordset minutes =
        database.ReadRows(QStringLiteral("SELECT days.DayDate, TOTAL(durations.Duration) FROM days "
                                         "JOIN durations ON durations.DayID = days.DayID") +
                              filter + QStringLiteral(" GROUP BY days.DayDate"),
                          parameters, {});
    for (const QVariantList& row : minutes.Rows()) {
        const QDate day = QDate::fromString(row.at(0).toString(), Qt::ISODate);
        if (day.isValid())
            use[day].minutes = WholeSum(row.at(1));
    }
    // Without the traffic table the days keep their minutes, and hasTraffic stays false.
    if (!TrafficTable::Exists(database))
        return use;
    const Recordset bytes =
        database.ReadRows(QStringLiteral("SELECT days.DayDate, TOTAL(traffic.BytesIn) + TOTAL(traffic.BytesOut), "
                                         "COUNT(traffic.BytesIn) + COUNT(traffic.BytesOut) FROM days "
                                         "JOIN durations ON durations.DayID = days.DayID "
                                         "JOIN traffic ON traffic.DurationID = durations.DurationID") +
                              filter + QStringLiteral(" GROUP BY days.DayDate"),
                          parameters, {});
    for (const QVariantList& row : bytes.Rows()) {
        const QDate day = QDate::fromString(row.at(0).toString(), Qt::ISODate);
        // COUNT skips NULL, so 0 here means that no figure was recorded in either direction. Such
        // a day stays without traffic, while one with recorded figures of 0 bytes gets hasTraffic.
        if (day.isValid() && row.at(2).toLongLong() > 0) {
            DayUse& dayUse = use[day];
            dayUse.bytes = WholeSum(row.at(1));
            dayUse.hasTraffic = true;
        }
    }
    return use;
}

QString ChangeMark(Database& database) {
    // total_changes() counts the rows this connection changed; data_version moves when
    // another connection commits.
    const Recordset rows =
        database.ReadRows(QStringLiteral("SELECT total_changes(), data_version FROM pragma_data_version"), {}, {});
    if (rows.Rows().isEmpty())
        return {};
    const QVariantList& row = rows.Rows().first();
    // The separator keeps pairs apart that would otherwise read alike, such as 1/23 and 12/3.
    return row.at(0).toString() + u'/' + row.at(1).toString();
}

const DailyUse& CycleUsageCache::Read(Database& database, const QDate& first, const QDate& last, const QString& scope) {
    // Taken before the reading: a write that lands between the two leaves an older mark behind,
    // and the next call reads again.
    const QString mark = ChangeMark(database);
    // A new Database can get the address of a destroyed one, so an equal pointer counts only while
    // the watch on it has not expired.
    const bool sameDatabase = m_database == &database && !m_watch.expired();
    if (!m_valid || !sameDatabase || first != m_first || last != m_last || scope != m_scope || mark != m_mark) {
        // Cleared first and set again as the last step, so an error raised by the reading leaves
        // the cache invalid and the next call tries again.
        m_valid = false;
        m_use = ReadDailyUse(database, first, last, scope);
        ++m_readings;
        m_database = &database;
        m_watch = database.Watch();
        m_first = first;
        m_last = last;
        m_scope = scope;
        m_mark = mark;
        m_valid = true;
    }
    return m_use;
}

} // namespace linetally::plan

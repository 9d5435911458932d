/*
 * Decides whether the kept sums may be read in place of the rows of `traffic`, brings them up to
 * date, and empties them together with those rows. Refresh and UsableFor pass the same gate first,
 * the parts as made and the DurationIDs fit for keeping sums, and both take an AppError as a no.
 * Refresh may then write, while UsableFor only reads. Clear lets errors through and alters the
 * schema for a moment, so it relies on its caller's transaction.
 */
#include "TrafficDayTotals.h"

#include "TrafficSchema.h"

#include "common/AppError.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/QueryParameter.h"
#include "store/Recordset.h"

#include <chrono>

namespace linetally::TrafficDayTotals {

namespace {

qint32 Count(Database& database, const QString& statement, const QList<QueryParameter>& parameters = {}) {
    const Recordset rows = database.ReadRows(statement, parameters, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

} // namespace

bool Refresh(Database& database) {
    try {
        const KeptSums& sums = TrafficSchema::Sums();
        if (!PartsAsMade(database, sums.parts) || !sums.keepable(ReadDurationKeys(database)))
            return false;
        // Asked first, so that a file with no changed day needs no write transaction.
        if (Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_days_changed)")) != 0) {
            // Left for later (the rows are added up instead) while another program writes.
            database.RunInTransactionWaitingAtMost(std::chrono::milliseconds(100), [&] {
                // The old sums must go first: the next statement only inserts and the key's index
                // is not unique, so a sum left here would be counted twice.
                database.ExecuteAction(QStringLiteral("DELETE FROM traffic_day_totals "
                                                      "WHERE DayID IN (SELECT DayID FROM traffic_days_changed)"),
                                       {});
                database.ExecuteAction(
                    sums.sumsOf(QStringLiteral("durations.DayID IN (SELECT DayID FROM traffic_days_changed)")), {});
                // Emptied last, because both statements above choose their days from this table.
                database.ExecuteAction(QStringLiteral("DELETE FROM traffic_days_changed"), {});
            });
        }
        return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_day_totals WHERE Inexact <> 0)")) ==
               0;
    } catch (const AppError&) {
        return false;
    }
}

bool UsableFor(Database& database, const QDate& first, const QDate& last) {
    try {
        const KeptSums& sums = TrafficSchema::Sums();
        if (!PartsAsMade(database, sums.parts) || !sums.keepable(ReadDurationKeys(database)))
            return false;
        // Day by day over a short period; over a long one, every day's at once is quicker.
        if (first.daysTo(last) >= DayTotals::kDaysLookedUp)
            return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_days_changed) OR "
                                                  "EXISTS (SELECT 1 FROM traffic_day_totals WHERE Inexact <> 0)")) == 0;
        QList<QueryParameter> days;
        for (const QDate& day : {first, last}) {
            days.append(QueryParameter(DeclaredParameter{QStringLiteral("Day"), ParameterType::DateTime}));
            days.back() = day;
        }
        return Count(database,
                     QStringLiteral("SELECT EXISTS (SELECT 1 FROM days WHERE days.DayDate BETWEEN :p0 AND :p1 AND ("
                                    "EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = days.DayID) OR "
                                    "EXISTS (SELECT 1 FROM traffic_day_totals AS s WHERE s.DayID = days.DayID "
                                    "AND s.Inexact <> 0)))"),
                     days) == 0;
    } catch (const AppError&) {
        return false;
    }
}

bool Clear(Database& database, const QList<SchemaPart>& found) {
    if (!PartsAsMade(found, TrafficSchema::Sums().parts))
        return false;
    // Without a trigger and without a WHERE clause SQLite drops the rows a page at a time.
    const SchemaPart& rowDelete = TrafficSchema::RowDeleteTrigger();
    // With the sums gone, periods deleted later note no day either: their delete trigger notes
    // only days that have sums.
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic_day_totals"), {});
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic_days_changed"), {});
    database.ExecuteAction(QStringLiteral("DROP TRIGGER %1").arg(rowDelete.name), {});
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic"), {});
    // Made again from the same SQL, so that PartsAsMade still finds every part.
    database.ExecuteAction(rowDelete.sql, {});
    return true;
}

} // namespace linetally::TrafficDayTotals

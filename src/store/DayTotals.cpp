/*
 * Decides whether a summary may read the kept sums instead of the periods, and empties them for
 * Clear History. A test first checks that the parts in the file are as made, then works out the
 * noted days, and last looks for inexact periods. That order is needed: the later statements read
 * tables the first check vouches for, and a noted day's inexact count is current only once it is
 * worked out.
 */
#include "DayTotals.h"

#include "Database.h"
#include "QueryParameter.h"
#include "Recordset.h"
#include "UsageSchema.h"
#include "common/AppError.h"

#include <chrono>

namespace linetally::DayTotals {

namespace {

qint32 Count(Database& database, const QString& statement, const QList<QueryParameter>& parameters = {}) {
    const Recordset rows = database.ReadRows(statement, parameters, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

QueryParameter Day(const QString& name, const QDate& day) {
    QueryParameter parameter(DeclaredParameter{name, ParameterType::DateTime});
    parameter = day;
    return parameter;
}

// Every part of the sums is in the file as the program makes it, and a REPLACE can take away
// only rows whose day is noted.
bool PartsUsable(Database& database) {
    return PartsAsMade(database, UsageSchema::DaySums().parts) && ReadDurationKeys(database).replacedRowsNoted;
}

// Works out the sums of the noted days again from their periods; false when days are left
// noted (the periods are added up instead): a read-only opening, or another program writing.
bool NotesWorkedOut(Database& database) {
    // With nothing noted no transaction is started, so a read-only opening can still use the sums.
    if (Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals_changed)")) == 0)
        return true;
    const KeptSums& sums = UsageSchema::DaySums();
    try {
        database.RunInTransactionWaitingAtMost(std::chrono::milliseconds(100), [&] {
            database.ExecuteAction(
                QStringLiteral("DELETE FROM day_totals WHERE DayID IN (SELECT DayID FROM day_totals_changed)"), {});
            // The old rows go first, so no day is summed twice; the notes go last, because both
            // statements before pick their days from them.
            database.ExecuteAction(sums.sumsOf(QStringLiteral("DayID IN (SELECT DayID FROM day_totals_changed)")), {});
            database.ExecuteAction(QStringLiteral("DELETE FROM day_totals_changed"), {});
        });
    } catch (const AppError&) {
        return false;
    }
    return true;
}

} // namespace

bool Usable(Database& database) {
    return PartsUsable(database) && NotesWorkedOut(database) &&
           Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals WHERE Inexact <> 0)")) == 0;
}

bool UsableFor(Database& database, const QDate& first, const QDate& last) {
    // Both days are included: 732 days give a distance of 731 and are looked up by day, 733 days
    // go to Usable.
    if (first.daysTo(last) >= kDaysLookedUp)
        return Usable(database);
    if (!PartsUsable(database))
        return false;
    const QList<QueryParameter> days{Day(QStringLiteral("First"), first), Day(QStringLiteral("Last"), last)};
    // Days left noted matter only when one of them lies in the period asked for.
    if (!NotesWorkedOut(database) &&
        Count(database,
              QStringLiteral("SELECT EXISTS (SELECT 1 FROM days, day_totals_changed WHERE day_totals_changed.DayID = "
                             "days.DayID AND days.DayDate BETWEEN :p0 AND :p1)"),
              days) != 0)
        return false;
    return Count(database,
                 QStringLiteral("SELECT EXISTS (SELECT 1 FROM days, day_totals WHERE day_totals.DayID = days.DayID "
                                "AND days.DayDate BETWEEN :p0 AND :p1 AND day_totals.Inexact <> 0)"),
                 days) == 0;
}

void Clear(Database& database) {
    // Either table may be absent, and a DELETE naming a missing table would fail and spoil the
    // caller's transaction.
    const Recordset tables = database.ReadRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "AND name IN ('day_totals', 'day_totals_changed')"),
                                               {}, {});
    for (const QVariantList& table : tables.Rows())
        database.ExecuteAction(QStringLiteral("DELETE FROM %1").arg(table.value(0).toString()), {});
}

} // namespace linetally::DayTotals

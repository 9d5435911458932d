#include "DayTotals.h"

#include "Database.h"
#include "QueryParameter.h"
#include "Recordset.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace linetally::DayTotals {

namespace {

// Whatever was left of an earlier set goes first: a table without its triggers may be stale.
const char* const kDrop[] = {
    "DROP TRIGGER IF EXISTS day_totals_AfterInsert",
    "DROP TRIGGER IF EXISTS day_totals_AfterDelete",
    "DROP TRIGGER IF EXISTS day_totals_AfterUpdate",
    "DROP TABLE IF EXISTS day_totals",
};

// The table, its index and its three triggers.
constexpr int kParts = 5;
constexpr const char* kCountParts =
    "SELECT count(*) FROM sqlite_master WHERE (type = 'table' AND name = 'day_totals') "
    "OR (type = 'index' AND name = 'day_totals_Key') "
    "OR (type = 'trigger' AND name IN ('day_totals_AfterInsert', 'day_totals_AfterDelete', "
    "'day_totals_AfterUpdate') AND tbl_name = 'durations')";

} // namespace

void Prepare(QSqlDatabase& connection) {
    QSqlQuery query(connection);
    if (!query.exec(QString::fromLatin1(kCountParts)) || !query.next() || query.value(0).toInt() == kParts)
        return;
    query.finish();
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return;
    bool ok = true;
    for (const char* statement : kDrop)
        ok = ok && query.exec(QString::fromLatin1(statement));
    for (const char* statement : kSchema)
        ok = ok && query.exec(QString::fromLatin1(statement));
    if (!ok || !query.exec(QStringLiteral("COMMIT")))
        query.exec(QStringLiteral("ROLLBACK"));
}

namespace {

bool HasEveryPart(Database& database) {
    const QStringList found{QStringLiteral("Found")};
    const Recordset parts = database.ReadRows(QString::fromLatin1(kCountParts), {}, found);
    return !parts.AtEnd() && parts.Fields(found[0]).toInt32() == kParts;
}

bool NoneFound(Database& database, const QString& existsStatement, const QList<QueryParameter>& parameters = {}) {
    const QStringList found{QStringLiteral("Found")};
    const Recordset rows = database.ReadRows(existsStatement, parameters, found);
    return !rows.AtEnd() && rows.Fields(found[0]).toInt32() == 0;
}

QueryParameter Day(const QString& name, const QDate& day) {
    QueryParameter parameter(DeclaredParameter{name, ParameterType::DateTime});
    parameter = day;
    return parameter;
}

} // namespace

bool Usable(Database& database) {
    return HasEveryPart(database) &&
           NoneFound(database,
                     QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM day_totals WHERE Inexact <> 0 LIMIT 1)"));
}

bool UsableFor(Database& database, const QDate& first, const QDate& last) {
    // The days' sums are looked up one day at a time: over a long period, reading them all
    // at once is quicker.
    if (first.daysTo(last) >= kDaysLookedUp)
        return Usable(database);
    return HasEveryPart(database) &&
           NoneFound(database,
                     QStringLiteral("SELECT EXISTS (SELECT 1 FROM days, day_totals WHERE day_totals.DayID = days.DayID "
                                    "AND days.DayDate BETWEEN :p0 AND :p1 AND day_totals.Inexact <> 0)"),
                     {Day(QStringLiteral("First"), first), Day(QStringLiteral("Last"), last)});
}

QString OverDayTotals(const QString& statement) {
    // The summary's fragments name the table only as "durations." before a column and in
    // its FROM clause; the connection and dates are parameters, never part of the text.
    QString over = statement;
    over.replace(QStringLiteral("durations."), QStringLiteral("day_totals."));
    over.replace(QStringLiteral(" FROM days, durations "), QStringLiteral(" FROM days, day_totals "));
    return over;
}

} // namespace linetally::DayTotals

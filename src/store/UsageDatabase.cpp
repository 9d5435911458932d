/*
 * Builds the database path, totals the recorded minutes and empties the history, the last two by
 * giving the one stored query "History" new text before each run.
 */
#include "UsageDatabase.h"

#include "Database.h"
#include "DayTotals.h"
#include "dialup/TrimNull.h"

namespace linetally {

QString UsageDatabasePath(const QString& executableFolder) {
    QString folder = executableFolder;
    return AddBackslash(folder) + QStringLiteral("db2.mdb");
}

qint32 TotalMinutes(Database& database) {
    QueryDef& myQueryDef = database.QueryDefs(QStringLiteral("History"));
    myQueryDef.setSQL(QStringLiteral("SELECT SUM(durations.Duration) AS TotalDuration FROM durations;"));
    const Recordset myRecordset = myQueryDef.OpenRecordset(dbOpenDynaset);
    const Field total = myRecordset.Fields(QStringLiteral("TotalDuration"));
    // SUM over no rows is Null rather than 0, so an empty table is caught here.
    return total.IsNull() ? 0 : total.toInt32();
}

void ClearHistory(Database& database, const ClearingStep& alsoClear) {
    QueryDef& myQueryDef = database.QueryDefs(QStringLiteral("History"));
    myQueryDef.setSQL(QStringLiteral("DELETE FROM durations WHERE TRUE;"));
    database.RunInTransaction([&] {
        DayTotals::Clear(database);
        if (alsoClear)
            alsoClear(database);
        myQueryDef.Execute(dbFailOnError + dbConsistent);
    });
    // Days go last: a failure here leaves days without periods, not periods whose DayID matches no
    // day.
    myQueryDef.setSQL(QStringLiteral("DELETE FROM days WHERE TRUE;"));
    myQueryDef.Execute(dbFailOnError + dbConsistent);
}

} // namespace linetally

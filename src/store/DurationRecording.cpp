/*
 * Stores finished online periods in `durations`, each tied to a `days` row, and checks whether a
 * period is already there. The functions share the stored query History: each sets its text, binds
 * the parameters by name and then runs it, so one statement must be finished before the next is
 * set. SaveDuration settles the day row through CheckTodaySaved first, then inserts the period
 * under the highest DurationID plus one.
 */
#include "DurationRecording.h"

#include "Database.h"
#include "DatabaseErrors.h"
#include "DateValue.h"

#include <limits>

namespace linetally {

namespace {

// The identifier after `id`; raises Overflow past the 32-bit range.
qint32 NextId(qint32 id) {
    // The test precedes the addition because signed overflow is undefined in C++. 2147483646 still
    // yields 2147483647; from there the call raises.
    if (id == std::numeric_limits<qint32>::max())
        throw DatabaseError(DatabaseErrorNumber::Overflow);
    return id + 1;
}

// The highest identifier the open statement returned as MaxID; -1 for Null (no rows).
qint32 ReadMaxId(const Recordset& myRecordset) {
    // MAX over an empty table still returns one row, holding Null, so the field can be read
    // without a row check. Passing the resulting -1 to NextId gives 0, the first identifier.
    const Field maxId = myRecordset.Fields(QStringLiteral("MaxID"));
    return maxId.IsNull() ? -1 : maxId.toInt32();
}

void InsertDay(QueryDef& myQueryDef, qint32 dayId, const QDate& today) {
    // [MaxID] is the identifier to store here, not a maximum read back. Setting the text drops the
    // caller's statement and bindings, so the values are bound after it.
    myQueryDef.setSQL(QStringLiteral(" PARAMETERS [MaxID] NUMBER, ") + QStringLiteral(" [NewDate] DATETIME; ") +
                      QStringLiteral(" INSERT INTO days(DayID,DayDate) ") +
                      QStringLiteral(" VALUES ( [MaxID], [NewDate] ); "));
    myQueryDef.Parameters(QStringLiteral("MaxID")) = dayId;
    myQueryDef.Parameters(QStringLiteral("NewDate")) = today;
    myQueryDef.Execute(dbFailOnError + dbConsistent);
}

} // namespace

qint32 CheckTodaySaved(QueryDef& myQueryDef, Recordset& myRecordset, const QDate& today) {
    myQueryDef.setSQL(QStringLiteral(" SELECT  MAX(days.DayID) AS MaxID ") + QStringLiteral(" FROM days ;"));
    myRecordset = myQueryDef.OpenRecordset();
    qint32 dayNumber = ReadMaxId(myRecordset);

    // An empty table has no date to compare, so the lookup below is skipped.
    if (dayNumber == -1) {
        dayNumber = 0;
        InsertDay(myQueryDef, dayNumber, today);
        return dayNumber;
    }

    myQueryDef.setSQL(QStringLiteral(" PARAMETERS [cmpMaxID] NUMBER; ") +
                      QStringLiteral(" SELECT  (days.DayDate) AS MaxDate ") +
                      QStringLiteral(" FROM days WHERE days.DayID = [cmpMaxID];"));
    myQueryDef.Parameters(QStringLiteral("cmpMaxID")) = dayNumber;
    myRecordset = myQueryDef.OpenRecordset(dbOpenDynaset);
    const Field maxDate = myRecordset.Fields(QStringLiteral("MaxDate"));
    const QDate newestDay = maxDate.IsNull() ? ZeroDate() : maxDate.toDate();
    // Any difference counts, whichever date is later: if the newest row is 7 and its date is not
    // today, row 8 is added, even after the clock was set back. With equal dates 7 is returned and
    // nothing is written.
    if (today != newestDay) {
        dayNumber = NextId(dayNumber);
        InsertDay(myQueryDef, dayNumber, today);
    }
    return dayNumber;
}

void SaveDuration(Database& database, const DurationRecord& record, const QDate& today,
                  const RecordingStep& alsoRecord) {
    QueryDef& myQueryDef = database.QueryDefs(QStringLiteral("History"));
    Recordset myRecordset;
    // This has to finish before the durations text is set, since it uses the same query. It also
    // runs ahead of the transaction below, so a rollback there does not remove a newly added day
    // row.
    const qint32 dayId = CheckTodaySaved(myQueryDef, myRecordset, today);

    myQueryDef.setSQL(QStringLiteral(" SELECT MAX(durations.DurationID) AS MaxID ") +
                      QStringLiteral(" FROM durations "));
    myRecordset = myQueryDef.OpenRecordset();
    const qint32 durationId = NextId(ReadMaxId(myRecordset));

    myQueryDef.setSQL(QStringLiteral(" PARAMETERS [NewDurationID] NUMBER, ") + QStringLiteral(" [NewDayID] NUMBER, ") +
                      QStringLiteral(" [NewFromTime] DATETIME, ") + QStringLiteral(" [NewToTime] DATETIME, ") +
                      QStringLiteral(" [NewDuration] NUMBER, ") + QStringLiteral(" [NewConnectionName] TEXT;") +
                      QStringLiteral(" INSERT INTO durations(DurationID,DayID,FromTime, ") +
                      QStringLiteral(" ToTime,Duration,ConnectionName) ") +
                      QStringLiteral(" VALUES ( [NewDurationID], [NewDayID], [NewFromTime], ") +
                      QStringLiteral("           [NewToTime], [NewDuration], [NewConnectionName]) "));
    myQueryDef.Parameters(QStringLiteral("NewDurationID")) = durationId;
    myQueryDef.Parameters(QStringLiteral("NewDayID")) = dayId;
    myQueryDef.Parameters(QStringLiteral("NewFromTime")) = record.fromTime;
    myQueryDef.Parameters(QStringLiteral("NewToTime")) = record.toTime;
    myQueryDef.Parameters(QStringLiteral("NewDuration")) = record.minutes;
    myQueryDef.Parameters(QStringLiteral("NewConnectionName")) = record.connectionName;
    if (!alsoRecord) {
        myQueryDef.Execute(dbFailOnError + dbConsistent);
        return;
    }
    // The insert goes first so that alsoRecord receives the identifier of a row already in place
    // and can refer to it.
    database.RunInTransaction([&] {
        myQueryDef.Execute(dbFailOnError + dbConsistent);
        alsoRecord(database, durationId);
    });
}

bool HasDuration(Database& database, const DurationRecord& record, const QDate& day) {
    QueryDef& myQueryDef = database.QueryDefs(QStringLiteral("History"));
    // The join ties the match to one day: the same times under another `days` row do not count.
    // The comparison is exact, so a stored 30 minutes does not match 31.
    myQueryDef.setSQL(QStringLiteral(" PARAMETERS [RecordedDay] DATETIME, [RecordedFromTime] DATETIME, "
                                     " [RecordedToTime] DATETIME, [RecordedDuration] NUMBER, "
                                     " [RecordedConnectionName] TEXT; "
                                     " SELECT COUNT(*) AS Recorded FROM durations, days "
                                     " WHERE durations.DayID = days.DayID AND days.DayDate = [RecordedDay] "
                                     " AND durations.FromTime = [RecordedFromTime] "
                                     " AND durations.ToTime = [RecordedToTime] "
                                     " AND durations.Duration = [RecordedDuration] "
                                     " AND durations.ConnectionName = [RecordedConnectionName];"));
    myQueryDef.Parameters(QStringLiteral("RecordedDay")) = day;
    myQueryDef.Parameters(QStringLiteral("RecordedFromTime")) = record.fromTime;
    myQueryDef.Parameters(QStringLiteral("RecordedToTime")) = record.toTime;
    myQueryDef.Parameters(QStringLiteral("RecordedDuration")) = record.minutes;
    myQueryDef.Parameters(QStringLiteral("RecordedConnectionName")) = record.connectionName;
    const Recordset myRecordset = myQueryDef.OpenRecordset(dbOpenDynaset);
    const Field recorded = myRecordset.Fields(QStringLiteral("Recorded"));
    return !recorded.IsNull() && recorded.toInt32() > 0;
}

} // namespace linetally

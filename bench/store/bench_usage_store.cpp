// bench_usage_store [--smoke] [FOLDER [PERIODS]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years (one day row per
// day) and times the program's statements, each run through the stored query as the
// program runs it (translated from the query dialect), against the same query written
// by hand in SQLite SQL and run through the same Qt Sql driver on the same file. Every
// figure is the median of several runs. The file is made in FOLDER (default: a temporary
// folder on the same disk as /tmp) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "NewUsageDatabase.h"
#include "store/Database.h"
#include "store/DurationRecording.h"
#include "store/UsageDatabase.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cstdio>
#include <functional>

using namespace linetally;
using namespace linetally::bench;

namespace {

// The default holds only until main takes the count from the file helper, before the fill; the
// fill and the printed summary line both use this value.
int g_periods = 1'000'000;

// Both figures are milliseconds. Report divides translated by hand, so a ratio above 1 means the
// program's way took longer.
struct Pair {
    double translated;
    double hand;
};

// Milliseconds of the median run of each, the two taking turns so that a change in the
// machine's load touches both alike.
Pair Medians(int runs, const std::function<void()>& translated, const std::function<void()>& hand) {
    Samples translatedTimes, handTimes;
    for (int i = 0; i < runs; ++i) {
        translatedTimes.measure(translated);
        handTimes.measure(hand);
    }
    return {translatedTimes.median().elapsed, handTimes.median().elapsed};
}

// Reads every row, as a recordset does.
qsizetype ReadAll(QSqlQuery& query) {
    // The rows are kept, not just stepped over, so that the timed work includes fetching and
    // storing each value.
    QList<QVariantList> rows;
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        // A NULL is stored as an invalid QVariant, not as the typed null the driver may return.
        for (int i = 0; i < columns; ++i)
            row.append(query.isNull(i) ? QVariant() : query.value(i));
        rows.append(row);
    }
    return rows.size();
}

// Prepares a hand-written statement, binds its values in order and runs it.
void PrepareAndRun(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    if (!query.prepare(sql))
        Fail(sql + ": " + query.lastError().text());
    // Binding is by position, so the values must stand in the order of the question marks in the
    // SQL.
    for (const QVariant& value : values)
        query.addBindValue(value);
    if (!query.exec())
        Fail(sql + ": " + query.lastError().text());
}

qsizetype HandQuery(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    // Forward-only must be set before the statement is prepared; the driver then need not cache
    // rows for moving back.
    query.setForwardOnly(true);
    PrepareAndRun(query, sql, values);
    return ReadAll(query);
}

// Runs one statement in a transaction of its own. BEGIN IMMEDIATE takes the write lock at once, so
// any wait for the other connection happens there and not halfway through; the cost of making the
// change durable falls on COMMIT.
void HandAction(QSqlDatabase& db, const QString& sql, const QVariantList& values) {
    QSqlQuery query(db);
    Exec(query, "BEGIN IMMEDIATE");
    PrepareAndRun(query, sql, values);
    Exec(query, "COMMIT");
}

// Gives the first column of the first row. MAX over an empty table still yields one row, holding
// NULL, which becomes -1, so a caller that adds 1 starts its ids at 0.
qlonglong HandScalar(QSqlDatabase& db, const QString& sql, const QVariantList& values = {}) {
    QSqlQuery query(db);
    PrepareAndRun(query, sql, values);
    if (!query.next())
        Fail(sql + ": " + query.lastError().text());
    return query.isNull(0) ? -1 : query.value(0).toLongLong();
}

// The same recording as SaveDuration, written by hand.
void HandRecording(QSqlDatabase& db, const QDate& today, int minutes) {
    // The newest day is taken to be the one with the highest id. At least one day must exist: with
    // none the id is -1, the date lookup finds no row and the run ends in Fail.
    qlonglong day = HandScalar(db, "SELECT MAX(DayID) FROM days");
    QSqlQuery date(db);
    date.prepare("SELECT DayDate FROM days WHERE DayID = ?");
    date.addBindValue(day);
    if (!date.exec() || !date.next())
        Fail(date.lastError().text());
    // Dates are compared as ISO text, the form in which the insert below writes them. A match
    // reuses the day's id; otherwise the next id gets a new row.
    if (date.value(0).toString() != today.toString(Qt::ISODate)) {
        ++day;
        HandAction(db, "INSERT INTO days(DayID, DayDate) VALUES (?, ?)", {day, today.toString(Qt::ISODate)});
    }
    const qlonglong id = HandScalar(db, "SELECT MAX(DurationID) FROM durations") + 1;
    // This is a second transaction when a day row was just added, so a recording on a new day pays
    // for two commits and one on a known day for one.
    HandAction(db,
               "INSERT INTO durations(DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) "
               "VALUES (?, ?, ?, ?, ?, ?)",
               {id, day, "10:00:00", "10:30:00", minutes, "Office"});
}

// The history window's statements, as its query builder writes them.
const QString kSummaryByDate =
    " PARAMETERS  [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, [cmpCost] NUMBER; "
    " SELECT days.DayDate AS [Date ],  SUM(durations.Duration) AS [Total Duration], "
    " (Int(SUM(durations.Duration) / 60)) AS [Total Hours], "
    " (SUM(durations.Duration) MOD 60) AS [Total Minutes]  FROM days, durations "
    " WHERE days.DayID = durations.DayID  AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2] "
    " GROUP BY days.DayDate ";
// One row per period, without grouping. The connection and cost parameters are declared but not
// used in the WHERE clause.
const QString kDetails =
    " PARAMETERS  [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, [cmpCost] NUMBER; "
    " SELECT days.DayDate AS [Date ], durations.FromTime AS [From ], durations.ToTime AS [To ],"
    " durations.Duration AS Duration, Int((durations.Duration / 60)) As Hours,"
    " (durations.Duration MOD 60) As Minutes, durations.ConnectionName AS [Connection Name]"
    "  FROM days, durations  WHERE days.DayID = durations.DayID "
    " AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2] ";
// SQLite's / and % on integers do the work of Int and MOD: 125 minutes give 2 hours and 5 minutes.
// BETWEEN on ISO text follows date order. The trailing space in "Date " matches the dialect's
// alias.
const QString kHandSummaryByDate =
    "SELECT days.DayDate AS \"Date \", SUM(durations.Duration) AS \"Total Duration\", "
    "SUM(durations.Duration) / 60 AS \"Total Hours\", SUM(durations.Duration) % 60 AS \"Total Minutes\" "
    "FROM days JOIN durations ON durations.DayID = days.DayID "
    "WHERE days.DayDate BETWEEN ? AND ? GROUP BY days.DayDate";
const QString kHandDetails =
    "SELECT days.DayDate AS \"Date \", durations.FromTime AS \"From \", durations.ToTime AS \"To \", "
    "durations.Duration AS Duration, durations.Duration / 60 AS Hours, durations.Duration % 60 AS Minutes, "
    "durations.ConnectionName AS \"Connection Name\" "
    "FROM days JOIN durations ON durations.DayID = days.DayID WHERE days.DayDate BETWEEN ? AND ?";

// Setting the text and the four parameters is part of the timed work, as the caller times the
// whole call.
qsizetype Translated(Database& database, const QString& statement, const QDate& from, const QDate& to) {
    QueryDef& query = database.QueryDefs("History");
    query.setSQL(statement);
    query.Parameters("cmpConnection") = QStringLiteral("Office");
    query.Parameters("cmpCost") = qint16(0);
    query.Parameters("cmpDate1") = from;
    query.Parameters("cmpDate2") = to;
    return query.OpenRecordset(dbOpenDynaset).RecordCount();
}

void Report(const char* what, int runs, const Pair& pair) {
    std::printf("%-30s %4d %10.3f ms %10.3f ms %8.2f\n", what, runs, pair.translated, pair.hand,
                pair.translated / pair.hand);
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    g_periods = file.periods();
    const QString& path = file.path();

    QSqlDatabase hand = QSqlDatabase::addDatabase("QSQLITE", "hand");
    hand.setDatabaseName(path);
    hand.setConnectOptions("QSQLITE_BUSY_TIMEOUT=3000");
    if (!hand.open())
        Fail(hand.lastError().text());
    const Times filled = timeOf([&] { FillEvenly(hand, g_periods); });
    {
        QSqlQuery pragma(hand);
        Exec(pragma, "PRAGMA synchronous = FULL");
    }
    std::printf("file: %s, %d periods over %lld days, filled in %.1f s\n", qPrintable(path), g_periods,
                kFirstDay.daysTo(kLastDay) + 1, filled.elapsed / 1000.0);

    const auto database = Database::Open(path);
    const QDate yearFrom(2010, 1, 1), yearTo(2010, 12, 31), monthFrom(2010, 6, 1), monthTo(2010, 6, 30);
    std::printf("%-30s %4s %13s %13s %8s\n", "median of runs", "runs", "translated", "by hand", "ratio");

    const auto report = [](const char* what, int runs, const std::function<void()>& translated,
                           const std::function<void()>& byHand) {
        Report(what, runCount(runs), Medians(runCount(runs), translated, byHand));
    };
    report(
        "total of minutes", 11, [&] { TotalMinutes(*database); },
        [&] { HandQuery(hand, "SELECT SUM(Duration) AS TotalDuration FROM durations", {}); });
    report(
        "summary by date, a year", 31, [&] { Translated(*database, kSummaryByDate, yearFrom, yearTo); },
        [&] {
            HandQuery(hand, kHandSummaryByDate, {"2010-01-01", "2010-12-31"});
        });
    report(
        "details, a month", 31, [&] { Translated(*database, kDetails, monthFrom, monthTo); },
        [&] {
            HandQuery(hand, kHandDetails, {"2010-06-01", "2010-06-30"});
        });

    // Recordings go on after the last day; each is made durable before it returns.
    QDate day = kLastDay;
    const DurationRecord record{QTime(10, 0), QTime(10, 30), 31, QStringLiteral("Office")};
    report(
        "recording, new day", 21, [&] { SaveDuration(*database, record, day = day.addDays(1)); },
        [&] { HandRecording(hand, day = day.addDays(1), 31); });
    report(
        "recording, same day", 21, [&] { SaveDuration(*database, record, day); },
        [&] { HandRecording(hand, day, 31); });

    std::printf("\ntranslated statements:\n");
    for (const QString& statement :
         {QStringLiteral("SELECT SUM(durations.Duration) AS TotalDuration FROM durations;"), kSummaryByDate, kDetails})
        std::printf("  %s\n", qPrintable(TranslateStatement(statement, database->Schema()).sql));
    return 0;
}

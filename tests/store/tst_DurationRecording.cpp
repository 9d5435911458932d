// Recording online periods, the total of minutes and clearing the history, on a real
// usage database file as delivered.

#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "store/Database.h"
#include "store/DurationRecording.h"
#include "store/UsageDatabase.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QString kDays = QStringLiteral("SELECT DayID, DayDate FROM days ORDER BY DayID");
const QString kDurations = QStringLiteral(
    "SELECT DurationID, DayID, FromTime, ToTime, Duration, ConnectionName FROM durations ORDER BY DurationID");

// "2024-03-01 23:50-00:20 30 Office" -> the day and the period to record on it.
std::pair<QDate, DurationRecord> ParseRecording(const QString& text) {
    // The minutes are read and not worked out from the times, so a test can record what it likes.
    // All that follows the third space is the name, which may hold spaces itself: "My ISP" is
    // split and joined again. Date, times and minutes must all be there, as at() asserts on a
    // missing part.
    const QStringList parts = text.split(u' ');
    const QStringList times = parts.at(1).split(u'-');
    DurationRecord record;
    record.fromTime = QTime::fromString(times.at(0), QStringLiteral("HH:mm"));
    record.toTime = QTime::fromString(times.at(1), QStringLiteral("HH:mm"));
    record.minutes = parts.at(2).toInt();
    record.connectionName = parts.mid(3).join(u' ');
    return {QDate::fromString(parts.at(0), Qt::ISODate), record};
}

} // namespace

// Apart from usageDatabasePath, each test works on a file of its own: seed rows go in through
// RunStatements, and the functions under test run on a Database opened afterwards. Stored rows are
// read back with QueryRows over another connection, so only what reached the file counts. Errors
// are compared by number, with 0 for none.
class tst_DurationRecording : public QObject {
    Q_OBJECT

private slots:
    void usageDatabasePath_data();
    void usageDatabasePath();
    void recording_data();
    void recording();
    void hasDuration_data();
    void hasDuration();
    void statementTexts_data();
    void statementTexts();
    void identifierOverflow_data();
    void identifierOverflow();
    void totalMinutes_data();
    void totalMinutes();
    void clearHistoryRestartsIdentifiers();
    void clearHistoryFailure_data();
    void clearHistoryFailure();
};

void tst_DurationRecording::usageDatabasePath_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("a folder") << "/opt/linetally"
                              << "/opt/linetally/db2.mdb";
    QTest::newRow("a folder ending in a separator") << "/opt/linetally/"
                                                    << "/opt/linetally/db2.mdb";
    // A separator is added only where the folder lacks one; a plain join would give "//db2.mdb"
    // here.
    QTest::newRow("the root folder: a single separator") << "/"
                                                         << "/db2.mdb";
}

void tst_DurationRecording::usageDatabasePath() {
    QFETCH(QString, folder);
    QFETCH(QString, path);
    QCOMPARE(UsageDatabasePath(folder), path);
}

void tst_DurationRecording::recording_data() {
    QTest::addColumn<QStringList>("seed");
    QTest::addColumn<QStringList>("recordings");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QStringList>("durations");

    // MAX over an empty table is Null, which must lead to a first identifier of 0 in both tables.
    QTest::newRow("first into an empty file")
        << QStringList() << QStringList{"2024-03-01 10:00-10:45 46 Office"} << QStringList{"0|2024-03-01"}
        << QStringList{"0|0|10:00:00|10:45:00|46|Office"};
    // The highest day already has this date, so no second row is added to days and both periods
    // carry DayID 0.
    QTest::newRow("two on one date") << QStringList()
                                     << QStringList{"2024-03-01 10:00-10:45 46 Office",
                                                    "2024-03-01 18:00-18:10 11 Home"}
                                     << QStringList{"0|2024-03-01"}
                                     << QStringList{"0|0|10:00:00|10:45:00|46|Office", "1|0|18:00:00|18:10:00|11|Home"};
    QTest::newRow("the next date") << QStringList()
                                   << QStringList{"2024-03-01 10:00-10:45 46 Office", "2024-03-02 09:00-09:05 6 Office"}
                                   << QStringList{"0|2024-03-01", "1|2024-03-02"}
                                   << QStringList{"0|0|10:00:00|10:45:00|46|Office", "1|1|09:00:00|09:05:00|6|Office"};
    // The period goes whole to the one date passed in. It is not split at midnight, and a FromTime
    // of 23:50 with a ToTime of 00:20 is stored as it is.
    QTest::newRow("over midnight: the later date, FromTime after ToTime")
        << QStringList{"INSERT INTO days VALUES (0, '2024-03-01')"} << QStringList{"2024-03-02 23:50-00:20 31 My ISP"}
        << QStringList{"0|2024-03-01", "1|2024-03-02"} << QStringList{"0|1|23:50:00|00:20:00|31|My ISP"};
    // Row 1 is the highest and its Null date equals no date, so day 2 is added, although day 0 has
    // the very date asked for.
    QTest::newRow("Null DayDate in the highest row")
        << QStringList{"INSERT INTO days VALUES (0, '2024-03-01')", "INSERT INTO days VALUES (1, NULL)"}
        << QStringList{"2024-03-01 10:00-10:01 2 Office"} << QStringList{"0|2024-03-01", "1|NULL", "2|2024-03-01"}
        << QStringList{"0|2|10:00:00|10:01:00|2|Office"};
    // The third recording is compared with 2024-03-05 in row 1 and not searched for in row 0, so
    // one date ends up with DayID 0 and 2.
    QTest::newRow("date set back: only the newest row is compared")
        << QStringList()
        << QStringList{"2024-03-01 10:00-10:01 2 A", "2024-03-05 10:00-10:01 2 B", "2024-03-01 11:00-11:01 2 C"}
        << QStringList{"0|2024-03-01", "1|2024-03-05", "2|2024-03-01"}
        << QStringList{"0|0|10:00:00|10:01:00|2|A", "1|1|10:00:00|10:01:00|2|B", "2|2|11:00:00|11:01:00|2|C"};
    // The next identifier is the highest plus one, not the number of rows: a single period
    // numbered 40 is followed by 41. DayID 7 is reused because its date matches.
    QTest::newRow("identifiers continue above the highest, even with gaps")
        << QStringList{"INSERT INTO days VALUES (7, '2024-03-01')",
                       "INSERT INTO durations VALUES (40, 7, '08:00:00', '08:30:00', 31, 'Old')"}
        << QStringList{"2024-03-01 10:00-10:01 2 New"} << QStringList{"7|2024-03-01"}
        << QStringList{"40|7|08:00:00|08:30:00|31|Old", "41|7|10:00:00|10:01:00|2|New"};
    // The name has to reach the statement as a value: put into the SQL text, its quote would end
    // the string and [x] would look like one of the bracketed parameters the statements use.
    QTest::newRow("a name with quotes and brackets is stored as it is")
        << QStringList() << QStringList{"2024-03-01 10:00-10:01 2 O'Brien [x]; DROP TABLE days"}
        << QStringList{"0|2024-03-01"} << QStringList{"0|0|10:00:00|10:01:00|2|O'Brien [x]; DROP TABLE days"};
}

void tst_DurationRecording::recording() {
    QFETCH(QStringList, seed);
    QFETCH(QStringList, recordings);
    QFETCH(QStringList, days);
    QFETCH(QStringList, durations);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), seed));

    {
        // The block closes the Database before the rows are read, so they come from the file as it
        // was left.
        const auto database = Database::Open(file.path());
        for (const QString& recording : recordings) {
            const auto [today, record] = ParseRecording(recording);
            SaveDuration(*database, record, today);
        }
    }

    QCOMPARE(QueryRows(file.path(), kDays), days);
    QCOMPARE(QueryRows(file.path(), kDurations), durations);
}

void tst_DurationRecording::hasDuration_data() {
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("found");
    // Recorded: "2024-03-01 10:00-10:45 46 Office" and "2024-03-02 23:50-00:20 31 O'Brien [x]".
    QTest::newRow("the same period") << "2024-03-02 23:50-00:20 31 O'Brien [x]" << true;
    QTest::newRow("the first period") << "2024-03-01 10:00-10:45 46 Office" << true;
    // Each row expecting false differs from the second period in one value, so every value must
    // take part in the match. 2024-03-01 has a day row and "Office" has a period, yet neither
    // belongs to this one.
    QTest::newRow("another day") << "2024-03-01 23:50-00:20 31 O'Brien [x]" << false;
    QTest::newRow("another start") << "2024-03-02 23:51-00:20 31 O'Brien [x]" << false;
    QTest::newRow("another end") << "2024-03-02 23:50-00:21 31 O'Brien [x]" << false;
    QTest::newRow("other minutes") << "2024-03-02 23:50-00:20 32 O'Brien [x]" << false;
    QTest::newRow("another connection") << "2024-03-02 23:50-00:20 31 Office" << false;
}

void tst_DurationRecording::hasDuration() {
    QFETCH(QString, asked);
    QFETCH(bool, found);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    const auto database = Database::Open(file.path());
    for (const QString& recording : {QStringLiteral("2024-03-01 10:00-10:45 46 Office"),
                                     QStringLiteral("2024-03-02 23:50-00:20 31 O'Brien [x]")}) {
        const auto [today, record] = ParseRecording(recording);
        SaveDuration(*database, record, today);
    }
    const auto [day, record] = ParseRecording(asked);
    QCOMPARE(HasDuration(*database, record, day), found);
}

// All four operations leave their SQL in the stored query "History", so only the last statement
// reached can be seen there. To show an earlier one, a row's seed has to stop the operation at it.
void tst_DurationRecording::statementTexts_data() {
    QTest::addColumn<QStringList>("seed");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text"); // the text the stored query holds when the operation ends
    const QString today = QStringLiteral("INSERT INTO days VALUES (0, '2024-03-01')");
    // Each row ends at the statement it shows: normally, or at a value or trigger that stops it.
    QTest::newRow("highest day") << QStringList{"INSERT INTO days VALUES ('x', '2024-03-01')"} << "CheckTodaySaved"
                                 << " SELECT  MAX(days.DayID) AS MaxID  FROM days ;";
    // The seeded date matches, so nothing is inserted and this is the last statement.
    QTest::newRow("date of the highest day")
        << QStringList{today} << "CheckTodaySaved"
        << " PARAMETERS [cmpMaxID] NUMBER;  SELECT  (days.DayDate) AS MaxDate  FROM days WHERE days.DayID = "
           "[cmpMaxID];";
    QTest::newRow("today's day") << QStringList() << "CheckTodaySaved"
                                 << " PARAMETERS [MaxID] NUMBER,  [NewDate] DATETIME;  INSERT INTO days(DayID,DayDate) "
                                    " VALUES ( [MaxID], [NewDate] ); ";
    // The identifier 'x' has no next number, so SaveDuration stops here, before the period's
    // INSERT; the same value in days stops the first row.
    QTest::newRow("highest duration")
        << QStringList{today, "INSERT INTO durations VALUES ('x', 0, '08:00:00', '08:30:00', 31, 'Old')"}
        << "SaveDuration"
        << " SELECT MAX(durations.DurationID) AS MaxID  FROM durations ";
    QTest::newRow("the period")
        << QStringList{today} << "SaveDuration"
        << " PARAMETERS [NewDurationID] NUMBER,  [NewDayID] NUMBER,  [NewFromTime] DATETIME,  [NewToTime] DATETIME,  "
           "[NewDuration] NUMBER,  [NewConnectionName] TEXT; INSERT INTO durations(DurationID,DayID,FromTime,  "
           "ToTime,Duration,ConnectionName)  VALUES ( [NewDurationID], [NewDayID], [NewFromTime],            "
           "[NewToTime], [NewDuration], [NewConnectionName]) ";
    QTest::newRow("total") << QStringList() << "TotalMinutes"
                           << "SELECT SUM(durations.Duration) AS TotalDuration FROM durations;";
    // A row trigger fires only for rows that are there, so one period is seeded for it to refuse.
    // The days are not reached.
    QTest::newRow("clearing durations")
        << QStringList{"CREATE TRIGGER refuse BEFORE DELETE ON durations BEGIN SELECT RAISE(ABORT, 'refused'); END",
                       today, "INSERT INTO durations VALUES (0, 0, '08:00:00', '08:30:00', 31, 'Old')"}
        << "ClearHistory"
        << "DELETE FROM durations WHERE TRUE;";
    // The durations go first and the days second, so an undisturbed run ends with this text.
    QTest::newRow("clearing days") << QStringList() << "ClearHistory"
                                   << "DELETE FROM days WHERE TRUE;";
}

void tst_DurationRecording::statementTexts() {
    QFETCH(QStringList, seed);
    QFETCH(QString, operation);
    QFETCH(QString, text);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), seed));
    const auto database = Database::Open(file.path());
    const auto [today, record] = ParseRecording(QStringLiteral("2024-03-01 10:00-10:01 2 Office"));

    // Structured bindings cannot be captured by a plain [&] before C++20, hence the two named
    // captures. The error number is dropped on purpose: some rows are meant to stop with an error,
    // and the text left behind is what counts.
    ErrorNumberOf([&, &today = today, &record = record] {
        if (operation == "CheckTodaySaved") {
            Recordset rows;
            CheckTodaySaved(database->QueryDefs("History"), rows, today);
        } else if (operation == "SaveDuration") {
            SaveDuration(*database, record, today);
        } else if (operation == "TotalMinutes") {
            TotalMinutes(*database);
        } else {
            ClearHistory(*database);
        }
    });

    QCOMPARE(database->QueryDefs("History").SQL(), text);
}

void tst_DurationRecording::identifierOverflow_data() {
    QTest::addColumn<QStringList>("seed");
    // The seeded date is the day before: were it 2024-03-01, day 2147483647 would be reused and no
    // new identifier needed.
    QTest::newRow("new DayID past 2147483647") << QStringList{"INSERT INTO days VALUES (2147483647, '2024-02-29')"};
    // Here the day fits, so only the new DurationID, 2147483648, is out of range.
    QTest::newRow("new DurationID past 2147483647")
        << QStringList{"INSERT INTO days VALUES (0, '2024-03-01')",
                       "INSERT INTO durations VALUES (2147483647, 0, '08:00:00', '08:30:00', 31, 'Old')"};
}

void tst_DurationRecording::identifierOverflow() {
    QFETCH(QStringList, seed);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), seed));
    const QStringList daysBefore = QueryRows(file.path(), kDays);
    const QStringList durationsBefore = QueryRows(file.path(), kDurations);

    const auto database = Database::Open(file.path());
    const auto [today, record] = ParseRecording(QStringLiteral("2024-03-01 10:00-10:01 2 Office"));
    QCOMPARE(ErrorNumberOf([&, &today = today, &record = record] { SaveDuration(*database, record, today); }),
             ErrorNumber::Overflow);

    // Both tables must be as before: a number wrapped round to -2147483648 would show up as an
    // extra row.
    QCOMPARE(QueryRows(file.path(), kDays), daysBefore);
    QCOMPARE(QueryRows(file.path(), kDurations), durationsBefore);
}

void tst_DurationRecording::totalMinutes_data() {
    QTest::addColumn<QStringList>("seed");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("error");

    // SUM over no rows is Null, which has to come out as 0 minutes.
    QTest::newRow("empty durations: 0") << QStringList() << 0 << 0;
    // 31 + 121 = 152. DayID 5 has no row in days, which does not matter: only durations is read.
    QTest::newRow("sum of all rows")
        << QStringList{"INSERT INTO durations VALUES (0, 0, '10:00:00', '10:30:00', 31, 'A')",
                       "INSERT INTO durations VALUES (1, 5, '11:00:00', '13:00:00', 121, 'B')"}
        << 152 << 0;
    // Each value fits but their sum, 2147483648, is one too many. SQLite adds in 64 bits, so the
    // query itself succeeds and the error comes from turning its result into a qint32.
    QTest::newRow("sum past the 32-bit range: overflow")
        << QStringList{"INSERT INTO durations VALUES (0, 0, '10:00:00', '10:30:00', 2147483647, 'A')",
                       "INSERT INTO durations VALUES (1, 0, '11:00:00', '11:30:00', 1, 'B')"}
        << 0 << int(ErrorNumber::Overflow);
}

void tst_DurationRecording::totalMinutes() {
    QFETCH(QStringList, seed);
    QFETCH(int, total);
    QFETCH(int, error);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), seed));

    const auto database = Database::Open(file.path());
    // Starts at -1 so that the 0 for an empty table must come from TotalMinutes. Where an error is
    // expected, `total` is not compared.
    qint32 result = -1;
    QCOMPARE(ErrorNumberOf([&] { result = TotalMinutes(*database); }), error);
    if (error == 0)
        QCOMPARE(result, total);
}

void tst_DurationRecording::clearHistoryRestartsIdentifiers() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    const auto database = Database::Open(file.path());
    for (const QString& recording :
         {QStringLiteral("2024-03-01 10:00-10:45 46 A"), QStringLiteral("2024-03-02 10:00-10:10 11 B")}) {
        const auto [today, record] = ParseRecording(recording);
        SaveDuration(*database, record, today);
    }
    QCOMPARE(TotalMinutes(*database), 57);

    ClearHistory(*database);

    QCOMPARE(QueryRows(file.path(), kDays), QStringList());
    QCOMPARE(QueryRows(file.path(), kDurations), QStringList());
    QCOMPARE(TotalMinutes(*database), 0);
    const auto [today, record] = ParseRecording(QStringLiteral("2024-03-03 12:00-12:05 6 C"));
    // Before clearing, identifiers 0 and 1 were taken in both tables. The new rows get 0 again
    // because the next number comes from the rows present and not from a counter that lives on.
    SaveDuration(*database, record, today);
    QCOMPARE(QueryRows(file.path(), kDays), QStringList{"0|2024-03-03"});
    QCOMPARE(QueryRows(file.path(), kDurations), QStringList{"0|0|12:00:00|12:05:00|6|C"});
}

void tst_DurationRecording::clearHistoryFailure_data() {
    QTest::addColumn<QString>("refusingTable");
    QTest::addColumn<int>("daysLeft");
    QTest::addColumn<int>("durationsLeft");
    // A trigger refuses to delete one row: the statement fails as a whole.
    QTest::newRow("first statement fails: both tables keep their rows") << "durations" << 2 << 3;
    // The two DELETEs are not undone together: when days refuses, the durations stay deleted, 0 of
    // 3, while both days remain.
    QTest::newRow("second statement fails: durations already empty") << "days" << 2 << 0;
}

void tst_DurationRecording::clearHistoryFailure() {
    QFETCH(QString, refusingTable);
    QFETCH(int, daysLeft);
    QFETCH(int, durationsLeft);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    // Both tables have a DayID, so one trigger text serves for either. It refuses only rows with
    // DayID 1, and ABORT takes back what the same statement has already deleted; if the rows of
    // day 0 stayed deleted, 1 row would be left in the table instead of 3 or 2.
    QVERIFY(RunStatements(file.path(), {"INSERT INTO days VALUES (0, '2024-03-01'), (1, '2024-03-02')",
                                        "INSERT INTO durations VALUES (0, 0, '10:00:00', '10:30:00', 31, 'A'), (1, 0, "
                                        "'11:00:00', '11:30:00', 31, 'A'), "
                                        "(2, 1, '12:00:00', '12:30:00', 31, 'A')",
                                        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 WHEN old.DayID = 1 "
                                                       "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                            .arg(refusingTable)}));

    const auto database = Database::Open(file.path());
    QVERIFY(ErrorNumberOf([&] { ClearHistory(*database); }) != 0);

    QCOMPARE(QueryRows(file.path(), kDays).size(), daysLeft);
    QCOMPARE(QueryRows(file.path(), kDurations).size(), durationsLeft);
}

// No window is used, so a QCoreApplication is enough; there must be one for QtSql to load its
// driver plugin.
QTEST_GUILESS_MAIN(tst_DurationRecording)
#include "tst_DurationRecording.moc"

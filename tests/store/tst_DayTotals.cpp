// The sums by day and connection the history's summaries read: always what adding up the
// periods gives, whoever changes the periods, and the summaries' rows the same as adding up
// the periods would give.

#include "UsageDatabaseFixture.h"
#include "history/HistoryQuery.h"
#include "history/frmQueries.h"
#include "store/Database.h"
#include "store/DatabaseUsageStore.h"
#include "store/DayTotals.h"
#include "store/QueryDef.h"
#include "store/UsageDatabase.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// Same columns and same order as kAddedUp, so the two lists can be compared row for row.
const QString kKept = QStringLiteral(
    "SELECT DayID, ConnectionName, Periods, Duration, Inexact FROM day_totals ORDER BY DayID, ConnectionName");
// GROUP BY puts periods with a Null connection into one group and gives no row for a day without
// periods, so a kept row with 0 periods would count as a difference. The constant 0 stands for
// Inexact: this is the right expectation only while each Duration is a whole number.
const QString kAddedUp = QStringLiteral("SELECT DayID, ConnectionName, count(*), sum(Duration), 0 FROM durations "
                                        "GROUP BY DayID, ConnectionName ORDER BY DayID, ConnectionName");
const QString kParts =
    QStringLiteral("SELECT type, name FROM sqlite_master WHERE name LIKE 'day_totals%' ORDER BY type, name");
// In the order kParts returns them: by type, then by name in byte order, which puts the capital K
// of day_totals_Key before the c of day_totals_changed_Key. A new part has to be put in at its
// sorted place.
const QStringList kAllParts = {
    "index|day_totals_Key",           "index|day_totals_changed_Key",    "table|day_totals",
    "table|day_totals_changed",       "trigger|day_totals_AfterDelete",  "trigger|day_totals_AfterInsert",
    "trigger|day_totals_AfterUpdate", "trigger|day_totals_BeforeInsert", "trigger|day_totals_BeforeUpdate"};
// The indexes go with their tables. Triggers on durations would outlive day_totals and then make
// writes to durations fail, so they are dropped by name, and first.
const QStringList kDropAll = {
    "DROP TRIGGER IF EXISTS day_totals_AfterInsert",  "DROP TRIGGER IF EXISTS day_totals_AfterDelete",
    "DROP TRIGGER IF EXISTS day_totals_AfterUpdate",  "DROP TRIGGER IF EXISTS day_totals_BeforeInsert",
    "DROP TRIGGER IF EXISTS day_totals_BeforeUpdate", "DROP TABLE IF EXISTS day_totals",
    "DROP TABLE IF EXISTS day_totals_changed"};

// The sums as the version before made them: add and subtract, without the notes of days
// whose period a REPLACE takes away.
const QStringList kEarlierVersion = {
    "CREATE TABLE day_totals (DayID INTEGER, ConnectionName TEXT, Periods INTEGER NOT NULL, "
    "Duration INTEGER NOT NULL, Inexact INTEGER NOT NULL)",
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT DayID, ConnectionName, count(*), "
    "sum(CASE typeof(Duration) WHEN 'integer' THEN Duration ELSE 0 END), sum(typeof(Duration) <> 'integer') "
    "FROM durations GROUP BY DayID, ConnectionName",
    "CREATE INDEX day_totals_Key ON day_totals (DayID, ConnectionName)",
    "CREATE TRIGGER day_totals_AfterInsert AFTER INSERT ON durations BEGIN "
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT NEW.DayID, NEW.ConnectionName, 0, 0, 0 WHERE NOT EXISTS "
    "(SELECT 1 FROM day_totals WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName); "
    "UPDATE day_totals SET Periods = Periods + 1, "
    "Duration = Duration + (CASE typeof(NEW.Duration) WHEN 'integer' THEN NEW.Duration ELSE 0 END), "
    "Inexact = Inexact + (typeof(NEW.Duration) <> 'integer') "
    "WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName; "
    "END",
    "CREATE TRIGGER day_totals_AfterDelete AFTER DELETE ON durations BEGIN "
    "UPDATE day_totals SET Periods = Periods - 1, "
    "Duration = Duration - (CASE typeof(OLD.Duration) WHEN 'integer' THEN OLD.Duration ELSE 0 END), "
    "Inexact = Inexact - (typeof(OLD.Duration) <> 'integer') "
    "WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName; "
    "DELETE FROM day_totals WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName AND Periods <= 0; "
    "END",
    "CREATE TRIGGER day_totals_AfterUpdate AFTER UPDATE OF DayID, ConnectionName, Duration ON durations BEGIN "
    "UPDATE day_totals SET Periods = Periods - 1, "
    "Duration = Duration - (CASE typeof(OLD.Duration) WHEN 'integer' THEN OLD.Duration ELSE 0 END), "
    "Inexact = Inexact - (typeof(OLD.Duration) <> 'integer') "
    "WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName; "
    "DELETE FROM day_totals WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName AND Periods <= 0; "
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT NEW.DayID, NEW.ConnectionName, 0, 0, 0 WHERE NOT EXISTS "
    "(SELECT 1 FROM day_totals WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName); "
    "UPDATE day_totals SET Periods = Periods + 1, "
    "Duration = Duration + (CASE typeof(NEW.Duration) WHEN 'integer' THEN NEW.Duration ELSE 0 END), "
    "Inexact = Inexact + (typeof(NEW.Duration) <> 'integer') "
    "WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName; "
    "END",
};

// Three days, two connections and a period without a connection name.
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2001-04-30')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '23:00:00', '23:59:00', 59, 'Work'), "
    "(4, 0, '21:00:00', '21:10:00', 10, 'Home'), (5, 1, '13:00:00', '13:02:00', 2, NULL)",
};

// With no connection given, the text still says "Home" while intConnectionSelected is 0: the rows
// expected below for that case hold the other connections too, so the text alone must not filter.
// The cost of 3 is multiplied by the minutes, as in 196 minutes giving 588.
HistoryChoices Summary(qint16 kind, bool cost, const QString& connection = {}) {
    HistoryChoices c;
    c.intScopeSelected = 1;
    c.intSummarySelected = kind;
    c.boolCostSelected = cost;
    c.intCost = 3;
    c.intOptionSelected = 6; // a year
    c.txtYear = QStringLiteral("2001");
    c.intConnectionSelected = connection.isEmpty() ? 0 : 1;
    c.cboConnectionsText = connection.isEmpty() ? QStringLiteral("Home") : connection;
    return c;
}

// The summary's rows as the history window gets them, each row's values joined by "|".
QStringList SummaryRows(Database& database, const HistoryChoices& choices) {
    // The bounds passed on are always the whole of 2001, whatever the choices say, so periods a
    // test wants to see here must lie in that year.
    QueryDef query(database, QStringLiteral("Summary"), QString());
    const std::shared_ptr<RowSource> rows =
        OpenHistoryRows(query, database, choices, PeriodBounds{QDate(2001, 1, 1), QDate(2001, 12, 31)}, nullptr);
    QStringList lines;
    for (const QVariantList& row : rows->ReadRows(0, rows->RowCount())) {
        QStringList values;
        for (const QVariant& value : row)
            values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
        lines << values.join(u'|');
    }
    return lines;
}

} // namespace

// Each test makes a TempUsageDatabase of its own, so no test depends on what another one left in a
// file, and they can run singly or in any order.
class tst_DayTotals : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its rows by name, the test's name plus _data, so the two have to
    // be renamed together.
    void keptByEveryChange_data();
    void keptByEveryChange();
    void keptByTheProgramsOwnWrites();
    void clearHistoryLeavesNothingToTheNextDay();
    void madeAtOpeningWhenMissingOrIncomplete_data();
    void madeAtOpeningWhenMissingOrIncomplete();
    void earlierVersionBroughtUpToDateAtOpening();
    void notKeptBesideAnotherUniqueIndex();
    void readOnlyOpeningAddsNothing_data();
    void readOnlyOpeningAddsNothing();
    void summariesReadTheSumsAndGiveTheSameRows();
    void inexactDurationsAreAddedUpFromThePeriods();
};

void tst_DayTotals::keptByEveryChange_data() {
    // Statements another program runs on the file, one after another.
    QTest::addColumn<QStringList>("changes");
    // Period 6 joins an existing sum (Home on day 0, 75 to 80), period 7 needs a new row for
    // Mobile on day 2, and period 8 must find the row whose connection is Null (2 to 9), which a
    // comparison with = would miss.
    QTest::newRow("periods added") << QStringList{
        "INSERT INTO durations VALUES (6, 0, '22:00:00', '22:05:00', 5, 'Home')",
        "INSERT INTO durations VALUES (7, 2, '22:00:00', '22:05:00', 5, 'Mobile')",
        "INSERT INTO durations VALUES (8, 1, '22:00:00', '22:05:00', 7, NULL)"};
    // Period 4 leaves 65 of Home's 75 minutes on day 0. Period 3 is the only one of day 2, and the
    // one without a name is the only one of its group on day 1, so those rows must disappear and
    // not stay with 0 periods.
    QTest::newRow("periods deleted, a day's last one too")
        << QStringList{"DELETE FROM durations WHERE DurationID = 4", "DELETE FROM durations WHERE DurationID = 3",
                       "DELETE FROM durations WHERE ConnectionName IS NULL"};
    // Each change of a key takes minutes from one row and adds them to another: period 1 moved to
    // day 2 takes away Work's row on day 0 and makes Work 59 + 30 = 89 on day 2. The last
    // statement touches no column the sums depend on and must leave them alone.
    QTest::newRow("minutes, connection and day changed")
        << QStringList{"UPDATE durations SET Duration = 66 WHERE DurationID = 0",
                       "UPDATE durations SET ConnectionName = 'Work' WHERE DurationID = 2",
                       "UPDATE durations SET DayID = 2 WHERE DurationID = 1",
                       "UPDATE durations SET ConnectionName = NULL WHERE ConnectionName = 'Home'",
                       "UPDATE durations SET FromTime = '00:00:00'"};
    // The second DELETE finds the table already empty. The period added afterwards must start
    // again from 5 minutes, with nothing left of the earlier 75.
    QTest::newRow("everything deleted, then recorded again")
        << QStringList{"DELETE FROM durations WHERE TRUE", "DELETE FROM durations",
                       "INSERT INTO durations VALUES (9, 0, '22:00:00', '22:05:00', 5, 'Home')"};
    // The test splits this at "; " into four statements that run on one connection, so the
    // ROLLBACK has to take back the changes to the sums together with those to the periods.
    QTest::newRow("a change rolled back")
        << QStringList{"BEGIN; INSERT INTO durations VALUES (6, 0, '22:00:00', '22:05:00', 500, 'Home'); "
                       "DELETE FROM durations WHERE DurationID = 0; ROLLBACK"};
    // SQLite deletes the period a REPLACE takes the place of without its delete triggers.
    QTest::newRow("periods replaced: moved to another day, renumbered onto another, by rowid")
        << QStringList{"REPLACE INTO durations VALUES (0, 2, '08:00:00', '09:05:00', 65, 'Home')",
                       "INSERT OR REPLACE INTO durations VALUES (1, 0, '20:00:00', '20:40:00', 40, 'Work')",
                       "UPDATE OR REPLACE durations SET DurationID = 2 WHERE DurationID = 3",
                       "INSERT OR REPLACE INTO durations (rowid, DurationID, DayID, FromTime, ToTime, Duration, "
                       "ConnectionName) SELECT rowid, 7, 2, FromTime, ToTime, 1, 'Work' FROM durations "
                       "WHERE DurationID = 5",
                       "INSERT OR IGNORE INTO durations VALUES (4, 1, '21:00:00', '21:10:00', 10, 'Home')"};
}

// The program's connection stays open while the changes come in through others, so Usable has to
// notice what was written since its last call.
void tst_DayTotals::keptByEveryChange() {
    QFETCH(QStringList, changes);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), kPeriods));
    // The sums once the noted days are worked out again, as a summary finds them.
    const std::unique_ptr<Database> program = Database::Open(file.path());
    // The order matters: Usable works the noted days out again, and only after that do the stored
    // rows have to agree with the periods. Reading kKept first could show sums still waiting for
    // that.
    const auto kept = [&] {
        return DayTotals::Usable(*program) ? QueryRows(file.path(), kKept) : QStringList{QStringLiteral("not usable")};
    };
    QCOMPARE(kept(), QueryRows(file.path(), kAddedUp));
    for (const QString& change : changes) {
        // Split because each entry given to RunStatements is run as a single statement; an entry
        // without "; " stays whole.
        QVERIFY2(RunStatements(file.path(), change.split(QStringLiteral("; "))), qPrintable(change));
        // Compared after each change and not just at the end, so that a later change cannot hide
        // an error made by an earlier one.
        QCOMPARE(kept(), QueryRows(file.path(), kAddedUp));
    }
    // The last call of Usable must also have used up the notes; one left behind would mean a day
    // still waiting to be worked out.
    QCOMPARE(QueryRows(file.path(), "SELECT count(*) FROM day_totals_changed"), QStringList{"0"});
}

void tst_DayTotals::keptByTheProgramsOwnWrites() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    // Gives 10 minutes Home and 20 Work on 1 March, then 30 Home and 40 Work on 2 March, since i /
    // 3 is 0 for the first two and 1 for the others: four pairs of day and connection, hence four
    // rows.
    for (int i = 1; i <= 4; ++i) {
        DurationRecord period;
        period.fromTime = QTime(8 + i, 0);
        period.toTime = period.fromTime.addSecs(60 * 10 * i);
        period.minutes = 10 * i;
        period.connectionName = i % 2 ? QStringLiteral("Home") : QStringLiteral("Work");
        store.SaveDuration(period, QDate(2024, 3, 1 + i / 3));
    }
    QCOMPARE(QueryRows(file.path(), kKept).size(), 4);
    // Usable is not called before this, so the program's own saves must leave the sums right at
    // once, without a later working out.
    QCOMPARE(QueryRows(file.path(), kKept), QueryRows(file.path(), kAddedUp));
    ClearHistory(history.OpenDatabase());
    QCOMPARE(QueryRows(file.path(), kKept), QStringList());
}

void tst_DayTotals::clearHistoryLeavesNothingToTheNextDay() {
    // Another program writes a recorded period again over itself; Clear History follows at
    // once, before any summary: nothing of the period may stay for the next one recorded.
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    const QDate day(2001, 5, 10);
    store.SaveDuration({QTime(8, 0), QTime(9, 40), 100, QStringLiteral("Home")}, day);
    // Replaces the period by an equal one. With no summary or Usable call in between, its day can
    // still be noted as changed when ClearHistory runs.
    QVERIFY(RunStatements(file.path(), {"INSERT OR REPLACE INTO durations SELECT * FROM durations"}));
    ClearHistory(history.OpenDatabase());
    QCOMPARE(QueryRows(file.path(), kKept), QStringList());
    QCOMPARE(QueryRows(file.path(), "SELECT count(*) FROM day_totals_changed"), QStringList{"0"});

    store.SaveDuration({QTime(10, 0), QTime(10, 5), 5, QStringLiteral("Home")}, day);
    // The day is used again with the same connection, so 100 minutes left over from the cleared
    // period would show here as 105 in place of 5.
    QCOMPARE(SummaryRows(history.OpenDatabase(), Summary(0, false)), QStringList{"2001-05-10|5|0|5"});
}

void tst_DayTotals::madeAtOpeningWhenMissingOrIncomplete_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::newRow("a file from before the sums") << kDropAll;
    // Without this trigger the 5 minutes of period 6 are not added: Home on day 0 would stay at 75
    // while its periods give 80. Putting the trigger back is therefore not enough; the sums have
    // to be made again.
    QTest::newRow("a trigger dropped, then periods changed")
        << QStringList{"DROP TRIGGER day_totals_AfterInsert",
                       "INSERT INTO durations VALUES (6, 0, '22:00:00', '22:05:00', 5, 'Home')"};
    // The sums themselves are still right here; only the missing part has to come back.
    QTest::newRow("the index dropped") << QStringList{"DROP INDEX day_totals_Key"};
    // The dropped trigger shows that the file is incomplete. Each sum of 1 must then give way to
    // the real minutes, so rows already in the table cannot be kept.
    QTest::newRow("sums that were changed by hand, triggers gone")
        << QStringList{"DROP TRIGGER day_totals_AfterUpdate", "UPDATE day_totals SET Duration = 1"};
}

void tst_DayTotals::madeAtOpeningWhenMissingOrIncomplete() {
    QFETCH(QStringList, setup);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    // A file as delivered has all the parts, so whatever is missing after the setup was taken away
    // by it.
    QCOMPARE(QueryRows(file.path(), kParts), kAllParts);
    QVERIFY(RunStatements(file.path(), kPeriods));
    QVERIFY(RunStatements(file.path(), setup));
    // Makes sure the setup really took a part away; otherwise the checks after opening would prove
    // nothing.
    QVERIFY(QueryRows(file.path(), kParts) != kAllParts);

    // Opening alone must repair the file: the parts and sums are checked before Usable is called.
    const std::unique_ptr<Database> database = Database::Open(file.path());
    QCOMPARE(QueryRows(file.path(), kParts), kAllParts);
    QCOMPARE(QueryRows(file.path(), kKept), QueryRows(file.path(), kAddedUp));
    QVERIFY(DayTotals::Usable(*database));
    // Kept from now on.
    QVERIFY(RunStatements(file.path(), {"DELETE FROM durations WHERE DurationID = 0"}));
    QCOMPARE(QueryRows(file.path(), kKept), QueryRows(file.path(), kAddedUp));
}

void tst_DayTotals::earlierVersionBroughtUpToDateAtOpening() {
    // A file in use before: its sums have triggers of their own, made stale by a REPLACE.
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    // Compares the statements too, unlike kParts: the earlier version's triggers have names that
    // are still in use, so names alone would not show that an old trigger body was left in place.
    const QString partsAsMade = QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                               "WHERE name LIKE 'day\\_totals%' ESCAPE '\\' ORDER BY name");
    const QStringList made = QueryRows(file.path(), partsAsMade);
    // The periods come first, because the earlier version fills its sums from the periods present
    // when its table is made. The current parts must go before it can create its own under the
    // same names.
    QVERIFY(RunStatements(file.path(), kPeriods + kDropAll + kEarlierVersion));
    // Moves period 0 from day 0 to day 2. The old row goes without its delete trigger, so Home
    // stays at 75 on day 0, where only the 10 minutes of period 4 are left, while day 2 correctly
    // gains 65.
    QVERIFY(RunStatements(file.path(), {"REPLACE INTO durations VALUES (0, 2, '08:00:00', '09:05:00', 65, 'Home')"}));
    // Shows that the sums are stale before opening, so that the equality below is the work of the
    // opening.
    QVERIFY(QueryRows(file.path(), kKept) != QueryRows(file.path(), kAddedUp));

    const std::unique_ptr<Database> database = Database::Open(file.path());
    QCOMPARE(QueryRows(file.path(), partsAsMade), made);
    QCOMPARE(QueryRows(file.path(), kKept), QueryRows(file.path(), kAddedUp));
    QVERIFY(DayTotals::Usable(*database));
}

void tst_DayTotals::notKeptBesideAnotherUniqueIndex() {
    // A REPLACE could take away periods through that index, without a note of their day: the
    // sums go while it is there and come back, from the periods, once it has gone.
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), kPeriods));
    // Can be created because no two periods in kPeriods share both day and start time.
    QVERIFY(RunStatements(file.path(), {"CREATE UNIQUE INDEX durations_Start ON durations (DayID, FromTime)"}));
    {
        // The block closes this database before the index is dropped, so that the second Open is a
        // fresh opening of the file.
        const std::unique_ptr<Database> database = Database::Open(file.path());
        QCOMPARE(QueryRows(file.path(), kParts), QStringList());
        QVERIFY(!DayTotals::Usable(*database));
        // Added up from the periods: Home 65 + 10 + 121 = 196 minutes, which is 3 hours 16; Work
        // 30 + 59 = 89, which is 1 hour 29. The columns are connection, minutes, whole hours and
        // the minutes left over.
        QCOMPARE(SummaryRows(*database, Summary(1, false)),
                 QStringList({"NULL|2|0|2", "Home|196|3|16", "Work|89|1|29"}));
    }
    QVERIFY(RunStatements(file.path(), {"DROP INDEX durations_Start"}));
    const std::unique_ptr<Database> database = Database::Open(file.path());
    QCOMPARE(QueryRows(file.path(), kParts), kAllParts);
    QVERIFY(DayTotals::Usable(*database));
    QCOMPARE(QueryRows(file.path(), kKept), QueryRows(file.path(), kAddedUp));
}

void tst_DayTotals::readOnlyOpeningAddsNothing_data() {
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<bool>("overTheSums");
    QTest::newRow("a file without the sums") << kDropAll << false;
    // Period 0 is written over itself, so the sums would still be right in value, but its day is
    // noted as changed. A read-only opening cannot work it out again and must not rely on the
    // sums.
    QTest::newRow("a day noted by a REPLACE")
        << QStringList{"REPLACE INTO durations VALUES (0, 0, '08:00:00', '09:05:00', 65, 'Home')"} << false;
    QTest::newRow("sums up to date") << QStringList() << true;
}

void tst_DayTotals::readOnlyOpeningAddsNothing() {
    // As the report command opens the file: it stays as it was, and the summaries add up the
    // periods themselves unless the sums are up to date.
    QFETCH(QStringList, setup);
    QFETCH(bool, overTheSums);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), kPeriods));
    QVERIFY(RunStatements(file.path(), setup));
    // Taken after the setup and compared at the end, so that not only the opening but also Usable
    // and the summary are shown to write nothing.
    const QByteArray before = FileBytes(file.path());
    const std::unique_ptr<Database> database = Database::OpenReadOnly(file.path());
    QCOMPARE(DayTotals::Usable(*database), overTheSums);
    // The same rows in all three cases, since none of the setups changes a period's day, minutes
    // or connection. Only Usable tells which way they were reached.
    QCOMPARE(SummaryRows(*database, Summary(1, false)), QStringList({"NULL|2|0|2", "Home|196|3|16", "Work|89|1|29"}));
    QCOMPARE(FileBytes(file.path()), before);
}

void tst_DayTotals::summariesReadTheSumsAndGiveTheSameRows() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), kPeriods));
    std::unique_ptr<Database> database = Database::Open(file.path());
    QVERIFY(DayTotals::Usable(*database));

    // Every summary and filter, over the sums and over the periods (without the triggers
    // the sums are not used).
    QList<HistoryChoices> every;
    // Makes 3 x 2 x 3 = 18 choices. The place in the list is kind * 6, plus 3 with cost, plus 0, 1
    // or 2 for the connection; the fixed indexes below depend on this nesting.
    for (qint16 kind = 0; kind <= 2; ++kind) {
        for (const bool cost : {false, true}) {
            for (const QString& connection : {QString(), QStringLiteral("Work"), QStringLiteral("Nobody")})
                every << Summary(kind, cost, connection);
        }
    }
    QList<QStringList> overSums;
    for (const HistoryChoices& choices : every)
        overSums << SummaryRows(*database, choices);
    // Kind 0, by day, in order of date and not of DayID: day 2 is 30 April and comes first. 10 May
    // has 65 + 30 + 10 = 105 minutes, which is 1 hour 45.
    QCOMPARE(overSums.at(0), QStringList({"2001-04-30|59|0|59", "2001-05-10|105|1|45", "2001-05-11|123|2|3"}));
    // Place 9 is 6 + 3 + 0: kind 1, by connection, with cost and no filter. The last column is the
    // minutes times 3, as in 89 * 3 = 267.
    QCOMPARE(overSums.at(9), QStringList({"NULL|2|0|2|6", "Home|196|3|16|588", "Work|89|1|29|267"}));
    // Place 14 is 12 + 0 + 2: kind 2 without cost for "Nobody". With no periods to add up there is
    // still one row, and its values are Null and not 0.
    QCOMPARE(overSums.at(14), QStringList({"NULL|NULL|NULL"}));

    // Dropped while the program has the file open: Usable must see the missing trigger without a
    // new opening. The periods are unchanged, so the 18 results have to be the same.
    QVERIFY(RunStatements(file.path(), {"DROP TRIGGER day_totals_AfterInsert"}));
    QVERIFY(!DayTotals::Usable(*database));
    for (qsizetype i = 0; i < every.size(); ++i)
        QCOMPARE(SummaryRows(*database, every.at(i)), overSums.at(i));

    // Opened again, the triggers are back and the summaries read the sums: sums changed by
    // hand show.
    database.reset();
    const std::unique_ptr<Database> again = Database::Open(file.path());
    // Writes to the sums directly and touches no period, so nothing notes the day as changed, and
    // the wrong value stays to be seen.
    QVERIFY(RunStatements(file.path(), {"UPDATE day_totals SET Duration = Duration + 1000 WHERE DayID = 2"}));
    // 59 + 1000 = 1059 minutes, which is 17 hours 39. Had the periods been added up, this would
    // still be 59, so the row proves that the summary reads the sums.
    QCOMPARE(SummaryRows(*again, every.at(0)).first(), QStringLiteral("2001-04-30|1059|17|39"));
}

void tst_DayTotals::inexactDurationsAreAddedUpFromThePeriods() {
    // SUM has rules of its own for Null, fractions and texts: the periods themselves are
    // added up while any of them holds one.
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QVERIFY(RunStatements(file.path(), kPeriods));
    // 2.5 is stored as a fraction on day 2, beside the 59 minutes already there; the Null is the
    // only period of the new day 3.
    QVERIFY(RunStatements(file.path(), {"INSERT INTO durations VALUES (6, 2, '22:00:00', '22:05:00', 2.5, 'Work')",
                                        "INSERT INTO durations VALUES (7, 3, '22:00:00', '22:05:00', NULL, 'Work')",
                                        "INSERT INTO days VALUES (3, '2001-06-01')"}));
    const std::unique_ptr<Database> database = Database::Open(file.path());
    QVERIFY(!DayTotals::Usable(*database));
    const QStringList rows = SummaryRows(*database, Summary(0, false));
    QCOMPARE(rows.size(), 4);
    // 59 + 2.5 gives 61.5. Only the beginning of the row is compared, which leaves open how the
    // hours and minutes of a fraction are shown.
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("2001-04-30|61.5|")), qPrintable(rows.at(0)));
    // SUM over nothing but Null is Null, so this day must not appear with 0 minutes.
    QVERIFY2(rows.at(3).startsWith(QStringLiteral("2001-06-01|NULL|")), qPrintable(rows.at(3)));

    // Once the last such period is gone, the sums are used again.
    QVERIFY(RunStatements(file.path(), {"DELETE FROM durations WHERE DurationID IN (6, 7)"}));
    // The database has stayed open, so a file found unusable once must be looked at again and not
    // remembered as such.
    QVERIFY(DayTotals::Usable(*database));
    QCOMPARE(SummaryRows(*database, Summary(0, false)).first(), QStringLiteral("2001-04-30|59|0|59"));

    // Minutes whose sum passes 64 bits: adding up the periods fails, and so does the summary,
    // instead of showing a rounded sum.
    QVERIFY(RunStatements(file.path(), {"INSERT INTO durations VALUES (8, 2, '22:00:00', '22:05:00', "
                                        "4611686018427387904, 'Work'), (9, 2, '23:00:00', '23:05:00', "
                                        "4611686018427387904, 'Work')"}));
    // Two of these make 9223372036854775808, one more than a signed 64-bit number can hold.
    // SQLite's + turns such a result into a rounded floating-point number without an error, while
    // SUM raises one, so kept sums of this size must not be used.
    QVERIFY(!DayTotals::Usable(*database));
    // Any error number will do; what counts is that no rows come back as if the sum were right.
    QVERIFY(ErrorNumberOf([&] { SummaryRows(*database, Summary(0, false)); }) != 0);
    // One of them: a whole number past 32 bits, added up from the periods, exactly.
    QVERIFY(RunStatements(file.path(), {"DELETE FROM durations WHERE DurationID = 9"}));
    // A single huge period is enough to rule out the sums, although its total still fits into 64
    // bits.
    QVERIFY(!DayTotals::Usable(*database));
    const QString day = SummaryRows(*database, Summary(0, false)).first();
    // 4611686018427387904 + 59, to the last digit. Floating-point numbers of this size are 1024
    // apart, so a value that passed through a double would lose the 59.
    QVERIFY2(day.startsWith(QStringLiteral("2001-04-30|4611686018427387963|")), qPrintable(day));
}

// The class with Q_OBJECT stands in a .cpp file, so the moc file has to be included after it, or
// the test will not link.
QTEST_MAIN(tst_DayTotals)
#include "tst_DayTotals.moc"

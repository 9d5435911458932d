// The table `traffic` in a real usage file: made when a file without it is opened, written in
// one transaction with the period's row, emptied by Clear History, and never left with rows
// of periods that are gone.

#include "OpenedTrafficFile.h"
#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DurationRecording.h"
#include "store/UsageDatabase.h"
#include "traffic/TrafficSchema.h"
#include "traffic/TrafficTable.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QString kTraffic = QStringLiteral("SELECT DurationID, BytesIn, BytesOut FROM traffic ORDER BY DurationID");
const QString kDurations = QStringLiteral("SELECT DurationID, Duration FROM durations ORDER BY DurationID");
const QDate Day(2024, 3, 1);

DurationRecord Period(int minutes) { return {QTime(10, 0), QTime(10, minutes), minutes, QStringLiteral("Mobile")}; }

RecordingStep WithTraffic(std::optional<LinkTraffic> traffic) {
    return [traffic](Database& database, qint32 durationId) { TrafficTable::Record(database, durationId, traffic); };
}

using OpenedFile = OpenedTrafficFile;

// The schema of the usage tables as SQLite keeps it, without the triggers of the traffic's sums.
QStringList UsageTables(const QString& path) {
    return QueryRows(path, "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE tbl_name IN ('days', "
                           "'durations', 'stored_queries') AND name NOT LIKE 'traffic\\_day%' ESCAPE '\\' "
                           "ORDER BY name");
}

} // namespace

class tst_TrafficTable : public QObject {
    Q_OBJECT

private slots:
    void fileWithoutTheTableGainsIt();
    void recordedWithThePeriod();
    void bothOrNeither_data();
    void bothOrNeither();
    void recordingMakesAMissingTable();
    void clearHistoryEmptiesIt_data();
    void clearHistoryEmptiesIt();
    void failedClearLeavesNoOrphans_data();
    void failedClearLeavesNoOrphans();
    void fileWithoutUniqueDurationIds();
    void keyEnforcedOnlyOverUniqueDurationIds_data();
    void keyEnforcedOnlyOverUniqueDurationIds();
};

void tst_TrafficTable::fileWithoutTheTableGainsIt() {
    TempUsageDatabase reference;
    const QStringList usageSchema = UsageTables(reference.path());
    OpenedFile f({"INSERT INTO days VALUES (0, '2024-03-01')",
                  "INSERT INTO durations VALUES (0, 0, '10:00:00', '10:30:00', 31, 'Mobile')"});
    QVERIFY(f.control.isOpen());
    QCOMPARE(f.rows("SELECT sql FROM sqlite_master WHERE name = 'traffic'"),
             QStringList{QString::fromLatin1(TrafficSchema::kCreateTable)});
    // Nothing else changed: the usage tables, their indexes and rows are as they were.
    QCOMPARE(UsageTables(f.file.path()), usageSchema);
    QCOMPARE(f.rows(kDurations), QStringList{"0|31"});
    QCOMPARE(f.rows(kTraffic), QStringList());
    // The old period has no traffic; opening again finds the table and keeps it.
    f.control.Refresh();
    QVERIFY(f.control.isOpen());
    QVERIFY(TrafficTable::Exists(f.db()));
    QCOMPARE(f.rows("SELECT count(*) FROM sqlite_master WHERE name = 'traffic'"), QStringList{"1"});
}

void tst_TrafficTable::recordedWithThePeriod() {
    OpenedFile f;
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{2500000, 48000}));
    SaveDuration(f.db(), Period(5), Day, WithTraffic(std::nullopt));
    SaveDuration(f.db(), Period(7), Day); // recorded without a step: no row
    QCOMPARE(f.rows(kDurations), (QStringList{"0|31", "1|5", "2|7"}));
    QCOMPARE(f.rows(kTraffic), (QStringList{"0|2500000|48000", "1|NULL|NULL"}));
    QCOMPARE(TrafficTable::OfPeriods(f.db(), {2, 0, 1, 99}).size(), 2);
    QCOMPARE(TrafficTable::OfPeriods(f.db(), {0}).value(0),
             (std::pair<QVariant, QVariant>(qlonglong(2500000), qlonglong(48000))));
}

void tst_TrafficTable::bothOrNeither_data() {
    QTest::addColumn<QString>("refusal");
    // Each trigger refuses one of the two rows.
    QTest::newRow("the period's row is refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON durations BEGIN SELECT RAISE(ABORT, 'refused'); END";
    QTest::newRow("the traffic row is refused")
        << "CREATE TRIGGER refuse BEFORE INSERT ON traffic BEGIN SELECT RAISE(ABORT, 'refused'); END";
}

void tst_TrafficTable::bothOrNeither() {
    QFETCH(QString, refusal);
    OpenedFile f;
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{1, 2}));
    QVERIFY(RunStatements(f.file.path(), {refusal}));
    f.control.Refresh(); // sees the trigger

    QVERIFY(ErrorNumberOf([&] { SaveDuration(f.db(), Period(5), Day, WithTraffic(LinkTraffic{3, 4})); }) != 0);
    QCOMPARE(f.rows(kDurations), QStringList{"0|31"});
    QCOMPARE(f.rows(kTraffic), QStringList{"0|1|2"});

    // A step that raises undoes the period's row as well.
    QVERIFY(RunStatements(f.file.path(), {"DROP TRIGGER refuse"}));
    f.control.Refresh();
    const RecordingStep failing = [](Database&, qint32) { throw AppError(3022, QStringLiteral("refused")); };
    QCOMPARE(ErrorNumberOf([&] { SaveDuration(f.db(), Period(5), Day, failing); }), 3022);
    QCOMPARE(f.rows(kDurations), QStringList{"0|31"});
    // The file takes the next recording as usual.
    SaveDuration(f.db(), Period(5), Day, WithTraffic(LinkTraffic{3, 4}));
    QCOMPARE(f.rows(kTraffic), (QStringList{"0|1|2", "1|3|4"}));
}

// A file that could not gain the table at its opening (it was locked) gains it with the first
// period recorded with traffic.
void tst_TrafficTable::recordingMakesAMissingTable() {
    TempUsageDatabase file;
    DataControl control;
    control.setDatabaseName(file.path());
    control.Refresh();
    QVERIFY(!TrafficTable::Exists(control.Database()));
    SaveDuration(control.Database(), Period(31), Day, WithTraffic(LinkTraffic{10, 20}));
    QCOMPARE(QueryRows(file.path(), kTraffic), QStringList{"0|10|20"});
    QCOMPARE(QueryRows(file.path(), "SELECT sql FROM sqlite_master WHERE name = 'traffic'"),
             QStringList{QString::fromLatin1(TrafficSchema::kCreateTable)});
}

void tst_TrafficTable::clearHistoryEmptiesIt_data() {
    QTest::addColumn<bool>("withTheTablesStep");
    QTest::newRow("the table emptied with the periods") << true;
    QTest::newRow("the periods' rows deleted through the key") << false;
}

void tst_TrafficTable::clearHistoryEmptiesIt() {
    QFETCH(bool, withTheTablesStep);
    OpenedFile f;
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{1, 2}));
    SaveDuration(f.db(), Period(5), Day.addDays(1), WithTraffic(LinkTraffic{3, 4}));
    // The two statements of Clear History, as they are.
    ClearHistory(f.db(), withTheTablesStep ? ClearingStep(&TrafficTable::Clear) : ClearingStep());
    QCOMPARE(f.rows(kDurations), QStringList());
    QCOMPARE(f.rows("SELECT count(*) FROM days"), QStringList{"0"});
    QCOMPARE(f.rows(kTraffic), QStringList());
    // The next period starts again at DurationID 0, with its own traffic only.
    SaveDuration(f.db(), Period(9), Day, WithTraffic(std::nullopt));
    QCOMPARE(f.rows(kTraffic), QStringList{"0|NULL|NULL"});
}

void tst_TrafficTable::failedClearLeavesNoOrphans_data() {
    QTest::addColumn<QString>("refusingTable");
    QTest::addColumn<QStringList>("durationsLeft");
    QTest::addColumn<QStringList>("trafficLeft");
    QTest::newRow("first statement fails: everything stays")
        << "durations" << QStringList{"0|31", "1|5"} << QStringList{"0|1|2", "1|3|4"};
    QTest::newRow("second statement fails: periods and their traffic are gone")
        << "days" << QStringList() << QStringList();
}

void tst_TrafficTable::failedClearLeavesNoOrphans() {
    QFETCH(QString, refusingTable);
    QFETCH(QStringList, durationsLeft);
    QFETCH(QStringList, trafficLeft);
    OpenedFile f;
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{1, 2}));
    SaveDuration(f.db(), Period(5), Day.addDays(1), WithTraffic(LinkTraffic{3, 4}));
    QVERIFY(RunStatements(f.file.path(), {QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 WHEN old.DayID = 1 "
                                                         "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                              .arg(refusingTable)}));
    f.control.Refresh();
    QVERIFY(ErrorNumberOf([&] { ClearHistory(f.db(), &TrafficTable::Clear); }) != 0);
    QCOMPARE(f.rows(kDurations), durationsLeft);
    QCOMPARE(f.rows(kTraffic), trafficLeft);
    QCOMPARE(f.rows("SELECT count(*) FROM traffic WHERE DurationID NOT IN (SELECT DurationID FROM durations)"),
             QStringList{"0"});
}

// SQLite refuses every change of a table whose key it enforces when the referred column has no
// unique index; such a file (not made by linetally-mkdb) is used without enforcing it.
void tst_TrafficTable::fileWithoutUniqueDurationIds() {
    OpenedFile f({"DROP INDEX durations_DurationID"});
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{1, 2}));
    SaveDuration(f.db(), Period(7), Day, WithTraffic(LinkTraffic{5, 6}));
    ClearHistory(f.db(), &TrafficTable::Clear);
    QCOMPARE(f.rows(kDurations), QStringList());
    QCOMPARE(f.rows(kTraffic), QStringList());
    // A row left behind by a deletion elsewhere is replaced by the traffic of the next period
    // under its DurationID.
    SaveDuration(f.db(), Period(5), Day, WithTraffic(LinkTraffic{3, 4}));
    QVERIFY(RunStatements(f.file.path(), {"DELETE FROM durations"}));
    SaveDuration(f.db(), Period(9), Day, WithTraffic(std::nullopt));
    QCOMPARE(f.rows(kTraffic), QStringList{"0|NULL|NULL"});
}

void tst_TrafficTable::keyEnforcedOnlyOverUniqueDurationIds_data() {
    const QString withColumns =
        QStringLiteral("CREATE TABLE durations (DurationID INTEGER%1, DayID INTEGER, FromTime TEXT, ToTime TEXT, "
                       "Duration INTEGER, ConnectionName TEXT%2)");
    const QStringList withoutIndex{"DROP INDEX durations_DurationID"};
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("enforced");
    QTest::newRow("unique index (as made)") << QStringList() << true;
    QTest::newRow("unique index, named with a quote, column in lower case")
        << (withoutIndex + QStringList{"CREATE UNIQUE INDEX \"it's\" ON durations (durationid)"}) << true;
    QTest::newRow("INTEGER PRIMARY KEY") << QStringList{"DROP TABLE durations",
                                                        withColumns.arg(" PRIMARY KEY", QString())}
                                         << true;
    QTest::newRow("no index, no key") << withoutIndex << false;
    QTest::newRow("primary key of two columns")
        << QStringList{"DROP TABLE durations", withColumns.arg(QString(), ", PRIMARY KEY (DurationID, DayID)")}
        << false;
    QTest::newRow("partial unique index")
        << (withoutIndex + QStringList{"CREATE UNIQUE INDEX part ON durations (DurationID) WHERE DurationID >= 0"})
        << false;
    QTest::newRow("unique index of two columns")
        << (withoutIndex + QStringList{"CREATE UNIQUE INDEX two ON durations (DurationID, DayID)"}) << false;
}

// The key is enforced (a period deleted through the program's connection takes its traffic
// with it) exactly when SQLite can enforce it; otherwise the periods still change freely.
void tst_TrafficTable::keyEnforcedOnlyOverUniqueDurationIds() {
    QFETCH(QStringList, before);
    QFETCH(bool, enforced);
    OpenedFile f(before);
    SaveDuration(f.db(), Period(31), Day, WithTraffic(LinkTraffic{1, 2}));
    SaveDuration(f.db(), Period(7), Day, WithTraffic(LinkTraffic{5, 6}));
    QCOMPARE(
        ErrorNumberOf([&] { f.db().ExecuteAction(QStringLiteral("DELETE FROM durations WHERE DurationID = 0"), {}); }),
        0);
    QCOMPARE(f.rows(kDurations), QStringList{"1|7"});
    QCOMPARE(f.rows(kTraffic), enforced ? QStringList{"1|5|6"} : (QStringList{"0|1|2", "1|5|6"}));
}

QTEST_GUILESS_MAIN(tst_TrafficTable)
#include "tst_TrafficTable.moc"

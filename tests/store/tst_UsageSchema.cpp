// The usage file's schema: a file of any earlier shape, opened for writing, has every part
// and every row a new file of linetally-mkdb would have with the same periods; bringing it up
// to date is all or nothing; a read-only opening and a file of a later version are left as
// they are.

#include "UsageDatabaseFixture.h"
#include "history/HistoryQuery.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/QueryDef.h"
#include "store/UsageDatabase.h"
#include "store/UsageSchema.h"
#include "traffic/OpenedTrafficFile.h"
#include "traffic/TrafficDayTotals.h"
#include "traffic/TrafficTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// What earlier versions lacked, taken from a new file.
const QStringList kWithoutDaySums = {
    "DROP TRIGGER day_totals_AfterInsert",  "DROP TRIGGER day_totals_AfterDelete",
    "DROP TRIGGER day_totals_AfterUpdate",  "DROP TRIGGER day_totals_BeforeInsert",
    "DROP TRIGGER day_totals_BeforeUpdate", "DROP TABLE day_totals",
    "DROP TABLE day_totals_changed",
};
const QStringList kWithoutTrafficSums = {
    "DROP TRIGGER traffic_day_totals_RowInsert",
    "DROP TRIGGER traffic_day_totals_RowDelete",
    "DROP TRIGGER traffic_day_totals_RowUpdate",
    "DROP TRIGGER traffic_day_totals_PeriodInsert",
    "DROP TRIGGER traffic_day_totals_PeriodDelete",
    "DROP TRIGGER traffic_day_totals_PeriodUpdate",
    "DROP TRIGGER traffic_day_totals_PeriodBeforeInsert",
    "DROP TRIGGER traffic_day_totals_PeriodBeforeUpdate",
    "DROP TABLE traffic_day_totals",
    "DROP TABLE traffic_days_changed",
};
const QStringList kWithoutTraffic = kWithoutTrafficSums + QStringList{"DROP TABLE traffic"};
const QString kWithoutIndex = QStringLiteral("DROP INDEX durations_DayTotals");
const QString kVersion0 = QStringLiteral("PRAGMA user_version = 0");

// Three days, two connections and a period without a name; the traffic of some of them.
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2001-04-30')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '23:00:00', '23:59:00', 59, 'Work'), "
    "(4, 1, '13:00:00', '13:02:00', 2, NULL)",
};
const QStringList kTraffic = {
    "INSERT INTO traffic VALUES (0, 1000, 100), (1, 2000, NULL), (3, 4000, 400)",
};
// Another program moves a period to another day: sums of an earlier version go stale.
const QString kReplace = QStringLiteral("REPLACE INTO durations VALUES (0, 2, '08:00:00', '09:05:00', 65, 'Home')");

// Each table's rows, sorted.
QStringList Rows(const QString& path) {
    QStringList rows;
    for (const QString& table : QueryRows(path, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        QStringList of = QueryRows(path, QStringLiteral("SELECT * FROM \"%1\"").arg(table));
        of.sort();
        for (const QString& row : of)
            rows << table + QLatin1Char(':') + row;
    }
    return rows;
}

// A summary by date as the history window gets it, with the traffic of its days.
QStringList Summary(Database& database) {
    HistoryChoices choices;
    choices.intScopeSelected = 1;
    choices.intOptionSelected = 6;
    choices.txtYear = QStringLiteral("2001");
    const PeriodBounds year{QDate(2001, 1, 1), QDate(2001, 12, 31)};
    QueryDef query(database, QStringLiteral("Summary"), QString());
    const std::shared_ptr<RowSource> rows = OpenHistoryRows(query, database, choices, year, nullptr);
    const auto traffic = TrafficTable::Exists(database) ? TrafficTable::SummaryTotals(database, choices, year)
                                                        : QHash<QString, std::pair<QVariant, QVariant>>();
    QStringList lines;
    for (const QVariantList& row : rows->ReadRows(0, rows->RowCount())) {
        const auto bytes = traffic.value(TrafficTable::GroupKey(row.at(0)));
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(row.at(0).toString(), row.at(1).toString(), bytes.first.toString(), bytes.second.toString());
    }
    return lines;
}

// The sums worked out as a summary finds them.
void WorkOutSums(Database& database) {
    DayTotals::Usable(database);
    TrafficDayTotals::Refresh(database);
}

} // namespace

class tst_UsageSchema : public QObject {
    Q_OBJECT

private slots:
    void earlierFilesBroughtUpToDate_data();
    void earlierFilesBroughtUpToDate();
    void allOrNothing_data();
    void allOrNothing();
    void laterVersionLeftAsItIs_data();
    void laterVersionLeftAsItIs();
    void firstOpeningOfACurrentFileSetsItsVersionOnly();
};

void tst_UsageSchema::earlierFilesBroughtUpToDate_data() {
    QTest::addColumn<QStringList>("shape"); // run on a new file
    QTest::addColumn<bool>("traffic");      // the shape has the table `traffic`, with rows
    QTest::newRow("the tables alone, as the first linetally-mkdb made them")
        << QStringList{kVersion0} + kWithoutDaySums + kWithoutTraffic + QStringList{kWithoutIndex} << false;
    QTest::newRow("with the summaries' index") << QStringList{kVersion0} + kWithoutDaySums + kWithoutTraffic << false;
    QTest::newRow("day sums before the notes of replaced periods")
        << QStringList{kVersion0, "DROP TRIGGER day_totals_BeforeInsert", "DROP TRIGGER day_totals_BeforeUpdate"} +
               kWithoutTraffic
        << false;
    QTest::newRow("the traffic table without its sums") << QStringList{kVersion0} + kWithoutTrafficSums << true;
    QTest::newRow("traffic sums before the notes of replaced periods, a trigger of another text")
        << QStringList{kVersion0, "DROP TRIGGER traffic_day_totals_PeriodBeforeInsert",
                       "DROP TRIGGER traffic_day_totals_PeriodBeforeUpdate",
                       "DROP TRIGGER traffic_day_totals_RowInsert",
                       "CREATE TRIGGER traffic_day_totals_RowInsert AFTER INSERT ON traffic BEGIN SELECT 1; END"}
        << true;
    QTest::newRow("every part as made, from before the version") << QStringList{kVersion0} << true;
    QTest::newRow("version 1, the store's alone") << QStringList{"PRAGMA user_version = 1"} + kWithoutTraffic << false;
    QTest::newRow("up to date, then another program dropped a trigger and the index")
        << QStringList{"DROP TRIGGER day_totals_AfterInsert", kWithoutIndex} << true;
}

void tst_UsageSchema::earlierFilesBroughtUpToDate() {
    QFETCH(QStringList, shape);
    QFETCH(bool, traffic);
    QTemporaryDir folder;
    const QString fresh = folder.filePath("fresh.mdb");
    const QString earlier = folder.filePath("earlier.mdb");
    QVERIFY(MakeWithMkdb(fresh));
    QVERIFY(QFile::copy(fresh, earlier));
    const QStringList made = SchemaParts(fresh);
    QVERIFY(RunStatements(earlier, shape));
    QVERIFY(SchemaParts(earlier) != made || SchemaVersion(earlier) != SchemaVersion(fresh));
    const QStringList periods = kPeriods + (traffic ? kTraffic : QStringList()) + QStringList{kReplace};
    QVERIFY(RunStatements(fresh, periods));
    QVERIFY(RunStatements(earlier, periods));
    const std::unique_ptr<Database> reference = Database::Open(fresh, WithTraffic());
    QCOMPARE(SchemaParts(fresh), made);
    const QStringList summary = Summary(*reference);
    QCOMPARE(summary.size(), 3);

    // A read-only opening gives the same summary and leaves the file as it was.
    const QByteArray before = FileBytes(earlier);
    QCOMPARE(Summary(*Database::OpenReadOnly(earlier)), summary);
    QCOMPARE(FileBytes(earlier), before);

    // Opened for writing: the parts of a new file, its version, and the same rows.
    const std::unique_ptr<Database> opened = Database::Open(earlier, WithTraffic());
    QCOMPARE(SchemaParts(earlier), made);
    QCOMPARE(SchemaVersion(earlier), QString::number(WithTraffic().KnownVersion()));
    QCOMPARE(SchemaVersion(fresh), SchemaVersion(earlier));
    WorkOutSums(*reference);
    WorkOutSums(*opened);
    QVERIFY(DayTotals::Usable(*opened));
    QVERIFY(TrafficDayTotals::Refresh(*opened));
    QCOMPARE(Rows(earlier), Rows(fresh));
    QCOMPARE(Summary(*opened), summary);
}

void tst_UsageSchema::allOrNothing_data() {
    QTest::addColumn<bool>("locked"); // else a late step fails
    QTest::newRow("a late step fails") << false;
    QTest::newRow("another program holds the write lock") << true;
}

// A file of the first shape, with its periods, whose bringing up to date fails part-way: the
// file is left byte for byte as it was, and used as it is; the next opening brings it up.
void tst_UsageSchema::allOrNothing() {
    QFETCH(bool, locked);
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    QVERIFY(MakeWithMkdb(path));
    QVERIFY(RunStatements(path, QStringList{kVersion0} + kWithoutDaySums + kWithoutTraffic +
                                    QStringList{kWithoutIndex} + kPeriods));
    const QByteArray before = FileBytes(path);
    const QStringList entries = FolderEntries(folder.path());

    // After the store's and the traffic's steps, one whose sums cannot be filled.
    UsageSchema failing = WithTraffic();
    failing.Add(
        {WithTraffic().KnownVersion() + 1,
         {},
         KeptSums{{SchemaPart{"table", "late_sums", "late_sums", "CREATE TABLE late_sums (DayID INTEGER NOT NULL)"}},
                  [](const QString&) { return QStringLiteral("INSERT INTO late_sums SELECT NULL"); },
                  [](const DurationKeys&) { return true; }},
         false});
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(!locked || lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        const std::unique_ptr<Database> database =
            Database::Open(path, locked ? WithTraffic() : failing, std::chrono::milliseconds(200));
        QCOMPARE(TotalMinutes(*database), 277);
        QVERIFY(!locked || lock.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(FolderEntries(folder.path()), entries);

    Database::Open(path, WithTraffic());
    QCOMPARE(SchemaVersion(path), QString::number(WithTraffic().KnownVersion()));
    QCOMPARE(QueryRows(path, "SELECT count(*) FROM sqlite_master WHERE name = 'durations_DayTotals'"),
             QStringList{"1"});
}

void tst_UsageSchema::laterVersionLeftAsItIs_data() {
    QTest::addColumn<QStringList>("change"); // by the later version
    QTest::addColumn<bool>("overTheSums");
    QTest::newRow("the known parts as made") << QStringList() << true;
    QTest::newRow("a trigger of the sums changed, the index dropped")
        << QStringList{"DROP TRIGGER day_totals_AfterDelete",
                       "CREATE TRIGGER day_totals_AfterDelete AFTER DELETE ON durations BEGIN SELECT 1; END",
                       kWithoutIndex}
        << false;
}

// A file of a later Linetally: its known parts are used where they are as the program makes
// them, and nothing of it is changed.
void tst_UsageSchema::laterVersionLeftAsItIs() {
    QFETCH(QStringList, change);
    QFETCH(bool, overTheSums);
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    QVERIFY(MakeWithMkdb(path));
    QVERIFY(RunStatements(path, kPeriods + kTraffic));
    QVERIFY(RunStatements(
        path, change + QStringList{QStringLiteral("PRAGMA user_version = %1").arg(WithTraffic().KnownVersion() + 1),
                                   "CREATE TABLE later_parts (x)", "DELETE FROM durations WHERE DurationID = 4"}));
    const QByteArray before = FileBytes(path);
    const QStringList summary{"2001-04-30|59|4000|400", "2001-05-10|95|3000|100", "2001-05-11|121||"};
    QCOMPARE(Summary(*Database::OpenReadOnly(path)), summary);
    QCOMPARE(FileBytes(path), before);

    const std::unique_ptr<Database> database = Database::Open(path, WithTraffic());
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(DayTotals::Usable(*database), overTheSums);
    QCOMPARE(Summary(*database), summary);
}

// A file of the last shape before the version, every part as made: its first opening sets the
// version and changes nothing else. Sums changed by hand stay, as they would in a file of the
// version, so they were not made again.
void tst_UsageSchema::firstOpeningOfACurrentFileSetsItsVersionOnly() {
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    QVERIFY(MakeWithMkdb(path));
    QVERIFY(RunStatements(path, QStringList{kVersion0} + kPeriods + kTraffic +
                                    QStringList{"UPDATE day_totals SET Duration = Duration + 1000 WHERE DayID = 2"}));
    // Of the header, what SQLite writes at every change: the change counter, the version, and
    // the counter's copy.
    const auto unversioned = [](QByteArray bytes) {
        for (const int at : {24, 60, 92})
            bytes.replace(at, 4, QByteArray(4, '\0'));
        return bytes;
    };
    const QByteArray before = FileBytes(path);

    Database::Open(path, WithTraffic());
    const QByteArray after = FileBytes(path);
    QCOMPARE(SchemaVersion(path), QString::number(WithTraffic().KnownVersion()));
    QVERIFY(after != before);
    QCOMPARE(unversioned(after), unversioned(before));
}

QTEST_MAIN(tst_UsageSchema)
#include "tst_UsageSchema.moc"

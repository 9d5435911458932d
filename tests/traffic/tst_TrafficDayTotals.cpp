// The traffic sums by day and connection that the summaries with the traffic columns read:
// always what adding up the periods' rows gives, whoever changes the rows or the periods,
// and the summaries' traffic the same as adding up the rows would give.

#include "OpenedTrafficFile.h"
#include "UsageDatabaseFixture.h"
#include "history/HistoryQuery.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DurationRecording.h"
#include "store/QueryDef.h"
#include "store/UsageDatabase.h"
#include "traffic/TrafficDayTotals.h"
#include "traffic/TrafficSchema.h"
#include "traffic/TrafficTable.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QString kKept = QStringLiteral("SELECT DayID, ConnectionName, BytesIn, BytesOut, Inexact FROM traffic_day_totals "
                                     "ORDER BY DayID, ConnectionName");
const QString kAddedUp = QStringLiteral(
    "SELECT durations.DayID, durations.ConnectionName, SUM(traffic.BytesIn), SUM(traffic.BytesOut), 0 "
    "FROM durations, traffic WHERE traffic.DurationID = durations.DurationID "
    "GROUP BY durations.DayID, durations.ConnectionName ORDER BY durations.DayID, durations.ConnectionName");
const QString kParts =
    QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name LIKE 'traffic\\_day%' ESCAPE '\\'");
const QString kAllParts = QString::number(TrafficSchema::Sums().parts.size());

// Three days, two connections, a period without a connection name, one without traffic and
// counts that could not be taken (Null).
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2001-04-30')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '23:00:00', '23:59:00', 59, 'Work'), "
    "(4, 0, '21:00:00', '21:10:00', 10, 'Home'), (5, 1, '13:00:00', '13:02:00', 2, NULL)",
    TrafficSchema::kCreateTable,
    "INSERT INTO traffic (DurationID, BytesIn, BytesOut) VALUES (0, 1000, 100), (1, 2000, 200), "
    "(2, NULL, 300), (3, 4000, NULL), (5, 5000, 500)",
};

// The usage file with kPeriods, opened as the program opens it.
struct OpenedFile : OpenedTrafficFile {
    explicit OpenedFile(const QStringList& before = kPeriods) : OpenedTrafficFile(before) {}
    // The sums once the changed days are worked out again, as a summary finds them.
    QStringList kept() {
        if (!TrafficDayTotals::Refresh(db()))
            return {QStringLiteral("not usable")};
        return rows(kKept);
    }
};

HistoryChoices Summary(qint16 kind, const QString& connection = {}) {
    HistoryChoices c;
    c.intScopeSelected = 1;
    c.intSummarySelected = kind;
    c.intOptionSelected = 6; // a year
    c.txtYear = QStringLiteral("2001");
    c.intConnectionSelected = connection.isEmpty() ? 0 : 1;
    c.cboConnectionsText = connection.isEmpty() ? QStringLiteral("Home") : connection;
    return c;
}

// The traffic of a summary's groups, each "key=received|sent", sorted; a group without
// traffic is left out (the window shows it as it shows a group that is not there).
QStringList Totals(Database& database, const HistoryChoices& choices) {
    const QVariantList names{QStringLiteral("Home"), QStringLiteral("Work"), QVariant()};
    const auto totals =
        TrafficTable::SummaryTotals(database, choices, PeriodBounds{QDate(2001, 1, 1), QDate(2001, 12, 31)},
                                    choices.intSummarySelected == 1 ? names : QVariantList());
    const auto text = [](const QVariant& value) { return value.isNull() ? QStringLiteral("NULL") : value.toString(); };
    QStringList lines;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        if (!it.value().first.isNull() || !it.value().second.isNull())
            lines << it.key() + QLatin1Char('=') + text(it.value().first) + QLatin1Char('|') + text(it.value().second);
    lines.sort();
    return lines;
}

} // namespace

class tst_TrafficDayTotals : public QObject {
    Q_OBJECT

private slots:
    void keptByEveryChange_data();
    void keptByEveryChange();
    void keptByTheProgramsOwnWritesAndClearHistory();
    void clearHistoryWhileALongResultIsRead();
    void madeOrRemovedAtOpening_data();
    void madeOrRemovedAtOpening();
    void earlierVersionsBroughtUpToDateAtOpening();
    void summariesReadTheSumsAndGiveTheSameTraffic();
    void addedUpFromTheRowsWhenTheSumsCannotServe();
};

void tst_TrafficDayTotals::keptByEveryChange_data() {
    // Statements another program runs on the file, one after another; "program: " marks a
    // statement of the program's own connection, which enforces the key.
    QTest::addColumn<QStringList>("changes");
    QTest::newRow("rows added, one with Null counts") << QStringList{"INSERT INTO traffic VALUES (4, 7000, 700)",
                                                                     "INSERT INTO durations VALUES "
                                                                     "(6, 2, '22:00:00', '22:05:00', 5, 'Mobile')",
                                                                     "INSERT INTO traffic VALUES (6, NULL, NULL)"};
    QTest::newRow("rows replaced, as an INSERT OR REPLACE does without delete triggers")
        << QStringList{"INSERT OR REPLACE INTO traffic VALUES (0, 1, 2)", "REPLACE INTO traffic VALUES (2, 3, NULL)",
                       "INSERT OR IGNORE INTO traffic VALUES (1, 9, 9)"};
    QTest::newRow("rows deleted, a day's last one too")
        << QStringList{"DELETE FROM traffic WHERE DurationID = 3", "DELETE FROM traffic WHERE DurationID IN (0, 5)"};
    QTest::newRow("counts changed, a row moved to another period")
        << QStringList{"UPDATE traffic SET BytesIn = 1 WHERE DurationID = 0",
                       "UPDATE traffic SET BytesOut = NULL WHERE DurationID = 1",
                       "UPDATE traffic SET DurationID = 4 WHERE DurationID = 5"};
    QTest::newRow("periods moved to another day and connection, one given another DurationID")
        << QStringList{"UPDATE durations SET DayID = 2 WHERE DurationID = 0",
                       "UPDATE durations SET ConnectionName = 'Work' WHERE DurationID = 2",
                       "UPDATE durations SET ConnectionName = NULL WHERE ConnectionName = 'Home'",
                       "UPDATE durations SET Duration = 1, FromTime = '00:00:00'",
                       "UPDATE durations SET DurationID = 40 WHERE DurationID = 1"};
    // SQLite deletes the period a REPLACE takes the place of without its delete triggers: its
    // row's traffic must leave its day.
    QTest::newRow("periods replaced: moved to another day, renumbered onto another, by rowid")
        << QStringList{"REPLACE INTO durations VALUES (0, 2, '08:00:00', '09:05:00', 65, 'Home')",
                       "INSERT OR REPLACE INTO durations VALUES (5, 0, '13:00:00', '13:02:00', 2, 'Work')",
                       "UPDATE OR REPLACE durations SET DurationID = 2 WHERE DurationID = 4",
                       "INSERT OR REPLACE INTO durations (rowid, DurationID, DayID, FromTime, ToTime, Duration, "
                       "ConnectionName) SELECT rowid, 7, 1, FromTime, ToTime, 1, 'Work' FROM durations "
                       "WHERE DurationID = 1"};
    QTest::newRow("periods deleted: the row left behind, then taken by a new period")
        << QStringList{"DELETE FROM durations WHERE DurationID = 1", "DELETE FROM durations WHERE DurationID = 3",
                       "INSERT INTO durations VALUES (1, 2, '22:00:00', '22:05:00', 5, 'Home')"};
    QTest::newRow("periods deleted through the key, which takes their rows") << QStringList{
        "program: DELETE FROM durations WHERE DurationID = 0", "program: DELETE FROM durations WHERE DayID = 1"};
    QTest::newRow("everything deleted, then recorded again")
        << QStringList{"DELETE FROM traffic", "DELETE FROM durations",
                       "INSERT INTO durations VALUES (9, 0, '22:00:00', '22:05:00', 5, 'Home')",
                       "INSERT INTO traffic VALUES (9, 10, 20)"};
    QTest::newRow("a change rolled back")
        << QStringList{"BEGIN; INSERT INTO traffic VALUES (4, 9999, 9999); DELETE FROM traffic WHERE DurationID = 0; "
                       "ROLLBACK"};
}

void tst_TrafficDayTotals::keptByEveryChange() {
    QFETCH(QStringList, changes);
    OpenedFile f;
    QCOMPARE(f.rows(kParts), QStringList{kAllParts});
    QCOMPARE(f.kept(), f.rows(kAddedUp));
    for (const QString& change : changes) {
        if (change.startsWith(QStringLiteral("program: ")))
            f.db().ExecuteAction(change.mid(9), {});
        else
            QVERIFY2(RunStatements(f.file.path(), change.split(QStringLiteral("; "))), qPrintable(change));
        QCOMPARE(f.kept(), f.rows(kAddedUp));
    }
    QCOMPARE(f.rows("SELECT count(*) FROM traffic_days_changed"), QStringList{"0"});
}

void tst_TrafficDayTotals::keptByTheProgramsOwnWritesAndClearHistory() {
    OpenedFile f;
    const RecordingStep withTraffic = [](Database& database, qint32 durationId) {
        TrafficTable::Record(database, durationId, LinkTraffic{durationId * 10LL, durationId * 100LL});
    };
    for (int i = 1; i <= 3; ++i)
        SaveDuration(f.db(), {QTime(8 + i, 0), QTime(8 + i, 10), 10, QStringLiteral("Home")}, QDate(2001, 5, 10),
                     withTraffic);
    SaveDuration(f.db(), {QTime(13, 0), QTime(13, 5), 5, QStringLiteral("Work")}, QDate(2001, 6, 1),
                 [](Database& database, qint32 durationId) { TrafficTable::Record(database, durationId, {}); });
    QCOMPARE(f.rows("SELECT count(*) FROM traffic"), QStringList{"9"});
    QCOMPARE(f.kept(), f.rows(kAddedUp));

    ClearHistory(f.db(), &TrafficTable::Clear);
    QCOMPARE(f.rows("SELECT count(*) FROM traffic"), QStringList{"0"});
    QCOMPARE(f.kept(), QStringList());
    QCOMPARE(f.rows(kParts), QStringList{kAllParts});
    SaveDuration(f.db(), {QTime(9, 0), QTime(9, 30), 30, QStringLiteral("Home")}, QDate(2001, 5, 10), withTraffic);
    QCOMPARE(f.kept().size(), 1);
    QCOMPARE(f.kept(), f.rows(kAddedUp));
}

// Clear History changes the sums' schema for a moment (it drops a trigger): it must not be
// refused while a long result is still being copied from its statement.
void tst_TrafficDayTotals::clearHistoryWhileALongResultIsRead() {
    OpenedFile f;
    QVERIFY(RunStatements(f.file.path(),
                          {"WITH RECURSIVE n(x) AS (SELECT 10 UNION ALL SELECT x + 1 FROM n WHERE x < 1009) "
                           "INSERT INTO durations SELECT x, 0, '08:00:00', '08:01:00', 1, 'Home' FROM n",
                           "INSERT INTO traffic SELECT DurationID, 1, 2 FROM durations WHERE DurationID >= 10"}));
    HistoryChoices details;
    details.intOptionSelected = 6; // a year
    details.txtYear = QStringLiteral("2001");
    QueryDef query(f.db(), QStringLiteral("Details"), QString());
    const std::shared_ptr<RowSource> rows =
        OpenHistoryRows(query, f.db(), details, PeriodBounds{QDate(2001, 1, 1), QDate(2001, 12, 31)}, nullptr);
    QVERIFY(!rows->ReadRows(0, 10).isEmpty());
    QVERIFY(!rows->IsReadToTheEnd());
    QCOMPARE(ErrorNumberOf([&] { ClearHistory(f.db(), &TrafficTable::Clear); }), 0);
    QCOMPARE(f.rows("SELECT count(*) FROM traffic"), QStringList{"0"});
    QCOMPARE(f.rows(kParts), QStringList{kAllParts});
    QCOMPARE(f.kept(), QStringList());
}

void tst_TrafficDayTotals::madeOrRemovedAtOpening_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("parts");
    QTest::newRow("a file without them") << kPeriods << kAllParts;
    QTest::newRow("a file without traffic") << kPeriods.mid(0, 2) << kAllParts;
    QTest::newRow("DurationIDs not unique") << kPeriods + QStringList{"DROP INDEX durations_DurationID"} << "0";
    // A REPLACE could take away periods through the other index without a note of their day.
    QTest::newRow("another unique index")
        << kPeriods + QStringList{"CREATE UNIQUE INDEX durations_Start ON durations (DayID, FromTime)"} << "0";
}

void tst_TrafficDayTotals::madeOrRemovedAtOpening() {
    QFETCH(QStringList, before);
    QFETCH(QString, parts);
    OpenedFile f(before);
    QCOMPARE(f.rows(kParts), QStringList{parts});
    if (parts != QStringLiteral("0"))
        QCOMPARE(f.kept(), f.rows(kAddedUp));
    else
        QCOMPARE(f.kept(), QStringList{QStringLiteral("not usable")});

    // Sums left without a trigger, or changed by hand, are made again from the rows at the
    // next opening; with the unique index gone they are taken away.
    if (parts != QStringLiteral("0")) {
        QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic_day_totals SET BytesIn = 1",
                                              "DROP TRIGGER traffic_day_totals_PeriodDelete"}));
        f.control.Refresh();
        QCOMPARE(f.rows(kParts), QStringList{kAllParts});
        QCOMPARE(f.kept(), f.rows(kAddedUp));
        QVERIFY(RunStatements(f.file.path(), {"DROP INDEX durations_DurationID"}));
        f.control.Refresh();
        QCOMPARE(f.rows(kParts), QStringList{"0"});
    }
}

void tst_TrafficDayTotals::earlierVersionsBroughtUpToDateAtOpening() {
    const QString partTexts = QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                             "WHERE name LIKE 'traffic\\_day%' ESCAPE '\\' ORDER BY name");
    OpenedFile f;
    const QStringList made = f.rows(partTexts);
    // As the version before left a file: without the triggers that note the day of a period a
    // REPLACE takes away, and with the traffic of such a period still on its old day.
    QVERIFY(RunStatements(f.file.path(), {"DROP TRIGGER IF EXISTS traffic_day_totals_PeriodBeforeInsert",
                                          "DROP TRIGGER IF EXISTS traffic_day_totals_PeriodBeforeUpdate",
                                          "REPLACE INTO durations VALUES (0, 2, '08:00:00', '09:05:00', 65, 'Home')"}));
    f.control.Close();
    f.control.Refresh();
    QCOMPARE(f.rows(partTexts), made);
    QCOMPARE(f.kept(), f.rows(kAddedUp));

    // A trigger under its name but of another text is made again too.
    QVERIFY(RunStatements(f.file.path(), {"DROP TRIGGER traffic_day_totals_RowInsert",
                                          "CREATE TRIGGER traffic_day_totals_RowInsert AFTER INSERT ON traffic "
                                          "BEGIN SELECT 1; END"}));
    f.control.Close();
    f.control.Refresh();
    QCOMPARE(f.rows(partTexts), made);
}

void tst_TrafficDayTotals::summariesReadTheSumsAndGiveTheSameTraffic() {
    OpenedFile f;
    QList<HistoryChoices> every;
    for (qint16 kind = 0; kind <= 2; ++kind) {
        for (const QString& connection : {QString(), QStringLiteral("Home"), QStringLiteral("Nobody")})
            every << Summary(kind, connection);
    }
    QList<QStringList> overSums;
    for (const HistoryChoices& choices : every)
        overSums << Totals(f.db(), choices);
    QCOMPARE(overSums.at(0),
             QStringList({"value:2001-04-30=4000|NULL", "value:2001-05-10=3000|300", "value:2001-05-11=5000|800"}));
    QCOMPARE(overSums.at(3), QStringList({"null=5000|500", "value:Home=1000|400", "value:Work=6000|200"}));
    QCOMPARE(overSums.at(6), QStringList({"=12000|1100"}));

    // The sums are what the summaries read: changed by hand, they show.
    QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic_day_totals SET BytesIn = BytesIn + 1"}));
    QCOMPARE(Totals(f.db(), Summary(2)), QStringList({"=12004|1100"}));
    QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic_day_totals SET BytesIn = BytesIn - 1"}));

    // Without a trigger the sums are not used: the rows give the same traffic for every choice.
    QVERIFY(RunStatements(f.file.path(), {"DROP TRIGGER traffic_day_totals_RowUpdate"}));
    for (qsizetype i = 0; i < every.size(); ++i)
        QCOMPARE(Totals(f.db(), every.at(i)), overSums.at(i));
}

void tst_TrafficDayTotals::addedUpFromTheRowsWhenTheSumsCannotServe() {
    // A count that is a fraction or a text: SUM's own rules, from the rows.
    {
        OpenedFile f;
        QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic SET BytesIn = 0.5 WHERE DurationID = 0",
                                              "UPDATE traffic SET BytesOut = 'x' WHERE DurationID = 5"}));
        QVERIFY(!TrafficDayTotals::Refresh(f.db()));
        QCOMPARE(Totals(f.db(), Summary(2)), QStringList({"=11000.5|600"}));
    }
    // While another program holds the write lock, the changed days are left for later.
    {
        OpenedFile f;
        QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic SET BytesIn = 2 WHERE DurationID = 0"}));
        {
            QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
            writer.setDatabaseName(f.file.path());
            QVERIFY(writer.open());
            QSqlQuery lock(writer);
            QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
            QVERIFY(!TrafficDayTotals::Refresh(f.db()));
            QCOMPARE(Totals(f.db(), Summary(2)), QStringList({"=11002|1100"}));
            QVERIFY(lock.exec(QStringLiteral("ROLLBACK")));
            writer.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        QCOMPARE(f.kept(), f.rows(kAddedUp));
    }
    // A read-only opening (the report command's) cannot work out changed days again: it adds up
    // the rows, and leaves the file as it was.
    {
        OpenedFile f;
        QVERIFY(RunStatements(f.file.path(), {"UPDATE traffic SET BytesIn = 1 WHERE DurationID = 0"}));
        const QByteArray before = FileBytes(f.file.path());
        const std::unique_ptr<Database> readOnly = Database::OpenReadOnly(f.file.path());
        QVERIFY(!TrafficDayTotals::Refresh(*readOnly));
        QCOMPARE(Totals(*readOnly, Summary(2)), QStringList({"=11001|1100"}));
        QCOMPARE(FileBytes(f.file.path()), before);
    }
}

QTEST_GUILESS_MAIN(tst_TrafficDayTotals)
#include "tst_TrafficDayTotals.moc"

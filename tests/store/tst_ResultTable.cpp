// Result rows read a page at a time: what the pages hold, that recording goes on while rows
// are on screen, and what becomes of rows whose database closes first.

#include "UsageDatabaseFixture.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DatabaseErrors.h"
#include "store/DatabaseHolder.h"
#include "store/DatabaseUsageStore.h"
#include "store/DurationRecording.h"
#include "store/QueryDef.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;
using namespace linetally::DatabaseErrorNumber;

namespace {

const QString kDetails = QStringLiteral(
    "PARAMETERS [first] DATETIME; SELECT days.DayDate AS [Date ], durations.Duration AS [Minutes  ], "
    "durations.ConnectionName FROM days, durations WHERE days.DayID = durations.DayID AND days.DayDate >= [first]");

class OneDatabase : public DatabaseHolder {
public:
    explicit OneDatabase(Database& database) : m_database(database) {}
    Database& OpenDatabase() override { return m_database; }

private:
    Database& m_database;
};

DurationRecord APeriod(qint32 minutes, const QString& name) {
    DurationRecord record;
    record.fromTime = QTime(9, 0);
    record.toTime = QTime(9, 0).addSecs(60 * minutes);
    record.minutes = minutes;
    record.connectionName = name;
    return record;
}

// The result databases attached to a connection to the usage database.
QStringList AttachedResults(Database& database) {
    const Recordset rows = database.ReadRows(
        "SELECT name FROM pragma_database_list WHERE name NOT IN ('main', 'temp') ORDER BY name", {}, {});
    QStringList attached;
    for (const QVariantList& row : rows.Rows())
        attached << row.value(0).toString();
    return attached;
}

// 2,000 more periods over the three days, for 2,007 rows in all: a long result.
const char* const kTwoThousandMore =
    "WITH RECURSIVE n(i) AS (SELECT 7 UNION ALL SELECT i + 1 FROM n WHERE i < 2006) "
    "INSERT INTO durations SELECT i, i % 3, '10:00:00', '10:01:00', i % 50 + 1, 'n' || i FROM n";

QList<QVariantList> AllPages(RowSource& rows, int pageSize) {
    QList<QVariantList> all;
    for (qsizetype first = 0; first < rows.RowCount(); first += pageSize)
        all += rows.ReadRows(first, pageSize);
    return all;
}

} // namespace

class tst_ResultTable : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pagesHoldTheRowsInTheirOrder();
    void rowsCarryAHiddenColumn();
    void pageBounds_data();
    void pageBounds();
    void recordingGoesOnWhileRowsAreShown();
    void longResultShowsItsFirstRowsAtOnce();
    void rowsOutlivingTheirDatabaseFailCleanly();
    void tableGoesWithItsRows();
    void longResultsReplacedWhileStillRead();
    void refusedStatements();
    void manyResultsAtOnce();

private:
    std::shared_ptr<RowSource> OpenDetails(const QDate& first = QDate(2001, 1, 1));

    std::unique_ptr<TempUsageDatabase> m_file;
    std::unique_ptr<Database> m_database;
};

void tst_ResultTable::init() {
    m_file = std::make_unique<TempUsageDatabase>();
    QVERIFY(m_file->isValid());
    // Seven periods over three days, recorded in the order of their minutes.
    QVERIFY(RunStatements(
        m_file->path(),
        {"INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-03'), (1, '2001-05-01'), (2, '2001-05-02')",
         "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
         "(0, 0, '09:00:00', '09:05:00', 5, 'c5'), (1, 0, '09:00:00', '09:06:00', 6, 'c6'), "
         "(2, 1, '09:00:00', '09:07:00', 7, 'c7'), (3, 1, '09:00:00', '09:08:00', 8, 'c8'), "
         "(4, 2, '09:00:00', '09:09:00', 9, 'c9'), (5, 2, '09:00:00', '09:10:00', 10, 'c10'), "
         "(6, 1, '09:00:00', '09:11:00', 11, 'c11')"}));
    m_database = Database::Open(m_file->path());
}

void tst_ResultTable::cleanup() {
    m_database.reset();
    m_file.reset();
}

std::shared_ptr<RowSource> tst_ResultTable::OpenDetails(const QDate& first) {
    QueryDef& history = m_database->QueryDefs("History");
    history.setSQL(kDetails);
    history.Parameters("first") = first;
    return history.OpenRowSource(dbOpenDynaset);
}

void tst_ResultTable::pagesHoldTheRowsInTheirOrder() {
    const std::shared_ptr<RowSource> rows = OpenDetails();
    // The same statement read whole gives the same rows in the same order.
    const Recordset whole = m_database->QueryDefs("History").OpenRecordset(dbOpenDynaset);

    QCOMPARE(rows->ColumnNames(), (QStringList{"Date ", "Minutes  ", "ConnectionName"}));
    QCOMPARE(rows->RowCount(), 7);
    QCOMPARE(AllPages(*rows, 3), whole.Rows());
    QCOMPARE(AllPages(*rows, 1), whole.Rows());
    QCOMPARE(AllPages(*rows, 100), whole.Rows());
    QList<int> minutes;
    for (const QVariantList& row : AllPages(*rows, 2)) {
        QCOMPARE(row.at(1).typeId(), QMetaType::LongLong);
        minutes << row.at(1).toInt();
        QCOMPARE(row.at(2).toString(), QStringLiteral("c%1").arg(minutes.back()));
    }
    std::sort(minutes.begin(), minutes.end());
    QCOMPARE(minutes, (QList<int>{5, 6, 7, 8, 9, 10, 11}));
}

// A key asked for when the rows are opened comes last in each row, unnamed, beside the same
// named values in the same order; the statement's text stays as it was set.
void tst_ResultTable::rowsCarryAHiddenColumn() {
    const std::shared_ptr<RowSource> plain = OpenDetails();
    QueryDef& history = m_database->QueryDefs("History");
    const std::shared_ptr<RowSource> keyed = history.OpenRowSource(dbOpenDynaset, "durations.DurationID");
    QCOMPARE(history.SQL(), kDetails);
    QCOMPARE(keyed->ColumnNames(), plain->ColumnNames());
    QCOMPARE(keyed->RowCount(), 7);
    const QList<QVariantList> rows = AllPages(*keyed, 3);
    const QList<QVariantList> named = AllPages(*plain, 3);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).size(), 4);
        QCOMPARE(rows.at(i).mid(0, 3), named.at(i));
        // Each period's DurationID: recorded in the order of their minutes, from 5.
        QCOMPARE(rows.at(i).at(3).toLongLong(), rows.at(i).at(1).toLongLong() - 5);
    }
}

void tst_ResultTable::pageBounds_data() {
    QTest::addColumn<qsizetype>("first");
    QTest::addColumn<int>("count");
    QTest::addColumn<qsizetype>("expectedFirst"); // where the page starts in the whole result
    QTest::addColumn<int>("expectedCount");

    QTest::newRow("first page") << qsizetype(0) << 2 << qsizetype(0) << 2;
    QTest::newRow("middle") << qsizetype(2) << 3 << qsizetype(2) << 3;
    QTest::newRow("runs past the end") << qsizetype(5) << 10 << qsizetype(5) << 2;
    QTest::newRow("last row") << qsizetype(6) << 1 << qsizetype(6) << 1;
    QTest::newRow("at the end") << qsizetype(7) << 1 << qsizetype(0) << 0;
    QTest::newRow("beyond the end") << qsizetype(1000) << 5 << qsizetype(0) << 0;
    QTest::newRow("before the start") << qsizetype(-1) << 5 << qsizetype(0) << 0;
    QTest::newRow("no rows asked") << qsizetype(3) << 0 << qsizetype(0) << 0;
    QTest::newRow("negative count") << qsizetype(3) << -2 << qsizetype(0) << 0;
}

void tst_ResultTable::pageBounds() {
    QFETCH(qsizetype, first);
    QFETCH(int, count);
    QFETCH(qsizetype, expectedFirst);
    QFETCH(int, expectedCount);
    const std::shared_ptr<RowSource> rows = OpenDetails();
    const Recordset whole = m_database->QueryDefs("History").OpenRecordset();
    QCOMPARE(rows->ReadRows(first, count), whole.Rows().mid(expectedFirst, expectedCount));
}

void tst_ResultTable::recordingGoesOnWhileRowsAreShown() {
    const std::shared_ptr<RowSource> rows = OpenDetails();
    QCOMPARE(rows->ReadRows(0, 2).size(), 2);

    // The program's own recording, on the same connection.
    OneDatabase holder(*m_database);
    DatabaseUsageStore store(holder);
    store.SaveDuration(APeriod(40, "same"), QDate(2001, 5, 3));
    // Another program on the file, which waits for no lock.
    {
        const auto other = Database::Open(m_file->path(), std::chrono::milliseconds(0));
        SaveDuration(*other, APeriod(50, "other"), QDate(2001, 5, 3));
    }
    QCOMPARE(QueryRows(m_file->path(), "SELECT count(*) FROM durations"), QStringList{"9"});
    QCOMPARE(store.TotalMinutes(), 5 + 6 + 7 + 8 + 9 + 10 + 11 + 40 + 50);

    // The rows are those of the moment they were opened, and still read.
    QCOMPARE(rows->RowCount(), 7);
    QCOMPARE(rows->ReadRows(5, 10).size(), 2);
    // Reading them again holds no lock either.
    const auto other = Database::Open(m_file->path(), std::chrono::milliseconds(0));
    SaveDuration(*other, APeriod(60, "again"), QDate(2001, 5, 4));
    QCOMPARE(OpenDetails()->RowCount(), 10);
}

// A long result is there with its first rows as it is opened, and the rest is read in the
// background: all of one moment, whatever is recorded meanwhile, and without a lock on the
// file once it is read.
void tst_ResultTable::longResultShowsItsFirstRowsAtOnce() {
    QVERIFY(RunStatements(m_file->path(), {kTwoThousandMore}));
    const QStringList expected = QueryRows(
        m_file->path(), "SELECT days.DayDate, durations.Duration, durations.ConnectionName FROM days, durations "
                        "WHERE days.DayID = durations.DayID AND days.DayDate >= '2001-01-01'");
    QCOMPARE(expected.size(), 2007);
    const auto asText = [](const QList<QVariantList>& rows) {
        QStringList lines;
        for (const QVariantList& row : rows) {
            QStringList values;
            for (const QVariant& value : row)
                values << value.toString();
            lines << values.join(u'|');
        }
        return lines;
    };

    const std::shared_ptr<RowSource> rows = OpenDetails();
    QVERIFY(rows->RowsReadSoFar() < 2007);
    QVERIFY(rows->RowsReadSoFar() >= 256);
    QVERIFY(!rows->IsReadToTheEnd());
    QCOMPARE(asText(rows->ReadRows(0, 100)), expected.mid(0, 100));

    // The program's own recording reads the rest first: the rows stay of their moment.
    OneDatabase holder(*m_database);
    DatabaseUsageStore store(holder);
    store.SaveDuration(APeriod(40, "same"), QDate(2001, 5, 3));
    QVERIFY(rows->IsReadToTheEnd());
    QCOMPARE(rows->RowCount(), 2007);
    QCOMPARE(asText(AllPages(*rows, 300)), expected);

    // Left to itself, the rest is read while the event loop turns; then another program
    // records without waiting.
    const std::shared_ptr<RowSource> again = OpenDetails();
    QVERIFY(!again->IsReadToTheEnd());
    QTRY_VERIFY(again->IsReadToTheEnd());
    QCOMPARE(again->RowsReadSoFar(), 2008);
    const auto other = Database::Open(m_file->path(), std::chrono::milliseconds(0));
    SaveDuration(*other, APeriod(50, "other"), QDate(2001, 5, 3));
    QCOMPARE(again->RowCount(), 2008);
}

void tst_ResultTable::rowsOutlivingTheirDatabaseFailCleanly() {
    // As the grid may keep the rows after the window's data control closed the database.
    DataControl control;
    control.setDatabaseName(m_file->path());
    control.Refresh();
    QueryDef& history = control.Database().QueryDefs("History");
    history.setSQL(kDetails);
    history.Parameters("first") = QDate(2001, 5, 2);
    control.setRowSource(history.OpenRowSource());
    const std::shared_ptr<RowSource> kept = control.rowSource();
    QCOMPARE(kept->ReadRows(0, 10).size(), 4);

    control.Close();

    QVERIFY(!control.rowSource());
    QCOMPARE(ErrorNumberOf([&] { kept->ReadRows(0, 1); }), ObjectInvalid);
    QCOMPARE(kept->RowCount(), 4);
    QCOMPARE(kept->ColumnNames().size(), 3);
}

void tst_ResultTable::tableGoesWithItsRows() {
    QCOMPARE(AttachedResults(*m_database), QStringList{});
    std::shared_ptr<RowSource> first = OpenDetails();
    std::shared_ptr<RowSource> second = OpenDetails(QDate(2001, 5, 2));
    QCOMPARE(AttachedResults(*m_database).size(), 2);

    first.reset();
    QCOMPARE(AttachedResults(*m_database).size(), 1);
    QCOMPARE(second->RowCount(), 4);
    QCOMPARE(second->ReadRows(0, 10).size(), 4);

    // Replaced on the data control: the old rows go.
    DataControl control;
    control.setRowSource(std::move(second));
    control.setRowSource(OpenDetails(QDate(2001, 5, 3)));
    QCOMPARE(AttachedResults(*m_database).size(), 1);
    QCOMPARE(control.rowSource()->RowCount(), 2);
    control.setRowSource(nullptr);
    QCOMPARE(AttachedResults(*m_database), QStringList{});
}

void tst_ResultTable::longResultsReplacedWhileStillRead() {
    // "&Result" clicked again and again: each long result replaces the one before while the
    // rest of that one is still being read, which keeps SQLite from detaching its file at
    // once. Every one opens, and once reading ends only the one shown keeps a file.
    QVERIFY(RunStatements(m_file->path(), {kTwoThousandMore}));
    DataControl control;
    for (int click = 1; click <= 25; ++click) {
        QCOMPARE(ErrorNumberOf([&] { control.setRowSource(OpenDetails()); }), 0);
        QVERIFY(!control.rowSource()->IsReadToTheEnd());
    }
    QVERIFY(AttachedResults(*m_database).size() > 1);
    QCOMPARE(control.rowSource()->RowCount(), 2007);
    QCOMPARE(AttachedResults(*m_database).size(), 1);
}

void tst_ResultTable::refusedStatements() {
    QueryDef& history = m_database->QueryDefs("History");
    history.setSQL("DELETE FROM durations WHERE TRUE");
    QCOMPARE(ErrorNumberOf([&] { history.OpenRowSource(); }), InvalidOperation);
    history.setSQL(kDetails);
    QCOMPARE(ErrorNumberOf([&] { history.OpenRowSource(); }), TooFewParameters);
    QCOMPARE(AttachedResults(*m_database), QStringList{});
    QCOMPARE(QueryRows(m_file->path(), "SELECT count(*) FROM durations"), QStringList{"7"});
}

void tst_ResultTable::manyResultsAtOnce() {
    // Each open result takes one of the connection's attached databases; when none is left
    // the next opening raises, and letting one result go makes room again.
    std::vector<std::shared_ptr<RowSource>> open;
    int failure = 0;
    while (open.size() < 100 && failure == 0) {
        failure = ErrorNumberOf([&] { open.push_back(OpenDetails()); });
    }
    QCOMPARE(failure, EngineFailure);
    QCOMPARE(open.size(), 10u);
    QCOMPARE(open.back()->ReadRows(0, 10).size(), 7);
    open.erase(open.begin());
    QCOMPARE(OpenDetails()->RowCount(), 7);
}

QTEST_GUILESS_MAIN(tst_ResultTable)
#include "tst_ResultTable.moc"

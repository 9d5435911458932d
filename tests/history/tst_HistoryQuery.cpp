// The history query: the statement for every choice, word for word, the rows it gives on a
// small usage database, and its failures, which end it quietly.

#include "UsageDatabaseFixture.h"
#include "common/AppInfo.h"
#include "fakes/FakeMessageBox.h"
#include "history/HistoryQuery.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/QueryDef.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// The statement's pieces, numbered from 1 and spaces included, as the history statement is
// defined; the expected statements below are put together from these.
const char* const kFragments[] = {
    "",
    " PARAMETERS  [cmpDate1] DATETIME, ",
    "[cmpDate2] DATETIME, ",
    "[cmpConnection] TEXT, ",
    "[cmpCost] NUMBER; ",
    " SELECT days.DayDate AS [Date ],",
    " durations.FromTime AS [From ],",
    " durations.ToTime AS [To ],",
    " durations.Duration AS Duration,",
    " Int((durations.Duration / 60)) As Hours,",
    " (durations.Duration MOD 60) As Minutes,",
    " durations.ConnectionName AS [Connection Name]",
    "  FROM days, durations",
    "  WHERE days.DayID = durations.DayID ",
    " SELECT days.DayDate AS [Date ], ",
    " SELECT durations.ConnectionName AS [Connection Name], ",
    " SELECT ",
    " SUM(durations.Duration) AS [Total Duration], ",
    " (Int(SUM(durations.Duration) / 60)) AS [Total Hours], ",
    " (SUM(durations.Duration) MOD 60) AS [Total Minutes] ",
    " , ( [cmpCost] * [Total Duration] ) AS [Total Cost] ",
    " FROM days, durations ",
    " WHERE days.DayID = durations.DayID ",
    " AND durations.ConnectionName = [cmpConnection] ",
    " AND days.DayDate = [cmpDate1] ",
    " AND days.DayDate BETWEEN [cmpDate1] AND [cmpDate2]  ",
    " AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2] ",
    " GROUP BY days.DayDate ",
    " GROUP BY durations.ConnectionName ",
};

// Text the connection box may hold in place of a name. The expected statements leave out the
// connection filter when it is there, even if one connection is chosen.
const QString kMarker = QStringLiteral("No dial up connections detected !!");
// The latest day in the fixture. With it, this week runs from 5 to 11 May 2001 and this year
// leaves out the period of 31 December 2000.
const QDate kToday(2001, 5, 11);

// The empty first element of the table lets a fragment number serve directly as an index. Numbers
// must lie within 1 to 28, as nothing checks them here.
QString Join(const QList<int>& numbers) {
    QString text;
    for (const int number : numbers)
        text += QString::fromUtf8(kFragments[number]);
    return text;
}

// The fragment numbers of one choice.
QList<int> FragmentNumbers(const HistoryChoices& c) {
    // All four parameters are declared for every choice, including those whose statement makes no
    // use of the cost, the connection or the second date.
    QList<int> numbers{1, 2, 3, 4};
    const bool summary = c.intScopeSelected == 1;
    if (!summary) {
        // Details have one fixed column list; the kind of summary and the cost flag have no part
        // in it.
        numbers << 5 << 6 << 7 << 8 << 9 << 10 << 11 << 12 << 13;
    } else {
        // The kind of summary picks the start of the column list: 14 for dates, 15 for
        // connections, 16 for the total with no leading column.
        numbers << 14 + c.intSummarySelected << 17 << 18 << 19;
        if (c.boolCostSelected)
            numbers << 20;
        // FROM has to follow the optional cost column, whose fragment begins with a comma and
        // continues the column list.
        numbers << 21 << 22;
    }
    // Both conditions are needed: a real name in the box does not filter while all connections are
    // chosen.
    if (c.intConnectionSelected == 1 && c.cboConnectionsText != kMarker)
        numbers << 23;
    const int period = c.intOptionSelected;
    // Today and a typed day compare with one date, the other choices with a range. Fragments 25
    // and 26 differ in their spaces alone, which still counts in a comparison word for word.
    numbers << (period == 0 || period == 4 ? 24 : period == 1 ? 25 : 26);
    // The total has no grouping, so it gives a single row for the whole period.
    if (summary && c.intSummarySelected < 2)
        numbers << 27 + c.intSummarySelected;
    return numbers;
}

// Fills all the date boxes whatever the period, so periods 4, 5 and 6 mean 10 May 2001, May 2001
// and 2001 unless a test changes them. The cost per minute stays at its default.
HistoryChoices Choices(qint16 scope, qint16 summary, bool cost, qint16 connection, QString box, qint16 period) {
    HistoryChoices c;
    c.intScopeSelected = scope;
    c.intSummarySelected = summary;
    c.boolCostSelected = cost;
    c.intConnectionSelected = connection;
    c.cboConnectionsText = std::move(box);
    c.intOptionSelected = period;
    c.txtDayMonthYear = {QStringLiteral("10"), QStringLiteral("05"), QStringLiteral("2001")};
    c.txtMonthYear = {QStringLiteral("5"), QStringLiteral("2001")};
    c.txtYear = QStringLiteral("2001");
    return c;
}

// Period 3 is this year, which with kToday covers four of the five periods in the fixture.
HistoryChoices Details(qint16 period = 3) { return Choices(0, 0, false, 0, QStringLiteral("Home"), period); }
HistoryChoices Summary(qint16 summary, bool cost = false, qint16 period = 3) {
    return Choices(1, summary, cost, 0, QStringLiteral("Home"), period);
}
// Takes and returns a copy, as the two helpers after it do, so that they can be nested around
// Details or Summary.
HistoryChoices ForConnection(HistoryChoices c, const QString& box) {
    c.intConnectionSelected = 1;
    c.cboConnectionsText = box;
    return c;
}
HistoryChoices WithCost(HistoryChoices c, qint16 cost) {
    c.intCost = cost;
    return c;
}
// Sets the period as well as the text, since the year box counts for period 6 alone.
HistoryChoices OnYear(HistoryChoices c, const QString& year) {
    c.intOptionSelected = 6;
    c.txtYear = year;
    return c;
}

// The trailing blanks in the names come from the aliases in the statement, such as [Date ], and
// must be kept.
QStringList ExpectedColumns(const HistoryChoices& c) {
    if (c.intScopeSelected == 0)
        return {"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"};
    QStringList columns;
    // The total matches neither this condition nor the next and starts with Total Duration.
    if (c.intSummarySelected == 0)
        columns << "Date ";
    if (c.intSummarySelected == 1)
        columns << "Connection Name";
    columns << "Total Duration"
            << "Total Hours"
            << "Total Minutes";
    if (c.boolCostSelected)
        columns << "Total Cost";
    return columns;
}

// Every row of the data control's rows, read two at a time: the values joined by "|", Null
// as "NULL", sorted, since the statements leave the order to the engine.
QStringList AllRows(DataControl& control) {
    QStringList rows;
    // Needs a result on show, because the pointer is dereferenced without a check.
    RowSource& source = *control.rowSource();
    // Steps of two make the source deliver more than one block: four rows take two reads, and for
    // three rows the second read asks for one more than is left.
    for (qsizetype first = 0; first < source.RowCount(); first += 2) {
        for (const QVariantList& row : source.ReadRows(first, 2)) {
            QStringList values;
            for (const QVariant& value : row)
                values << (value.isNull() ? QStringLiteral("NULL") : value.toString());
            rows << values.join(u'|');
        }
    }
    // Expected lists must therefore be in text order too, with Home before Work and earlier dates
    // first.
    rows.sort();
    return rows;
}

// Five periods on four days. Worked out by hand: 10 May 2001 has 65 (Home) and 30 (Work)
// minutes, 11 May 121 (Home), 30 April 59 (Work), 31 December 2000 7 (Home).
const QStringList kFixtureRows = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2001-05-10'), (1, '2001-05-11'), (2, '2001-04-30'), "
    "(3, '2000-12-31')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:05:00', 65, 'Home'), (1, 0, '20:00:00', '20:30:00', 30, 'Work'), "
    "(2, 1, '10:00:00', '12:01:00', 121, 'Home'), (3, 2, '23:00:00', '23:59:00', 59, 'Work'), "
    "(4, 3, '12:00:00', '12:07:00', 7, 'Home')",
};

} // namespace

// Lets the choices travel through the data tables as a column type.
Q_DECLARE_METATYPE(linetally::HistoryChoices)

class tst_HistoryQuery : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls initTestCase once, and init and cleanup around each row of each test, so every
    // row starts on an untouched copy of the file.
    void initTestCase();
    void init();
    void cleanup();

    void statementForEveryChoice_data();
    void statementForEveryChoice();
    void theWorkedExample();
    void rows_data();
    void rows();
    void parametersBoundAsChosen();
    void failuresEndQuietly_data();
    void failuresEndQuietly();
    void noDatabase();

private:
    // Built once and just copied from afterwards; the folder, path and control below it are
    // replaced for each row.
    std::unique_ptr<TempUsageDatabase> m_fixture;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_path;
    std::unique_ptr<DataControl> m_control;
    FakeMessageBox m_box;
};

void tst_HistoryQuery::initTestCase() {
    qRegisterMetaType<HistoryChoices>();
    m_fixture = std::make_unique<TempUsageDatabase>();
    // If a check fails in this slot, Qt Test runs none of the test functions, so they can rely on
    // the fixture rows being there.
    QVERIFY(m_fixture->isValid());
    QVERIFY(RunStatements(m_fixture->path(), kFixtureRows));
}

void tst_HistoryQuery::init() {
    // Each test gets its own copy of the fixture file.
    m_folder = std::make_unique<QTemporaryDir>();
    m_path = m_folder->filePath("db2.mdb");
    // QFile::copy does not overwrite an existing file; the new folder made for each row keeps the
    // name free.
    QVERIFY(QFile::copy(m_fixture->path(), m_path));
    m_control = std::make_unique<DataControl>();
    m_control->setDatabaseName(m_path);
    // Opens the file named just before, so the name has to be set first.
    m_control->Refresh();
    QVERIFY(m_control->isOpen());
    // The box is a member and outlives a row; without this, messages of one row would count in the
    // next.
    m_box.clear();
}

// The control goes before the folder, since its database file lies in there and QTemporaryDir
// deletes its contents when destroyed.
void tst_HistoryQuery::cleanup() {
    m_control.reset();
    m_folder.reset();
}

void tst_HistoryQuery::statementForEveryChoice_data() {
    QTest::addColumn<HistoryChoices>("choices");
    // Indexed by the connection loop: all connections with a name in the box, one connection by
    // name, and one connection with the marker in the box.
    const QString boxes[] = {QStringLiteral("Home"), QStringLiteral("Home"), kMarker};
    for (qint16 scope = 0; scope <= 1; ++scope) {
        // Runs for the details scope as well, where neither the summary nor the cost may alter the
        // statement. The loops give 2 x 3 x 2 x 3 x 7 = 252 rows.
        for (qint16 summary = 0; summary <= 2; ++summary) {
            for (const bool cost : {false, true}) {
                for (int connection = 0; connection < 3; ++connection) {
                    for (qint16 period = 0; period <= 6; ++period) {
                        QTest::addRow("scope %d summary %d cost %d connection %d period %d", scope, summary, cost,
                                      connection, period)
                            << Choices(scope, summary, cost, connection == 0 ? 0 : 1, boxes[connection], period);
                    }
                }
            }
        }
    }
}

// Checks the text before running it, so a wrong statement is reported as such and not as an engine
// error.
void tst_HistoryQuery::statementForEveryChoice() {
    QFETCH(HistoryChoices, choices);
    QCOMPARE(HistoryStatement(choices), Join(FragmentNumbers(choices)));

    // The store runs every one of them and gives the columns of the choice.
    QVERIFY(RunHistoryQuery(choices, *m_control, m_box, kToday));
    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(m_control->rowSource()->ColumnNames(), ExpectedColumns(choices));
}

// Spells out one statement in full as a check on the table and on FragmentNumbers, which the test
// above relies on.
void tst_HistoryQuery::theWorkedExample() {
    // Summary, By connection, with cost, "This connection", "This Year".
    const HistoryChoices choices = ForConnection(Summary(1, true, 3), QStringLiteral("Work"));
    // The double blanks arise where one fragment ends with a blank and the next begins with one;
    // they belong to the expected text.
    QCOMPARE(HistoryStatement(choices),
             QStringLiteral(
                 " PARAMETERS  [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, [cmpCost] NUMBER; "
                 " SELECT durations.ConnectionName AS [Connection Name],  SUM(durations.Duration) AS [Total "
                 "Duration],  (Int(SUM(durations.Duration) / 60)) AS [Total Hours],  (SUM(durations.Duration) MOD "
                 "60) AS [Total Minutes]  , ( [cmpCost] * [Total Duration] ) AS [Total Cost]  FROM days, "
                 "durations  WHERE days.DayID = durations.DayID  AND durations.ConnectionName = [cmpConnection]  "
                 "AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2]  GROUP BY durations.ConnectionName "));
    // By connection gives 14 + 1 = 15 at the front and 27 + 1 = 28 at the end; the cost adds 20,
    // the named connection 23 and this year 26.
    QCOMPARE(FragmentNumbers(choices), (QList<int>{1, 2, 3, 4, 15, 17, 18, 19, 20, 21, 22, 23, 26, 28}));
}

void tst_HistoryQuery::rows_data() {
    QTest::addColumn<HistoryChoices>("choices");
    QTest::addColumn<QStringList>("rows");

    // Four values, because the row that uses it also asks for the cost.
    const QString null4 = QStringLiteral("NULL|NULL|NULL|NULL");
    // 121 minutes split into 2 hours and 1 minute, the two columns before the connection name.
    QTest::newRow("details today") << Details(0) << QStringList{"2001-05-11|10:00:00|12:01:00|121|2|1|Home"};
    QTest::newRow("details on a day") << Details(4)
                                      << QStringList{"2001-05-10|08:00:00|09:05:00|65|1|5|Home",
                                                     "2001-05-10|20:00:00|20:30:00|30|0|30|Work"};
    QTest::newRow("details this year") << Details(3)
                                       << QStringList{"2001-04-30|23:00:00|23:59:00|59|0|59|Work",
                                                      "2001-05-10|08:00:00|09:05:00|65|1|5|Home",
                                                      "2001-05-10|20:00:00|20:30:00|30|0|30|Work",
                                                      "2001-05-11|10:00:00|12:01:00|121|2|1|Home"};
    // The cost flag is set, yet no eighth value may appear.
    QTest::newRow("details ignore the cost flag")
        << Choices(0, 0, true, 0, "Home", 0) << QStringList{"2001-05-11|10:00:00|12:01:00|121|2|1|Home"};
    QTest::newRow("details this connection")
        << ForConnection(Details(3), "Home")
        << QStringList{"2001-05-10|08:00:00|09:05:00|65|1|5|Home", "2001-05-11|10:00:00|12:01:00|121|2|1|Home"};
    QTest::newRow("details no such connection") << ForConnection(Details(3), "Nobody") << QStringList{};
    // The marker is no connection name; used as a filter it would match nothing, so all four rows
    // of 2001 must come back.
    QTest::newRow("details with the no-entries marker")
        << ForConnection(Details(6), kMarker)
        << QStringList{"2001-04-30|23:00:00|23:59:00|59|0|59|Work", "2001-05-10|08:00:00|09:05:00|65|1|5|Home",
                       "2001-05-10|20:00:00|20:30:00|30|0|30|Work", "2001-05-11|10:00:00|12:01:00|121|2|1|Home"};

    // 10 May adds up both connections: 65 + 30 = 95 minutes, or 1 hour 35.
    QTest::newRow("by date this year") << Summary(0)
                                       << QStringList{"2001-04-30|59|0|59", "2001-05-10|95|1|35", "2001-05-11|121|2|1"};
    // The cost multiplies minutes, not hours: 95 x 3 = 285 and 121 x 3 = 363.
    QTest::newRow("by date this month with cost")
        << WithCost(Summary(0, true, 2), 3) << QStringList{"2001-05-10|95|1|35|285", "2001-05-11|121|2|1|363"};
    // The first date is 11 May and the second 5 May, so BETWEEN has to accept its bounds in either
    // order.
    QTest::newRow("by date this week, later bound first")
        << Summary(0, false, 1) << QStringList{"2001-05-10|95|1|35", "2001-05-11|121|2|1"};
    // A lambda called on the spot, so that one row can change the month box without another
    // helper.
    QTest::newRow("by date on month 4") << [] {
        HistoryChoices c = Summary(0, false, 5);
        c.txtMonthYear = {"4", "2001"};
        return c;
    }() << QStringList{"2001-04-30|59|0|59"};
    // Home has 65 + 121 = 186 minutes and Work 30 + 59 = 89; at a cost of 2 that makes 372 and
    // 178.
    QTest::newRow("by connection this year with cost")
        << WithCost(Summary(1, true), 2) << QStringList{"Home|186|3|6|372", "Work|89|1|29|178"};
    QTest::newRow("by connection on year 2000") << OnYear(Summary(1), "2000") << QStringList{"Home|7|0|7"};
    QTest::newRow("by connection one connection") << ForConnection(Summary(1), "Work") << QStringList{"Work|89|1|29"};
    // 95 + 121 + 59 = 275 minutes, or 4 hours 35; the 7 minutes of December 2000 stay out.
    QTest::newRow("total this year") << Summary(2) << QStringList{"275|4|35"};
    QTest::newRow("total with cost") << WithCost(Summary(2, true), 5) << QStringList{"275|4|35|1375"};
    // No cost is set here, so the default of 0 is used and the column shows 0, not Null.
    QTest::newRow("total with cost 0 before the first copy") << Summary(2, true) << QStringList{"275|4|35|0"};
    QTest::newRow("total this week") << Summary(2, false, 1) << QStringList{"216|3|36"};
    QTest::newRow("total one connection") << ForConnection(Summary(2), "Home") << QStringList{"186|3|6"};
    QTest::newRow("total with the no-entries marker") << ForConnection(Summary(2), kMarker) << QStringList{"275|4|35"};
    // A sum without grouping gives one row even when nothing matches, and its values are Null.
    // Grouped summaries and details give no row at all in that case.
    QTest::newRow("total no such connection") << ForConnection(Summary(2), "Nobody") << QStringList{"NULL|NULL|NULL"};
    QTest::newRow("total over an empty period, with cost")
        << WithCost(OnYear(Summary(2, true), "1999"), 4) << QStringList{null4};
    QTest::newRow("by date over an empty period") << OnYear(Summary(0), "1999") << QStringList{};
}

void tst_HistoryQuery::rows() {
    QFETCH(HistoryChoices, choices);
    QFETCH(QStringList, rows);

    QVERIFY(RunHistoryQuery(choices, *m_control, m_box, kToday));

    QVERIFY(m_box.shown.isEmpty());
    QCOMPARE(m_control->rowSource()->ColumnNames(), ExpectedColumns(choices));
    // Compares the count on its own first, as AllRows relies on RowCount to know when to stop
    // reading.
    QCOMPARE(m_control->rowSource()->RowCount(), rows.size());
    QCOMPARE(AllRows(*m_control), rows);
}

// Looks at what remains in the stored query after a run: its statement and the values of its four
// parameters.
void tst_HistoryQuery::parametersBoundAsChosen() {
    // "All connections" still binds the box's text; "Today" leaves the second date at zero.
    const HistoryChoices choices = WithCost(Choices(1, 2, true, 0, "Work", 0), 7);
    QVERIFY(RunHistoryQuery(choices, *m_control, m_box, kToday));

    QueryDef& history = m_control->Database().QueryDefs("History");
    QCOMPARE(history.SQL(), HistoryStatement(choices));
    QCOMPARE(history.Parameters("cmpConnection").Value(), QVariant(QStringLiteral("Work")));
    // Compared as a number, so the integer type the parameter is kept in does not matter.
    QCOMPARE(history.Parameters("cmpCost").Value().toLongLong(), 7);
    QCOMPARE(history.Parameters("cmpDate1").Value(), QVariant(QStringLiteral("2001-05-11")));
    QCOMPARE(history.Parameters("cmpDate2").Value(), QVariant(QStringLiteral("00:00:00"))); // the zero date
    // 121 x 7 = 847. The 121 minutes belong to Home although the box says Work, which shows that
    // the bound name did not filter.
    QCOMPARE(AllRows(*m_control), QStringList{"121|2|1|847"});
}

// Each row breaks one stage of the query: the date, the stored query or the engine. The last
// column tells whether the user is to see a message.
void tst_HistoryQuery::failuresEndQuietly_data() {
    // A plain statement run on the file before it is opened, or while it is open.
    QTest::addColumn<QString>("damageBeforeOpening");
    QTest::addColumn<QString>("damageWhileOpen");
    QTest::addColumn<HistoryChoices>("choices");
    QTest::addColumn<bool>("unknownDate");

    // Day, month and year each pass their own check here, and the whole date then fails with a
    // type mismatch, which the query must keep to itself.
    HistoryChoices leapless = Summary(2, false, 4);
    leapless.txtDayMonthYear = {"29", "2", "2100"};
    HistoryChoices aprilThe31st = Details(4);
    aprilThe31st.txtDayMonthYear = {"31", "4", "2001"};
    HistoryChoices placeholder = Details(6);
    placeholder.txtYear = "yyyy";
    // Empties the table of stored queries, so the query History is no longer found on opening.
    const QString noStoredQuery = QStringLiteral("DELETE FROM stored_queries");

    QTest::newRow("29/2/2100") << QString() << QString() << leapless << false;
    QTest::newRow("31 April") << QString() << QString() << aprilThe31st << false;
    QTest::newRow("unknown date") << QString() << QString() << placeholder << true;
    QTest::newRow("no stored query") << noStoredQuery << QString() << Summary(2) << false;
    // The year is a placeholder, yet no message is expected: the stored query is looked up before
    // the date is checked.
    QTest::newRow("no stored query: no date check") << noStoredQuery << QString() << placeholder << false;
    // The table goes after opening, so the date and the stored query are in order and the failure
    // comes from running the statement.
    QTest::newRow("engine error") << QString() << "DROP TABLE durations" << Summary(0) << false;
}

void tst_HistoryQuery::failuresEndQuietly() {
    QFETCH(QString, damageBeforeOpening);
    QFETCH(QString, damageWhileOpen);
    QFETCH(HistoryChoices, choices);
    QFETCH(bool, unknownDate);

    if (!damageBeforeOpening.isEmpty()) {
        // The control lets go of the file while it is changed; the Refresh below opens it again
        // with the damage in place.
        m_control->Close();
        QVERIFY(RunStatements(m_path, {damageBeforeOpening}));
        m_control->Refresh();
        QVERIFY(m_control->isOpen());
    }
    // A result is on show when the stored query is there, and holds its statement.
    const HistoryChoices shown = Summary(2);
    const bool resultShown = damageBeforeOpening.isEmpty();
    // Without the stored query this first run already fails, so there is no earlier result to
    // protect in those rows.
    QCOMPARE(RunHistoryQuery(shown, *m_control, m_box, kToday), resultShown);
    // Holds on to the row source itself, so the comparison below tells whether the failed run put
    // another one in its place.
    const std::shared_ptr<RowSource> before = m_control->rowSource();
    if (!damageWhileOpen.isEmpty())
        QVERIFY(RunStatements(m_path, {damageWhileOpen}));

    QVERIFY(!RunHistoryQuery(choices, *m_control, m_box, kToday));

    QCOMPARE(m_control->rowSource(), before);
    if (resultShown) {
        // The earlier rows can still be read in full, even after the durations table has been
        // dropped.
        QCOMPARE(AllRows(*m_control), QStringList{"275|4|35"});
    }
    if (unknownDate) {
        QCOMPARE(m_box.texts(), QStringList{"Unknown Date!!"});
        QCOMPARE(m_box.shown.front().caption, AppTitle());
        // The stored query still has the earlier statement, so a refused date must stop the run
        // before the new statement is written.
        QCOMPARE(m_control->Database().QueryDefs("History").SQL(), HistoryStatement(shown));
    } else {
        QVERIFY(m_box.shown.isEmpty());
    }
}

// Covers three ways of having no database: a control never given a name, a name without a file,
// and a control closed after use. Each must give false without a message or an exception.
void tst_HistoryQuery::noDatabase() {
    DataControl unopened;
    QVERIFY(!RunHistoryQuery(Summary(2), unopened, m_box, kToday));
    QVERIFY(!unopened.rowSource());

    DataControl missingFile;
    missingFile.setDatabaseName(m_folder->filePath("missing.mdb"));
    // Must return normally although the file does not exist; an exception here would fail the
    // test.
    missingFile.Refresh();
    QVERIFY(!RunHistoryQuery(Details(0), missingFile, m_box, kToday));
    QVERIFY(!missingFile.rowSource());

    m_control->Close();
    QVERIFY(!RunHistoryQuery(Details(0), *m_control, m_box, kToday));
    QVERIFY(m_box.shown.isEmpty());
}

// Needs no window system, as the control and the message box are used without any window.
QTEST_GUILESS_MAIN(tst_HistoryQuery)
#include "tst_HistoryQuery.moc"

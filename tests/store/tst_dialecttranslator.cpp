// Runs the program's dialect statements, translated, against SQLite through Qt Sql.

#include "store/DatabaseErrors.h"
#include "store/DialectTranslator.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sqlite3.h>

using namespace linetally;

namespace {

using Rows = QList<QStringList>;

// ---- The fixture ------------------------------------------------------------------------

struct DayRow {
    // Referred to by DurationRow::dayId. Several durations may share a day.
    int dayId;
    // Year, month, day with leading zeros, so that comparing the text compares the dates. The
    // range test in ExpectedHistoryRows relies on this.
    const char* date;
};

// The fields stand in the column order of the durations table, because init inserts them by
// position.
struct DurationRow {
    int durationId;
    int dayId;
    const char* fromTime;
    const char* toTime;
    // Stored as given and never derived from the two times. The negative value is there for
    // rounding: -61 minutes must give -2 hours and -1 minutes.
    int minutes;
    const char* connection;
};

// The ids run from 0 to 4. The cases for the highest day and for adding day 5 depend on 4 being
// the largest.
constexpr DayRow kDays[] = {
    {0, "2024-03-01"}, {1, "2024-03-02"}, {2, "2024-03-05"}, {3, "2024-04-10"}, {4, "2024-05-01"},
};

// Two connections, a period over midnight, odd minutes and a negative duration.
constexpr DurationRow kDurations[] = {
    {0, 0, "10:00:00", "10:05:00", 5, "Home"},   {1, 1, "09:00:00", "11:05:00", 125, "Home"},
    {2, 1, "12:00:00", "12:59:00", 59, "Work"},  {3, 2, "23:30:00", "00:31:00", 61, "Work"},
    {4, 3, "08:00:00", "08:07:00", 7, "Home"},   {5, 2, "13:00:00", "15:00:00", 120, "Home"},
    {6, 4, "10:00:00", "09:00:00", -61, "Work"},
};

// Lists the same tables and columns as the CREATE TABLE statements in init, and the two must
// change together. The static object is built once and outlives every caller's reference.
const DialectSchema& FixtureSchema() {
    static const DialectSchema schema{{
        {QStringLiteral("days"), {QStringLiteral("DayID"), QStringLiteral("DayDate")}},
        {QStringLiteral("durations"),
         {QStringLiteral("DurationID"), QStringLiteral("DayID"), QStringLiteral("FromTime"), QStringLiteral("ToTime"),
          QStringLiteral("Duration"), QStringLiteral("ConnectionName")}},
    }};
    return schema;
}

// A linear search is enough for five days. Each duration of the fixture names an existing day, so
// the fallback after the loop is not reached with this data.
const char* DayDate(int dayId) {
    for (const DayRow& day : kDays) {
        if (day.dayId == dayId)
            return day.date;
    }
    return "";
}

// The math functions are an option of a SQLite build. The fixture connection replaces them
// with functions that fail, as a build without them would, so that every statement is shown
// to run without them.
void FailAsMissing(sqlite3_context* context, int, sqlite3_value**) {
    // An error result makes the running statement fail, not merely return Null. The -1 tells
    // SQLite to read the message up to its terminating zero.
    sqlite3_result_error(context, "no such function in this SQLite build", -1);
}

// Needs an open connection, because the driver has no handle before that. False means that the
// handle is not SQLite's or that a registration was refused, and init then fails the test.
bool RemoveMathFunctions(const QSqlDatabase& db) {
    const QVariant handle = db.driver()->handle();
    // The variant's type name is the only evidence of what the pointer is, so it is checked before
    // the cast below.
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return false;
    // The variant stores the pointer itself, so its data is the address of a pointer and has to be
    // dereferenced once. The connection keeps ownership of the handle.
    sqlite3* const sqlite = *static_cast<sqlite3* const*>(handle.constData());
    static const char* const kMathFunctions[] = {
        "acos", "acosh",   "asin",    "asinh", "atan", "atan2", "atanh", "ceil", "ceiling", "cos",
        "cosh", "degrees", "exp",     "floor", "ln",   "log",   "log10", "log2", "mod",     "pi",
        "pow",  "power",   "radians", "sin",   "sinh", "sqrt",  "tan",   "tanh", "trunc",
    };
    // SQLite tells functions apart by name and argument count, so a replacement for one count
    // leaves the others working. Counts 0 to 2 cover forms such as pi(), floor(x) and pow(x, y):
    // 29 names times 3 counts make 87 registrations.
    for (const char* name : kMathFunctions) {
        for (int arguments = 0; arguments <= 2; ++arguments) {
            if (sqlite3_create_function_v2(sqlite, name, arguments, SQLITE_UTF8, nullptr, FailAsMissing, nullptr,
                                           nullptr, nullptr) != SQLITE_OK)
                return false;
        }
    }
    return true;
}

// ---- The history statements, from their fragments ---------------------------------------

struct Fragment {
    // Spaces at both ends belong to the text. The fragments are joined without a separator, so
    // some of these spaces keep neighbouring words apart.
    const char* text;
    // Characters without the terminating zero. historyFragmentsAreVerbatim compares it with the
    // text, so an edit to the wording, even of one space, has to be made in both places.
    int length;
};

// Fragment n is kHistoryFragments[n - 1]; the lengths are the documented ones.
constexpr Fragment kHistoryFragments[] = {
    {" PARAMETERS  [cmpDate1] DATETIME, ", 34},
    {"[cmpDate2] DATETIME, ", 21},
    {"[cmpConnection] TEXT, ", 22},
    {"[cmpCost] NUMBER; ", 18},
    {" SELECT days.DayDate AS [Date ],", 32},
    {" durations.FromTime AS [From ],", 31},
    {" durations.ToTime AS [To ],", 27},
    {" durations.Duration AS Duration,", 32},
    {" Int((durations.Duration / 60)) As Hours,", 41},
    {" (durations.Duration MOD 60) As Minutes,", 40},
    {" durations.ConnectionName AS [Connection Name]", 46},
    {"  FROM days, durations", 22},
    {"  WHERE days.DayID = durations.DayID ", 37},
    {" SELECT days.DayDate AS [Date ], ", 33},
    {" SELECT durations.ConnectionName AS [Connection Name], ", 55},
    {" SELECT ", 8},
    {" SUM(durations.Duration) AS [Total Duration], ", 46},
    {" (Int(SUM(durations.Duration) / 60)) AS [Total Hours], ", 55},
    {" (SUM(durations.Duration) MOD 60) AS [Total Minutes] ", 53},
    {" , ( [cmpCost] * [Total Duration] ) AS [Total Cost] ", 52},
    {" FROM days, durations ", 22},
    {" WHERE days.DayID = durations.DayID ", 36},
    {" AND durations.ConnectionName = [cmpConnection] ", 48},
    {" AND days.DayDate = [cmpDate1] ", 31},
    {" AND days.DayDate BETWEEN [cmpDate1] AND [cmpDate2]  ", 53},
    {" AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2] ", 53},
    {" GROUP BY days.DayDate ", 23},
    {" GROUP BY durations.ConnectionName ", 35},
};

// Numbers start at 1 and go up to 28. There is no range check, so 0 or 29 would read outside the
// array.
QString HistoryFragment(int number) { return QString::fromLatin1(kHistoryFragments[number - 1].text); }

// The order matters: the data function casts 0 to 3 to this type and uses the same number as index
// into its scope names.
enum class HistoryScope { Details, ByDate, ByConnection, Total };

struct HistoryChoice {
    HistoryScope scope;
    // Without effect for Details, whose statement has no totals to multiply. The data function
    // skips that combination.
    bool cost;
    bool connectionFilter;
    // Fragment 24 compares with the first date alone. Fragments 25 and 26 are the same range test
    // and differ only in their spacing.
    int periodFragment; // 24, 25 or 26
};

// The history statement for one choice, assembled as the history window assembles it.
QString HistoryStatement(const HistoryChoice& choice) {
    // The four parameter declarations open every statement, even when it does not use them all.
    // The caller can therefore pass the same four values in the same order for each choice.
    QList<int> fragments{1, 2, 3, 4};
    if (choice.scope == HistoryScope::Details) {
        // A complete select list, FROM and WHERE, one row for each duration, without aggregates.
        fragments << 5 << 6 << 7 << 8 << 9 << 10 << 11 << 12 << 13;
    } else {
        // Chooses the leading group column: date, connection, or a bare SELECT for the grand
        // total. The sums in 17 to 19 follow in each case.
        fragments << (choice.scope == HistoryScope::ByDate ? 14 : choice.scope == HistoryScope::ByConnection ? 15 : 16);
        fragments << 17 << 18 << 19;
        // The cost is computed from the output name [Total Duration], which fragment 17
        // introduces. It has to come after 17, because an output name can be used only by later
        // items of the select list.
        if (choice.cost)
            fragments << 20;
        fragments << 21 << 22;
    }
    // This fragment and the period fragment both begin with AND, so they can only be added after
    // the WHERE of fragment 13 or 22.
    if (choice.connectionFilter)
        fragments << 23;
    fragments << choice.periodFragment;
    // Grouping closes the statement, after the last condition. Total gets none, which makes the
    // whole selection one group. For example, by connection with cost, filter and period 26 gives
    // 1 to 4, 15, 17 to 23, 26, 28.
    if (choice.scope == HistoryScope::ByDate)
        fragments << 27;
    else if (choice.scope == HistoryScope::ByConnection)
        fragments << 28;
    QString statement;
    for (int number : fragments)
        statement += HistoryFragment(number);
    return statement;
}

// The fields follow the order in which the statement declares its parameters. They are bound in
// this order.
struct HistoryValues {
    QString date1;
    QString date2;
    QString connection;
    int cost;
};

// What the history statement must return, worked out from the fixture arrays directly.
Rows ExpectedHistoryRows(const HistoryChoice& choice, const HistoryValues& values) {
    // The dialect's BETWEEN accepts its bounds in either order, so the expected range is sorted
    // first. From "2024-03-05" and "2024-03-01" the low bound becomes "2024-03-01".
    const QString low = std::min(values.date1, values.date2);
    const QString high = std::max(values.date1, values.date2);
    // Rounds down as the dialect's Int does. Integer division in C++ would cut towards zero and
    // turn -61 minutes into -1 hour instead of -2.
    const auto hours = [](qint64 minutes) { return QString::number(qint64(std::floor(minutes / 60.0))); };
    Rows details;
    // An entry exists only for a group with at least one matching row, so groups without rows are
    // left out of the result, as GROUP BY does.
    QMap<QString, qint64> sums; // group key -> total minutes
    for (const DurationRow& duration : kDurations) {
        const QString date = QString::fromLatin1(DayDate(duration.dayId));
        const QString connection = QString::fromLatin1(duration.connection);
        // With fragment 24 the second date plays no part. Otherwise both bounds are included.
        const bool inPeriod = choice.periodFragment == 24 ? date == values.date1 : (low <= date && date <= high);
        if (!inPeriod || (choice.connectionFilter && connection != values.connection))
            continue;
        // The C++ remainder keeps the sign of the dividend, as the dialect's MOD does: -61 % 60 is
        // -1.
        details.append({date, QString::fromLatin1(duration.fromTime), QString::fromLatin1(duration.toTime),
                        QString::number(duration.minutes), hours(duration.minutes),
                        QString::number(duration.minutes % 60), connection});
        // The grand total uses one fixed key for all rows, so its sums collect in a single entry.
        const QString key = choice.scope == HistoryScope::ByDate         ? date
                            : choice.scope == HistoryScope::ByConnection ? connection
                                                                         : QString();
        sums[key] += duration.minutes;
    }
    if (choice.scope == HistoryScope::Details)
        return details;
    Rows rows;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        QStringList row;
        if (choice.scope != HistoryScope::Total)
            row << it.key();
        // Hours and minutes are taken from the group's sum, not added up row by row. For
        // 2024-03-02 to 2024-05-01, Home has 125 + 7 + 120 = 252 minutes, so 4 hours and 12
        // minutes, and at a cost of 3 the total cost is 756.
        row << QString::number(it.value()) << hours(it.value()) << QString::number(it.value() % 60);
        if (choice.cost)
            row << QString::number(values.cost * it.value());
        rows.append(row);
    }
    // An aggregate without GROUP BY returns one row even when nothing matched, with Null in each
    // column, and Null times the cost is Null too. This happens for Work on 2024-03-01, a day with
    // Home only. The grouped scopes return no row in that case.
    if (choice.scope == HistoryScope::Total && rows.isEmpty())
        rows.append(QStringList(choice.cost ? 4 : 3, QStringLiteral("NULL")));
    return rows;
}

QStringList HistoryColumns(const HistoryChoice& choice) {
    // The trailing spaces are part of the names in the fragments and have to come back unchanged
    // from SQLite.
    if (choice.scope == HistoryScope::Details)
        return {"Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"};
    QStringList columns;
    if (choice.scope == HistoryScope::ByDate)
        columns << "Date ";
    else if (choice.scope == HistoryScope::ByConnection)
        columns << "Connection Name";
    // Must keep the order in which ExpectedHistoryRows fills its rows.
    columns << "Total Duration"
            << "Total Hours"
            << "Total Minutes";
    if (choice.cost)
        columns << "Total Cost";
    return columns;
}

// ---- Running statements -----------------------------------------------------------------

// A real that happens to be whole reads "2.0": whole numbers must come back as integers.
QString Text(const QVariant& value) {
    // A visible word keeps Null apart from an empty text and from 0 in the comparisons.
    if (value.isNull())
        return QStringLiteral("NULL");
    // Marks a whole real, so that 2.0 does not pass for an expected "2". A real with a fraction,
    // such as 64.25, goes through the plain conversion below.
    if (value.typeId() == QMetaType::Double && value.toDouble() == std::floor(value.toDouble()))
        return QString::number(value.toDouble(), 'f', 1);
    return value.toString();
}

// Statements without ORDER BY promise no row order, so the actual and the expected rows are both
// sorted before they are compared. Repeated rows stay, so a wrong number of rows still shows.
Rows Sorted(Rows rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each of its data rows. A row
// that deletes or changes records therefore leaves nothing behind for the next one.
class TestDialectTranslator : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void historyFragmentsAreVerbatim();
    void statementsRunOnSqlite_data();
    void statementsRunOnSqlite();
    void declaredParametersKeepOrderAndType();
    void rejectsStatementsOutsideTheDialect_data();
    void rejectsStatementsOutsideTheDialect();
    void deepStatementsWithinTheLimits();

private:
    // For plain SQLite statements without parameters: setting up the fixture and a row's
    // preparation.
    void Exec(const QString& sql);
    Rows Read(QSqlQuery& query, QStringList* columns);

    QString m_connectionName;
    // Optional so that cleanup can destroy the handle at a chosen moment, before the connection is
    // removed by name.
    std::optional<QSqlDatabase> m_db;
};

void TestDialectTranslator::init() {
    // Static, because it has to go on counting across calls. Each run thus gets a connection name
    // of its own.
    static int counter = 0;
    m_connectionName = QStringLiteral("dialect-%1").arg(++counter);
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    // A database in memory belongs to its connection and vanishes with it, so every run starts
    // from an empty one.
    m_db->setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(m_db->open());
    // The replacement works on the open handle, so it has to follow open().
    QVERIFY(RemoveMathFunctions(*m_db));
    QSqlQuery withoutFloor(*m_db);
    // Proves that the replacement took effect. If floor still worked here, a translation that
    // depends on it would pass unnoticed.
    QVERIFY(!withoutFloor.exec(QStringLiteral("SELECT floor(2.5)")));
    Exec("CREATE TABLE days(DayID INTEGER, DayDate TEXT)");
    Exec("CREATE TABLE durations(DurationID INTEGER, DayID INTEGER, FromTime TEXT, ToTime TEXT, Duration INTEGER, "
         "ConnectionName TEXT)");
    // The values are put into the text without escaping. That works only as long as the fixture
    // contains no apostrophe.
    for (const DayRow& day : kDays)
        Exec(QStringLiteral("INSERT INTO days VALUES (%1, '%2')").arg(day.dayId).arg(QLatin1String(day.date)));
    // The form of arg with several strings replaces all markers in one pass, so a value containing
    // a percent sign and a digit could not be taken for a marker. It accepts only strings, hence
    // the converted numbers.
    for (const DurationRow& d : kDurations)
        Exec(QStringLiteral("INSERT INTO durations VALUES (%1, %2, '%3', '%4', %5, '%6')")
                 .arg(QString::number(d.durationId), QString::number(d.dayId), QLatin1String(d.fromTime),
                      QLatin1String(d.toTime), QString::number(d.minutes), QLatin1String(d.connection)));
}

void TestDialectTranslator::cleanup() {
    // Order matters: Qt expects no handle to a connection to be left when it is removed, and warns
    // that it is still in use otherwise.
    m_db.reset();
    QSqlDatabase::removeDatabase(m_connectionName);
}

void TestDialectTranslator::Exec(const QString& sql) {
    QSqlQuery query(*m_db);
    QVERIFY2(query.exec(sql), qPrintable(query.lastError().text() + QStringLiteral(" in ") + sql));
}

// Expects a query that has already been executed, and reads it to the end. The column names come
// from the record, so they are filled in even when there are no rows. Earlier content of the list
// is dropped.
Rows TestDialectTranslator::Read(QSqlQuery& query, QStringList* columns) {
    const QSqlRecord record = query.record();
    columns->clear();
    for (int i = 0; i < record.count(); ++i)
        columns->append(record.fieldName(i));
    Rows rows;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < record.count(); ++i)
            row.append(Text(query.value(i)));
        rows.append(row);
    }
    return rows;
}

void TestDialectTranslator::historyFragmentsAreVerbatim() {
    // Runs from 1 to 28 in the documented numbering, and the message names the fragment that is
    // off.
    for (int number = 1; number <= int(std::size(kHistoryFragments)); ++number)
        QVERIFY2(HistoryFragment(number).size() == kHistoryFragments[number - 1].length,
                 qPrintable(QStringLiteral("fragment %1").arg(number)));
    // The documented example: Summary by connection, with cost, one connection, a year.
    QCOMPARE(HistoryStatement({HistoryScope::ByConnection, true, true, 26}),
             QStringLiteral(" PARAMETERS  [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, "
                            "[cmpCost] NUMBER;  SELECT durations.ConnectionName AS [Connection Name],  "
                            "SUM(durations.Duration) AS [Total Duration],  (Int(SUM(durations.Duration) / 60)) AS "
                            "[Total Hours],  (SUM(durations.Duration) MOD 60) AS [Total Minutes]  , ( [cmpCost] * "
                            "[Total Duration] ) AS [Total Cost]  FROM days, durations  WHERE days.DayID = "
                            "durations.DayID  AND durations.ConnectionName = [cmpConnection]  AND days.DayDate "
                            "BETWEEN [cmpDate1] AND  [cmpDate2]  GROUP BY durations.ConnectionName "));
}

// Every row starts from the untouched fixture, so the expected values can be worked out from kDays
// and kDurations alone, apart from what the row's own preparation changes.
void TestDialectTranslator::statementsRunOnSqlite_data() {
    QTest::addColumn<QString>("prepare");   // plain SQLite run on the fixture first
    QTest::addColumn<QString>("statement"); // the dialect statement
    // One value for each declared parameter, in the order of declaration.
    QTest::addColumn<QVariantList>("values");
    QTest::addColumn<QString>("check"); // plain SQLite read afterwards; empty: the statement's own rows
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<Rows>("rows"); // in any order

    // In the prepare column it means nothing to prepare. In the check column it means that the
    // statement returns rows itself.
    const QString none;
    // The total of recorded minutes and clearing the history.
    const QString total = "SELECT SUM(durations.Duration) AS TotalDuration FROM durations;";
    // 5 + 125 + 59 + 61 + 7 + 120 - 61 = 316. The negative duration is counted like the others.
    QTest::newRow("total minutes") << none << total << QVariantList() << none << QStringList{"TotalDuration"}
                                   << Rows{{"316"}};
    // The sum over no rows is Null, not 0, and callers of this statement have to allow for that.
    QTest::newRow("total minutes, nothing recorded")
        << "DELETE FROM durations" << total << QVariantList() << none << QStringList{"TotalDuration"} << Rows{{"NULL"}};
    // Counts both tables in one row, so each clearing statement is also shown to leave the other
    // table alone.
    const QString counts = "SELECT (SELECT COUNT(*) FROM durations) AS d, (SELECT COUNT(*) FROM days) AS y";
    QTest::newRow("clear durations") << none << "DELETE FROM durations WHERE TRUE;" << QVariantList() << counts
                                     << QStringList{"d", "y"} << Rows{{"0", "5"}};
    QTest::newRow("clear days") << none << "DELETE FROM days WHERE TRUE;" << QVariantList() << counts
                                << QStringList{"d", "y"} << Rows{{"7", "0"}};

    // Recording a period.
    const QString maxDay = QStringLiteral(" SELECT  MAX(days.DayID) AS MaxID ") + " FROM days ;";
    QTest::newRow("highest day") << none << maxDay << QVariantList() << none << QStringList{"MaxID"} << Rows{{"4"}};
    // Without days the maximum is Null and still comes as one row. It differs from 0, which is a
    // valid day id in the fixture.
    QTest::newRow("highest day, no days")
        << "DELETE FROM days" << maxDay << QVariantList() << none << QStringList{"MaxID"} << Rows{{"NULL"}};
    QTest::newRow("date of the highest day")
        << none
        << QStringLiteral(" PARAMETERS [cmpMaxID] NUMBER; ") + " SELECT  (days.DayDate) AS MaxDate " +
               " FROM days WHERE days.DayID = [cmpMaxID];"
        << QVariantList{4} << none << QStringList{"MaxDate"} << Rows{{"2024-05-01"}};
    // The check starts at day 4, so it shows the new row next to the previous highest day, which
    // must be unchanged.
    QTest::newRow("add today's day") << none
                                     << QStringLiteral(" PARAMETERS [MaxID] NUMBER, ") + " [NewDate] DATETIME; " +
                                            " INSERT INTO days(DayID,DayDate) " + " VALUES ( [MaxID], [NewDate] ); "
                                     << QVariantList{5, "2024-05-02"}
                                     << "SELECT DayID, DayDate FROM days WHERE DayID >= 4"
                                     << QStringList{"DayID", "DayDate"}
                                     << Rows{{"4", "2024-05-01"}, {"5", "2024-05-02"}};
    const QString maxDuration = QStringLiteral(" SELECT MAX(durations.DurationID) AS MaxID ") + " FROM durations ";
    QTest::newRow("highest duration") << none << maxDuration << QVariantList() << none << QStringList{"MaxID"}
                                      << Rows{{"6"}};
    QTest::newRow("highest duration, none recorded")
        << "DELETE FROM durations" << maxDuration << QVariantList() << none << QStringList{"MaxID"} << Rows{{"NULL"}};
    // The apostrophe in the connection name would end a quoted text, so the row shows that bound
    // values arrive unaltered. The period runs over midnight, and its minutes are stored as
    // passed.
    QTest::newRow("add a duration") << none
                                    << QStringLiteral(" PARAMETERS [NewDurationID] NUMBER, ") + " [NewDayID] NUMBER, " +
                                           " [NewFromTime] DATETIME, " + " [NewToTime] DATETIME, " +
                                           " [NewDuration] NUMBER, " + " [NewConnectionName] TEXT;" +
                                           " INSERT INTO durations(DurationID,DayID,FromTime, " +
                                           " ToTime,Duration,ConnectionName) " +
                                           " VALUES ( [NewDurationID], [NewDayID], [NewFromTime], " +
                                           "           [NewToTime], [NewDuration], [NewConnectionName]) "
                                    << QVariantList{7, 4, "23:30:00", "00:15:00", 46, "Home's line"}
                                    << "SELECT * FROM durations WHERE DurationID = 7"
                                    << QStringList{"DurationID", "DayID",    "FromTime",
                                                   "ToTime",     "Duration", "ConnectionName"}
                                    << Rows{{"7", "4", "23:30:00", "00:15:00", "46", "Home's line"}};

    // Every history statement. The period values: one day with Home only; a range given later
    // date first whose bounds are recorded days; a range given earlier date first.
    const HistoryValues periods[] = {
        {"2024-03-01", "1899-12-30", "Work", 3},
        {"2024-03-05", "2024-03-01", "Work", 3},
        {"2024-03-02", "2024-05-01", "Work", 3},
    };
    // Indexed by the numeric value of HistoryScope, so the order has to match the enum.
    const char* scopeNames[] = {"details", "by date", "by connection", "total"};
    // Details give 2 filters times 3 periods, or 6 rows. The other three scopes also vary the
    // cost, 12 rows each, which makes 42 statements in all.
    for (int scope = 0; scope < 4; ++scope) {
        for (bool cost : {false, true}) {
            if (scope == 0 && cost)
                continue; // the details have no cost column
            for (bool filter : {false, true}) {
                for (int fragment = 24; fragment <= 26; ++fragment) {
                    const HistoryChoice choice{HistoryScope(scope), cost, filter, fragment};
                    // Each period fragment has its own pair of dates: 24 takes the single day, 25
                    // the range given later date first, 26 the range given earlier date first.
                    const HistoryValues& values = periods[fragment - 24];
                    QTest::addRow("history %s%s%s, fragment %d", scopeNames[scope], cost ? ", cost" : "",
                                  filter ? ", one connection" : "", fragment)
                        << none << HistoryStatement(choice)
                        << QVariantList{values.date1, values.date2, values.connection, values.cost} << none
                        << HistoryColumns(choice) << ExpectedHistoryRows(choice, values);
                }
            }
        }
    }

    // Arithmetic: Int rounds down, "/" divides as reals, MOD rounds halves to even and keeps the
    // sign of the dividend, * and / bind tighter than MOD, MOD tighter than + and -.
    QTest::newRow("arithmetic") << none
                                << "SELECT Int(7 / 2) AS a, Int(-7 / 2) AS b, Int(125/60) AS c, 7 / 2 AS d, "
                                   "7 MOD 3 AS e, -7 MOD 3 AS f, 7 MOD -3 AS g, 6.5 MOD 4 AS h, -6.5 MOD 4 AS i, "
                                   "7 MOD 4 * 2 AS j, 2 + 3 * 4 AS k, 10 - 4 - 3 AS l, -2 * -3 AS m, 1 + 7 MOD 4 AS n "
                                   "FROM days WHERE days.DayID = 0"
                                << QVariantList() << none
                                << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"}
                                << Rows{{"3", "-4", "2", "3.5", "1", "-1", "1", "2", "-2", "7", "14", "3", "6", "4"}};
    // The same rules on stored reals, text and Null; values stored as integers take a shorter way.
    QTest::newRow("Int and MOD of stored values")
        << "UPDATE durations SET Duration = CASE DurationID WHEN 0 THEN 2.5 WHEN 1 THEN -2.5 WHEN 2 THEN 3.5 "
           "WHEN 3 THEN -7.25 WHEN 4 THEN NULL ELSE Duration END, ConnectionName = CASE DurationID WHEN 0 THEN "
           "'-7.5' WHEN 1 THEN ' 6.5 ' WHEN 2 THEN '12' WHEN 3 THEN '-12' WHEN 4 THEN NULL ELSE ConnectionName END"
        << "SELECT durations.DurationID AS id, Int(durations.Duration) AS a, Int(durations.Duration / 2) AS b, "
           "durations.Duration MOD 3 AS c, 7 MOD durations.Duration AS d, Int(durations.ConnectionName) AS e, "
           "durations.ConnectionName MOD 5 AS f FROM durations WHERE durations.DurationID < 5"
        << QVariantList() << none << QStringList{"id", "a", "b", "c", "d", "e", "f"}
        << Rows{{"0", "2", "1", "2", "1", "-8", "-3"},
                {"1", "-3", "-2", "-2", "1", "6", "1"},
                {"2", "3", "1", "1", "3", "12", "2"},
                {"3", "-8", "-4", "-1", "0", "-12", "-2"},
                {"4", "NULL", "NULL", "NULL", "NULL", "NULL", "NULL"}};
    // Truth values are -1 and 0; NOT binds tighter than AND, AND tighter than OR.
    QTest::newRow("logic") << none
                           << "SELECT 1 < 2 AS a, NOT 1 = 2 AS b, TRUE AS c, FALSE AS d, NOT 1 = 1 AND 1 = 2 AS e, "
                              "1 = 1 OR 1 = 2 AND 1 = 2 AS f, 2 >= 3 OR 2 <> 2 AS g FROM days WHERE days.DayID = 0"
                           << QVariantList() << none << QStringList{"a", "b", "c", "d", "e", "f", "g"}
                           << Rows{{"-1", "-1", "-1", "0", "0", "-1", "0"}};
    // Days 1 and 3 lie exactly on the bounds and day 2 between them. SQLite's own BETWEEN would
    // find nothing with the bounds in this order.
    QTest::newRow("between, later bound first, both included")
        << none << "SELECT days.DayID AS id FROM days WHERE days.DayDate BETWEEN '2024-04-10' AND '2024-03-02'"
        << QVariantList() << none << QStringList{"id"} << Rows{{"1"}, {"2"}, {"3"}};
    // The bounds are 3 and 2, again the higher first, and select days 2 and 3. The second AND
    // belongs to the condition after it, which removes day 2 because its date is 2024-03-05.
    QTest::newRow("between takes its own AND")
        << none
        << "SELECT days.DayID AS id FROM days WHERE days.DayID BETWEEN 4 - 1 AND 1 + 1 AND days.DayDate <> "
           "'2024-03-05'"
        << QVariantList() << none << QStringList{"id"} << Rows{{"3"}};
    // A doubled quote inside a string stands for one, with either kind of quote. Spaces inside
    // brackets are kept, both the double ones and those at the end.
    QTest::newRow("strings and spaced names")
        << none
        << "SELECT 'it''s' AS a, \"say \"\"hi\"\"\" AS b, 'x' AS [Spaced  name  ] FROM days WHERE days.DayID = 0"
        << QVariantList() << none << QStringList{"a", "b", "Spaced  name  "} << Rows{{"it's", "say \"hi\"", "x"}};
    // Also covers a missing space after the semicolon and a tab as separator. The Home rows sum to
    // 5 + 125 + 7 + 120 = 257, and the rate of 2 makes 514. [sum ] finds the output name [Sum ]
    // despite the different case.
    QTest::newRow("keywords in any case, names of any case")
        << none
        << "parameters [Rate] number;select   sum(durations.Duration) as [Sum ] , [rate] * [sum ] As Cost\tfrom "
           "DURATIONS where Durations.connectionname = 'Home'"
        << QVariantList{2} << none << QStringList{"Sum ", "Cost"} << Rows{{"257", "514"}};
    // A plain field keeps its own name, with the table prefix left off. The computed item has none
    // to take and gets a generated one.
    QTest::newRow("items without an output name")
        << none << "SELECT days.DayDate, days.DayID + 1, DayID FROM days WHERE days.DayID = 1" << QVariantList() << none
        << QStringList{"DayDate", "Expr1000", "DayID"} << Rows{{"2024-03-02", "2", "1"}};
    // Home has four rows with a sum of 257, so the mean is 64.25. It stays a real with its
    // fraction.
    QTest::newRow("other aggregates")
        << none
        << "SELECT COUNT(*) AS n, MIN(durations.Duration) AS lo, AVG(durations.Duration) AS mean, "
           "COUNT(durations.DayID) AS c FROM durations WHERE durations.ConnectionName = 'Home'"
        << QVariantList() << none << QStringList{"n", "lo", "mean", "c"} << Rows{{"4", "5", "64.25", "4"}};
    // The conditions match durations 2, 3 and 6, the last one by both of them. Durations 0, 1, 4
    // and 5 stay.
    QTest::newRow("delete some rows")
        << none << "DELETE * FROM durations WHERE durations.Duration < 0 OR durations.ConnectionName = \"Work\""
        << QVariantList() << "SELECT DurationID FROM durations" << QStringList{"DurationID"}
        << Rows{{"0"}, {"1"}, {"4"}, {"5"}};
}

// The path of a row is: prepare the fixture, translate, bind, run, then compare names and rows.
// The rows come from the statement itself or, if it only changes data, from the check query.
void TestDialectTranslator::statementsRunOnSqlite() {
    QFETCH(QString, prepare);
    QFETCH(QString, statement);
    QFETCH(QVariantList, values);
    QFETCH(QString, check);
    QFETCH(QStringList, columns);
    QFETCH(Rows, rows);

    if (!prepare.isEmpty())
        Exec(prepare);
    // Declared outside the try block because the rest of the test works with it after the
    // translation.
    TranslatedStatement translated;
    try {
        translated = TranslateStatement(statement, FixtureSchema());
        // The schema only adds checks: without it the SQL is the same.
        QCOMPARE(TranslateStatement(statement).sql, translated.sql);
    } catch (const AppError& error) {
        // Reports the translator's own message as the failure, instead of letting the exception
        // leave the test function.
        QFAIL(error.what());
    }
    // Checked before binding, so that a row with a forgotten or extra value fails here and not
    // with an obscure driver error.
    QCOMPARE(translated.parameters.size(), values.size());

    QSqlQuery query(*m_db);
    QVERIFY2(query.prepare(translated.sql), qPrintable(query.lastError().text() + "\n" + translated.sql));
    // The placeholders are numbered in the order of declaration, from :p0. Binding by name lets
    // one value serve each place where its placeholder occurs.
    for (int i = 0; i < values.size(); ++i)
        query.bindValue(QStringLiteral(":p%1").arg(i), values.at(i));
    QVERIFY2(query.exec(), qPrintable(query.lastError().text() + "\n" + translated.sql));
    // The translator must tell rows from changes: the check column is empty exactly when the
    // statement is a SELECT.
    QCOMPARE(translated.returnsRows, check.isEmpty());

    QStringList actualColumns;
    Rows actual;
    if (check.isEmpty()) {
        actual = Read(query, &actualColumns);
        // The names announced by the translator and, further down, those reported by SQLite are
        // compared with the same list, so the two have to agree.
        QCOMPARE(translated.columnNames, columns);
    } else {
        // A second query, since the first one only carried out the change and has no rows to read.
        QSqlQuery checkQuery(*m_db);
        QVERIFY2(checkQuery.exec(check), qPrintable(checkQuery.lastError().text()));
        actual = Read(checkQuery, &actualColumns);
    }
    QCOMPARE(actualColumns, columns);
    QCOMPARE(Sorted(actual), Sorted(rows));
}

void TestDialectTranslator::declaredParametersKeepOrderAndType() {
    // The second name is declared without brackets, and the uses differ in case from the
    // declarations. They also appear in reverse order, so numbering by first use would give other
    // placeholders than numbering by declaration.
    const TranslatedStatement translated = TranslateStatement(
        " PARAMETERS  [cmpDate1] DATETIME, cmpConnection TEXT, [cmpCost] NUMBER;  SELECT [CMPCOST] AS c, "
        "[cmpdate1] AS d FROM days");
    QCOMPARE(translated.parameters.size(), 3);
    QCOMPARE(translated.parameters[0].name, QStringLiteral("cmpDate1"));
    QCOMPARE(translated.parameters[0].type, ParameterType::DateTime);
    QCOMPARE(translated.parameters[1].name, QStringLiteral("cmpConnection"));
    QCOMPARE(translated.parameters[1].type, ParameterType::Text);
    // The place in the list is the number in the placeholder: index 2 here is :p2 in the SQL.
    QCOMPARE(translated.parameters[2].type, ParameterType::Number);
    // Each use of a parameter is the placeholder of its declaration.
    QVERIFY(translated.sql.startsWith(QStringLiteral("SELECT :p2 AS \"c\", :p0 AS \"d\" ")));
}

void TestDialectTranslator::rejectsStatementsOutsideTheDialect_data() {
    QTest::addColumn<QString>("statement");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("mention"); // part of the description: the token and its position

    namespace E = DatabaseErrorNumber;
    // Positions count from 1, and the end is one past the last character. For an empty statement
    // that is position 1, for a text of 28 characters it is 29.
    QTest::newRow("empty") << "" << E::InvalidStatement << "the end of the statement at position 1";
    QTest::newRow("garbage") << "hello world" << E::InvalidStatement << "'hello' at position 1";
    QTest::newRow("update") << "UPDATE days SET DayID = 1" << E::OperationNotSupported << "'UPDATE' at position 1";
    QTest::newRow("order by") << "SELECT days.DayID AS id FROM days ORDER BY days.DayID" << E::OperationNotSupported
                              << "'ORDER' at position 35";
    QTest::newRow("like") << "SELECT days.DayID AS id FROM days WHERE days.DayDate LIKE '2024%'"
                          << E::OperationNotSupported << "'LIKE' at position 54";
    QTest::newRow("unknown function") << "SELECT Fix(days.DayID) AS id FROM days" << E::UndefinedFunction
                                      << "'Fix' at position 8";
    QTest::newRow("wrong argument count")
        << "SELECT Int(1, 2) AS x FROM days" << E::SyntaxErrorInExpression << "'Int' at position 8";
    // A name that matches no field, parameter or usable output name is reported as a parameter
    // without a value. The next three rows get the same error number for the same reason.
    QTest::newRow("undeclared parameter")
        << " PARAMETERS  [cmpDate1] DATETIME;  SELECT days.DayID AS id FROM days WHERE days.DayDate = [cmpDate2]"
        << E::TooFewParameters << "'cmpDate2' at position 91";
    QTest::newRow("output name outside the select list")
        << "SELECT days.DayID AS id FROM days WHERE id = 1" << E::TooFewParameters << "'id' at position 41";
    // An output name is known only to the items after it. Here b is used by the first item but
    // defined by the second, unlike [Total Duration] in the history statements, which comes before
    // its use.
    QTest::newRow("later output name") << "SELECT [b] + 1 AS a, 2 AS b FROM days" << E::TooFewParameters
                                       << "'b' at position 8";
    QTest::newRow("table not in FROM") << "SELECT durations.DayID AS id FROM days" << E::TooFewParameters
                                       << "'durations.DayID' at position 8";
    // Both tables have a DayID, so the name without a table prefix could mean either.
    QTest::newRow("ambiguous field") << "SELECT DayID AS id FROM days, durations" << E::AmbiguousField
                                     << "'DayID' at position 8";
    // Any name is well formed here. Only the schema passed by the test can show that the table
    // does not exist.
    QTest::newRow("unknown table") << "SELECT days.DayID AS id FROM dayz" << E::CannotFindTable
                                   << "'dayz' at position 30";
    QTest::newRow("unknown insert field")
        << "INSERT INTO days(DayID, Nope) VALUES (1, 2)" << E::UnknownInsertField << "'Nope' at position 25";
    // The position is that of the parenthesis that opens the list of values, because no single
    // value is at fault.
    QTest::newRow("insert value count") << "INSERT INTO days(DayID) VALUES (1, 2)" << E::SyntaxErrorInInsert
                                        << "position 32";
    QTest::newRow("insert without INTO") << "INSERT days(DayID) VALUES (1)" << E::SyntaxErrorInInsert
                                         << "'days' at position 8";
    QTest::newRow("empty FROM") << "SELECT days.DayID AS id FROM" << E::SyntaxErrorInFrom
                                << "the end of the statement at position 29";
    QTest::newRow("table alias") << "SELECT d.DayID AS id FROM days d" << E::SyntaxErrorInFrom << "'d' at position 32";
    QTest::newRow("unclosed parenthesis")
        << "SELECT (days.DayID AS id FROM days" << E::SyntaxErrorInExpression << "'AS' at position 20";
    QTest::newRow("missing operand") << "SELECT days.DayID * AS id FROM days" << E::SyntaxErrorInExpression
                                     << "'AS' at position 21";
    // The position is that of the opening quote, where the string starts, not the end of the text
    // where the search for its end gave up.
    QTest::newRow("unclosed string") << "SELECT 'open AS id FROM days" << E::SyntaxErrorInExpression << "position 8";
    QTest::newRow("unknown character") << "SELECT days.DayID & 1 AS id FROM days" << E::SyntaxErrorInExpression
                                       << "'&' at position 19";
    // SQLite would take the statement to end there.
    QTest::newRow("NUL in a string") << QStringLiteral("SELECT 'a\0b' AS x FROM days") << E::SyntaxErrorInExpression
                                     << "U+0000 at position 10";
    // QStringLiteral keeps the characters after the zero. A conversion from a plain C string would
    // stop there, and the row would test a shorter statement.
    QTest::newRow("NUL in a bracketed name") << QStringLiteral("SELECT days.DayDate AS [Date \0 DELETE] FROM days")
                                             << E::SyntaxErrorInExpression << "U+0000 at position 30";
    QTest::newRow("unknown parameter type")
        << "PARAMETERS [a] LONG; SELECT [a] AS x FROM days" << E::SyntaxErrorInStatement << "'LONG' at position 16";
    QTest::newRow("parameters without ';'")
        << "PARAMETERS [a] NUMBER SELECT [a] AS x FROM days" << E::SyntaxErrorInStatement << "'SELECT' at position 23";
    // Parameter names are compared without regard to case, so [A] repeats [a] although its type
    // differs.
    QTest::newRow("parameter declared twice") << "PARAMETERS [a] NUMBER, [A] TEXT; SELECT [a] AS x FROM days"
                                              << E::SyntaxErrorInStatement << "'[A]' at position 24";
    QTest::newRow("GROUP without BY") << "SELECT days.DayID AS id FROM days GROUP days.DayID"
                                      << E::SyntaxErrorInStatement << "'days' at position 41";
    // Text from a damaged file must not exhaust the stack or the memory.
    const QString deep = "nested too deeply";
    const auto repeated = [](const char* text, int times) { return QString(text).repeated(times); };
    QTest::newRow("parentheses nested too deeply")
        << "SELECT " + repeated("(", 3900) + "1" + repeated(")", 3900) + " AS x FROM days" << E::SyntaxErrorInExpression
        << deep;
    // The select item and 200 parentheses make 201 levels, one more than
    // deepStatementsWithinTheLimits shows to be accepted. The position is that of the innermost
    // operand: 7 characters for "SELECT ", 200 parentheses, then the 1 at 208.
    QTest::newRow("parentheses one level too deep")
        << "SELECT " + repeated("(", 200) + "1" + repeated(")", 200) + " AS x FROM days" << E::SyntaxErrorInExpression
        << "The expression at position 208 is " + deep; // the select item counts as the first level
    QTest::newRow("chain of 4,400 terms")
        << "SELECT 1" + repeated(" + 1", 4399) + " AS x FROM days" << E::SyntaxErrorInExpression << deep;
    // 1,001 terms are refused, while deepStatementsWithinTheLimits has a chain of exactly 1,000
    // accepted. The two tests fix the limit from both sides.
    QTest::newRow("chain one term too long")
        << "SELECT 1" + repeated(" + 1", 1000) + " AS x FROM days" << E::SyntaxErrorInExpression << deep;
    QTest::newRow("chain of conditions") << "SELECT days.DayID AS x FROM days WHERE 1 = 1" + repeated(" OR 1 = 1", 1500)
                                         << E::SyntaxErrorInExpression << deep;
    QTest::newRow("NOT nested too deeply")
        << "SELECT days.DayID AS x FROM days WHERE " + repeated("NOT ", 5000) + "TRUE" << E::SyntaxErrorInExpression
        << deep;
    QTest::newRow("signs nested too deeply")
        << "SELECT " + repeated("-", 5000) + "1 AS x FROM days" << E::SyntaxErrorInExpression << deep;
    QTest::newRow("calls nested too deeply")
        << "SELECT " + repeated("Int(", 3000) + "1" + repeated(")", 3000) + " AS x FROM days"
        << E::SyntaxErrorInExpression << deep;
    // Int and MOD repeat their operand, and an output name its item: the SQL would double or
    // more with every step.
    const QString complex = "too complex";
    // Forty steps are far fewer than the nesting and chain limits allow, so it is the size of the
    // generated SQL that has to stop this. With an operand written twice at each step, 40 steps
    // would mean 2^40 copies of the field.
    QTest::newRow("chain of MOD") << "SELECT days.DayID" + repeated(" MOD 7", 40) + " AS x FROM days"
                                  << E::SyntaxErrorInExpression << complex;
    QTest::newRow("nested Int") << "SELECT " + repeated("Int(", 40) + "days.DayID" + repeated(")", 40) +
                                       " AS x FROM days"
                                << E::SyntaxErrorInExpression << complex;
    // Each name is the sum of the previous one with itself: a1 stands for 2 copies of the field,
    // a2 for 4, a60 for 2^60. Every single item is short and flat, so only the size of the
    // expansion gives it away.
    QString doubling = "SELECT days.DayID AS a0";
    for (int i = 1; i <= 60; ++i)
        doubling += QStringLiteral(", a%1 + a%1 AS a%2").arg(i - 1).arg(i);
    QTest::newRow("output names doubling") << doubling + " FROM days" << E::SyntaxErrorInExpression << complex;
    // A semicolon at the end is accepted, as the statements for the totals show. Anything but the
    // end after it is refused.
    QTest::newRow("second statement") << "SELECT days.DayID AS id FROM days; SELECT 1" << E::CharactersAfterEnd
                                      << "'SELECT' at position 36";
}

void TestDialectTranslator::rejectsStatementsOutsideTheDialect() {
    QFETCH(QString, statement);
    QFETCH(int, number);
    QFETCH(QString, mention);
    try {
        TranslateStatement(statement, FixtureSchema());
        // Reached only when the translation did not throw. QFAIL returns from the test, so the
        // checks below run for a caught error alone.
        QFAIL("the statement was accepted");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), number);
        // The description has two parts: the general text for the error number comes first, and
        // the place in the statement is added to it.
        QVERIFY2(error.description().startsWith(DatabaseErrorDescription(number)), qPrintable(error.description()));
        QVERIFY2(error.description().contains(mention), qPrintable(error.description()));
    }
}

void TestDialectTranslator::deepStatementsWithinTheLimits() {
    // Far beyond the program's own statements, just inside the limits: translated, not refused.
    // (SQLite itself runs only a fraction of this depth, and reports its own error.)
    const QString statement = "SELECT " + QString("(").repeated(199) + "1" + QString(" + 1").repeated(999) +
                              QString(")").repeated(199) + " AS n, " + QString("-").repeated(199) +
                              "1 AS m FROM days WHERE " + QString("NOT ").repeated(199) + "TRUE";
    try {
        // Had a limit been reached, this would throw and the message would say which one. The
        // first item nests 200 levels with the select item counted, and its chain has 1,000 terms.
        // The signs and the NOTs stop at 199 each.
        const TranslatedStatement translated = TranslateStatement(statement, FixtureSchema());
        // Both items must come out, so the deep first item has not swallowed the second.
        QCOMPARE(translated.columnNames, QStringList({"n", "m"}));
    } catch (const AppError& error) {
        QFAIL(error.what());
    }
}

// Creates a QCoreApplication without a display. Qt Sql needs one to load its SQLite driver.
QTEST_GUILESS_MAIN(TestDialectTranslator)
#include "tst_dialecttranslator.moc"

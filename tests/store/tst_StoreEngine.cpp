// The engine layer: stored queries, parameters, statements and reading fields.

#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "store/Database.h"
#include "store/DatabaseErrors.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;
using namespace linetally::DatabaseErrorNumber;

namespace {

// The bracketed names are parameters bound by name before Execute, with their types declared up
// front. Both need a value: parameterErrors shows that leaving out [day] stops the insert with
// TooFewParameters.
const QString kInsertDay =
    QStringLiteral("PARAMETERS [id] NUMBER, [day] DATETIME; INSERT INTO days(DayID,DayDate) VALUES ([id], [day]);");

} // namespace

// Runs the engine against a real database file: SQL is set on the stored query "History",
// parameters are bound by name, and the outcome is checked through a recordset or by reading the
// file with QueryRows. Tests that need the file in a certain state before it is opened drop
// m_database, change the file with RunStatements and open it again. Qt Test calls init and cleanup
// around every test function and every data row, so no row sees what another wrote.
class tst_StoreEngine : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pathWithUriCharacters();
    void openingAddsTheSummaryIndex();
    void storedQueryLookup_data();
    void storedQueryLookup();
    void storedQueryTextStaysInMemory();
    void damagedStoredQueryText_data();
    void damagedStoredQueryText();
    void badStatementLeavesQueryAsItWas();
    void parameterBinding_data();
    void parameterBinding();
    void equalDateValuesMatch_data();
    void equalDateValuesMatch();
    void parameterErrors();
    void wrongKindOfStatement();
    void failingStatementIsUndoneAsAWhole();
    void recordsetColumnsAndRows();
    void fieldReading_data();
    void fieldReading();

private:
    // Members are destroyed in reverse order of declaration, so with the file declared first the
    // connection goes before it even if cleanup did not run.
    std::unique_ptr<TempUsageDatabase> m_file;
    std::unique_ptr<Database> m_database;
};

// A failed QVERIFY returns from init with m_database still null; Qt Test then skips the test
// function, so the tests can use the pointer without checking it.
void tst_StoreEngine::init() {
    m_file = std::make_unique<TempUsageDatabase>();
    QVERIFY(m_file->isValid());
    m_database = Database::Open(m_file->path());
}

void tst_StoreEngine::cleanup() {
    // The connection is closed before the object that stands for its file is released; on some
    // platforms a file that is still open cannot be removed.
    m_database.reset();
    m_file.reset();
}

void tst_StoreEngine::pathWithUriCharacters() {
    // The file is opened through a "file:" URI; characters with a meaning there must still
    // name this file and no other.
    QTemporaryDir parent;
    // Read as a URI without escaping, this name would end at the "?", "%41" would become "A", and
    // "mode=rwc" would tell SQLite to create a missing file: the path would shrink to "a bA" and a
    // new database could appear there.
    const QString folder = parent.filePath("a b%41?mode=rwc#x");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + "/db2.mdb";
    QVERIFY(QFile::copy(m_file->path(), path));

    {
        // The inner scope closes this connection before the file is read back and the folders are
        // listed.
        const auto database = Database::Open(path);
        QueryDef& query = database->QueryDefs("History");
        query.setSQL(kInsertDay);
        query.Parameters("id") = 0;
        query.Parameters("day") = QDate(2024, 3, 1);
        query.Execute(dbFailOnError + dbConsistent);
    }

    QCOMPARE(QueryRows(path, "SELECT DayID FROM days"), QStringList{"0"});
    // A file created under a misread name such as "a bA" would show up as a second entry here.
    QCOMPARE(FolderEntries(parent.path()), QStringList{"a b%41?mode=rwc#x"});
    QCOMPARE(FolderEntries(folder), QStringList{"db2.mdb"});
    // Opening a missing file has to fail and leave nothing behind, even though the folder's name
    // contains "mode=rwc"; the listing after it confirms that no file was made.
    QCOMPARE(ErrorNumberOf([&] { Database::Open(folder + "/other.mdb"); }), int(CouldNotFindFile));
    QCOMPARE(FolderEntries(folder), QStringList{"db2.mdb"});
}

void tst_StoreEngine::openingAddsTheSummaryIndex() {
    // A file made before the index existed gets it when opened; the history's summaries
    // then add up minutes from the index alone.
    const QString indexName = QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'durations_DayTotals'");
    QCOMPARE(QueryRows(m_file->path(), indexName), QStringList{"durations_DayTotals"});
    const QString summary = QStringLiteral(
        "PARAMETERS [d1] DATETIME, [d2] DATETIME; SELECT days.DayDate AS [Date ], SUM(durations.Duration) AS "
        "[Total Duration] FROM days, durations WHERE days.DayID = durations.DayID AND days.DayDate BETWEEN [d1] "
        "AND [d2] GROUP BY days.DayDate");
    // Binds the whole of March 2024; BETWEEN includes both ends.
    const auto rowsOf = [&](Database& database) {
        QueryDef& query = database.QueryDefs("History");
        query.setSQL(summary);
        query.Parameters("d1") = QDate(2024, 3, 1);
        query.Parameters("d2") = QDate(2024, 3, 31);
        return query.OpenRecordset().Rows();
    };
    // The index is dropped while no connection of the engine is open, so if it is there
    // afterwards, the Open below must have added it.
    m_database.reset();
    QVERIFY(RunStatements(m_file->path(), {"DROP INDEX durations_DayTotals",
                                           "INSERT INTO days VALUES (0, '2024-03-01'), (1, '2024-03-02')",
                                           "INSERT INTO durations VALUES (0, 0, '09:00:00', '09:10:00', 10, 'a'), "
                                           "(1, 1, '09:00:00', '09:07:00', 7, 'b'), "
                                           "(2, 0, '10:00:00', '10:05:00', 5, 'a')"}));
    m_database = Database::Open(m_file->path());

    QCOMPARE(QueryRows(m_file->path(), indexName), QStringList{"durations_DayTotals"});
    // The translated SQL carries :p0 and :p1 where the statement had [d1] and [d2]. They are
    // replaced by literal dates because the plan is asked for as plain text with nothing bound.
    const TranslatedStatement translated = TranslateStatement(summary, m_database->Schema());
    QString plan = QueryRows(m_file->path(),
                             "EXPLAIN QUERY PLAN " +
                                 QString(translated.sql).replace(":p0", "'2024-03-01'").replace(":p1", "'2024-03-31'"))
                       .join('\n');
    // "COVERING INDEX" in SQLite's plan means that the columns needed from that table come from
    // the index alone, without visiting the table's rows. A plain "USING INDEX" would not pass.
    QVERIFY2(plan.contains("COVERING INDEX durations_DayTotals"), qPrintable(plan));
    // Day 0 has periods of 10 and 5 minutes, which give 15; day 1 has the single one of 7.
    QCOMPARE(rowsOf(*m_database), (QList<QVariantList>{{QStringLiteral("2024-03-01"), qlonglong(15)},
                                                       {QStringLiteral("2024-03-02"), qlonglong(7)}}));
}

// An error of 0 means that the lookup succeeds. A missing row and a missing table must give the
// same error as an unknown name, so callers have one case to handle.
void tst_StoreEngine::storedQueryLookup_data() {
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("error");
    QTest::newRow("History") << QStringList() << "History" << 0;
    QTest::newRow("any case") << QStringList() << "hISTORY" << 0;
    QTest::newRow("unknown name") << QStringList() << "Queries" << int(ItemNotFound);
    QTest::newRow("deleted from the file")
        << QStringList{"DELETE FROM stored_queries"} << "History" << int(ItemNotFound);
    QTest::newRow("file without stored queries")
        << QStringList{"DROP TABLE stored_queries"} << "History" << int(ItemNotFound);
}

void tst_StoreEngine::storedQueryLookup() {
    QFETCH(QStringList, change);
    QFETCH(QString, name);
    QFETCH(int, error);
    // The change is made between two connections, so the lookup works from the file as it was when
    // opened.
    m_database.reset();
    QVERIFY(RunStatements(m_file->path(), change));
    m_database = Database::Open(m_file->path());

    QCOMPARE(ErrorNumberOf([&] { m_database->QueryDefs(name); }), error);
}

void tst_StoreEngine::storedQueryTextStaysInMemory() {
    const QStringList before = QueryRows(m_file->path(), "SELECT name, sql FROM stored_queries");
    const QString statement = QStringLiteral("DELETE FROM days WHERE TRUE;");

    // The DELETE is only set, not executed. The next lookup, in other case, must reach the same
    // query with its new text, while the row in stored_queries keeps the old one.
    m_database->QueryDefs("History").setSQL(statement);

    QCOMPARE(m_database->QueryDefs("HISTORY").SQL(), statement);
    QCOMPARE(QueryRows(m_file->path(), "SELECT name, sql FROM stored_queries"), before);
}

// The two texts are deep in different ways: the first nests 3900 parentheses, while the second has
// none, but each "+" takes the whole sum before it as its left operand, so its expression tree is
// 4400 levels deep.
void tst_StoreEngine::damagedStoredQueryText_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("deep parentheses") << "SELECT " + QString("(").repeated(3900) + "1" + QString(")").repeated(3900) +
                                             " AS x FROM days";
    QTest::newRow("long chain") << "SELECT 1" + QString(" + 1").repeated(4400) + " AS x FROM days";
}

void tst_StoreEngine::damagedStoredQueryText() {
    // The text the file holds is what a query runs until the program sets its own: a damaged
    // file gives a syntax error, not a crash.
    QFETCH(QString, text);
    m_database.reset();
    // The text is pasted between single quotes, so a new data row must not contain one unless it
    // is doubled.
    QVERIFY(RunStatements(m_file->path(), {"UPDATE stored_queries SET sql = '" + text + "'"}));
    m_database = Database::Open(m_file->path());

    // The lookup stands outside ErrorNumberOf on purpose: finding a query with damaged text must
    // succeed, and the syntax error belongs to running it.
    QueryDef& query = m_database->QueryDefs("History");
    QCOMPARE(ErrorNumberOf([&] { query.OpenRecordset(); }), int(SyntaxErrorInExpression));
    // The query goes on working once it is given a sound statement.
    query.setSQL("SELECT MAX(days.DayID) AS MaxID FROM days");
    // MAX over an empty table still returns one row, holding Null, so there is a current record to
    // read.
    QVERIFY(query.OpenRecordset().Fields("MaxID").IsNull());
}

void tst_StoreEngine::badStatementLeavesQueryAsItWas() {
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL(kInsertDay);
    // Bound before the failing setSQL and not again after it: the 3 in the row read at the end
    // shows that a rejected statement leaves the bound values alone as well as the text.
    query.Parameters("id") = 3;

    QVERIFY(ErrorNumberOf([&] { query.setSQL("SELECT FROM WHERE"); }) != 0);

    QCOMPARE(query.SQL(), kInsertDay);
    query.Parameters("day") = QDate(2024, 3, 1);
    query.Execute(dbFailOnError + dbConsistent);
    QCOMPARE(QueryRows(m_file->path(), "SELECT DayID, DayDate FROM days"), QStringList{"3|2024-03-01"});
}

// Each row binds a value to a parameter of the given type and names what comes back. Whole numbers
// return as qlonglong and dates as text, since SQLite has no date type.
void tst_StoreEngine::parameterBinding_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("bound"); // as SQLite gives it back; invalid for Null
    QTest::addColumn<int>("error");
    const int conversion = DataTypeConversion;
    QTest::newRow("NUMBER whole") << "NUMBER" << QVariant(qint32(-7)) << QVariant(qlonglong(-7)) << 0;
    QTest::newRow("NUMBER 16-bit") << "NUMBER" << QVariant::fromValue(qint16(12)) << QVariant(qlonglong(12)) << 0;
    QTest::newRow("NUMBER True is -1") << "NUMBER" << QVariant(true) << QVariant(qlonglong(-1)) << 0;
    QTest::newRow("NUMBER numeric text") << "NUMBER" << QVariant("42") << QVariant(qlonglong(42)) << 0;
    QTest::newRow("NUMBER real") << "NUMBER" << QVariant(2.5) << QVariant(2.5) << 0;
    QTest::newRow("DATETIME day") << "DATETIME" << QVariant(QDate(2024, 2, 29)) << QVariant("2024-02-29") << 0;
    // 30 December 1899 is day zero of OLE dates, so a value on it counts as a time of day alone;
    // the bare date is therefore 00:00:00.
    QTest::newRow("DATETIME zero date is midnight")
        << "DATETIME" << QVariant(QDate(1899, 12, 30)) << QVariant("00:00:00") << 0;
    // The 999 milliseconds are cut off, not rounded up to 07:05:10.
    QTest::newRow("DATETIME time of day") << "DATETIME" << QVariant(QTime(7, 5, 9, 999)) << QVariant("07:05:09") << 0;
    QTest::newRow("DATETIME both") << "DATETIME" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 1)))
                                   << QVariant("2024-02-29 23:59:01") << 0;
    // A midnight is left out of the text, so a day and the same day at 00:00 have one form and
    // compare equal in SQL; equalDateValuesMatch depends on this.
    QTest::newRow("DATETIME both, at midnight")
        << "DATETIME" << QVariant(QDateTime(QDate(2024, 2, 29), QTime(0, 0))) << QVariant("2024-02-29") << 0;
    QTest::newRow("DATETIME both, on the zero date")
        << "DATETIME" << QVariant(QDateTime(QDate(1899, 12, 30), QTime(7, 5, 9))) << QVariant("07:05:09") << 0;
    QTest::newRow("DATETIME in a stored form") << "DATETIME" << QVariant("2024-02-29") << QVariant("2024-02-29") << 0;
    QTest::newRow("DATETIME in a stored form, at midnight")
        << "DATETIME" << QVariant("2024-02-29 00:00:00") << QVariant("2024-02-29") << 0;
    QTest::newRow("DATETIME invalid day") << "DATETIME" << QVariant(QDate()) << QVariant() << conversion;
    QTest::newRow("DATETIME invalid time") << "DATETIME" << QVariant(QTime()) << QVariant() << conversion;
    QTest::newRow("TEXT") << "TEXT" << QVariant("Dial-up 'ISP'") << QVariant("Dial-up 'ISP'") << 0;
    QTest::newRow("TEXT empty is not Null") << "TEXT" << QVariant(QString("")) << QVariant(QString("")) << 0;
    // A null QString still counts as text and binds as an empty string; only a QVariant without a
    // value, as in the next row, binds Null.
    QTest::newRow("TEXT null string is not Null") << "TEXT" << QVariant(QString()) << QVariant(QString("")) << 0;
    QTest::newRow("Null") << "TEXT" << QVariant() << QVariant() << 0;
    QTest::newRow("NUMBER from other text") << "NUMBER" << QVariant("abc") << QVariant() << conversion;
    QTest::newRow("DATETIME from other text") << "DATETIME" << QVariant("1.3.2024") << QVariant() << conversion;
    QTest::newRow("DATETIME from a number") << "DATETIME" << QVariant(5) << QVariant() << conversion;
}

void tst_StoreEngine::parameterBinding() {
    QFETCH(QString, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, bound);
    QFETCH(int, error);
    m_database.reset();
    // One row in days makes the SELECT return the bound value exactly once; with an empty table
    // there would be no record to read.
    QVERIFY(RunStatements(m_file->path(), {"INSERT INTO days VALUES (0, '2024-03-01')"}));
    m_database = Database::Open(m_file->path());
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL(QStringLiteral("PARAMETERS [v] %1; SELECT [v] AS V FROM days;").arg(type));

    QVariant result;
    // Assigning the value and running the query are checked together, so the test does not fix
    // which of the two raises the conversion error.
    QCOMPARE(ErrorNumberOf([&] {
                 query.Parameters("v") = value;
                 result = query.OpenRecordset().Fields("V").Value();
             }),
             error);
    if (error == 0) {
        // QVariant compares numbers across types, so 42 and 42.0 would be equal; comparing the
        // type ids first tells an integer from a real. For Null both ids are those of an invalid
        // QVariant.
        QCOMPARE(result.typeId(), bound.typeId());
        QCOMPARE(result, bound);
    }
}

// Each pair writes one moment in two ways. With the first, the day is stored as 2024-03-01 and
// sought as 2024-03-01 00:00, and the search must still find it.
void tst_StoreEngine::equalDateValuesMatch_data() {
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QVariant>("sought");
    const QDate day(2024, 3, 1);
    QTest::newRow("day, sought at its midnight") << QVariant(day) << QVariant(QDateTime(day, QTime(0, 0)));
    QTest::newRow("midnight, sought as the day") << QVariant(QDateTime(day, QTime(0, 0))) << QVariant(day);
    QTest::newRow("text with midnight, sought as the day") << QVariant("2024-03-01 00:00:00") << QVariant(day);
    QTest::newRow("time of day, sought on the zero date")
        << QVariant(QTime(23, 5)) << QVariant(QDateTime(QDate(1899, 12, 30), QTime(23, 5)));
    QTest::newRow("zero date, sought as midnight") << QVariant(QDate(1899, 12, 30)) << QVariant(QTime(0, 0));
}

void tst_StoreEngine::equalDateValuesMatch() {
    QFETCH(QVariant, stored);
    QFETCH(QVariant, sought);
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL(kInsertDay);
    query.Parameters("id") = 0;
    query.Parameters("day") = stored;
    query.Execute(dbFailOnError + dbConsistent);

    query.setSQL("PARAMETERS [day] DATETIME; SELECT days.DayID AS X FROM days WHERE days.DayDate = [day];");
    query.Parameters("day") = sought;
    QCOMPARE(query.OpenRecordset().RecordCount(), 1);
}

void tst_StoreEngine::parameterErrors() {
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL(kInsertDay);
    QCOMPARE(ErrorNumberOf([&] { query.Parameters("NoSuch") = 1; }), int(ItemNotFound));

    // Names are matched in any case; a parameter left without a value stops the statement.
    query.Parameters("ID") = 1;
    // Only [day] is without a value here: "ID" has just reached the parameter declared as [id].
    QCOMPARE(ErrorNumberOf([&] { query.Execute(); }), int(TooFewParameters));

    // A new statement starts with every parameter unbound.
    query.Parameters("Day") = QDate(2024, 3, 1);
    // Setting the very same text again still drops the value bound to [day], so binding id alone
    // is not enough.
    query.setSQL(kInsertDay);
    query.Parameters("id") = 2;
    QCOMPARE(ErrorNumberOf([&] { query.Execute(); }), int(TooFewParameters));
    // Neither of the two refused inserts may have left a row.
    QCOMPARE(QueryRows(m_file->path(), "SELECT * FROM days"), QStringList());

    // A declared parameter the statement does not use is accepted and bound.
    query.setSQL("PARAMETERS [a] NUMBER, [unused] TEXT; SELECT days.DayID AS X FROM days WHERE days.DayID = [a];");
    query.Parameters("a") = 1;
    query.Parameters("unused") = "anything";
    QCOMPARE(query.OpenRecordset(dbOpenDynaset).RecordCount(), 0);
}

// Each kind of statement has its own method: a SELECT given to Execute and a DELETE given to
// OpenRecordset are both refused, with different error numbers.
void tst_StoreEngine::wrongKindOfStatement() {
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL("SELECT SUM(durations.Duration) AS TotalDuration FROM durations;");
    QCOMPARE(ErrorNumberOf([&] { query.Execute(); }), int(CannotExecuteSelect));
    query.setSQL("DELETE FROM days WHERE TRUE;");
    QCOMPARE(ErrorNumberOf([&] { query.OpenRecordset(); }), int(InvalidOperation));
}

void tst_StoreEngine::failingStatementIsUndoneAsAWhole() {
    m_database.reset();
    // The trigger refuses to delete day 2 only, so days 0 and 1 may already be gone when the
    // statement fails; all three must be there afterwards. RAISE(ABORT) undoes the statement but
    // leaves a surrounding transaction open, which the second DELETE below checks for.
    QVERIFY(RunStatements(m_file->path(), {"INSERT INTO days VALUES (0, '2024-03-01'), (1, '2024-03-02'), (2, NULL)",
                                           "CREATE TRIGGER refuse BEFORE DELETE ON days WHEN old.DayID = 2 "
                                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
    m_database = Database::Open(m_file->path());
    QueryDef& query = m_database->QueryDefs("History");
    query.setSQL("DELETE FROM days WHERE TRUE;");

    QVERIFY(ErrorNumberOf([&] { query.Execute(dbFailOnError + dbConsistent); }) != 0);

    QCOMPARE(QueryRows(m_file->path(), "SELECT DayID FROM days ORDER BY DayID"), (QStringList{"0", "1", "2"}));
    // The connection is usable again: no transaction was left open.
    query.setSQL("DELETE FROM durations WHERE TRUE;");
    // Called without ErrorNumberOf, so an error raised here fails the test.
    query.Execute(dbFailOnError + dbConsistent);
}

void tst_StoreEngine::recordsetColumnsAndRows() {
    m_database.reset();
    QVERIFY(RunStatements(m_file->path(), {"INSERT INTO days VALUES (0, '2024-03-01'), (1, NULL)"}));
    m_database = Database::Open(m_file->path());
    QueryDef& query = m_database->QueryDefs("History");

    query.setSQL("SELECT days.DayDate AS [Date ], days.DayID AS [Day number] FROM days WHERE days.DayID >= 0;");
    Recordset rows = query.OpenRecordset(dbOpenDynaset);
    QCOMPARE(rows.ColumnNames(), (QStringList{"Date ", "Day number"}));
    QCOMPARE(rows.RecordCount(), 2);
    QCOMPARE(ErrorNumberOf([&] { rows.Fields("Date"); }), int(ItemNotFound)); // the trailing space counts
    QList<qint32> ids;
    for (; !rows.AtEnd(); rows.MoveNext()) {
        // Column names match in any case, as query names do: "day NUMBER" finds "Day number".
        ids.append(rows.Fields("day NUMBER").toInt32());
        // The id just appended belongs to the current row, and only day 1 was stored with a Null
        // date.
        QCOMPARE(rows.Fields("Date ").IsNull(), ids.last() == 1);
    }
    QCOMPARE(ids, (QList<qint32>{0, 1}));
    // The loop has moved past the last row, so even a column that exists has no value to give.
    QCOMPARE(ErrorNumberOf([&] { rows.Fields("Date "); }), int(NoCurrentRecord));

    query.setSQL("SELECT days.DayID AS X FROM days WHERE days.DayID > 5;");
    // The column X exists but the result is empty, so the error is about the missing record, not
    // the name.
    QCOMPARE(ErrorNumberOf([&] { query.OpenRecordset().Fields("X"); }), int(NoCurrentRecord));
}

void tst_StoreEngine::fieldReading_data() {
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("asDate");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<int>("error");
    const int overflow = ErrorNumber::Overflow;
    QTest::newRow("integer") << QVariant(qlonglong(2147483647)) << false << QVariant(2147483647) << 0;
    // Written as a subtraction because 2147483648 does not fit an int: the literal would take a
    // wider type before the minus applied, and the expected QVariant would not hold an int.
    QTest::newRow("lowest integer") << QVariant(qlonglong(-2147483648LL)) << false << QVariant(-2147483647 - 1) << 0;
    QTest::newRow("integer too large") << QVariant(qlonglong(2147483648LL)) << false << QVariant() << overflow;
    QTest::newRow("integer too small") << QVariant(qlonglong(-2147483649LL)) << false << QVariant() << overflow;
    // A half goes to the even neighbour, so 2.5 gives 2, where the usual rounding would give 3.
    QTest::newRow("real rounds half to even") << QVariant(2.5) << false << QVariant(2) << 0;
    QTest::newRow("real too large") << QVariant(3e9) << false << QVariant() << overflow;
    QTest::newRow("Null as number") << QVariant() << false << QVariant() << int(InvalidUseOfNull);
    QTest::newRow("text as number") << QVariant("abc") << false << QVariant() << int(TypeMismatch);
    QTest::newRow("day") << QVariant("2024-02-29") << true << QVariant(QDate(2024, 2, 29)) << 0;
    // A stored time has no day of its own, so reading it as a date gives the zero date and not an
    // error.
    QTest::newRow("time of day lies on the zero date")
        << QVariant("23:50:00") << true << QVariant(QDate(1899, 12, 30)) << 0;
    QTest::newRow("day and time") << QVariant("2024-02-29 23:50:00") << true << QVariant(QDate(2024, 2, 29)) << 0;
    QTest::newRow("not a date") << QVariant("29/02/2024") << true << QVariant() << int(TypeMismatch);
    QTest::newRow("Null as date") << QVariant() << true << QVariant() << int(InvalidUseOfNull);
}

void tst_StoreEngine::fieldReading() {
    QFETCH(QVariant, value);
    QFETCH(bool, asDate);
    QFETCH(QVariant, expected);
    QFETCH(int, error);
    // The field is built directly from a value, so these conversions are tested without a query.
    const Field field("V", value);
    QVariant result;
    // Both branches are wrapped in QVariant because the conditional operator needs one common
    // type, and QDate and qint32 have none.
    QCOMPARE(ErrorNumberOf([&] { result = asDate ? QVariant(field.toDate()) : QVariant(field.toInt32()); }), error);
    if (error == 0)
        QCOMPARE(result, expected);
}

// Runs without a GUI application, so the test needs no display.
QTEST_GUILESS_MAIN(tst_StoreEngine)
#include "tst_StoreEngine.moc"

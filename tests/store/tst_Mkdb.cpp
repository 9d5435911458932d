// The tool that makes the delivered usage database.

#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "store/Database.h"
#include "store/UsageDatabase.h"

#include <QProcess>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// The default of -1 marks a run that gave no exit code of its own. It matches none of the codes 0,
// 1 and 2 that the tests expect, so such a run fails their checks.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun RunMkdb(const QStringList& arguments, const QString& workingDirectory = QString()) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    tool.setWorkingDirectory(workingDirectory);
    tool.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + QStringLiteral("/linetally-mkdb"), arguments);
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit)
        return {};
    return {tool.exitCode(), QString::fromUtf8(tool.readAll())};
}

} // namespace

class tst_Mkdb : public QObject {
    Q_OBJECT

private slots:
    void createsTheDeliveredFile();
    void lookupsUseAnIndex_data();
    void lookupsUseAnIndex();
    void neverOverwrites_data();
    void neverOverwrites();
    void failsWithoutCreatingAnything();
    void optionsAreNoFileNames_data();
    void optionsAreNoFileNames();
};

void tst_Mkdb::createsTheDeliveredFile() {
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");

    const ToolRun run = RunMkdb({path});

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output, "linetally-mkdb: created the empty usage database " + path + "\n");
    QCOMPARE(FolderEntries(folder.path()), QStringList{"db2.mdb"});
    QCOMPARE(QueryRows(path, "SELECT name, type FROM pragma_table_info('days')"),
             (QStringList{"DayID|INTEGER", "DayDate|TEXT"}));
    QCOMPARE(QueryRows(path, "SELECT name, type FROM pragma_table_info('durations')"),
             (QStringList{"DurationID|INTEGER", "DayID|INTEGER", "FromTime|TEXT", "ToTime|TEXT", "Duration|INTEGER",
                          "ConnectionName|TEXT"}));
    QCOMPARE(QueryRows(path, "SELECT count(*) FROM days UNION ALL SELECT count(*) FROM durations"),
             (QStringList{"0", "0"}));
    QCOMPARE(QueryRows(path, "PRAGMA journal_mode"), QStringList{"delete"});
    // The program can use it as it is.
    const auto database = Database::Open(path);
    database->QueryDefs("History");
    QCOMPARE(TotalMinutes(*database), 0);
}

void tst_Mkdb::lookupsUseAnIndex_data() {
    QTest::addColumn<QString>("query");
    QTest::newRow("days by DayID") << "SELECT DayDate FROM days WHERE DayID = 5";
    QTest::newRow("highest DayID") << "SELECT MAX(DayID) FROM days";
    QTest::newRow("days by DayDate") << "SELECT DayID FROM days WHERE DayDate BETWEEN '2024-01-01' AND '2024-01-31'";
    QTest::newRow("durations by DayID") << "SELECT Duration FROM durations WHERE DayID = 5";
    QTest::newRow("highest DurationID") << "SELECT MAX(DurationID) FROM durations";
}

void tst_Mkdb::lookupsUseAnIndex() {
    QFETCH(QString, query);
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    QCOMPARE(RunMkdb({path}).exitCode, 0);

    // The statement is only planned, not run, so the empty tables are enough.
    const QString plan = QueryRows(path, "EXPLAIN QUERY PLAN " + query).join('\n');

    // SQLite words the plan differently when the index alone holds every column needed, hence two
    // texts. A lookup by rowid reads "USING INTEGER PRIMARY KEY" and passes neither.
    QVERIFY2(plan.contains("USING INDEX") || plan.contains("USING COVERING INDEX"), qPrintable(plan));
}

void tst_Mkdb::neverOverwrites_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("a recorded database") << QByteArray(); // filled in below
    QTest::newRow("any other file") << QByteArray("not a database");
}

void tst_Mkdb::neverOverwrites() {
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    if (content.isEmpty()) {
        QCOMPARE(RunMkdb({path}).exitCode, 0);
        // The added row sets this file apart from a newly made one, so replacing it would show in
        // the byte comparison.
        QVERIFY(RunStatements(path, {"INSERT INTO days VALUES (0, '2024-03-01')"}));
    } else {
        // The file is closed, and its content written out, when this block ends, before the bytes
        // are read below.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QByteArray before = FileBytes(path);

    const ToolRun run = RunMkdb({path});

    // Finding a file already there counts as success; only the message tells this from a creation.
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.output.contains("exists"), qPrintable(run.output));
    QCOMPARE(FileBytes(path), before);
    QCOMPARE(FolderEntries(folder.path()), QStringList{"db2.mdb"});
}

void tst_Mkdb::failsWithoutCreatingAnything() {
    QTemporaryDir folder;
    // A missing parent folder gives 1 and is not created, while a call without a path gives 2.
    QCOMPARE(RunMkdb({folder.filePath("no such folder/db2.mdb")}).exitCode, 1);
    QCOMPARE(RunMkdb({}).exitCode, 2);
    QCOMPARE(FolderEntries(folder.path()), QStringList());
}

// In a folder of its own: --help prints the usage, any other argument that starts with '-'
// is refused; neither makes a file.
void tst_Mkdb::optionsAreNoFileNames_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("--help") << QStringList{"--help"} << 0;
    QTest::newRow("-h") << QStringList{"-h"} << 2;
    QTest::newRow("--") << QStringList{"--"} << 2;
    QTest::newRow("an option before the file") << QStringList{"--force", "db2.mdb"} << 2;
    QTest::newRow("--help after the file") << QStringList{"db2.mdb", "--help"} << 2;
}

void tst_Mkdb::optionsAreNoFileNames() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QTemporaryDir folder;
    const ToolRun run = RunMkdb(arguments, folder.path());
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains("Usage: linetally-mkdb PATH\n"), qPrintable(run.output));
    QCOMPARE(FolderEntries(folder.path()), QStringList());
}

QTEST_GUILESS_MAIN(tst_Mkdb)
#include "tst_Mkdb.moc"

// The program's command line.

#include "monitor/CommandLine.h"
#include "store/UsageDatabaseLocation.h"

#include <QtTest>

using namespace linetally;

// Checks what CommandLine makes of an argument list: whether the program runs or exits, the text
// handed on, the exit code and the output. Qt Test calls outcome() once per row of outcome_data(),
// while the help text has a test of its own because it is matched by parts. Each case builds a
// fresh CommandLine, so no state passes between them.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void helpNamesBothDatabasePlaces();
};

// Column names and types must match the QFETCH lines in outcome(), which look them up by name at
// run time.
void tst_CommandLine::outcome_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QString>("argumentText");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");

    QTest::newRow("no argument") << QStringList() << true << "" << 0 << "";
    QTest::newRow("startup") << QStringList{"startup"} << true << "startup" << 0 << "";
    // Letter case is the window's business: the text is passed on as given.
    QTest::newRow("Startup passed on unchanged") << QStringList{"Startup"} << true << "Startup" << 0 << "";
    QTest::newRow("several words joined by blanks")
        << QStringList{"startup", "now"} << true << "startup now" << 0 << "";
    QTest::newRow("--version") << QStringList{"--version"} << false << "" << 0 << "Linetally 1.0\n";
    QTest::newRow("-v") << QStringList{"-v"} << false << "" << 0 << "Linetally 1.0\n";
    // The one row with a non-zero exit code; the message names the option without its dashes.
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << "" << 1
                                    << "Unknown option 'frobnicate'.\n";
}

void tst_CommandLine::outcome() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(QString, argumentText);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    const UsageDatabaseLocation database(QStringLiteral("/opt/lt/bin"), QStringLiteral("/home/u/.local/share"),
                                         QStringLiteral("/opt/lt/share/linetally/db2.mdb"));
    // The program's path comes first, as in argv: {"startup", "now"} makes a list of three, yet
    // argumentText() must be "startup now", without the path.
    const CommandLine commandLine(QStringList{QStringLiteral("/opt/lt/bin/linetally")} + arguments, database);
    // Any outcome other than Run counts as false here.
    QCOMPARE(commandLine.outcome() == CommandLine::Outcome::Run, runs);
    QCOMPARE(commandLine.argumentText(), argumentText);
    QCOMPARE(commandLine.exitCode(), exitCode);
    QCOMPARE(commandLine.output(), output);
}

void tst_CommandLine::helpNamesBothDatabasePlaces() {
    const UsageDatabaseLocation database(QStringLiteral("/opt/lt/bin"), QStringLiteral("/home/u/.local/share"),
                                         QStringLiteral("/opt/lt/share/linetally/db2.mdb"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine commandLine(QStringList{QStringLiteral("/opt/lt/bin/linetally"), option}, database);
        QCOMPARE(commandLine.outcome(), CommandLine::Outcome::Exit);
        QCOMPARE(commandLine.exitCode(), 0);
        const QString help = commandLine.output();
        QVERIFY2(help.contains(QLatin1String("/opt/lt/bin/db2.mdb")), qPrintable(help));
        // The data folder was given as /home/u/.local/share, so Linetally/db2.mdb must have been
        // appended to it.
        QVERIFY2(help.contains(QLatin1String("/home/u/.local/share/Linetally/db2.mdb")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("/opt/lt/share/linetally/db2.mdb")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("startup")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("--version")), qPrintable(help));
    }
}

// Creates a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"

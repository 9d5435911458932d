// The program's command line, read by itself and by the real program without a display.

#include "app/CommandLine.h"
#include "store/UsageDatabaseLocation.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace linetally;

// Checks how the arguments become a decision to run or exit, a text for the main window, an exit
// code and printed output. The first tests build CommandLine inside the test process and compare
// its answers with fixed expectations. The last pair starts the built executable in a controlled
// environment and judges its exit code and both output streams. Qt Test calls each `_data`
// function first and then runs the test of the same name once per row, so every QFETCH must match
// a column in name and type.
class tst_CommandLine : public QObject {
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void helpNamesBothDatabasePlaces();
    void arguments();
    void realProgramWithoutDisplay_data();
    void realProgramWithoutDisplay();
};

// Each row states all four answers, since outcome() compares them all: a row that runs also
// expects exit code 0 and empty output.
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
    // The output is compared whole, newline included, so a new version number changes these rows
    // and the `--version` row of the real program.
    QTest::newRow("--version") << QStringList{"--version"} << false << "" << 0 << "Linetally 1.0\n";
    QTest::newRow("-v") << QStringList{"-v"} << false << "" << 0 << "Linetally 1.0\n";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << false << "" << 1
                                    << "Unknown option 'frobnicate'.\n";
    // A word after a single dash counts as one option name. Read as a cluster of letters, `-bogus`
    // would be reported under other names than 'bogus'.
    QTest::newRow("unknown option, one dash")
        << QStringList{"-bogus"} << false << "" << 1 << "Unknown option 'bogus'.\n";
    // The window system's own options are read before it starts and left to it.
    QTest::newRow("toolkit options with values")
        << QStringList{"-platform", "offscreen", "--display", ":1", "-style=fusion", "startup"} << true << "startup"
        << 0 << "";
    // These options take no value: if `-reverse` claimed the word after it, "startup" would be
    // lost and the argument text would be empty.
    QTest::newRow("toolkit switches") << QStringList{"-reverse", "startup", "--widgetcount"} << true << "startup" << 0
                                      << "";
    // "offscreen" has to be skipped together with its option, and the search must go on after it,
    // for `--version` still to end the run.
    QTest::newRow("toolkit option before --version")
        << QStringList{"-platform", "offscreen", "--version"} << false << "" << 0 << "Linetally 1.0\n";
}

void tst_CommandLine::outcome() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);
    QFETCH(QString, argumentText);
    QFETCH(int, exitCode);
    QFETCH(QString, output);

    // output() needs the location for the help text. No row here asks for help, so none of these
    // paths appears in an expected output.
    const UsageDatabaseLocation database(QStringLiteral("/opt/lt/bin"), QStringLiteral("/home/u/.local/share"),
                                         QStringLiteral("/opt/lt/share/linetally/db2.mdb"));
    // The list begins with the program's own path, as argv does; the row's arguments follow it.
    const CommandLine commandLine(QStringList{QStringLiteral("/opt/lt/bin/linetally")} + arguments);
    QCOMPARE(commandLine.outcome() == CommandLine::Outcome::Run, runs);
    QCOMPARE(commandLine.argumentText(), argumentText);
    QCOMPARE(commandLine.exitCode(), exitCode);
    QCOMPARE(commandLine.output(database), output);
}

// Two of the expected paths are derived: "/opt/lt/bin" gives "/opt/lt/bin/db2.mdb", and
// "/home/u/.local/share" gives "/home/u/.local/share/Linetally/db2.mdb". The third is the
// installed file exactly as passed in. Only substrings are checked, so the help may be reworded
// around them.
void tst_CommandLine::helpNamesBothDatabasePlaces() {
    const UsageDatabaseLocation database(QStringLiteral("/opt/lt/bin"), QStringLiteral("/home/u/.local/share"),
                                         QStringLiteral("/opt/lt/share/linetally/db2.mdb"));
    for (const QString& option : {QStringLiteral("--help"), QStringLiteral("-h")}) {
        const CommandLine commandLine(QStringList{QStringLiteral("/opt/lt/bin/linetally"), option});
        QCOMPARE(commandLine.outcome(), CommandLine::Outcome::Exit);
        QCOMPARE(commandLine.exitCode(), 0);
        const QString help = commandLine.output(database);
        QVERIFY2(help.contains(QLatin1String("/opt/lt/bin/db2.mdb")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("/home/u/.local/share/Linetally/db2.mdb")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("/opt/lt/share/linetally/db2.mdb")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("startup")), qPrintable(help));
        QVERIFY2(help.contains(QLatin1String("--version")), qPrintable(help));
        // The window system's options are its own business.
        QVERIFY2(!help.contains(QLatin1String("platform")), qPrintable(help));
    }
}

void tst_CommandLine::arguments() {
    // No null pointer ends this array, so Arguments() must stop at the count it is given. "Zürich"
    // checks that a character of more than one byte survives the conversion.
    const char* const argv[] = {"/opt/lt/bin/linetally", "startup", "Zürich"};
    QCOMPARE(CommandLine::Arguments(3, argv), (QStringList{"/opt/lt/bin/linetally", "startup", "Zürich"}));
}

// `out` is only the beginning of standard output, while `err` is the whole of standard error. An
// empty value leaves that stream unchecked, except that a failing run must print nothing to
// standard output.
void tst_CommandLine::realProgramWithoutDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<QString>("locale"); // LANG
    const QString english = QStringLiteral("C.UTF-8");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << 1 << ""
                                    << "Unknown option 'bogus'.\n"
                                    << english;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Linetally 1.0\n"
                               << "" << english;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: "
                            << "" << english;
    // The window system takes its own options once it starts.
    QTest::newRow("-platform handed on") << QStringList{"-platform", "offscreen", "startup"} << 0 << ""
                                         << "" << english;
    // On a German desktop Qt's own texts of the command line come in German: they are made
    // once the translations are installed.
    QTest::newRow("unknown option, German") << QStringList{"--bogus"} << 1 << ""
                                            << "Unbekannte Option 'bogus'.\n"
                                            << "de_DE.UTF-8";
    QTest::newRow("--help, German") << QStringList{"--help"} << 0 << "Aufruf: "
                                    << ""
                                    << "de_DE.UTF-8";
}

// The real program on a terminal without a display: what only prints is answered, and
// what needs windows gets the window system's options.
void tst_CommandLine::realProgramWithoutDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, locale);

    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too: inherited from the test run, it could supply the platform and hide
    // that `-platform offscreen` was never handed on.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QLatin1String(name));
    // Settings, data and state land in the temporary folder, so a run neither reads nor changes
    // those of the user running the test, and they vanish with `home`.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        environment.insert(QLatin1String(name), home.path());
    environment.insert(QStringLiteral("LANG"), locale);
    environment.insert(QStringLiteral("LINETALLY_DIALUP"), QStringLiteral("pppd"));
    // Neither this folder nor the run folder is created here; the row that starts the windows must
    // end with 0 all the same.
    environment.insert(QStringLiteral("LINETALLY_PPP_PEERS"), home.filePath(QStringLiteral("peers")));
    environment.insert(QStringLiteral("LINETALLY_PPP_RUN"), home.filePath(QStringLiteral("run")));
    // A program that gets its windows ends as soon as they are up.
    environment.insert(QStringLiteral("LINETALLY_QUIT_AFTER_START"), QStringLiteral("1"));
    QProcess program;
    program.setProcessEnvironment(environment);
    // LINETALLY_TEST_BIN must name the folder of the built program. A failed start shows in the
    // wait below, which then returns false.
    program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + QStringLiteral("/linetally"), arguments);
    QVERIFY2(program.waitForFinished(20000), qPrintable(program.errorString()));
    const QString standardOutput = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString standardError = QString::fromLocal8Bit(program.readAllStandardError());
    // Checked before the exit code, which means nothing after a crash.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY2(program.exitCode() == exitCode, qPrintable(QString::number(program.exitCode()) + ": " + standardError));
    if (!out.isEmpty())
        QVERIFY2(standardOutput.startsWith(out), qPrintable(standardOutput));
    // With no expected text the comparison is skipped, so messages on standard error do not fail a
    // run that otherwise succeeds.
    if (!err.isEmpty())
        QCOMPARE(standardError, err);
    if (exitCode != 0)
        QVERIFY(standardOutput.isEmpty());
}

// The test itself gets a QCoreApplication and needs no display, so CommandLine has to do its work
// here without a GUI application.
QTEST_GUILESS_MAIN(tst_CommandLine)
#include "tst_CommandLine.moc"

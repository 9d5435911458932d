// The program's ending from outside: shut-down signals, and the real program's own ending.
#include "MonitorFixture.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace linetally;
using namespace linetally::test;

namespace {

// Whether process `pid` has installed a handler for `signalNumber` (its SigCgt mask).
bool CatchesSignal(qint64 pid, int signalNumber) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const quint64 mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return (mask >> (signalNumber - 1)) & 1U;
        }
    }
    return false;
}

} // namespace

class tst_Program : public QObject {
    Q_OBJECT
private slots:
    void shutdownSignal_data();
    void shutdownSignal();
    void signalWhileFailedRecordingIsReported();
    void realProgramEndsOnSigterm();
};

void tst_Program::shutdownSignal_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void tst_Program::shutdownSignal() {
    QFETCH(int, signalNumber);
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.program->WatchShutdownRequests();
    f.online({{"A", 4}});
    f.polls(2);
    QSignalSpy ended(f.program.get(), &Program::ended);

    ::raise(signalNumber);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(main.isUnloaded());
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    QVERIFY(f.dialup.hungUp.isEmpty());
    QVERIFY(!f.tray.shown);
}

void tst_Program::signalWhileFailedRecordingIsReported() {
    // The recording of a period fails and its error box is open when SIGTERM comes: the period
    // is not recorded at shut-down after all, with the signal's time and a second extra minute.
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.program->WatchShutdownRequests();
    QSignalSpy ended(f.program.get(), &Program::ended);
    f.online({{"A", 4}});
    f.polls(2);
    f.usage.failSave = true;
    f.messages.whileOpen = [&f, &ended] {
        f.usage.failSave = false;
        f.clock.advanceSeconds(30);
        ::raise(SIGTERM);
        QTRY_COMPARE(ended.size(), 1);
    };
    f.offline();
    f.poll();
    QTRY_COMPARE(ended.size(), 1);

    QVERIFY(main.isUnloaded());
    QCOMPARE(f.messages.texts(), QStringList({"Error number: 3022\r\nDescription: The record could not be added."}));
    QVERIFY(f.usage.saved.isEmpty());
}

void tst_Program::realProgramEndsOnSigterm() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path());
    environment.insert(QStringLiteral("LINETALLY_DIALUP"), QStringLiteral("pppd"));

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + QStringLiteral("/linetally"), {});
    QVERIFY2(program.waitForStarted(), qPrintable(program.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(CatchesSignal(program.processId(), SIGTERM), 20000);

    ::kill(static_cast<pid_t>(program.processId()), SIGTERM);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_MAIN(tst_Program)
#include "tst_Program.moc"

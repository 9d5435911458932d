// The program's ending from outside: shut-down signals, and the real program's own ending.
#include "MonitorFixture.h"
#include "dialup/NetworkManagerMock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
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

// The built program, started offscreen in a home of its own with the stand-in pppd
// folders (no line up); killed with this object.
class RealProgram {
public:
    explicit RealProgram(const QProcessEnvironment& environment) { m_process.setProcessEnvironment(environment); }
    ~RealProgram() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    bool start() {
        m_process.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + QStringLiteral("/linetally"), {});
        return m_process.waitForStarted();
    }
    // Up and running: it watches for SIGTERM once its window is loaded.
    bool waitRunning() {
        return QTest::qWaitFor([this] { return isRunning() && CatchesSignal(m_process.processId(), SIGTERM); }, 20000);
    }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    void signal(int signalNumber) { ::kill(static_cast<pid_t>(m_process.processId()), signalNumber); }
    // True when it ended normally with status 0 within 20 s.
    bool endedWithSuccess() {
        return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit &&
               m_process.exitCode() == 0;
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

int ThreadCount(qint64 pid) {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

QProcessEnvironment ProgramEnvironment(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    // The lock of a run without a session bus lives here, never in a folder of the machine.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.insert(QStringLiteral("LINETALLY_DIALUP"), QStringLiteral("pppd"));
    environment.insert(QStringLiteral("LINETALLY_PPP_PEERS"), home.filePath(QStringLiteral("peers")));
    environment.insert(QStringLiteral("LINETALLY_PPP_RUN"), home.filePath(QStringLiteral("run")));
    return environment;
}

} // namespace

class tst_Program : public QObject {
    Q_OBJECT
private slots:
    void shutdownSignal_data();
    void shutdownSignal();
    void bringToFront_data();
    void bringToFront();
    void signalWhileFailedRecordingIsReported();
    void realProgramEndsOnSigterm();
    void secondStartEndsAndFirstRuns_data();
    void secondStartEndsAndFirstRuns();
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

// What another start of the program asks of the running one.
void tst_Program::bringToFront_data() {
    QTest::addColumn<bool>("hidden");
    QTest::newRow("hidden in the tray") << true;
    QTest::newRow("shown") << false;
}

void tst_Program::bringToFront() {
    QFETCH(bool, hidden);
    MonitorFixture f;
    frmMain& main = f.start();
    if (hidden) {
        main.cmdHide_Click();
        QVERIFY(!main.isVisible());
        QCOMPARE(main.trayMenu().caption(TrayMenu::Hide), QStringLiteral("Sh&ow"));
    }

    f.program->BringToFront();

    QVERIFY(main.isVisible());
    QCOMPARE(main.trayMenu().caption(TrayMenu::Hide), QStringLiteral("H&ide"));
    QTRY_VERIFY(main.isActiveWindow());
    QVERIFY(f.messages.shown.isEmpty());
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
    RealProgram program(ProgramEnvironment(home));
    QVERIFY2(program.start(), qPrintable(program.process().errorString()));
    QVERIFY(program.waitRunning());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home.path());
    environment.insert(QStringLiteral("LINETALLY_DIALUP"), QStringLiteral("pppd"));

    program.signal(SIGTERM);
    QVERIFY(program.endedWithSuccess());
}

// One copy per user session: a second start ends at once with status 0 (it asks the first
// for its window) and the first goes on; a copy killed outright does not keep the next
// start from running.
void tst_Program::secondStartEndsAndFirstRuns_data() {
    QTest::addColumn<bool>("sessionBus");
    QTest::newRow("session bus") << true;
    QTest::newRow("no session bus") << false;
}

void tst_Program::secondStartEndsAndFirstRuns() {
    QFETCH(bool, sessionBus);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QProcessEnvironment environment = ProgramEnvironment(home);
    NetworkManagerMock bus;
    if (sessionBus) {
        if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
            QSKIP("dbus-daemon is not installed");
        QVERIFY2(bus.startBus(), qPrintable(bus.error()));
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.busAddress());
    }

    RealProgram first(environment);
    QVERIFY(first.start());
    QVERIFY(first.waitRunning());
    // Qt talks to a bus from a thread of its own; without a bus there is nothing to start it for.
    const int threads = ThreadCount(first.process().processId());
    if (sessionBus)
        QVERIFY2(threads > 1, qPrintable(QString::number(threads)));
    else
        QCOMPARE(threads, 1);
    RealProgram second(environment);
    QVERIFY(second.start());
    QVERIFY(second.endedWithSuccess());
    QVERIFY(first.isRunning());

    first.signal(SIGKILL);
    QVERIFY(first.process().waitForFinished(10000));
    RealProgram next(environment);
    QVERIFY(next.start());
    QVERIFY(next.waitRunning());
    QTest::qWait(500);
    QVERIFY(next.isRunning());
    next.signal(SIGTERM);
    QVERIFY(next.endedWithSuccess());
}

QTEST_MAIN(tst_Program)
#include "tst_Program.moc"

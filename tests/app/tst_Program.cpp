// The program's ending from outside: shut-down signals, and the real program's own ending.
#include "app/SingleInstance.h"
#include "dialup/NetworkManagerMock.h"
#include "monitor/MonitorFixture.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <unistd.h>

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
    // Starts another program that runs it, such as setpriv.
    bool start(const QString& program, const QStringList& arguments) {
        m_process.start(program, arguments);
        return m_process.waitForStarted();
    }
    // Up and running: it watches for SIGTERM once its window is loaded.
    bool waitRunning() {
        return QTest::qWaitFor([this] { return isRunning() && CatchesSignal(m_process.processId(), SIGTERM); }, 20000);
    }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    // Only while it runs: a pid of 0 would signal the test's own process group.
    void signal(int signalNumber) {
        if (m_process.processId() > 0) {
            ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
        }
    }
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

// A box that waits as a real one does, in an event loop of its own, until it is answered.
class WaitingMessageBox : public TickingMessageBox {
public:
    void show(const QString& text, const QString& caption) override {
        QEventLoop loop;
        m_waiting = &loop;
        QTimer::singleShot(0, [this, text, caption] { TickingMessageBox::show(text, caption); });
        loop.exec();
        m_waiting = nullptr;
        if (returned)
            returned();
    }
    void answer() {
        if (m_waiting)
            m_waiting->quit();
    }
    // Runs as show() returns, in the procedure that waited.
    std::function<void()> returned;

private:
    QEventLoop* m_waiting = nullptr;
};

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
    void signalWhileAStartUpBoxWaits_data();
    void signalWhileAStartUpBoxWaits();
    void signalWhileABoxWaits();
    void realProgramEndsOnSigterm();
    void secondStartEndsAndFirstRuns_data();
    void secondStartEndsAndFirstRuns();
    void lockOfAnotherUserDoesNotStopTheStart();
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
    // is not recorded at shut-down after all, with the signal's time and a second extra minute;
    // it stays kept, as it ended, for the next start.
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
    QCOMPARE(f.messages.texts().size(), 1);
    QVERIFY(f.messages.texts().first().startsWith("Error number: 3022\r\nDescription: The record could not be added."));
    QVERIFY(f.usage.saved.isEmpty());
    const PeriodCheckpoint::Loaded kept = f.checkpoint.Load(f.clock.now());
    QCOMPARE(kept.kind, PeriodCheckpoint::Loaded::Kind::Period);
    QVERIFY(kept.period.ended);
    QCOMPARE(kept.period.minutes, 3);
}

// A box of the start-up waits for the user when SIGTERM comes (the desktop logs out): the
// start-up runs to its end without waiting again, then the program ends as at any other
// moment; nothing of the start-up comes back after the end.
void tst_Program::signalWhileAStartUpBoxWaits_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("intervalIndex");
    QTest::addColumn<QString>("box");
    QTest::newRow("damaged settings") << "Line 1 is damaged."
                                      << "9"
                                      << "Error number: 321";
    QTest::newRow("poll interval out of range") << ""
                                                << "12"
                                                << "Error number: 9";
}

void tst_Program::signalWhileAStartUpBoxWaits() {
    QFETCH(QString, damage);
    QFETCH(QString, intervalIndex);
    QFETCH(QString, box);
    MonitorFixture f;
    f.storage.damage = damage;
    f.setting("CheckIntervalIndex", intervalIndex);
    f.setting("EnableMonitorOnStart", "1");
    // A period the last run was counting when it was killed, recorded by the start-up.
    const QDate day = f.clock.today();
    f.checkpoint.Save({"A", QTime(9, 0, 0), day, 5, QDateTime(day, QTime(9, 5, 0)), false});
    Program& program = f.create();
    program.WatchShutdownRequests();
    QSignalSpy unattended(&program, &Program::endingUnattended);
    QSignalSpy ended(&program, &Program::ended);
    f.messages.whileOpen = [&unattended] {
        ::raise(SIGTERM);
        QTRY_COMPARE(unattended.size(), 1);
    };

    program.Start(QString());

    QCOMPARE(f.messages.waitedOn(), 1);
    QVERIFY2(f.messages.texts().first().startsWith(box), qPrintable(f.messages.texts().first()));
    QCOMPARE(ended.size(), 1);
    frmMain& main = f.main();
    QVERIFY(main.isUnloaded());
    QVERIFY(!main.isVisible());
    QVERIFY(!main.tmrClock->isActive());
    QVERIFY(!f.tray.shown);
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 6);
    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, PeriodCheckpoint::Loaded::Kind::None);
}

// As in the running program: a box that a click opened waits in an event loop of its own when
// SIGTERM comes. The box is answered, and the period is recorded and the program ends once the
// procedure that waited has returned, not under it.
void tst_Program::signalWhileABoxWaits() {
    WaitingMessageBox messages;
    FakeClock clock;
    FakeProcessStarter starter;
    FakeDialupService dialup;
    dialup.entries = QStringList{"A"};
    dialup.hangUpSucceeds = false;
    FakeSysTray tray;
    MemorySettingsStorage storage;
    storage.values = {{"CheckIntervalIndex", "9"}, {"EnableMonitorOnStart", "1"}};
    RecordingUsageStore usage;
    Program program(ProgramServices{messages, clock, starter, dialup, tray, storage, usage});
    program.Start(QString());
    program.WatchShutdownRequests();
    frmMain& main = program.mainWindow();
    QSignalSpy ended(&program, &Program::ended);
    QObject::connect(&program, &Program::endingUnattended, [&messages] { messages.answer(); });
    bool unloadedUnderTheBox = true;
    messages.returned = [&] { unloadedUnderTheBox = main.isUnloaded(); };
    messages.whileOpen = [] { ::raise(SIGTERM); };

    // The program's own event loop runs the click, as it runs every event.
    QEventLoop programLoop;
    QTimer::singleShot(0, [&] {
        dialup.active = QList<ActiveConnection>{{"A", 4}};
        for (int poll = 0; poll < 2; ++poll) {
            clock.advanceSeconds(60);
            for (int second = 0; second < main.intIntervalTime(); ++second)
                main.tmrClock_Timer();
        }
        main.cmdConnect->click(); // the hang-up fails: "Can't hangup connection!!" waits
        QTimer::singleShot(0, &programLoop, &QEventLoop::quit);
    });
    QTimer guard;
    guard.callOnTimeout([&] {
        messages.answer();
        programLoop.quit();
    });
    guard.start(20000);
    programLoop.exec();

    QCOMPARE(messages.texts(), QStringList{"Can't hangup connection!!"});
    QVERIFY(!unloadedUnderTheBox);
    QTRY_COMPARE(ended.size(), 1);
    QVERIFY(main.isUnloaded());
    QCOMPARE(usage.saved.size(), 1);
    QCOMPARE(usage.saved.first().record.minutes, 3);
    QVERIFY(guard.isActive());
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

// Without a session bus, a lock left in the user's runtime folder by a copy run as another user
// (the superuser, by sudo -E) cannot be taken over: the user's start says so, once, on
// standard error (and in an error box) and runs, instead of waiting and ending unseen.
void tst_Program::lockOfAnotherUserDoesNotStopTheStart() {
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    if (::geteuid() != 0 || setpriv.isEmpty()) {
        QSKIP("running a copy as another user needs the superuser and setpriv");
    }
    const QString bin = qEnvironmentVariable("LINETALLY_TEST_BIN");
    constexpr uint User = 65534;
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther));
    const QDir dir(root.path());
    for (const char* folder : {"program", "home", "runtime", "home/peers", "home/run"}) {
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    }
    // The user's own copy of the program, with its usage database beside it, and a phonebook
    // entry.
    QFile peer(dir.filePath(QStringLiteral("home/peers/Provider")));
    QVERIFY(peer.open(QIODevice::WriteOnly) && peer.write("noauth\n") > 0);
    peer.close();
    const QString executable = dir.filePath(QStringLiteral("program/linetally"));
    QVERIFY(QFile::copy(bin + QStringLiteral("/linetally"), executable));
    QCOMPARE(
        QProcess::execute(bin + QStringLiteral("/linetally-mkdb"), {dir.filePath(QStringLiteral("program/db2.mdb"))}),
        0);
    QCOMPARE(QProcess::execute(QStringLiteral("chown"),
                               {QStringLiteral("-R"), QStringLiteral("%1:%1").arg(User),
                                dir.filePath(QStringLiteral("program")), dir.filePath(QStringLiteral("home")),
                                dir.filePath(QStringLiteral("runtime"))}),
             0);
    // The superuser's copy holds the lock in the user's runtime folder.
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    SingleInstance superusersCopy(std::nullopt, runtime);
    QVERIFY(superusersCopy.Claim());
    QVERIFY(superusersCopy.problem().isEmpty());

    QTemporaryDir unused;
    QProcessEnvironment environment = ProgramEnvironment(unused);
    const QString home = dir.filePath(QStringLiteral("home"));
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        environment.insert(QLatin1String(name), home);
    }
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    environment.insert(QStringLiteral("LINETALLY_PPP_PEERS"), home + QStringLiteral("/peers"));
    environment.insert(QStringLiteral("LINETALLY_PPP_RUN"), home + QStringLiteral("/run"));
    RealProgram usersCopy(environment);
    QVERIFY(usersCopy.start(setpriv, {QStringLiteral("--reuid=%1").arg(User), QStringLiteral("--regid=%1").arg(User),
                                      QStringLiteral("--clear-groups"), executable}));
    const bool running = usersCopy.waitRunning();
    QTest::qWait(1000);
    const bool stillRunning = usersCopy.isRunning();
    usersCopy.signal(SIGTERM);
    const bool ended = usersCopy.endedWithSuccess();
    const QString said = QString::fromLocal8Bit(usersCopy.process().readAllStandardError());
    QVERIFY2(running && stillRunning && ended, qPrintable(said));
    const QString lock = runtime + QStringLiteral("/linetally.lock");
    QVERIFY2(said.count(QStringLiteral("linetally: ") + lock + QStringLiteral(" belongs to another user (uid 0)")) == 1,
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("remove ") + lock), qPrintable(said));
    QVERIFY(QFile::exists(lock));
}

QTEST_MAIN(tst_Program)
#include "tst_Program.moc"

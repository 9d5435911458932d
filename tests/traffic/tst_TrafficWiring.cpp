// Traffic per period wired into the program as main() wires it: a line's counters in a folder
// shaped like /sys/class/net, the period recorded with its traffic in a real usage file, shown
// by the history window, kept through a crash, and cleared with the history.

#include "UsageDatabaseFixture.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialupService.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakePasswordDialogs.h"
#include "fakes/FakeProcessStarter.h"
#include "fakes/FakeSysTray.h"
#include "fakes/MemorySettingsStorage.h"
#include "fakes/TestFiles.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/PeriodCheckpoint.h"
#include "settings/frmSettings.h"
#include "store/DatabaseUsageStore.h"
#include "traffic/TrafficFeature.h"

#include <QCheckBox>
#include <QDir>
#include <QJsonDocument>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QString kTraffic = QStringLiteral("SELECT DurationID, BytesIn, BytesOut FROM traffic ORDER BY DurationID");

// The program on fakes wired as main() wires it, traffic included, over a usage file and a
// state folder; phonebook "A", "B"; monitoring from the start with one poll a minute. The
// line of handle 7 runs on ppp0.
struct WiredProgram {
    FakeMessageBox messages;
    FakeClock clock;
    FakeProcessStarter starter;
    FakeDialupService dialup;
    FakeSysTray tray;
    MemorySettingsStorage storage;
    PeriodCheckpoint checkpoint;
    TrafficFeature traffic{dialup};
    frmQueries queries;
    DatabaseUsageStore usage{queries};
    FakePasswordDialogs passwords;
    std::unique_ptr<Program> program;
    std::unique_ptr<frmSettings> settingsWindow;
    std::unique_ptr<ProgramWindows> windows;

    WiredProgram(const QString& databasePath, const QString& stateFolder)
        : checkpoint(stateFolder), queries(databasePath) {
        dialup.entries = QStringList{"A", "B"};
        dialup.interfaces.insert(7, "ppp0");
        storage.values.insert("CheckIntervalIndex", "9");
        storage.values.insert("EnableMonitorOnStart", "1");
        program = std::make_unique<Program>(ProgramServices{messages, clock, starter, dialup, tray, storage, usage});
        queries.attach(messages, clock, program->settings().record(), program->mainWindow().cboConnections,
                       &program->mainWindow());
        settingsWindow = std::make_unique<frmSettings>(program->settings(), messages, passwords,
                                                       *program->mainWindow().cboConnections, &program->mainWindow());
        windows = std::make_unique<ProgramWindows>(queries, program->settings(), *settingsWindow);
        program->setWindowHooks(*windows);
        program->setPeriodCheckpoint(checkpoint);
        traffic.Install(*program, queries, *windows);
        program->Start(QString());
    }
    frmMain& main() { return program->mainWindow(); }

    // The timer up to and including the next poll.
    void poll() {
        for (int i = 0; i < main().intIntervalTime(); ++i) {
            clock.advanceSeconds(1);
            main().tmrClock_Timer();
        }
    }

    // Runs `whileOpen` once the modal history window is up, opened from the main window.
    void withHistory(const std::function<void()>& whileOpen) {
        QTimer::singleShot(0, whileOpen);
        QTimer guard; // however the test fails inside, the window goes in the end
        guard.setSingleShot(true);
        guard.callOnTimeout([this] {
            if (queries.isLoaded())
                queries.form()->hide();
        });
        guard.start(60000);
        QTest::mouseClick(main().cmdHistory, Qt::LeftButton);
    }
};

QStringList GridRow(const ResultGrid* grid, int row) {
    QStringList cells;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        cells.append(grid->model()->index(row, c).data().toString());
    return cells;
}

} // namespace

class tst_TrafficWiring : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void periodRecordedAndShownWithItsTraffic();
    void crashedPeriodKeepsItsTraffic();
    void unreadableCountersRecordNoTraffic();
    void clearHistoryClearsTheTraffic();

private:
    // ppp0's counters as the kernel shows them; nothing: the interface is gone.
    void counters(std::optional<std::pair<quint64, quint64>> values);

    QTemporaryDir m_folder;
    QString m_net;
    QString m_state;
    std::unique_ptr<TempUsageDatabase> m_file;
};

void tst_TrafficWiring::initTestCase() {
    QVERIFY(m_folder.isValid());
    m_net = m_folder.filePath("net");
    qputenv("LINETALLY_SYS_CLASS_NET", QFile::encodeName(m_net));
}

void tst_TrafficWiring::init() {
    QDir(m_net).removeRecursively();
    m_state = m_folder.filePath(QString("state-%1").arg(QTest::currentTestFunction()));
    m_file = std::make_unique<TempUsageDatabase>();
    QVERIFY(m_file->isValid());
}

void tst_TrafficWiring::counters(std::optional<std::pair<quint64, quint64>> values) {
    if (!values) {
        QVERIFY(QDir(m_net + "/ppp0").removeRecursively());
        return;
    }
    QVERIFY(WriteFile(m_net + "/ppp0/statistics/rx_bytes", QByteArray::number(values->first) + '\n'));
    QVERIFY(WriteFile(m_net + "/ppp0/statistics/tx_bytes", QByteArray::number(values->second) + '\n'));
}

void tst_TrafficWiring::periodRecordedAndShownWithItsTraffic() {
    WiredProgram p(m_file->path(), m_state);
    // Starting opened the file, which gained the table: it has every part of a new file of
    // linetally-mkdb, at its version.
    QCOMPARE(QueryRows(m_file->path(), "SELECT count(*) FROM sqlite_master WHERE name = 'traffic'"), QStringList{"1"});
    const QString made = m_folder.filePath("made.mdb");
    QVERIFY(MakeWithMkdb(made));
    QCOMPARE(SchemaParts(m_file->path()), SchemaParts(made));
    QCOMPARE(SchemaVersion(m_file->path()), SchemaVersion(made));

    counters(std::pair{1000, 500});
    p.dialup.active = QList<ActiveConnection>{{"B", 7}};
    p.poll(); // the period begins: the counters' start
    counters(std::pair{2'001'000, 30'500});
    p.poll(); // +2,000,000 and +30,000
    counters(std::pair{400'000, 10'000});
    p.poll(); // went down: started again from zero, +400,000 and +10,000
    counters(std::pair{500'000, 18'000});
    p.poll(); // +100,000 and +8,000
    counters(std::nullopt);
    p.dialup.active = QList<ActiveConnection>{};
    p.poll(); // the line is down, its interface gone: the period ends and is recorded
    QCOMPARE(QueryRows(m_file->path(), "SELECT DurationID, Duration, ConnectionName FROM durations"),
             QStringList{"0|5|B"});
    QCOMPARE(QueryRows(m_file->path(), kTraffic), QStringList{"0|2500000|48000"});
    QVERIFY(p.messages.shown.isEmpty());

    p.withHistory([&] {
        frmQueries& w = p.queries;
        QTest::mouseClick(w.chkExtraColumns, Qt::LeftButton);
        QTest::mouseClick(w.cmdAction, Qt::LeftButton); // today's details
        QCOMPARE(GridRow(w.dbgmyGrid, 0),
                 (QStringList{"16/12/2026", "10:01:00", "10:05:00", "5", "0", "5", "B", "2.5 MB", "48 KB"}));
        QTest::mouseClick(w.optScope[1], Qt::LeftButton);
        QTest::mouseClick(w.optScopeSummary[2], Qt::LeftButton);
        QTest::mouseClick(w.cmdAction, Qt::LeftButton);
        QCOMPARE(GridRow(w.dbgmyGrid, 0), (QStringList{"5", "0", "5", "2.5 MB", "48 KB"}));
        w.form()->close();
    });
    QVERIFY(p.messages.shown.isEmpty());
}

void tst_TrafficWiring::crashedPeriodKeepsItsTraffic() {
    auto first = std::make_unique<WiredProgram>(m_file->path(), m_state);
    counters(std::pair{1000, 500});
    first->dialup.active = QList<ActiveConnection>{{"A", 7}};
    first->poll();
    counters(std::pair{31'000, 2'500});
    first->poll(); // the second whole minute: the checkpoint holds the traffic so far
    QFile file(first->checkpoint.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject kept = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(kept.value("extra").toObject().value("traffic").toObject(),
             (QJsonObject{{"bytesIn", 30000}, {"bytesOut", 2000}}));
    first.reset(); // a crash: nothing of the shut-down runs

    // The next start records the period with the traffic it had.
    {
        WiredProgram second(m_file->path(), m_state);
        QCOMPARE(QueryRows(m_file->path(), "SELECT DurationID, Duration FROM durations"), QStringList{"0|3"});
        QCOMPARE(QueryRows(m_file->path(), kTraffic), QStringList{"0|30000|2000"});
        QVERIFY(!QFile::exists(second.checkpoint.filePath()));
        QVERIFY(second.messages.shown.isEmpty());
    }

    // A checkpoint without traffic (left by a run before traffic was counted), or with a
    // damaged one: the period is recorded, without traffic.
    PeriodCheckpoint(m_state).Save(
        CurrentPeriod{"A", QTime(9, 0), QDate(2026, 12, 16), 4, QDateTime(QDate(2026, 12, 16), QTime(9, 4)), false});
    {
        WiredProgram third(m_file->path(), m_state); // records it at its start
    }
    QVERIFY(WriteFile(PeriodCheckpoint(m_state).filePath(),
                      R"({"format": "linetally-current-period", "version": 1, "connection": "B", )"
                      R"("fromTime": "11:00:00", "beganOn": "2026-12-16", "minutes": 2, "ended": false, )"
                      R"("lastMinute": "2026-12-16T11:02:00", "extra": {"traffic": {"bytesIn": -1}}})"));
    WiredProgram fourth(m_file->path(), m_state);
    QCOMPARE(QueryRows(m_file->path(), "SELECT DurationID, Duration, ConnectionName FROM durations"),
             (QStringList{"0|3|A", "1|5|A", "2|3|B"}));
    QCOMPARE(QueryRows(m_file->path(), kTraffic), (QStringList{"0|30000|2000", "1|NULL|NULL", "2|NULL|NULL"}));
}

void tst_TrafficWiring::unreadableCountersRecordNoTraffic() {
    WiredProgram p(m_file->path(), m_state);
    QVERIFY(WriteFile(m_net + "/ppp0/statistics/rx_bytes", "not a number\n"));
    QVERIFY(WriteFile(m_net + "/ppp0/statistics/tx_bytes", "5\n"));
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    p.poll();
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();
    QCOMPARE(QueryRows(m_file->path(), "SELECT count(*) FROM durations"), QStringList{"1"});
    QCOMPARE(QueryRows(m_file->path(), kTraffic), QStringList{"0|NULL|NULL"});
    QVERIFY(p.messages.shown.isEmpty());
}

void tst_TrafficWiring::clearHistoryClearsTheTraffic() {
    WiredProgram p(m_file->path(), m_state);
    counters(std::pair{1000, 500});
    p.dialup.active = QList<ActiveConnection>{{"A", 7}};
    p.poll();
    counters(std::pair{2000, 700});
    p.poll();
    p.dialup.active = QList<ActiveConnection>{};
    p.poll();
    QCOMPARE(QueryRows(m_file->path(), kTraffic), QStringList{"0|1000|200"});

    p.main().cmdSettings->click();
    p.settingsWindow->chkClearHistory->click();
    p.settingsWindow->cmdOK->click();
    QVERIFY(p.messages.shown.isEmpty());
    QCOMPARE(QueryRows(m_file->path(), "SELECT count(*) FROM durations"), QStringList{"0"});
    QCOMPARE(QueryRows(m_file->path(), kTraffic), QStringList());
}

QTEST_MAIN(tst_TrafficWiring)
#include "tst_TrafficWiring.moc"

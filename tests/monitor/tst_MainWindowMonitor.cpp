// The main window's connection monitor: online periods, their minutes and their recording.
#include "MonitorFixture.h"
#include "monitor/DurationText.h"
#include "monitor/TrayMenu.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace linetally;
using namespace linetally::test;

// Drives the main window through simulated polls and checks what it shows and records. A test sets
// the line's state with online() or offline(), lets polls see it, then reads the window's labels
// and fields and the fixture's fakes for saved records, message boxes and the tray. A period
// begins at the poll that finds the line up and counts polling time in whole minutes. A poll, a
// stop or a close ends it, and it is recorded with one minute more than it counted, or dropped if
// it has no whole minute.
class tst_MainWindowMonitor : public QObject {
    Q_OBJECT
private slots:
    void counting_data();
    void counting();
    void changeOfEntryBetweenPolls();
    void allConnectionsFollowsTheLastListed();
    void monitoredConnectionOnly();
    void stop_data();
    void stop();
    void closingDuringPeriod();
    void closingWithoutPeriod();
    void closingThatFails();
    void saveDurationFailure();
    void saveDurationFailureWhileTimerRuns();
    void closingWhileRecordingFails();
    void pollsGoOnWhileErrorBoxIsOpen();
    void totalFailureLeavesStatusUpdated();
    void checkActiveConnectionFailure();
};

// The interval is set by index, and the row names give its seconds: index 4 is 5 s. Minutes are
// polls times interval, cut to whole minutes, so 30 polls of 5 s are 150 s, shown as 2 minutes and
// recorded as 3. With 11 polls there are 55 s, no minute and no record.
void tst_MainWindowMonitor::counting_data() {
    QTest::addColumn<QString>("intervalIndex");
    QTest::addColumn<int>("polls");
    QTest::addColumn<QString>("duration");
    QTest::addColumn<int>("recorded"); // 0: nothing recorded

    QTest::newRow("1 s, 59 polls") << "0" << 59 << "0 Hours,0 Minutes." << 0;
    QTest::newRow("1 s, 60 polls") << "0" << 60 << "0 Hours,1 Minutes." << 2;
    QTest::newRow("5 s, 11 polls") << "4" << 11 << "0 Hours,0 Minutes." << 0;
    QTest::newRow("5 s, 30 polls") << "4" << 30 << "0 Hours,2 Minutes." << 3;
    QTest::newRow("60 s, 1 poll") << "9" << 1 << "0 Hours,1 Minutes." << 2;
    QTest::newRow("60 s, 61 polls") << "9" << 61 << "1 Hours,1 Minutes." << 62;
}

void tst_MainWindowMonitor::counting() {
    QFETCH(QString, intervalIndex);
    QFETCH(int, polls);
    QFETCH(QString, duration);
    QFETCH(int, recorded);

    MonitorFixture f;
    f.setting("CheckIntervalIndex", intervalIndex);
    f.setting("EnableMonitorOnStart", "1");
    // With 100 minutes on record beforehand, an untouched total (1 hour 40) can be told from one
    // that the new record has raised.
    f.usage.initialTotal = 100;
    frmMain& main = f.start();
    const int interval = main.intIntervalTime();
    f.online({{"B", 42}});

    // The first poll comes a whole interval after the start.
    for (int i = 1; i < interval; ++i) {
        // The slot runs once a second and counts up to the interval itself. At 5 s these are four
        // ticks that must not poll, and the tick after the loop is the fifth; at 1 s the loop does
        // not run.
        f.clock.advanceSeconds(1);
        main.tmrClock_Timer();
    }
    QVERIFY(!main.boolConnected);
    f.clock.advanceSeconds(1);
    main.tmrClock_Timer();
    QVERIFY(main.boolConnected);
    // Read before the clock moves on, because the record's start is compared with it after the
    // period has ended.
    const QTime began = f.clock.timeOfDay();
    QCOMPARE(main.dtFromTime, began);
    QCOMPARE(main.cmdConnect->text(), "Disc&onnect");
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Connect), "Disc&onnect");
    QCOMPARE(main.cboConnections->currentIndex(), 1);
    QVERIFY(main.cboConnections->isLocked());
    // While an entry is connected its item data is the number listed with it in online(), here 42;
    // otherwise it is -1.
    QCOMPARE(main.ItemData(1), 42);
    QCOMPARE(main.ItemData(0), -1);
    QCOMPARE(main.lblStatus->text(), "Online");

    // The poll that began the period already counts, so one fewer is left. In the row with one
    // poll of 60 s nothing more runs, and the minute is there already.
    f.polls(polls - 1);
    QCOMPARE(main.lblCurrentDuration->text(), duration);
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Active Online for: " + duration);

    f.offline();
    f.poll();
    QVERIFY(!main.boolConnected);
    QCOMPARE(main.dtToTime, f.clock.timeOfDay());
    QCOMPARE(main.lblStatus->text(), "Offline");
    QCOMPARE(main.lblCurrentDuration->text(), "0 Hours,0 Minutes.");
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Active Offline");
    QCOMPARE(main.cmdConnect->text(), "C&onnect");
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Connect), "C&onnect");
    QVERIFY(!main.cboConnections->isLocked());
    QCOMPARE(main.ItemData(1), -1);
    QCOMPARE(main.intCurrentConnection, qint16(-1));
    QCOMPARE(main.lMinutes(), 0);
    if (recorded == 0) {
        QVERIFY(f.usage.saved.isEmpty());
        QCOMPARE(main.lblTotalDuration->text(), "1 Hours,40 Minutes.");
    } else {
        QCOMPARE(f.usage.saved.size(), 1);
        const DurationRecord& period = f.usage.saved.first().record;
        QCOMPARE(period.minutes, recorded);
        QCOMPARE(period.fromTime, began);
        QCOMPARE(period.toTime, main.dtToTime);
        QCOMPARE(period.connectionName, "B");
        QCOMPARE(f.usage.saved.first().today, f.clock.today());
        // The total grows by the recorded minutes, not the counted ones: 61 counted are 62
        // recorded, which makes 162.
        QCOMPARE(main.lblTotalDuration->text(), DurationText(100 + recorded));
    }
    QVERIFY(f.messages.shown.isEmpty());
}

// One poll both ends the old period and begins the new one when another entry is up. A has counted
// 2 minutes and is recorded with 3, while B starts with that poll's own minute.
void tst_MainWindowMonitor::changeOfEntryBetweenPolls() {
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"A", 7}});
    f.polls(2);
    QCOMPARE(main.lMinutes(), 2);

    f.online({{"B", 8}});
    f.poll();
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.connectionName, "A");
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    // The poll that began the new period counts for it.
    QCOMPARE(main.lMinutes(), 1);
    QCOMPARE(main.intCurrentConnection, qint16(1));
    QCOMPARE(main.cboConnections->currentText(), "B");
    QCOMPARE(main.ItemData(0), -1);
    QCOMPARE(main.ItemData(1), 8);
    QVERIFY(main.cboConnections->isLocked());
    QCOMPARE(main.cmdConnect->text(), "Disc&onnect");
}

// With all connections monitored, the entry at the end of the listing wins. Reversing the list
// therefore moves the period from B to A, though neither line dropped.
void tst_MainWindowMonitor::allConnectionsFollowsTheLastListed() {
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"A", 1}, {"B", 2}});
    f.poll();
    QCOMPARE(main.intCurrentConnection, qint16(1));
    QCOMPARE(main.ItemData(1), 2);

    f.online({{"B", 2}, {"A", 1}});
    f.poll();
    QCOMPARE(main.intCurrentConnection, qint16(0));
    QCOMPARE(main.ItemData(0), 1);
    QCOMPARE(main.ItemData(1), -1);
    QVERIFY(f.usage.saved.isEmpty()); // B's period was under a minute
}

// With AllConnections at 0, entries other than the chosen one are passed over: A alone leaves the
// window offline, and A listed last does not displace B.
void tst_MainWindowMonitor::monitoredConnectionOnly() {
    MonitorFixture f;
    f.setting("AllConnections", "0");
    f.setting("MonitoredConnection", "B");
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"A", 1}});
    f.poll();
    QVERIFY(!main.boolConnected);
    QCOMPARE(main.lblStatus->text(), "Offline");

    f.online({{"B", 2}, {"A", 1}});
    f.poll();
    QVERIFY(main.boolConnected);
    QCOMPARE(main.intCurrentConnection, qint16(1));
    QCOMPARE(main.ItemData(0), -1);
}

// Two polls of 60 s count 2 minutes, so stopping records 3. The -1 makes the test skip going
// online.
void tst_MainWindowMonitor::stop_data() {
    QTest::addColumn<int>("polls"); // polls of 60 s that saw the line; -1: no period
    QTest::addColumn<int>("recorded");
    QTest::newRow("period with minutes") << 2 << 3;
    QTest::newRow("no period") << -1 << 0;
}

void tst_MainWindowMonitor::stop() {
    QFETCH(int, polls);
    QFETCH(int, recorded);

    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    QVERIFY(main.tmrClock->isActive());
    if (polls > 0) {
        f.online({{"A", 5}});
        f.polls(polls);
    } else {
        // No period set this 77. Stopping without a period has no entry to clear, so a lost 77
        // would mean that the end of a period ran all the same.
        main.SetItemData(1, 77); // must stay as it is
    }

    main.cmdMonitor->click();
    QVERIFY(!main.tmrClock->isActive());
    QCOMPARE(main.cmdMonitor->text(), "&Start");
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Monitor), "&Start");
    QCOMPARE(main.lblMonitorStatus->text(), "Inactive");
    QCOMPARE(main.lblStatus->text(), "Offline");
    QCOMPARE(main.lblCurrentDuration->text(), "0 Hours,0 Minutes.");
    QCOMPARE(main.cmdConnect->text(), "C&onnect");
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Inactive Offline");
    QCOMPARE(main.ItemData(0), -1);
    if (recorded > 0) {
        QCOMPARE(f.usage.saved.size(), 1);
        QCOMPARE(f.usage.saved.first().record.minutes, recorded);
        // The period ends at the moment of the click; stopping does not wait for another poll.
        QCOMPARE(f.usage.saved.first().record.toTime, f.clock.timeOfDay());
    } else {
        QVERIFY(f.usage.saved.isEmpty());
        QCOMPARE(main.ItemData(1), 77);
    }
    QVERIFY(f.dialup.hungUp.isEmpty());
}

void tst_MainWindowMonitor::closingDuringPeriod() {
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"A", 5}});
    f.polls(3);
    // A spy sees only the signals sent after it is made, so it has to exist before close().
    QSignalSpy ended(f.program.get(), &Program::ended);

    QVERIFY(main.close());
    QVERIFY(main.isUnloaded());
    QVERIFY(!main.isVisible());
    QVERIFY(!main.tmrClock->isActive());
    QCOMPARE(ended.size(), 1);
    QVERIFY(!f.tray.shown);
    QCOMPARE(f.tray.calls.first(), "add");
    QCOMPARE(f.tray.calls.indexOf("remove"), f.tray.calls.size() - 2); // then only the end's tooltip
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 4);
    QCOMPARE(f.usage.saved.first().record.toTime, f.clock.timeOfDay());
    QVERIFY(f.dialup.hungUp.isEmpty()); // the line stays up
    QCOMPARE(f.hooks.calls, QStringList({"UnloadSettings", "UnloadHistory"}));
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindowMonitor::closingWithoutPeriod() {
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    QVERIFY(main.Unload());
    QVERIFY(f.usage.saved.isEmpty());
    QVERIFY(!f.tray.shown);
    QCOMPARE(f.hooks.calls, QStringList({"UnloadSettings", "UnloadHistory"}));
}

// A failing unload hook breaks off the closing after the period has been recorded: close() returns
// false, the window stays and the program does not end.
void tst_MainWindowMonitor::closingThatFails() {
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"A", 5}});
    f.polls(2);
    f.hooks.failUnload = true;
    QSignalSpy ended(f.program.get(), &Program::ended);

    QVERIFY(!main.close());
    QVERIFY(main.isVisible());
    QVERIFY(!main.isUnloaded());
    QCOMPARE(ended.size(), 0);
    QCOMPARE(f.messages.texts(), QStringList({"Error number: 5\r\nDescription: Invalid procedure call or argument"}));
    // What was done stays done: the period is recorded. The icon comes back, since the
    // window stays.
    QCOMPARE(f.usage.saved.size(), 1);
    QVERIFY(f.tray.shown);

    // The second attempt finds no period left to end, so the record count stays at one while the
    // program now ends.
    f.hooks.failUnload = false;
    QVERIFY(main.Unload());
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(ended.size(), 1);
}

// A failed recording must not leave the window online. For the monitor the period is over and its
// count is back at 0; its minutes live on in the checkpoint file that the box names.
void tst_MainWindowMonitor::saveDurationFailure() {
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"B", 5}});
    f.polls(2);
    f.usage.failSave = true;
    f.offline();
    f.poll();

    QCOMPARE(f.messages.texts(),
             QStringList({"Error number: 3022\r\nDescription: The record could not be added. The online period is kept "
                          "in " +
                          f.checkpoint.filePath() +
                          " and is recorded at the next start, or as soon as another period is recorded."}));
    QCOMPARE(f.messages.shown.first().caption, "Linetally 1.0");
    QVERIFY(f.usage.saved.isEmpty());
    QVERIFY(!main.boolConnected);
    QCOMPARE(main.lblStatus->text(), "Offline");
    QCOMPARE(main.cmdConnect->text(), "C&onnect");
    QVERIFY(!main.cboConnections->isLocked());
    QCOMPARE(main.ItemData(1), -1);
    QCOMPARE(main.lMinutes(), 0);
}

void tst_MainWindowMonitor::saveDurationFailureWhileTimerRuns() {
    // The error box of a failed recording stays open while the timer ticks on: no poll may
    // end the same period a second time meanwhile.
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"B", 5}});
    f.polls(2);
    f.usage.failSave = true;
    // Recording works again while the box is open. If a poll ended the period a second time, its
    // record would now be stored and show up below.
    f.messages.whileOpen = [&f] {
        f.usage.failSave = false;
        f.polls(2);
    };
    f.offline();
    f.poll();
    TickingMessageBox::runWhileOpen();

    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.usage.saved.isEmpty());
    QVERIFY(!main.boolConnected);
    // A further poll with the line down does not retry the kept period either; that waits for the
    // next start or the next recorded period.
    f.poll();
    QVERIFY(f.usage.saved.isEmpty());
}

void tst_MainWindowMonitor::closingWhileRecordingFails() {
    // Closing ends the period with the timer still running: a poll that comes while the error
    // box of the failed recording is open must not end the same period again.
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"B", 5}});
    f.polls(2);
    f.usage.failSave = true;
    f.messages.whileOpen = [&f] {
        f.usage.failSave = false;
        // The line drops as well, so that this poll would have cause to end a period that still
        // counted as running.
        f.offline();
        f.poll();
    };

    // The closing does not wait for the box: close() returns true first, and the poll in the
    // callback comes afterwards.
    QVERIFY(main.close());
    TickingMessageBox::runWhileOpen();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.usage.saved.isEmpty());
    QVERIFY(main.isUnloaded());
}

void tst_MainWindowMonitor::pollsGoOnWhileErrorBoxIsOpen() {
    // The database fails when the line comes up; its error box stays open for three more
    // minutes, in which the line stays up and then drops. Every poll meanwhile counts.
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    f.usage.failTotal = true;
    f.messages.whileOpen = [&f] {
        // A has one minute when this runs. Three polls make it 4 and the drop records 5; B then
        // counts 2 and is recorded with 3.
        f.usage.failTotal = false;
        f.polls(3);
        f.offline();
        f.poll();
        f.online({{"B", 9}}); // a second period, begun and ended with the box still open
        f.polls(2);
        f.offline();
        f.poll();
    };
    f.online({{"A", 5}});
    f.poll();
    QVERIFY(main.boolConnected);
    QCOMPARE(f.messages.openBoxes, 2); // one from the begin, one from the first minute
    TickingMessageBox::runWhileOpen();

    // No box was waited on, which is what let the polls through while both were open.
    QCOMPARE(f.messages.waitedOn(), 0);
    QCOMPARE(f.usage.saved.size(), 2);
    QCOMPARE(f.usage.saved.at(0).record.connectionName, "A");
    QCOMPARE(f.usage.saved.at(0).record.minutes, 5);
    QCOMPARE(f.usage.saved.at(1).record.connectionName, "B");
    QCOMPARE(f.usage.saved.at(1).record.minutes, 3);
    QVERIFY(!main.boolConnected);
    QCOMPARE(main.lblStatus->text(), "Offline");
}

// A total that cannot be read is shown as zero, while the status and the tooltip are brought up to
// date all the same. The period has no whole minute yet, so one box comes up, where a one-minute
// interval gives two.
void tst_MainWindowMonitor::totalFailureLeavesStatusUpdated() {
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.usage.failTotal = true;
    f.online({{"A", 5}});
    f.poll();
    QVERIFY(main.boolConnected);
    QCOMPARE(main.lblStatus->text(), "Online");
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Active Online for: 0 Hours,0 Minutes.");
    QCOMPARE(main.lblTotalDuration->text(), "0 Hours,0 Minutes.");
    QCOMPARE(f.messages.texts(),
             QStringList({"Error number: 3024\r\nDescription: Could not find file 'linetally.db'."}));
}

void tst_MainWindowMonitor::checkActiveConnectionFailure() {
    // A listing that fails (or finds nothing) counts as the line being down.
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"A", 5}});
    f.poll();
    QVERIFY(main.boolConnected);
    // An empty optional stands for a listing without a result. It has to end the period quietly,
    // with no error box.
    f.dialup.active = std::nullopt;
    f.poll();
    QVERIFY(!main.boolConnected);
    QVERIFY(f.messages.shown.isEmpty());
}

// Supplies main(), which makes this file a test program of its own. The moc include below is
// needed because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(tst_MainWindowMonitor)
#include "tst_MainWindowMonitor.moc"

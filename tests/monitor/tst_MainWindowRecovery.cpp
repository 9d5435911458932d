// The main window keeps the current online period on disk, and a new start records the one a
// crashed run left behind.
#include "MonitorFixture.h"
#include "fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace linetally;
using namespace linetally::test;

Q_DECLARE_METATYPE(linetally::CurrentPeriod)

namespace {

using Kind = PeriodCheckpoint::Loaded::Kind;

} // namespace

class tst_MainWindowRecovery : public QObject {
    Q_OBJECT
private slots:
    void checkpointFollowsThePeriod();
    void crashedPeriodIsRecordedOnce();
    void leftOverCheckpoint_data();
    void leftOverCheckpoint();
    void unreadableCheckpoint();
    void recordingFailsAtRecovery();
    void checkpointThatCannotBeWritten();
};

void tst_MainWindowRecovery::checkpointFollowsThePeriod() {
    MonitorFixture f;
    f.setting("CheckIntervalIndex", "4"); // 5 s
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"B", 3}});
    f.poll();
    const QTime began = f.clock.timeOfDay();
    PeriodCheckpoint::Loaded loaded = f.checkpoint.Load();
    QCOMPARE(loaded.kind, Kind::Period);
    QCOMPARE(loaded.period, (CurrentPeriod{"B", began, f.clock.today(), 0, QDateTime(), false}));

    f.polls(11); // the 12th poll counts the first minute
    QCOMPARE(main.lMinutes(), 1);
    loaded = f.checkpoint.Load();
    QCOMPARE(loaded.period.minutes, 1);
    QCOMPARE(loaded.period.lastMinute, f.clock.now());
    f.polls(12);
    const QDateTime secondMinute = f.clock.now();
    f.polls(5); // polls between whole minutes do not change it
    loaded = f.checkpoint.Load();
    QCOMPARE(loaded.period.minutes, 2);
    QCOMPARE(loaded.period.lastMinute, secondMinute);

    // Ended and recorded as usual: the checkpoint goes.
    f.offline();
    f.poll();
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    QCOMPARE(f.checkpoint.Load().kind, Kind::None);
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList());
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindowRecovery::crashedPeriodIsRecordedOnce() {
    MonitorFixture f;
    f.usage.initialTotal = 10;
    f.startMonitoringEveryMinute();
    f.online({{"A", 5}});
    f.polls(3);
    const QTime began = f.main().dtFromTime;
    const QTime lastMinute = f.clock.timeOfDay();
    f.clock.advanceSeconds(40); // the part of a minute that is lost
    f.crash();
    QVERIFY(f.usage.saved.isEmpty());

    // The line is still up at the new start: the old period is recorded before monitoring
    // starts, then a new one begins.
    f.clock.advanceSeconds(300);
    frmMain& main = f.startMonitoringEveryMinute();
    QCOMPARE(f.usage.saved.size(), 1);
    const DurationRecord& period = f.usage.saved.first().record;
    QCOMPARE(period.minutes, 4);
    QCOMPARE(period.fromTime, began);
    QCOMPARE(period.toTime, lastMinute);
    QCOMPARE(period.connectionName, "A");
    QCOMPARE(main.lblTotalDuration->text(), "0 Hours,14 Minutes.");
    QCOMPARE(f.checkpoint.Load().kind, Kind::None);
    f.poll();
    QVERIFY(main.boolConnected);
    QCOMPARE(f.checkpoint.Load().kind, Kind::Period);

    // Crashed again and started twice: each period is recorded once.
    f.crash();
    f.startMonitoringEveryMinute();
    f.crash();
    f.startMonitoringEveryMinute();
    QCOMPARE(f.usage.saved.size(), 2);
    QCOMPARE(f.usage.saved.at(1).record.minutes, 2);
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindowRecovery::leftOverCheckpoint_data() {
    QTest::addColumn<CurrentPeriod>("left");
    QTest::addColumn<bool>("alreadyRecorded"); // the earlier run stopped after recording it
    QTest::addColumn<int>("minutes");          // 0: nothing recorded
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<QDate>("day");

    const QDate day(2026, 12, 15);
    const CurrentPeriod counted{"B", QTime(23, 50, 0), day, 20, QDateTime(day.addDays(1), QTime(0, 10, 0)), false};
    const CurrentPeriod ended{"B", QTime(23, 50, 0), day, 21, QDateTime(day.addDays(1), QTime(0, 10, 30)), true};
    QTest::newRow("no whole minute") << CurrentPeriod{"B", QTime(9, 0, 0), day, 0, QDateTime(), false} << false << 0
                                     << QTime() << QDate();
    QTest::newRow("minutes counted") << counted << false << 21 << QTime(0, 10, 0) << day.addDays(1);
    QTest::newRow("ended, not yet recorded") << ended << false << 21 << QTime(0, 10, 30) << day.addDays(1);
    QTest::newRow("ended and recorded") << ended << true << 21 << QTime(0, 10, 30) << day.addDays(1);
    QTest::newRow("recovery that stopped after recording")
        << counted << true << 21 << QTime(0, 10, 0) << day.addDays(1);
}

void tst_MainWindowRecovery::leftOverCheckpoint() {
    QFETCH(CurrentPeriod, left);
    QFETCH(bool, alreadyRecorded);
    QFETCH(int, minutes);
    QFETCH(QTime, toTime);
    QFETCH(QDate, day);

    MonitorFixture f;
    f.checkpoint.Save(left);
    if (alreadyRecorded) {
        f.usage.saved.append({{left.fromTime, toTime, minutes, left.connectionName}, day});
    }
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(f.checkpoint.Load().kind, Kind::None);
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(main.lblMonitorStatus->text(), "Active");
    if (minutes == 0) {
        QVERIFY(f.usage.saved.isEmpty());
        return;
    }
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, minutes);
    QCOMPARE(f.usage.saved.first().record.fromTime, left.fromTime);
    QCOMPARE(f.usage.saved.first().record.toTime, toTime);
    QCOMPARE(f.usage.saved.first().record.connectionName, "B");
    QCOMPARE(f.usage.saved.first().today, day);
}

void tst_MainWindowRecovery::unreadableCheckpoint() {
    MonitorFixture f;
    QVERIFY(WriteFile(f.checkpoint.filePath(), "{\"format\": \"linetally-current-per"));
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().text.startsWith("Error number: 321\r\nDescription: "),
             qPrintable(f.messages.shown.first().text));
    QCOMPARE(f.messages.shown.first().caption, "Linetally 1.0");
    QCOMPARE(f.messages.waitedOn(), 0);
    const QStringList kept = QDir(f.checkpoint.folder()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith("current-period.json.set-aside-"));
    QVERIFY(f.messages.shown.first().text.contains(kept.first()));
    QVERIFY(f.usage.saved.isEmpty());
    // Start-up goes on.
    QCOMPARE(main.lblMonitorStatus->text(), "Active");
    f.online({{"A", 1}});
    f.poll();
    QVERIFY(main.boolConnected);
}

void tst_MainWindowRecovery::recordingFailsAtRecovery() {
    MonitorFixture f;
    const QDate day = f.clock.today();
    f.checkpoint.Save({"A", QTime(9, 0, 0), day, 5, QDateTime(day, QTime(9, 5, 0)), false});
    f.usage.failSave = true;
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.startsWith("Error number: 3022\r\n"));
    // Not lost: set aside for the user, and not overwritten by the next period.
    const QStringList kept = QDir(f.checkpoint.folder()).entryList(QDir::Files);
    QCOMPARE(kept.size(), 1);
    QVERIFY(kept.first().startsWith("current-period.json.set-aside-"));
    QVERIFY(f.messages.shown.first().text.contains(kept.first()));
    QCOMPARE(main.lblMonitorStatus->text(), "Active");
}

void tst_MainWindowRecovery::checkpointThatCannotBeWritten() {
    // A state folder that cannot be made: the error box says so without waiting, and the
    // period is counted and recorded as ever.
    MonitorFixture f;
    QVERIFY(WriteFile(f.checkpoint.folder(), "in the way"));
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"A", 1}});
    f.polls(2);
    QCOMPARE(main.lMinutes(), 2);
    f.offline();
    f.poll();
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    QVERIFY(!f.messages.shown.isEmpty());
    QVERIFY(f.messages.shown.first().text.startsWith("Error number: 75\r\n"));
    QCOMPARE(f.messages.waitedOn(), 0);
}

QTEST_MAIN(tst_MainWindowRecovery)
#include "tst_MainWindowRecovery.moc"

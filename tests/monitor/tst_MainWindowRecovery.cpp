// The main window keeps the current online period on disk, and a new start records the one a
// crashed run left behind.
#include "MonitorFixture.h"
#include "fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace linetally;
using namespace linetally::test;

// Plays crashes and new starts of the main window against a state folder and a list of saved
// records that both outlive the window. A test leaves a checkpoint behind, through crash(), a
// failed save or a file it writes itself, then starts monitoring and checks that the period is
// recorded once, kept for later, dropped, or set aside with an error box. An unfinished period is
// recorded with one minute more than its count, an ended one with its count as it stands. The
// metatype declarations let the data tables carry both structs and must stand at global scope.
Q_DECLARE_METATYPE(linetally::CurrentPeriod)
Q_DECLARE_METATYPE(linetally::DurationRecord)

namespace {

using Kind = PeriodCheckpoint::Loaded::Kind;

} // namespace

// QTest calls the slots in the order declared here, and runs a test once for each row made by the
// slot of the same name with _data added.
class tst_MainWindowRecovery : public QObject {
    Q_OBJECT
private slots:
    void checkpointFollowsThePeriod();
    void crashedPeriodIsRecordedOnce();
    void leftOverCheckpoint_data();
    void leftOverCheckpoint();
    void unreadableCheckpoint();
    void recordingFailsAtRecovery();
    void failedRecordingIsKeptForTheNextStart();
    void failedRecordingsAreRecordedWithTheNextPeriod();
    void hostileCheckpoints_data();
    void hostileCheckpoints();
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
    PeriodCheckpoint::Loaded loaded = f.checkpoint.Load(f.clock.now());
    QCOMPARE(loaded.kind, Kind::Period);
    // A period is on disk from its first poll on, with no minutes, no valid time for the last one,
    // and the mark for "ended" still false.
    QCOMPARE(loaded.period, (CurrentPeriod{"B", began, f.clock.today(), 0, QDateTime(), false}));

    f.polls(11); // the 12th poll counts the first minute
    QCOMPARE(main.lMinutes(), 1);
    loaded = f.checkpoint.Load(f.clock.now());
    QCOMPARE(loaded.period.minutes, 1);
    QCOMPARE(loaded.period.lastMinute, f.clock.now());
    f.polls(12);
    const QDateTime secondMinute = f.clock.now();
    // That makes 29 polls, or 145 s: the count is still 2, and the file keeps the time of poll 24.
    f.polls(5); // polls between whole minutes do not change it
    loaded = f.checkpoint.Load(f.clock.now());
    QCOMPARE(loaded.period.minutes, 2);
    QCOMPARE(loaded.period.lastMinute, secondMinute);

    // Ended and recorded as usual: the checkpoint goes.
    f.offline();
    f.poll();
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, Kind::None);
    // Looks at the folder itself, since a file renamed or set aside would not show in Load().
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList());
    QVERIFY(f.messages.shown.isEmpty());
}

// After a crash the last counted minute is the latest time known, so it becomes the end of the
// record. Three polls count 3 minutes, recorded as 4, which takes the total from 10 to 14.
void tst_MainWindowRecovery::crashedPeriodIsRecordedOnce() {
    MonitorFixture f;
    f.usage.initialTotal = 10;
    f.startMonitoringEveryMinute();
    f.online({{"A", 5}});
    f.polls(3);
    // Copied now, because the window that holds it does not survive the crash.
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
    // Refers into the saved list, so it is read before the later starts append to that list.
    const DurationRecord& period = f.usage.saved.first().record;
    QCOMPARE(period.minutes, 4);
    QCOMPARE(period.fromTime, began);
    QCOMPARE(period.toTime, lastMinute);
    QCOMPARE(period.connectionName, "A");
    QCOMPARE(main.lblTotalDuration->text(), "0 Hours,14 Minutes.");
    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, Kind::None);
    f.poll();
    QVERIFY(main.boolConnected);
    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, Kind::Period);

    // Crashed again and started twice: each period is recorded once.
    f.crash();
    // The second period had one poll, so this start records it with 2 minutes. No poll follows, so
    // the next start finds no checkpoint and must add nothing.
    f.startMonitoringEveryMinute();
    f.crash();
    f.startMonitoringEveryMinute();
    QCOMPARE(f.usage.saved.size(), 2);
    QCOMPARE(f.usage.saved.at(1).record.minutes, 2);
    QVERIFY(f.messages.shown.isEmpty());
}

// An unfinished period of 20 minutes becomes 21 and ends at its last counted minute; in an ended
// one the 21 is already final. Begun at 23:50 and last counted after midnight, the period is
// entered under the second day, not the day it began.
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
    // The file still says that the period was running, but the row that recovery would write is
    // there already. It has to be recognised, or the 21 minutes would be counted twice.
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
    // Must be on disk before the start, because that is when a left-over period is looked for.
    f.checkpoint.Save(left);
    if (alreadyRecorded) {
        f.usage.saved.append({{left.fromTime, toTime, minutes, left.connectionName}, day});
    }
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, Kind::None);
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(main.lblMonitorStatus->text(), "Active");
    // A period without a whole minute is dropped along with its file. Its row has no valid time or
    // day to compare.
    if (minutes == 0) {
        QVERIFY(f.usage.saved.isEmpty());
        return;
    }
    // One row in either case: written by this start, or put there above and left alone.
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, minutes);
    QCOMPARE(f.usage.saved.first().record.fromTime, left.fromTime);
    QCOMPARE(f.usage.saved.first().record.toTime, toTime);
    QCOMPARE(f.usage.saved.first().record.connectionName, "B");
    QCOMPARE(f.usage.saved.first().today, day);
}

// A file cut off in the middle is renamed, not deleted, and the box names the new file so that it
// can be found. The start does not wait for the box to be answered.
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
    // The database cannot take the left-over period at the start: it stays where it is, named
    // in the box, and the next start records it, once.
    MonitorFixture f;
    const QDate day = f.clock.today();
    // The times have to lie before the fixture's present, since a last minute still to come would
    // get the file set aside.
    f.checkpoint.Save({"A", QTime(9, 0, 0), day, 5, QDateTime(day, QTime(9, 5, 0)), false});
    f.usage.failSave = true;
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(f.messages.texts(),
             QStringList{"Error number: 3022\r\nDescription: The record could not be added. The online period is "
                         "kept in " +
                         f.checkpoint.filePath() +
                         " and is recorded at the next start, or as soon as another period is recorded."});
    // The file keeps its own name: a failed save is no reason to set a readable period aside.
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList{"current-period.json"});
    QCOMPARE(main.lblMonitorStatus->text(), "Active");

    f.usage.failSave = false;
    // The first start records the period, its 5 minutes as 6; the second shows that it is not
    // recorded again.
    for (int start = 0; start < 2; ++start) {
        f.crash();
        f.startMonitoringEveryMinute();
    }
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record, (DurationRecord{QTime(9, 0, 0), QTime(9, 5, 0), 6, "A"}));
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList());
}

// The disk is full when a period ends: its recording fails, and it stays in the checkpoint,
// marked as ended, instead of being lost. The next start records it, exactly once.
void tst_MainWindowRecovery::failedRecordingIsKeptForTheNextStart() {
    MonitorFixture f;
    // Unlike the 3022 seen in the other tests, this error is chosen here, and its text has to
    // reach the box ahead of the sentence that names the file.
    f.usage.saveError = AppError(3026, QStringLiteral("Not enough space on disk."));
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"B", 3}});
    f.polls(3);
    const QTime began = main.dtFromTime;
    f.usage.failSave = true;
    f.clock.advanceSeconds(20);
    f.offline();
    f.poll();

    QCOMPARE(f.messages.texts(),
             QStringList{"Error number: 3026\r\nDescription: Not enough space on disk. The online period is kept in " +
                         f.checkpoint.filePath() +
                         " and is recorded at the next start, or as soon as another period is recorded."});
    QVERIFY(!main.boolConnected);
    const PeriodCheckpoint::Loaded kept = f.checkpoint.Load(f.clock.now());
    QCOMPARE(kept.kind, Kind::Period);
    // An ended period holds its final count, 3 plus 1, and the time of its end in place of the
    // last counted minute. The true mark keeps a later start from adding yet another minute.
    QCOMPARE(kept.period, (CurrentPeriod{"B", began, f.clock.today(), 4, f.clock.now(), true}));

    // Closed as usual while the disk is still full: nothing is recorded twice, nothing lost.
    QVERIFY(main.Unload());
    QCOMPARE(f.checkpoint.Load(f.clock.now()).kind, Kind::Period);
    f.usage.failSave = false;
    // One start with a working database is enough; the other two must find nothing left to record.
    for (int start = 0; start < 3; ++start) {
        f.crash();
        f.startMonitoringEveryMinute();
    }
    QCOMPARE(f.usage.saved.size(), 1);
    // The expected end comes from the copy loaded earlier, as the file itself is gone by now.
    QCOMPARE(f.usage.saved.first().record, (DurationRecord{began, kept.period.lastMinute.time(), 4, "B"}));
    QCOMPARE(f.usage.saved.first().today, f.clock.today());
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList());
}

// Periods whose recording failed wait beside the checkpoint while later periods run; the next
// period that is recorded takes them along, oldest first, each once.
void tst_MainWindowRecovery::failedRecordingsAreRecordedWithTheNextPeriod() {
    MonitorFixture f;
    frmMain& main = f.startMonitoringEveryMinute();
    // Runs one whole period: the given number of one-minute polls with the line up, then the poll
    // that finds it down. The record has one minute more than the polls given.
    const auto period = [&f](const QString& name, int polls) {
        f.online({{name, 3}});
        f.polls(polls);
        f.offline();
        f.poll();
    };
    f.usage.failSave = true;
    period("A", 2);
    period("B", 3);
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(f.usage.saved.isEmpty());
    // B's checkpoint stays in place; A waits beside it.
    const QStringList waiting = QDir(f.checkpoint.folder()).entryList(QDir::Files, QDir::Name);
    QCOMPARE(waiting.size(), 2);
    // Each running period uses this name, so A's file had to make way when B began, or B would
    // have overwritten it. Sorted by name, the plain one comes first.
    QCOMPARE(waiting.first(), "current-period.json");
    QVERIFY(waiting.last().startsWith("current-period.json.unrecorded-"));

    f.usage.failSave = false;
    // A again, but with 5 minutes, so that the list below can tell it from the waiting A with 3.
    period("A", 4);
    QCOMPARE(f.messages.shown.size(), 2);
    QStringList recorded;
    for (const RecordingUsageStore::Saved& saved : f.usage.saved)
        recorded.append(saved.record.connectionName + QString::number(saved.record.minutes));
    // The new period is written first, then the waiting ones by age. Together 5, 3 and 4 make the
    // 12 minutes of the total.
    QCOMPARE(recorded, (QStringList{"A5", "A3", "B4"}));
    QCOMPARE(QDir(f.checkpoint.folder()).entryList(QDir::Files), QStringList());
    QCOMPARE(main.lblTotalDuration->text(), "0 Hours,12 Minutes.");

    f.crash();
    f.startMonitoringEveryMinute();
    QCOMPARE(f.usage.saved.size(), 3);
}

void tst_MainWindowRecovery::checkpointThatCannotBeWritten() {
    // A state folder that cannot be made: the error box says so without waiting, and the
    // period is counted and recorded as ever.
    MonitorFixture f;
    // A plain file where the folder should be keeps the folder from being made.
    QVERIFY(WriteFile(f.checkpoint.folder(), "in the way"));
    frmMain& main = f.startMonitoringEveryMinute();
    f.online({{"A", 1}});
    f.polls(2);
    QCOMPARE(main.lMinutes(), 2);
    f.offline();
    f.poll();
    // The record is made from the count in memory, so 2 counted minutes become 3 even with no
    // checkpoint on disk.
    QCOMPARE(f.usage.saved.size(), 1);
    QCOMPARE(f.usage.saved.first().record.minutes, 3);
    QVERIFY(!f.messages.shown.isEmpty());
    QVERIFY(f.messages.shown.first().text.startsWith("Error number: 75\r\n"));
    QCOMPARE(f.messages.waitedOn(), 0);
}

// A checkpoint is evidence of a period, not a command: one that the monitor could not have
// written is set aside with the error box, whatever it asks to record. Each row: the file,
// as written for a period and then changed, and the row it records (none: set aside).
void tst_MainWindowRecovery::hostileCheckpoints_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<DurationRecord>("recorded");
    QTest::addColumn<QDate>("day");

    // The program reads them on 2026-12-16 at 10:00.
    const QDate today(2026, 12, 16);
    // Goes away when this function returns; the rows hold the files' bytes, not their paths.
    QTemporaryDir folder;
    PeriodCheckpoint writer(folder.path());
    // Files come from the real writer, so a refused row differs from a good one in its content and
    // not in its layout.
    const auto written = [&writer](const CurrentPeriod& period) {
        writer.Save(period);
        QFile file(writer.filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // The fifth minute falls at 01:04, not 01:05, because the poll that begins a period at this
    // interval counts a minute at once.
    const CurrentPeriod fiveMinutes{"A", QTime(1, 0, 0), today, 5, QDateTime(today, QTime(1, 4, 0)), false};
    const QByteArray plain = written(fiveMinutes);
    // Works on a fresh copy of plain, so changes do not add up. The text sought must match the
    // writer's spacing: replace() changes nothing when it finds no match, and the row would then
    // hold a valid file.
    const auto changed = [&plain](const char* from, const QByteArray& to) {
        return QByteArray(plain).replace(from, to);
    };
    // Fills the rows that expect no record. The invalid day beside it is what tells the test that
    // the file must be set aside.
    const DurationRecord none;

    QTest::newRow("as written") << plain << DurationRecord{QTime(1, 0, 0), QTime(1, 4, 0), 6, "A"} << today;
    // Five minutes can be counted from 01:00 to 01:04, and 60 more are let through: 65, recorded
    // as 66. The next row, with 66 in the file, is past the limit.
    QTest::newRow("the most minutes an hour's clock change allows")
        << changed("\"minutes\": 5", "\"minutes\": 65") << DurationRecord{QTime(1, 0, 0), QTime(1, 4, 0), 66, "A"}
        << today;
    QTest::newRow("one minute more") << changed("\"minutes\": 5", "\"minutes\": 66") << none << QDate();
    QTest::newRow("a million minutes from 01:00 to 01:04")
        << changed("\"minutes\": 5", "\"minutes\": 1000000") << none << QDate();
    // Adding the usual one minute to this count would overflow a 32-bit int.
    QTest::newRow("the largest 32-bit count")
        << changed("\"minutes\": 5", "\"minutes\": 2147483647") << none << QDate();
    // This is 2^32 + 5. Cut to 32 bits it would read as 5, the valid count, so the range has to be
    // checked before the number is narrowed.
    QTest::newRow("beyond 32 bits") << changed("\"minutes\": 5", "\"minutes\": 4294967301") << none << QDate();
    QTest::newRow("began in 1900") << written({"A", QTime(1, 0, 0), QDate(1900, 1, 1), 5,
                                               QDateTime(QDate(1900, 1, 1), QTime(1, 4, 0)), false})
                                   << none << QDate();
    QTest::newRow("in 9999") << written({"A", QTime(1, 0, 0), QDate(9999, 12, 31), 5,
                                         QDateTime(QDate(9999, 12, 31), QTime(1, 4, 0)), false})
                             << none << QDate();
    // The count and the times agree, 01:00 to 00:59 being 1440 counted minutes; what rules the row
    // out is a last minute later than the time of reading.
    QTest::newRow("last minute tomorrow")
        << written({"A", QTime(1, 0, 0), today, 1440, QDateTime(today.addDays(1), QTime(0, 59, 0)), false}) << none
        << QDate();
    QTest::newRow("last minute years before it began")
        << written({"A", QTime(1, 0, 0), today, 5, QDateTime(QDate(2019, 1, 1), QTime(1, 4, 0)), false}) << none
        << QDate();
    // Consistent in itself and refused for its age; the row below that began four days ago is
    // accepted.
    QTest::newRow("began 40 days ago") << written({"A", QTime(1, 0, 0), today.addDays(-40), 5,
                                                   QDateTime(today.addDays(-40), QTime(1, 4, 0)), false})
                                       << none << QDate();
    // QStringLiteral takes its length from the literal, so the NUL and the B behind it stay part
    // of the name.
    QTest::newRow("a NUL in the name") << written({QStringLiteral("A\0B"), QTime(1, 0, 0), today, 5,
                                                   QDateTime(today, QTime(1, 4, 0)), false})
                                       << none << QDate();
    QTest::newRow("only a NUL for a name")
        << changed("\"connection\": \"A\"", "\"connection\": \"\\u0000\"") << none << QDate();
    QTest::newRow("an empty name") << changed("\"connection\": \"A\"", "\"connection\": \"\"") << none << QDate();
    // The file holds the escape and not a raw line break, so the JSON is valid and it is the name
    // that must be refused.
    QTest::newRow("a line break in the name")
        << changed("\"connection\": \"A\"", "\"connection\": \"A\\nB\"") << none << QDate();
    QTest::newRow("the version as text") << changed("\"version\": 1", "\"version\": \"1\"") << none << QDate();
    QTest::newRow("a JSON array") << QByteArray("[\"A\", \"01:00:00\", 5]") << none << QDate();
    // The file says 4327 minutes, the last of them 4326 after the begin. That is three days and 6
    // minutes after 23:10:30, so 23:16:30 on the day before today, and 4328 are recorded.
    QTest::newRow("over midnight, three days long")
        << written({"B", QTime(23, 10, 30), today.addDays(-4), 3 * 1440 + 7,
                    QDateTime(today.addDays(-4), QTime(23, 10, 30)).addSecs(60LL * (3 * 1440 + 7) - 60), false})
        << DurationRecord{QTime(23, 10, 30), QTime(23, 16, 30), 3 * 1440 + 8, "B"} << today.addDays(-1);
    // Marked as ended, so 21 stays 21; the end after midnight enters it under today.
    QTest::newRow("ended over midnight") << written({"B", QTime(23, 50, 0), today.addDays(-1), 21,
                                                     QDateTime(today, QTime(0, 10, 30)), true})
                                         << DurationRecord{QTime(23, 50, 0), QTime(0, 10, 30), 21, "B"} << today;
}

void tst_MainWindowRecovery::hostileCheckpoints() {
    QFETCH(QByteArray, file);
    QFETCH(DurationRecord, recorded);
    QFETCH(QDate, day);

    MonitorFixture f;
    QVERIFY(WriteFile(f.checkpoint.filePath(), file));
    frmMain& main = f.startMonitoringEveryMinute();

    QCOMPARE(main.lblMonitorStatus->text(), "Active");
    const QStringList left = QDir(f.checkpoint.folder()).entryList(QDir::Files);
    // A valid day means that the period is recorded as the row says and its file removed, with no
    // box. The checks after this block are for the files set aside.
    if (day.isValid()) {
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.texts().join(QLatin1Char('\n'))));
        QCOMPARE(f.usage.saved.size(), 1);
        QCOMPARE(f.usage.saved.first().record, recorded);
        QCOMPARE(f.usage.saved.first().today, day);
        QCOMPARE(left, QStringList());
        return;
    }
    QVERIFY(f.usage.saved.isEmpty());
    QCOMPARE(main.lblTotalDuration->text(), "0 Hours,0 Minutes.");
    QCOMPARE(left.size(), 1);
    QVERIFY(left.first().startsWith("current-period.json.set-aside-"));
    QCOMPARE(f.messages.shown.size(), 1);
    const QString& box = f.messages.shown.first().text;
    // The reason in the brackets is left out of the comparison, as the rows are refused on
    // different grounds.
    QVERIFY2(box.startsWith("Error number: 321\r\nDescription: The online period left by an earlier run cannot be "
                            "read ("),
             qPrintable(box));
    QVERIFY(box.contains(left.first()));
    // entryList() gives bare names, so the folder has to be put in front again. The bytes must be
    // those written above: setting a file aside moves it and does not rewrite it.
    QFile keptFile(QDir(f.checkpoint.folder()).filePath(left.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), file);
}

QTEST_MAIN(tst_MainWindowRecovery)
#include "tst_MainWindowRecovery.moc"

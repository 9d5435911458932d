// The checkpoint of the current online period: its file, and what a left-over one records.
#include "common/AppError.h"
#include "fakes/TestFiles.h"
#include "monitor/PeriodCheckpoint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace linetally;
using linetally::test::WriteFile;

// Checks how the state of an online period outlives the program. Save writes the period to a JSON
// file, and Load reports what it finds there as a period, as nothing or as unreadable with a
// problem text. SetAside moves an unreadable file out of the way, and RecordOfInterruptedPeriod
// turns a period that was left over into a usage record. Tests that touch files work in temporary
// folders of their own. CurrentPeriod is declared as a metatype so that it can be a column of the
// data tables.
Q_DECLARE_METATYPE(linetally::CurrentPeriod)

namespace {

// The row "minutes without their time" spells this date out in the text it cuts from the file, so
// the two have to change together.
const QDate Day(2026, 12, 16);
// When the checkpoints below are read: the day after they were written.
const QDateTime Now(Day.addDays(1), QTime(8, 0, 0));

// A period that began at 09:58:03 on Day. Pass a null lastMinute with 0 minutes only: Load refuses
// a file that has minutes counted but no time of the last one.
CurrentPeriod Counted(qint32 minutes, const QDateTime& lastMinute, bool ended = false) {
    return CurrentPeriod{QStringLiteral("Provider"), QTime(9, 58, 3), Day, minutes, lastMinute, ended};
}

// An empty result means either an empty file or one that could not be opened, so callers that need
// content have to check for it.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PeriodCheckpoint : public QObject {
    Q_OBJECT
private slots:
    void savedPeriodLoadsBack_data();
    void savedPeriodLoadsBack();
    void removeAndNothingLeft();
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void saveThatCannotWrite();
    void genuineCheckpointsAreAccepted_data();
    void genuineCheckpointsAreAccepted();
    void recordOfInterruptedPeriod_data();
    void recordOfInterruptedPeriod();
    void defaultFolder_data();
    void defaultFolder();
};

void tst_PeriodCheckpoint::savedPeriodLoadsBack_data() {
    QTest::addColumn<CurrentPeriod>("period");
    QTest::newRow("just begun") << Counted(0, QDateTime());
    QTest::newRow("minutes counted") << Counted(42, QDateTime(Day, QTime(10, 40, 3)));
    QTest::newRow("ended") << Counted(43, QDateTime(Day.addDays(1), QTime(0, 1, 0)), true);
    // Quotes, a backslash and letters outside ASCII have to survive the JSON escaping and the
    // file's encoding. The time fits one minute polled every second: 23:59:00 plus 60 s less 1 s
    // is 23:59:59.
    QTest::newRow("any name") << CurrentPeriod{
        QStringLiteral("Mobile \"Ü\" \\ {x} 接続"), QTime(23, 59, 0), Day, 1, QDateTime(Day, QTime(23, 59, 59)), false};
}

void tst_PeriodCheckpoint::savedPeriodLoadsBack() {
    QFETCH(CurrentPeriod, period);
    QTemporaryDir state;
    // The subfolder does not exist yet, so the first Save has to create it.
    PeriodCheckpoint checkpoint(state.path() + QStringLiteral("/Linetally"));
    checkpoint.Save(Counted(7, QDateTime(Day, QTime(8, 0, 0)))); // replaced by the next save
    checkpoint.Save(period);

    const PeriodCheckpoint::Loaded loaded = checkpoint.Load(Now);
    QCOMPARE(loaded.kind, PeriodCheckpoint::Loaded::Kind::Period);
    QCOMPARE(loaded.period, period);
    // Only the checkpoint itself is left in the folder, readable by its user only.
    QCOMPARE(QDir(checkpoint.folder()).entryList(QDir::Files), QStringList({"current-period.json"}));
    // Masking leaves just the two read bits for group and others, and the comparison holds when
    // both are clear.
    QCOMPARE(QFileInfo(checkpoint.filePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void tst_PeriodCheckpoint::removeAndNothingLeft() {
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path() + QStringLiteral("/Linetally"));
    // Neither the file nor its folder exists here; that counts as None, not as Unreadable.
    QCOMPARE(checkpoint.Load(Now).kind, PeriodCheckpoint::Loaded::Kind::None);
    checkpoint.Remove(); // nothing there: no error
    checkpoint.Save(Counted(0, QDateTime()));
    checkpoint.Remove();
    QVERIFY(!QFile::exists(checkpoint.filePath()));
    QCOMPARE(checkpoint.Load(Now).kind, PeriodCheckpoint::Loaded::Kind::None);
}

void tst_PeriodCheckpoint::unreadableFileIsSetAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("found"); // what the problem says was found
    QTemporaryDir state;
    PeriodCheckpoint good(state.path());
    good.Save(Counted(3, QDateTime(Day, QTime(10, 1, 3))));
    // The damaged rows are edits of a file that Save really wrote. Each replace needs the exact
    // spelling and spacing of that JSON: a pattern that no longer matches leaves the content
    // valid, and its row then fails because Load returns a period.
    const QByteArray valid = ReadFile(good.filePath());
    QVERIFY(!valid.isEmpty());

    QTest::newRow("empty") << QByteArray() << "not a checkpoint";
    QTest::newRow("truncated") << valid.left(valid.size() / 2) << "not a checkpoint";
    QTest::newRow("garbage") << QByteArray("\x7f"
                                           "ELF\x01\x02 not a checkpoint")
                             << "not a checkpoint";
    QTest::newRow("other version") << QByteArray(valid).replace("\"version\": 1", "\"version\": 2")
                                   << "version 2 is not known";
    // A number written as text is refused even when its digits are right; it is not converted.
    QTest::newRow("version as text") << QByteArray(valid).replace("\"version\": 1", "\"version\": \"1\"")
                                     << "its version is the text \"1\", not a number";
    QTest::newRow("no version") << QByteArray(valid).replace("\"version\": 1", "\"versio\": 1")
                                << "its version is nothing";
    QTest::newRow("other format") << QByteArray(valid).replace("linetally-current-period", "something-else")
                                  << "its format is the text \"something-else\"";
    QTest::newRow("negative minutes") << QByteArray(valid).replace("\"minutes\": 3", "\"minutes\": -3")
                                      << "\"minutes\": the number -3 is not a whole number of minutes";
    QTest::newRow("fractional minutes") << QByteArray(valid).replace("\"minutes\": 3", "\"minutes\": 3.5")
                                        << "the number 3.5 is not a whole number";
    QTest::newRow("minutes as text") << QByteArray(valid).replace("\"minutes\": 3", "\"minutes\": \"3\"")
                                     << "the text \"3\" is not a whole number";
    // The comma goes with the entry so that the rest is still valid JSON. Otherwise the row would
    // stop at "not a checkpoint" and miss the rule that counted minutes need a time.
    QTest::newRow("minutes without their time")
        << QByteArray(valid).replace("\"lastMinute\": \"2026-12-16T10:01:03\",", "")
        << "3 minutes counted, but no time of the last one";
    // This text occurs once, as the start time; the last minute is 10:01:03 and stays valid.
    QTest::newRow("bad time") << QByteArray(valid).replace("09:58:03", "29:58:03")
                              << "\"fromTime\": the text \"29:58:03\" is not a time of day";
    QTest::newRow("no connection") << QByteArray(valid).replace("\"connection\"", "\"connexion\"")
                                   << "no \"connection\"";
    QTest::newRow("JSON array") << QByteArray("[1, 2, 3]") << "a JSON array, not an object";
}

void tst_PeriodCheckpoint::unreadableFileIsSetAside() {
    QFETCH(QByteArray, content);
    QFETCH(QString, found);
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path());
    QVERIFY(WriteFile(checkpoint.filePath(), content));

    const PeriodCheckpoint::Loaded loaded = checkpoint.Load(Now);
    QCOMPARE(loaded.kind, PeriodCheckpoint::Loaded::Kind::Unreadable);
    // found is a part of the message, so the wording around it may change without breaking the
    // rows.
    QVERIFY2(loaded.problem.contains(found), qPrintable(loaded.problem));

    const QString keptAs = checkpoint.SetAside();
    QVERIFY(!QFile::exists(checkpoint.filePath()));
    QCOMPARE(QFileInfo(keptAs).path(), state.path());
    // The bytes must come through unchanged: setting a file aside keeps its content, though Load
    // could not use it.
    QCOMPARE(ReadFile(keptAs), content);
    // A second one set aside the same second gets a name of its own.
    QVERIFY(WriteFile(checkpoint.filePath(), content));
    const QString secondKeptAs = checkpoint.SetAside();
    QVERIFY(secondKeptAs != keptAs);
    QVERIFY(QFile::exists(keptAs));
}

void tst_PeriodCheckpoint::saveThatCannotWrite() {
    QTemporaryDir state;
    // A file where the state folder should be.
    QVERIFY(WriteFile(state.path() + QStringLiteral("/Linetally"), "in the way"));
    PeriodCheckpoint checkpoint(state.path() + QStringLiteral("/Linetally"));
    try {
        checkpoint.Save(Counted(1, QDateTime(Day, QTime(10, 0, 0))));
        // Reached when Save returns normally. Without it, a save that failed silently would pass,
        // since the check of the error number sits in the catch block.
        QFAIL("saving into a file did not fail");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 75);
    }
    // A folder where the checkpoint should be: unreadable, and can be set aside.
    QTemporaryDir other;
    PeriodCheckpoint blocked(other.path());
    QVERIFY(QDir().mkpath(blocked.filePath()));
    QCOMPARE(blocked.Load(Now).kind, PeriodCheckpoint::Loaded::Kind::Unreadable);
    try {
        blocked.Save(Counted(1, QDateTime(Day, QTime(10, 0, 0))));
        QFAIL("saving over a folder did not fail");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 75);
    }
    // QDir::Files leaves out the folder that blocks the path, so an empty list means that the
    // failed Save cleaned up after itself.
    QCOMPARE(QDir(other.path()).entryList(QDir::Files), QStringList()); // no temporary file left
}

// Every checkpoint the monitor writes is taken back, however long its period and however late
// it is read: the minutes of a period polled every I seconds that began at T0 are counted at
// T0 + 60 n - I; once ended, the period holds one minute more and ends up to a minute later.
void tst_PeriodCheckpoint::genuineCheckpointsAreAccepted_data() {
    QTest::addColumn<CurrentPeriod>("period");
    QTest::addColumn<QDateTime>("readAt");

    const QDate began = Day.addDays(-3);
    // Starting late in the evening puts 1 minute before midnight and 59 minutes after it; 3 * 1440
    // + 7 minutes pass several midnights.
    const QDateTime start(began, QTime(23, 10, 30));
    for (const int interval : {1, 5, 60}) {
        for (const int minutes : {1, 59, 3 * 1440 + 7}) {
            // At 5 s and 59 minutes this is 3540 - 5 = 3535 s after the start, 00:09:25 on the
            // next day. At 60 s and 1 minute it is 0 s, so Load has to accept a last minute equal
            // to the start.
            const QDateTime counted = start.addSecs(60LL * minutes - interval);
            const CurrentPeriod running{"Provider", start.time(), began, minutes, counted, false};
            // 59 s is the last full second before another minute would have been counted.
            QTest::addRow("every %d s, %d minutes counted", interval, minutes) << running << counted.addSecs(59);
            QTest::addRow("every %d s, %d minutes, read weeks later", interval, minutes)
                << running << counted.addDays(20);
            // The two ends of the allowed range: a period that ends at its last counted minute,
            // and one that ends a whole minute later. With 59 minutes counted, both are saved as
            // ended with 60.
            for (const int endsAfter : {0, 60}) {
                const CurrentPeriod ended{"Provider", start.time(), began, minutes + 1, counted.addSecs(endsAfter),
                                          true};
                QTest::addRow("every %d s, %d minutes, ended %d s later", interval, minutes, endsAfter)
                    << ended << counted.addSecs(endsAfter);
            }
        }
    }
}

void tst_PeriodCheckpoint::genuineCheckpointsAreAccepted() {
    QFETCH(CurrentPeriod, period);
    QFETCH(QDateTime, readAt);
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path());
    checkpoint.Save(period);
    const PeriodCheckpoint::Loaded loaded = checkpoint.Load(readAt);
    // Not a plain QCOMPARE of the kind, so that a refused checkpoint prints the reason Load gave.
    QVERIFY2(loaded.kind == PeriodCheckpoint::Loaded::Kind::Period, qPrintable(loaded.problem));
    QCOMPARE(loaded.period, period);
}

void tst_PeriodCheckpoint::recordOfInterruptedPeriod_data() {
    QTest::addColumn<CurrentPeriod>("period");
    QTest::addColumn<int>("minutes"); // 0: nothing to record
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<QDate>("day");

    // Without a whole minute there is no record at all, so the null time and date in this row are
    // not compared.
    QTest::newRow("no whole minute") << Counted(0, QDateTime()) << 0 << QTime() << QDate();
    // The 3 counted minutes become 4, as for a period that ends normally, and the end time drops
    // its 450 milliseconds.
    QTest::newRow("minutes counted: one more, ended at the last one")
        << Counted(3, QDateTime(Day, QTime(10, 1, 3, 450))) << 4 << QTime(10, 1, 3) << Day;
    // The record is filed under the day of its last minute, not the day the period began.
    QTest::newRow("over midnight: the day of the last minute")
        << Counted(125, QDateTime(Day.addDays(1), QTime(0, 3, 3))) << 126 << QTime(0, 3, 3) << Day.addDays(1);
    // An ended period already holds its extra minute, so 4 stays 4; adding another would count it
    // twice.
    QTest::newRow("already ended: its own record")
        << Counted(4, QDateTime(Day, QTime(10, 1, 40)), true) << 4 << QTime(10, 1, 40) << Day;
}

void tst_PeriodCheckpoint::recordOfInterruptedPeriod() {
    QFETCH(CurrentPeriod, period);
    QFETCH(int, minutes);
    QFETCH(QTime, toTime);
    QFETCH(QDate, day);

    const std::optional<InterruptedRecord> interrupted = RecordOfInterruptedPeriod(period);
    QCOMPARE(interrupted.has_value(), minutes > 0);
    if (interrupted) {
        QCOMPARE(interrupted->record.minutes, minutes);
        QCOMPARE(interrupted->record.fromTime, period.fromTime);
        QCOMPARE(interrupted->record.toTime, toTime);
        QCOMPARE(interrupted->record.connectionName, period.connectionName);
        QCOMPARE(interrupted->day, day);
    }
}

void tst_PeriodCheckpoint::defaultFolder_data() {
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("XDG_STATE_HOME") << QByteArray("/srv/state") << "/srv/state/Linetally";
    QTest::newRow("not set") << QByteArray() << "/home/someone/.local/state/Linetally";
    // A relative path falls back to the folder under HOME, just as if the variable were not set.
    QTest::newRow("relative: ignored") << QByteArray("state") << "/home/someone/.local/state/Linetally";
}

void tst_PeriodCheckpoint::defaultFolder() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    const QByteArray home = qgetenv("HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/home/someone");
    // An empty column stands for a variable that is absent, which is not the same as one set to an
    // empty text.
    if (stateHome.isEmpty()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", stateHome);
    }
    const QString found = PeriodCheckpoint::DefaultFolder();
    // The environment belongs to the whole process, so it is put back before the comparison: a
    // failing QCOMPARE leaves the function at once and would skip these lines.
    qputenv("HOME", home);
    qputenv("XDG_STATE_HOME", oldState);
    QCOMPARE(found, folder);
}

QTEST_GUILESS_MAIN(tst_PeriodCheckpoint)
#include "tst_PeriodCheckpoint.moc"

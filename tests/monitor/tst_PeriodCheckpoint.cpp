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

Q_DECLARE_METATYPE(linetally::CurrentPeriod)

namespace {

const QDate Day(2026, 12, 16);

CurrentPeriod Counted(qint32 minutes, const QDateTime& lastMinute, bool ended = false) {
    return CurrentPeriod{QStringLiteral("Provider"), QTime(9, 58, 3), Day, minutes, lastMinute, ended};
}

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
    QTest::newRow("any name") << CurrentPeriod{QStringLiteral("Mobile \"Ü\" \\ {x}\n"), QTime(0, 0, 0), Day, 1,
                                               QDateTime(Day, QTime(23, 59, 59)),       false};
}

void tst_PeriodCheckpoint::savedPeriodLoadsBack() {
    QFETCH(CurrentPeriod, period);
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path() + QStringLiteral("/Linetally"));
    checkpoint.Save(Counted(7, QDateTime(Day, QTime(8, 0, 0)))); // replaced by the next save
    checkpoint.Save(period);

    const PeriodCheckpoint::Loaded loaded = checkpoint.Load();
    QCOMPARE(loaded.kind, PeriodCheckpoint::Loaded::Kind::Period);
    QCOMPARE(loaded.period, period);
    // Only the checkpoint itself is left in the folder, readable by its user only.
    QCOMPARE(QDir(checkpoint.folder()).entryList(QDir::Files), QStringList({"current-period.json"}));
    QCOMPARE(QFileInfo(checkpoint.filePath()).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
}

void tst_PeriodCheckpoint::removeAndNothingLeft() {
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path() + QStringLiteral("/Linetally"));
    QCOMPARE(checkpoint.Load().kind, PeriodCheckpoint::Loaded::Kind::None);
    checkpoint.Remove(); // nothing there: no error
    checkpoint.Save(Counted(0, QDateTime()));
    checkpoint.Remove();
    QVERIFY(!QFile::exists(checkpoint.filePath()));
    QCOMPARE(checkpoint.Load().kind, PeriodCheckpoint::Loaded::Kind::None);
}

void tst_PeriodCheckpoint::unreadableFileIsSetAside_data() {
    QTest::addColumn<QByteArray>("content");
    QTemporaryDir state;
    PeriodCheckpoint good(state.path());
    good.Save(Counted(3, QDateTime(Day, QTime(10, 1, 3))));
    const QByteArray valid = ReadFile(good.filePath());
    QVERIFY(!valid.isEmpty());

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << valid.left(valid.size() / 2);
    QTest::newRow("garbage") << QByteArray("\x7f"
                                           "ELF\x01\x02 not a checkpoint");
    QTest::newRow("other version") << QByteArray(valid).replace("\"version\": 1", "\"version\": 2");
    QTest::newRow("other format") << QByteArray(valid).replace("linetally-current-period", "something-else");
    QTest::newRow("negative minutes") << QByteArray(valid).replace("\"minutes\": 3", "\"minutes\": -3");
    QTest::newRow("fractional minutes") << QByteArray(valid).replace("\"minutes\": 3", "\"minutes\": 3.5");
    QTest::newRow("minutes without their time")
        << QByteArray(valid).replace("\"lastMinute\": \"2026-12-16T10:01:03\",", "");
    QTest::newRow("bad time") << QByteArray(valid).replace("09:58:03", "29:58:03");
    QTest::newRow("JSON array") << QByteArray("[1, 2, 3]");
}

void tst_PeriodCheckpoint::unreadableFileIsSetAside() {
    QFETCH(QByteArray, content);
    QTemporaryDir state;
    PeriodCheckpoint checkpoint(state.path());
    QVERIFY(WriteFile(checkpoint.filePath(), content));

    const PeriodCheckpoint::Loaded loaded = checkpoint.Load();
    QCOMPARE(loaded.kind, PeriodCheckpoint::Loaded::Kind::Unreadable);
    QVERIFY(!loaded.problem.isEmpty());

    const QString keptAs = checkpoint.SetAside();
    QVERIFY(!QFile::exists(checkpoint.filePath()));
    QCOMPARE(QFileInfo(keptAs).path(), state.path());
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
        QFAIL("saving into a file did not fail");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 75);
    }
    // A folder where the checkpoint should be: unreadable, and can be set aside.
    QTemporaryDir other;
    PeriodCheckpoint blocked(other.path());
    QVERIFY(QDir().mkpath(blocked.filePath()));
    QCOMPARE(blocked.Load().kind, PeriodCheckpoint::Loaded::Kind::Unreadable);
    try {
        blocked.Save(Counted(1, QDateTime(Day, QTime(10, 0, 0))));
        QFAIL("saving over a folder did not fail");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 75);
    }
    QCOMPARE(QDir(other.path()).entryList(QDir::Files), QStringList()); // no temporary file left
}

void tst_PeriodCheckpoint::recordOfInterruptedPeriod_data() {
    QTest::addColumn<CurrentPeriod>("period");
    QTest::addColumn<int>("minutes"); // 0: nothing to record
    QTest::addColumn<QTime>("toTime");
    QTest::addColumn<QDate>("day");

    QTest::newRow("no whole minute") << Counted(0, QDateTime()) << 0 << QTime() << QDate();
    QTest::newRow("minutes counted: one more, ended at the last one")
        << Counted(3, QDateTime(Day, QTime(10, 1, 3, 450))) << 4 << QTime(10, 1, 3) << Day;
    QTest::newRow("over midnight: the day of the last minute")
        << Counted(125, QDateTime(Day.addDays(1), QTime(0, 3, 3))) << 126 << QTime(0, 3, 3) << Day.addDays(1);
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
    QTest::newRow("relative: ignored") << QByteArray("state") << "/home/someone/.local/state/Linetally";
}

void tst_PeriodCheckpoint::defaultFolder() {
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, folder);
    const QByteArray home = qgetenv("HOME");
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("HOME", "/home/someone");
    if (stateHome.isEmpty()) {
        qunsetenv("XDG_STATE_HOME");
    } else {
        qputenv("XDG_STATE_HOME", stateHome);
    }
    const QString found = PeriodCheckpoint::DefaultFolder();
    qputenv("HOME", home);
    qputenv("XDG_STATE_HOME", oldState);
    QCOMPARE(found, folder);
}

QTEST_GUILESS_MAIN(tst_PeriodCheckpoint)
#include "tst_PeriodCheckpoint.moc"

// The real usage database on a full disk (a small tmpfs of its own): the period whose
// recording fails is kept, and recorded once the space is back, exactly once.
#include "MonitorFixture.h"
#include "UsageDatabaseFixture.h"
#include "history/frmQueries.h"
#include "store/DatabaseUsageStore.h"
#include "store/mkdb/NewUsageDatabase.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

using namespace linetally;
using namespace linetally::test;

namespace {

// A tmpfs of `kibibytes` at `folder`, in a mount namespace of this thread's own, so that
// nothing outside the test ever sees it; gone when the test process ends.
bool MountSmallDisk(const QString& folder, int kibibytes) {
    if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        return false;
    }
    const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k,mode=0700";
    return ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) == 0;
}

// Takes every free byte of the disk that holds folder; removing the file gives them back.
bool Fill(const QString& file) {
    const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return false;
    }
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    const bool full = errno == ENOSPC;
    ::close(fd);
    return full;
}

// The program over the real usage database; the other services are fakes.
struct ProgramOnDisk {
    MonitorFixture& fakes;
    frmQueries queries;
    DatabaseUsageStore usage{queries};
    PeriodCheckpoint checkpoint;
    std::unique_ptr<Program> program;

    ProgramOnDisk(MonitorFixture& f, const QString& database, const QString& stateFolder)
        : fakes(f), queries(database), checkpoint(stateFolder) {
        f.setting("CheckIntervalIndex", "9"); // a poll, and a whole minute, every 60 s
        f.setting("EnableMonitorOnStart", "1");
        program = std::make_unique<Program>(
            ProgramServices{f.messages, f.clock, f.starter, f.dialup, f.tray, f.storage, usage});
        program->setWindowHooks(f.hooks);
        program->setPeriodCheckpoint(checkpoint);
        program->Start(QString());
    }
    frmMain& main() { return program->mainWindow(); }
    void poll() {
        for (int i = 0; i < main().intIntervalTime(); ++i) {
            fakes.clock.advanceSeconds(1);
            main().tmrClock_Timer();
        }
    }
};

} // namespace

class tst_FullDiskRecording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void periodRecordedOnceTheSpaceIsBack_data();
    void periodRecordedOnceTheSpaceIsBack();

private:
    QTemporaryDir m_root;
    QString m_disk;
};

void tst_FullDiskRecording::initTestCase() {
    QVERIFY(m_root.isValid());
    m_disk = m_root.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(m_disk));
    if (!MountSmallDisk(m_disk, 512)) {
        m_disk.clear();
        QSKIP("mounting a tmpfs needs the superuser");
    }
}

void tst_FullDiskRecording::cleanupTestCase() { ::umount2(QFile::encodeName(m_disk).constData(), MNT_DETACH); }

void tst_FullDiskRecording::periodRecordedOnceTheSpaceIsBack_data() {
    QTest::addColumn<bool>("stateOnTheFullDisk"); // the checkpoint cannot be written either
    QTest::addColumn<int>("minutes");             // what the next start records
    QTest::newRow("only the database on the full disk") << false << 5;
    QTest::newRow("the checkpoint on the full disk too") << true << 4;
}

void tst_FullDiskRecording::periodRecordedOnceTheSpaceIsBack() {
    QFETCH(bool, stateOnTheFullDisk);
    QFETCH(int, minutes);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString database = m_disk + QLatin1Char('/') + tag + QStringLiteral(".mdb");
    QString error;
    QVERIFY2(CreateUsageDatabase(database, &error), qPrintable(error));
    QTemporaryDir elsewhere;
    const QString stateFolder = (stateOnTheFullDisk ? m_disk : elsewhere.path()) + QStringLiteral("/state-") + tag;
    const QString filler = m_disk + QStringLiteral("/filler");

    MonitorFixture f;
    QTime began;
    {
        ProgramOnDisk run(f, database, stateFolder);
        f.online({{"A", 3}});
        run.poll();
        began = run.main().dtFromTime;
        run.poll();
        run.poll(); // three minutes counted and kept in the checkpoint
        QVERIFY(Fill(filler));
        run.poll();
        f.offline();
        run.poll();

        QVERIFY(!run.main().boolConnected);
        QVERIFY(!f.messages.shown.isEmpty());
        const QString& failure = f.messages.shown.last().text;
        QVERIFY2(failure.startsWith("Error number: 3026\r\nDescription: Not enough space on disk.") &&
                     failure.contains("The online period is kept in"),
                 qPrintable(failure));
        QVERIFY(QueryRows(database, QStringLiteral("SELECT Duration FROM durations")).isEmpty());
        QVERIFY(run.main().Unload());
    }
    QVERIFY(QFile::remove(filler));

    // The space is back: the next start records the period, and no later start again.
    f.messages.clear();
    for (int start = 0; start < 2; ++start) {
        ProgramOnDisk run(f, database, stateFolder);
        QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.texts().join(QLatin1Char('\n'))));
        QVERIFY(run.main().Unload());
    }
    QCOMPARE(QueryRows(database, QStringLiteral("SELECT FromTime, Duration, ConnectionName FROM durations")),
             QStringList{began.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("|%1|A").arg(minutes)});
    QCOMPARE(QDir(stateFolder).entryList(QDir::Files), QStringList());
}

QTEST_MAIN(tst_FullDiskRecording)
#include "tst_FullDiskRecording.moc"

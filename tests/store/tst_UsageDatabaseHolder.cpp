// The one holder of the open usage database.

#include "NewUsageDatabase.h"
#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "store/DatabaseErrors.h"
#include "store/DatabaseUsageStore.h"
#include "store/UsageDatabaseHolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

using namespace linetally;
using namespace linetally::test;

namespace {

// Checks when UsageDatabaseHolder opens, keeps, closes and reopens the database file, as seen
// through a DatabaseUsageStore working on it. The tests watch this from outside: isOpen tells the
// holder's own state, OpenedTimes counts the process's descriptors on the file, and QueryRows
// reads what reached the path. The store is built once per test and stays in use across closings,
// failures and file swaps, so each recovery has to happen inside the next ordinary call. Each test
// has its own folder and file, and they share no state.
DurationRecord APeriod(qint32 minutes) {
    DurationRecord record;
    record.fromTime = QTime(9, 0);
    record.toTime = QTime(9, 40);
    record.minutes = minutes;
    record.connectionName = QStringLiteral("Home");
    return record;
}

// How many descriptors of this process have the file at `path` open.
int OpenedTimes(const QString& path) {
    // The links under /proc/self/fd hold resolved paths, so the path is resolved too before
    // comparing. For a missing file this gives an empty string, which no link of positive length
    // equals.
    const QByteArray file = QFile::encodeName(QFileInfo(path).canonicalFilePath());
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    int opened = 0;
    // System is needed to list links whose target is no ordinary path, such as pipes and sockets;
    // they are read but do not match.
    for (const QString& fd : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        // readlink writes no terminating zero, so the length bounds the comparison. It returns -1
        // for a descriptor closed since the listing, such as the one that read this folder, and
        // that entry counts as 0.
        const ssize_t length =
            ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(), target, sizeof target);
        opened += length > 0 && QByteArray(target, length) == file ? 1 : 0;
    }
    return opened;
}

} // namespace

class tst_UsageDatabaseHolder : public QObject {
    Q_OBJECT

private slots:
    void firstUseOpensTheFile();
    void closeClosesTheDatabase();
    void failedOpeningIsTriedAgainAtNextUse();
    void fileReplacedOrDeletedWhileOpen_data();
    void fileReplacedOrDeletedWhileOpen();
};

void tst_UsageDatabaseHolder::firstUseOpensTheFile() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    UsageDatabaseHolder holder(file.path());
    DatabaseUsageStore store(holder);
    // Building the holder and the store must not touch the file.
    QVERIFY(!holder.isOpen());
    QCOMPARE(OpenedTimes(file.path()), 0);

    store.SaveDuration(APeriod(41), QDate(2024, 3, 1));

    QVERIFY(holder.isOpen());
    QCOMPARE(holder.path(), file.path());
    QCOMPARE(OpenedTimes(file.path()), 1);
    QCOMPARE(store.TotalMinutes(), 41);
    // Still 1: reading the total used the connection that the recording had opened.
    QCOMPARE(OpenedTimes(file.path()), 1);
}

void tst_UsageDatabaseHolder::closeClosesTheDatabase() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    UsageDatabaseHolder holder(file.path());
    DatabaseUsageStore store(holder);
    QCOMPARE(store.TotalMinutes(), 0);
    QCOMPARE(OpenedTimes(file.path()), 1);

    holder.Close();

    QVERIFY(!holder.isOpen());
    // isOpen alone could be false while a descriptor leaked; the count shows the file was really
    // let go.
    QCOMPARE(OpenedTimes(file.path()), 0);
    // The next use reopens the file.
    store.SaveDuration(APeriod(5), QDate(2024, 3, 1));
    QVERIFY(holder.isOpen());
    // APeriod's times always span 40 minutes, so the 5 shows that the stored Duration comes from
    // the minutes field.
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"5"});
}

void tst_UsageDatabaseHolder::failedOpeningIsTriedAgainAtNextUse() {
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    UsageDatabaseHolder holder(path);
    DatabaseUsageStore store(holder);
    QCOMPARE(ErrorNumberOf([&] { store.TotalMinutes(); }), int(DatabaseErrorNumber::CouldNotFindFile));
    // The second attempt still finds no file, so the first left none behind at the path.
    QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(3), QDate(2024, 3, 1)); }),
             int(DatabaseErrorNumber::CouldNotFindFile));

    // The file appears: the next use opens it.
    QVERIFY(CreateUsageDatabase(path, nullptr));
    store.SaveDuration(APeriod(3), QDate(2024, 3, 1));
    QVERIFY(holder.isOpen());
    // The total is 3 and not 6: the recording that failed was not queued for later.
    QCOMPARE(store.TotalMinutes(), 3);
}

// The file is swapped for another or removed behind the program's back while it is open:
// recordings follow the file at the path, and a missing file is reported as such, until a
// good file is back.
void tst_UsageDatabaseHolder::fileReplacedOrDeletedWhileOpen_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("replaced by a fresh copy") << false;
    QTest::newRow("deleted") << true;
}

void tst_UsageDatabaseHolder::fileReplacedOrDeletedWhileOpen() {
    QFETCH(bool, deleted);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    UsageDatabaseHolder holder(file.path());
    DatabaseUsageStore store(holder);
    store.SaveDuration(APeriod(7), QDate(2024, 3, 1));
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"7"});

    // Made in the same folder so that the rename stays within one file system and replaces the
    // file in one step.
    const QString fresh = file.folder() + "/fresh.mdb";
    QVERIFY(CreateUsageDatabase(fresh, nullptr));
    if (deleted) {
        QVERIFY(QFile::remove(file.path()));
        QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(8), QDate(2024, 3, 1)); }),
                 int(DatabaseErrorNumber::CouldNotFindFile));
        QCOMPARE(ErrorNumberOf([&] { store.TotalMinutes(); }), int(DatabaseErrorNumber::CouldNotFindFile));
    }
    // A good file is put (back) in place the way a restore does it: renamed over the path.
    QVERIFY(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file.path()).constData()) == 0);

    store.SaveDuration(APeriod(9), QDate(2024, 3, 2));
    // An open descriptor stays with the old file after a rename or removal. Had the holder gone on
    // using it, the 9 would be missing here; the 7 went with the old file and the 8 was refused.
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"9"});
    // A total still counting the old file would give 16.
    QCOMPARE(store.TotalMinutes(), 9);
    QVERIFY(holder.isOpen());
}

QTEST_MAIN(tst_UsageDatabaseHolder)
#include "tst_UsageDatabaseHolder.moc"

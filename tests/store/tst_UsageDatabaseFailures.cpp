// What a recording meets when the usage database cannot be used: each case gives its
// documented error, through the history window that holds the database, and leaves the
// folder and the file as they were.

#include "HelperProcess.h"
#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "fakes/TestFiles.h"
#include "history/frmQueries.h"
#include "store/Database.h"
#include "store/DatabaseErrors.h"
#include "store/DatabaseUsageStore.h"
#include "store/DurationRecording.h"

#include <QFile>
#include <QtTest>
#include <chrono>
#include <optional>
#include <unistd.h>

using namespace linetally;
using namespace linetally::test;
using namespace linetally::DatabaseErrorNumber;

namespace {

// Ruins or locks a usage database on purpose, tries to record a period in it, then checks the
// error number raised and that the file's bytes are unchanged. The data-driven test damages the
// file before anything opens it; the other two have a helper process hold a lock, over the first
// opening in one and over the write alone in the other. The first two tests record through
// frmQueries and DatabaseUsageStore, the last calls SaveDuration on an already open Database. Each
// takes its snapshot before the failing attempt, so that order must stay.
DurationRecord APeriod() {
    DurationRecord record;
    record.fromTime = QTime(10, 0);
    record.toTime = QTime(10, 30);
    record.minutes = 31;
    record.connectionName = QStringLiteral("Office");
    return record;
}

} // namespace

class tst_UsageDatabaseFailures : public QObject {
    Q_OBJECT

private slots:
    void recordingFails_data();
    void recordingFails();
    void fileLockedByAnotherProcess();
    void writeLockedWhileRecording();
};

// Each setup word must match a branch in recordingFails: an unmatched word would leave the
// database good and the recording would succeed. The words starting with "mode" also make the test
// change identity.
void tst_UsageDatabaseFailures::recordingFails_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<int>("error");
    QTest::newRow("missing file") << "remove" << int(CouldNotFindFile);
    QTest::newRow("a folder in place of the file") << "folder" << int(CannotOpenFile);
    QTest::newRow("unreadable file") << "mode 000" << int(CannotOpenFile);
    QTest::newRow("read-only file") << "mode 444" << int(CannotOpenFile);
    QTest::newRow("not a database") << "text" << int(UnrecognizedFormat);
    QTest::newRow("empty file") << "empty" << int(UnrecognizedFormat);
    QTest::newRow("damaged database") << "damage" << int(UnrecognizedFormat);
    QTest::newRow("missing table") << "drop days" << int(CannotFindTable);
    QTest::newRow("missing stored query") << "drop History" << int(ItemNotFound);
}

void tst_UsageDatabaseFailures::recordingFails() {
    QFETCH(QString, setup);
    QFETCH(int, error);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    const QString path = file.path();
    // Each hex digit stands for one of Qt's permission classes, and 7 grants read, write and
    // execute; without execute the folder could not be entered.
    QFile::setPermissions(file.folder(), QFileDevice::Permissions(0x7777)); // reachable by nobody too

    if (setup == "remove") {
        QVERIFY(QFile::remove(path));
    } else if (setup == "folder") {
        QVERIFY(QFile::remove(path));
        QVERIFY(QDir(file.folder()).mkdir("db2.mdb"));
    } else if (setup == "mode 000") {
        QVERIFY(QFile::setPermissions(path, {}));
    } else if (setup == "mode 444") {
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    } else if (setup == "text" || setup == "empty") {
        QFile text(path);
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The empty case stops at the truncation, with zero bytes. The QFile closes as this branch
        // ends, so buffered text is on disk before the snapshots are taken.
        if (setup == "text")
            text.write(QByteArray(4096, 'x'));
    } else if (setup == "damage") {
        // Keep the header, overwrite the rest of the first page, which holds the schema.
        QFile damaged(path);
        // ReadWrite without Truncate keeps the existing bytes. SQLite's header takes the first
        // 100, and 100 + 3996 = 4096 ends the overwrite where a 4096-byte page ends.
        QVERIFY(damaged.open(QIODevice::ReadWrite));
        QVERIFY(damaged.seek(100));
        damaged.write(QByteArray(3996, '\xA5'));
    } else if (setup == "drop days") {
        QVERIFY(RunStatements(path, {"DROP TABLE days"}));
    } else if (setup == "drop History") {
        // The table itself stays and only its rows go, so the schema is intact and just the lookup
        // of the query can fail.
        QVERIFY(RunStatements(path, {"DELETE FROM stored_queries"}));
    }
    // Taken after the damage, so the comparison is with the broken state. For the missing file it
    // also shows that the attempt created nothing in its place.
    const QStringList entriesBefore = FolderEntries(file.folder());
    const QByteArray bytesBefore = FileBytes(path);

    {
        // Root ignores permission bits, so the mode cases need another identity to fail at all.
        // Declared before the window and the store, it is destroyed after them.
        std::optional<RunAsNobodyWhenRoot> nobody;
        if (setup.startsWith("mode")) {
            nobody.emplace();
            if (!nobody->permissionsApply())
                QSKIP("running as root without the right to take another user's identity");
        }
        // Both objects are built outside the lambda: only an error raised by the recording itself
        // is compared.
        frmQueries history(path);
        DatabaseUsageStore store(history);
        QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(), QDate(2024, 3, 1)); }), error);
    }

    QCOMPARE(FolderEntries(file.folder()), entriesBefore);
    QCOMPARE(FileBytes(path), bytesBefore);
}

void tst_UsageDatabaseFailures::fileLockedByAnotherProcess() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    const QByteArray bytesBefore = FileBytes(file.path());
    HelperProcess holder;
    QVERIFY(holder.start({"lock", "exclusive", file.path()}, "locked"));

    // The history window loads while the file is locked: the opening waits, then fails;
    // once the lock is gone, the next use opens the file while the window stays loaded.
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(), QDate(2024, 3, 1)); }), int(LockedByAnotherUser));
    QCOMPARE(FileBytes(file.path()), bytesBefore);
    holder.release();
    // The total of 0 shows that the refused recording was neither kept nor written later.
    QCOMPARE(store.TotalMinutes(), 0);
    QVERIFY(history.isLoaded());
}

void tst_UsageDatabaseFailures::writeLockedWhileRecording() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    // Day 0 is another date than the one recorded below, so the recording has to add a row to
    // days.
    QVERIFY(RunStatements(file.path(), {"INSERT INTO days VALUES (0, '2024-02-29')"}));
    // Opened before the helper takes its lock, so the failure comes from writing and not from
    // opening. The 300 ms bounds the wait for the lock.
    const auto database = Database::Open(file.path(), std::chrono::milliseconds(300));
    const QByteArray bytesBefore = FileBytes(file.path());
    HelperProcess holder;
    QVERIFY(holder.start({"lock", "write", file.path()}, "locked"));

    // Reading still works; the day's row cannot be added.
    QCOMPARE(ErrorNumberOf([&] { SaveDuration(*database, APeriod(), QDate(2024, 3, 1)); }), int(LockedByAnotherUser));
    holder.release();

    QCOMPARE(FileBytes(file.path()), bytesBefore);
    SaveDuration(*database, APeriod(), QDate(2024, 3, 1));
    // The first period gets DurationID 0, and the new day gets 1, next after the existing day 0.
    QCOMPARE(QueryRows(file.path(), "SELECT DurationID, DayID FROM durations"), QStringList{"0|1"});
}

QTEST_MAIN(tst_UsageDatabaseFailures)
#include "tst_UsageDatabaseFailures.moc"

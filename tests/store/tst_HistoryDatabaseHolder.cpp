// The history window as the one holder of the open usage database.

#include "NewUsageDatabase.h"
#include "UsageDatabaseFixture.h"
#include "common/AppError.h"
#include "history/frmQueries.h"
#include "store/DatabaseErrors.h"
#include "store/DatabaseUsageStore.h"

#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QtTest>
#include <cstdio>

using namespace linetally;
using namespace linetally::test;

namespace {

DurationRecord APeriod(qint32 minutes) {
    DurationRecord record;
    record.fromTime = QTime(9, 0);
    record.toTime = QTime(9, 40);
    record.minutes = minutes;
    record.connectionName = QStringLiteral("Home");
    return record;
}

} // namespace

class tst_HistoryDatabaseHolder : public QObject {
    Q_OBJECT

private slots:
    void useLoadsTheWindowHidden();
    void unloadClosesTheDatabase();
    void failedOpeningIsTriedAgainAtNextUse();
    void fileReplacedOrDeletedWhileOpen_data();
    void fileReplacedOrDeletedWhileOpen();
};

void tst_HistoryDatabaseHolder::useLoadsTheWindowHidden() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    QVERIFY(!history.isLoaded());

    store.SaveDuration(APeriod(41), QDate(2024, 3, 1));

    QVERIFY(history.isLoaded());
    QVERIFY(!history.form()->isVisible());
    QCOMPARE(history.form()->windowTitle(), QStringLiteral("History"));
    QCOMPARE(history.dtaDataControl().DatabaseName(), file.path());
    QVERIFY(history.dtaDataControl().isOpen());
    QCOMPARE(store.TotalMinutes(), 41);
}

void tst_HistoryDatabaseHolder::unloadClosesTheDatabase() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    history.Load();
    QVERIFY(history.dtaDataControl().isOpen());
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
    QPointer<QDialog> window = history.form();

    history.Unload();

    QVERIFY(!history.isLoaded());
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window.isNull());
    // The next use loads the window again and reopens the file.
    store.SaveDuration(APeriod(5), QDate(2024, 3, 1));
    QVERIFY(history.isLoaded());
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"5"});
}

void tst_HistoryDatabaseHolder::failedOpeningIsTriedAgainAtNextUse() {
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    frmQueries history(path);
    DatabaseUsageStore store(history);
    QCOMPARE(ErrorNumberOf([&] { store.TotalMinutes(); }), int(DatabaseErrorNumber::CouldNotFindFile));
    QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(3), QDate(2024, 3, 1)); }),
             int(DatabaseErrorNumber::CouldNotFindFile));

    // The file appears while the window stays loaded: the next use opens it.
    QVERIFY(CreateUsageDatabase(path, nullptr));
    store.SaveDuration(APeriod(3), QDate(2024, 3, 1));
    QVERIFY(history.isLoaded());
    QCOMPARE(store.TotalMinutes(), 3);
}

// The file is swapped for another or removed behind the program's back while it is open:
// recordings follow the file at the path, and a missing file is reported as such, until a
// good file is back.
void tst_HistoryDatabaseHolder::fileReplacedOrDeletedWhileOpen_data() {
    QTest::addColumn<bool>("deleted");
    QTest::newRow("replaced by a fresh copy") << false;
    QTest::newRow("deleted") << true;
}

void tst_HistoryDatabaseHolder::fileReplacedOrDeletedWhileOpen() {
    QFETCH(bool, deleted);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    store.SaveDuration(APeriod(7), QDate(2024, 3, 1));
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"7"});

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
    QCOMPARE(QueryRows(file.path(), "SELECT Duration FROM durations"), QStringList{"9"});
    QCOMPARE(store.TotalMinutes(), 9);
    QVERIFY(history.isLoaded());
}

QTEST_MAIN(tst_HistoryDatabaseHolder)
#include "tst_HistoryDatabaseHolder.moc"

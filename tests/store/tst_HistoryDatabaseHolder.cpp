// The history window as the one holder of the open usage database.

#include "UsageDatabaseFixture.h"
#include "UsageDatabaseSchema.h"
#include "common/AppError.h"
#include "history/frmQueries.h"
#include "store/DatabaseErrors.h"
#include "store/DatabaseUsageStore.h"

#include <QPointer>
#include <QSqlDatabase>
#include <QtTest>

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
    void failedOpeningLastsUntilReloaded();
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

void tst_HistoryDatabaseHolder::failedOpeningLastsUntilReloaded() {
    QTemporaryDir folder;
    const QString path = folder.filePath("db2.mdb");
    frmQueries history(path);
    DatabaseUsageStore store(history);
    QCOMPARE(ErrorNumberOf([&] { store.TotalMinutes(); }), int(DatabaseErrorNumber::CouldNotFindFile));

    // The file appears while the window stays loaded: it is not tried again.
    QVERIFY(CreateUsageDatabase(path, nullptr));
    QCOMPARE(ErrorNumberOf([&] { store.SaveDuration(APeriod(3), QDate(2024, 3, 1)); }),
             int(DatabaseErrorNumber::CouldNotFindFile));
    QCOMPARE(ErrorNumberOf([&] { store.TotalMinutes(); }), int(DatabaseErrorNumber::CouldNotFindFile));

    history.Unload();
    QCOMPARE(store.TotalMinutes(), 0);
}

QTEST_MAIN(tst_HistoryDatabaseHolder)
#include "tst_HistoryDatabaseHolder.moc"

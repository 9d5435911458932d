// The total of all recorded minutes as the main window's label reads it: kept in memory
// between refreshes, and always the total the file holds at that moment, whoever changed it.

#include "NewUsageDatabase.h"
#include "UsageDatabaseFixture.h"
#include "history/frmQueries.h"
#include "store/DatabaseUsageStore.h"
#include "store/UsageDatabase.h"

#include <QFile>
#include <QtTest>
#include <cstdio>

using namespace linetally;
using namespace linetally::test;

namespace {

DurationRecord APeriod(qint32 minutes, QTime from = QTime(9, 0)) {
    DurationRecord record;
    record.fromTime = from;
    record.toTime = from.addSecs(minutes * 60);
    record.minutes = minutes;
    record.connectionName = QStringLiteral("Home");
    return record;
}

// One thing that happens to the file between two refreshes of the total.
enum class Step {
    Record,              // this program records a period of `minutes`
    OtherProgramRecords, // another program adds a period of `minutes` on its own connection
    OtherProgramDeletes, // another program deletes the periods of more than `minutes` minutes
    ClearHistory,        // this program clears the history, as the settings window does
    ReplaceFile,         // a copy holding one period of `minutes` is renamed over the file
    OverwriteInPlace,    // the file's bytes are overwritten by a later copy holding `minutes`
    RecoverAfterCrash,   // a period left by a crash is recorded at the next start (unless recorded)
};

struct Action {
    Step step;
    qint32 minutes = 0;
};

} // namespace

Q_DECLARE_METATYPE(QList<Action>)

class tst_RunningTotal : public QObject {
    Q_OBJECT

private slots:
    void totalIsTheFilesAtEveryRefresh_data();
    void totalIsTheFilesAtEveryRefresh();
    void ownRecordingsAreAddedWithoutSummingAgain();
};

void tst_RunningTotal::totalIsTheFilesAtEveryRefresh_data() {
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<QList<qint32>>("totals"); // the label's total after each action

    QTest::newRow("recording") << QList<Action>{{Step::Record, 5}, {Step::Record, 61}, {Step::Record, 1}}
                               << QList<qint32>{5, 66, 67};
    QTest::newRow("clear history, then recording")
        << QList<Action>{{Step::Record, 30}, {Step::ClearHistory}, {Step::Record, 4}} << QList<qint32>{30, 0, 4};
    QTest::newRow("another program adds and deletes") << QList<Action>{{Step::Record, 10},
                                                                       {Step::OtherProgramRecords, 7},
                                                                       {Step::Record, 2},
                                                                       {Step::OtherProgramDeletes, 8}}
                                                      << QList<qint32>{10, 17, 19, 9};
    QTest::newRow("file replaced underneath")
        << QList<Action>{{Step::Record, 10}, {Step::ReplaceFile, 100}, {Step::Record, 1}}
        << QList<qint32>{10, 100, 101};
    QTest::newRow("file overwritten in place")
        << QList<Action>{{Step::Record, 10}, {Step::OverwriteInPlace, 250}, {Step::Record, 3}}
        << QList<qint32>{10, 250, 253};
    QTest::newRow("period recovered after a crash")
        << QList<Action>{{Step::Record, 12}, {Step::RecoverAfterCrash, 20}, {Step::RecoverAfterCrash, 20}}
        << QList<qint32>{12, 32, 32};
}

void tst_RunningTotal::totalIsTheFilesAtEveryRefresh() {
    QFETCH(QList<Action>, actions);
    QFETCH(QList<qint32>, totals);
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    QCOMPARE(store.TotalMinutes(), 0);

    int made = 0;
    const auto copyHolding = [&](qint32 minutes) {
        const QString copy = file.folder() + QStringLiteral("/copy%1.mdb").arg(++made);
        const bool ok = CreateUsageDatabase(copy, nullptr) &&
                        RunStatements(copy, {"INSERT INTO days VALUES (0, '2024-01-01')",
                                             QStringLiteral("INSERT INTO durations VALUES (0, 0, '08:00:00', "
                                                            "'09:00:00', %1, 'Work')")
                                                 .arg(minutes)});
        return ok ? copy : QString();
    };

    for (qsizetype i = 0; i < actions.size(); ++i) {
        const Action& action = actions.at(i);
        switch (action.step) {
        case Step::Record:
            store.SaveDuration(APeriod(action.minutes, QTime(10, int(i))), QDate(2024, 3, 1));
            break;
        case Step::OtherProgramRecords:
            QVERIFY(RunStatements(file.path(),
                                  {QStringLiteral("INSERT INTO durations SELECT MAX(DurationID) + 1, 0, '07:00:00', "
                                                  "'07:30:00', %1, 'Other' FROM durations")
                                       .arg(action.minutes)}));
            break;
        case Step::OtherProgramDeletes:
            QVERIFY(RunStatements(file.path(),
                                  {QStringLiteral("DELETE FROM durations WHERE Duration > %1").arg(action.minutes)}));
            break;
        case Step::ClearHistory:
            ClearHistory(history.OpenDatabase());
            break;
        case Step::ReplaceFile: {
            const QString copy = copyHolding(action.minutes);
            QVERIFY(!copy.isEmpty());
            QVERIFY(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file.path()).constData()) == 0);
            break;
        }
        case Step::OverwriteInPlace: {
            // A copy saved after more changes than the file has seen: SQLite tells copies
            // of a file apart by the count of changes in their headers, as its own cache does.
            const QString copy = copyHolding(action.minutes);
            QVERIFY(!copy.isEmpty());
            // Each write of the file's version (the same) is a change.
            const QString version = SchemaVersion(copy);
            for (int change = 1; change <= 10; ++change)
                QVERIFY(RunStatements(copy, {QStringLiteral("PRAGMA user_version = %1").arg(version)}));
            const QByteArray bytes = FileBytes(copy);
            QFile target(file.path());
            QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(target.write(bytes), bytes.size());
            target.close();
            break;
        }
        case Step::RecoverAfterCrash: {
            // What the main window does at start with a checkpoint left by a crash.
            const DurationRecord left = APeriod(action.minutes, QTime(23, 0));
            if (!store.HasDuration(left, QDate(2024, 2, 29)))
                store.SaveDuration(left, QDate(2024, 2, 29));
            break;
        }
        }
        const QStringList sum = QueryRows(file.path(), "SELECT COALESCE(SUM(Duration), 0) FROM durations");
        QCOMPARE(sum, QStringList{QString::number(totals.at(i))});
        QCOMPARE(store.TotalMinutes(), totals.at(i));
    }
}

// The program's own recordings are added to the kept total: a day of recordings costs one
// sum over the file, however many periods and refreshes it holds.
void tst_RunningTotal::ownRecordingsAreAddedWithoutSummingAgain() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    frmQueries history(file.path());
    DatabaseUsageStore store(history);
    QCOMPARE(store.TotalMinutes(), 0);
    QCOMPARE(store.totalSums(), quint64(1));

    for (int i = 1; i <= 5; ++i) {
        store.SaveDuration(APeriod(i, QTime(8 + i, 0)), QDate(2024, 3, i % 2 + 1));
        QCOMPARE(store.TotalMinutes(), i * (i + 1) / 2);
        QCOMPARE(store.TotalMinutes(), i * (i + 1) / 2);
    }
    QCOMPARE(store.totalSums(), quint64(1));

    // Anything else on the program's own connection is summed again once.
    ClearHistory(history.OpenDatabase());
    QCOMPARE(store.TotalMinutes(), 0);
    QCOMPARE(store.TotalMinutes(), 0);
    QCOMPARE(store.totalSums(), quint64(2));

    // So is the file after the window holding it was closed and it was opened again.
    store.SaveDuration(APeriod(9), QDate(2024, 3, 3));
    history.Unload();
    QCOMPARE(store.TotalMinutes(), 9);
    QCOMPARE(store.totalSums(), quint64(3));
}

QTEST_MAIN(tst_RunningTotal)
#include "tst_RunningTotal.moc"

// A recorder killed at any moment leaves a sound file in which every period is stored
// whole or not at all.

#include "HelperProcess.h"
#include "UsageDatabaseFixture.h"
#include "store/Database.h"
#include "store/DurationRecording.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>
#include <csignal>

using namespace linetally;
using namespace linetally::test;

namespace {

// Waits for the next whole line of the recorder's output: the id of a stored period.
bool WaitForLine(QProcess& process) {
    QDeadlineTimer deadline(30000);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    process.readLine();
    return true;
}

} // namespace

class tst_RecordingReliability : public QObject {
    Q_OBJECT

private slots:
    void killedRecorderLeavesWholePeriods();
};

void tst_RecordingReliability::killedRecorderLeavesWholePeriods() {
    TempUsageDatabase file;
    QVERIFY(file.isValid());
    QRandomGenerator random(20240301); // the same moments at every run
    constexpr int kRounds = 20;

    for (int round = 0; round < kRounds; ++round) {
        HelperProcess recorder;
        QVERIFY(recorder.start({"record", file.path(), QString::number(round)}, "ready"));
        // Let each round store a period first, however slow the disk, so that every round
        // has one to lose; then kill it at a moment of its own.
        QVERIFY(WaitForLine(recorder.process()));
        QThread::msleep(random.bounded(5, 80));
        ::kill(recorder.process().processId(), SIGKILL);
        QVERIFY(recorder.process().waitForFinished(5000));
        QCOMPARE(recorder.process().exitStatus(), QProcess::CrashExit);
    }

    // The next user of the file (here the checks) rolls back what a killed recorder left half done.
    QCOMPARE(QueryRows(file.path(), "PRAGMA integrity_check"), QStringList{"ok"});
    const QStringList durations =
        QueryRows(file.path(), "SELECT d.DurationID, d.Duration, d.ConnectionName, d.FromTime, d.ToTime, days.DayDate "
                               "FROM durations AS d LEFT JOIN days ON days.DayID = d.DayID ORDER BY d.DurationID");
    QVERIFY2(durations.size() >= kRounds, "the recorder stored too few periods to show anything");
    const QRegularExpression name("^r(\\d+)-i(\\d+)-m(\\d+)$");
    for (qsizetype n = 0; n < durations.size(); ++n) {
        const QStringList row = durations.at(n).split('|');
        QCOMPARE(row.at(0), QString::number(n)); // unique and consecutive
        const QRegularExpressionMatch match = name.match(row.at(2));
        QVERIFY2(match.hasMatch(), qPrintable(durations.at(n)));
        const int round = match.captured(1).toInt();
        const int i = match.captured(2).toInt();
        // Every field is the one the recorder wrote for that period, and its day exists.
        QCOMPARE(row.at(1), match.captured(3));
        QCOMPARE(row.at(3), QTime(i % 24, (i * 7) % 60).toString("HH:mm:ss"));
        QCOMPARE(row.at(4), QTime((i + 1) % 24, (i * 11) % 60).toString("HH:mm:ss"));
        QCOMPARE(row.at(5), QDate(2024, 1, 1).addDays(round * 10 + i / 3).toString(Qt::ISODate));
    }
    const QStringList dayIds = QueryRows(file.path(), "SELECT DayID FROM days ORDER BY DayID");
    for (qsizetype n = 0; n < dayIds.size(); ++n)
        QCOMPARE(dayIds.at(n), QString::number(n));

    // The file goes on working.
    const auto database = Database::Open(file.path());
    SaveDuration(*database, {QTime(8, 0), QTime(8, 5), 6, "after"}, QDate(2030, 1, 1));
    QCOMPARE(QueryRows(file.path(), "SELECT max(DurationID) FROM durations"),
             QStringList{QString::number(durations.size())});
}

QTEST_GUILESS_MAIN(tst_RecordingReliability)
#include "tst_RecordingReliability.moc"

// The real program killed with SIGKILL during an online period: the next start records that
// period, losing at most the minute that was being counted.
#include "dialup/FakePppdLine.h"
#include "monitor/PeriodCheckpoint.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

using namespace linetally;

namespace {

// Runs the program in a temporary folder with a simulated line, kills it once a minute has been
// counted, and starts it again to see the interrupted period arrive in the database. The program,
// the fake line and the test meet only in files under that folder: the line's run folder, the
// checkpoint and the database. The order matters: the line is up before the first start, and the
// checkpoint is read between the two runs, because the second run replaces it with a period of its
// own.
struct PeriodRow {
    // Both times are kept as the text the database returns; the test parses them as ISO times of
    // day without a date.
    QString fromTime;
    QString toTime;
    int minutes = 0;
    QString connection;
};

// A database that cannot be opened gives an empty list, so a caller that polls simply tries again.
QList<PeriodRow> RecordedPeriods(const QString& database) {
    QList<PeriodRow> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(database);
        // Reading must not change the file the program is using. If the program holds a lock,
        // SQLite waits up to 5000 ms before it gives up.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery query(QStringLiteral("SELECT FromTime, ToTime, Duration, ConnectionName FROM durations"), db);
            while (query.next()) {
                rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toInt(),
                             query.value(3).toString()});
            }
        }
    }
    // The query and the connection object went out of scope with the block above, as Qt requires
    // before a connection is removed. The name is then free for the next call, which polling makes
    // soon.
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

} // namespace

class tst_CrashRecovery : public QObject {
    Q_OBJECT
private slots:
    void killedDuringOnlinePeriod();
};

void tst_CrashRecovery::killedDuringOnlinePeriod() {
    const QString bin = qEnvironmentVariable("LINETALLY_TEST_BIN");
    if (FakePppdLine::toolPath().isEmpty() || !QFile::exists(bin + QStringLiteral("/linetally"))) {
        QSKIP("linetally and fake_pppd are not built");
    }
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir dir(root.path());
    for (const char* folder : {"program", "peers", "run", "config/Brisko", "state", "home"}) {
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    }
    // The program uses the db2.mdb of its own folder.
    const QString executable = dir.filePath(QStringLiteral("program/linetally"));
    const QString database = dir.filePath(QStringLiteral("program/db2.mdb"));
    // The copy makes the temporary folder the program's own, so periods are not recorded beside
    // the built executable. QFile::copy() keeps the permissions, so the copy can be run.
    QVERIFY(QFile::copy(bin + QStringLiteral("/linetally"), executable));
    // execute() returns -2 if the tool cannot be started and -1 if it crashes, so comparing with 0
    // catches both.
    QCOMPARE(QProcess::execute(bin + QStringLiteral("/linetally-mkdb"), {database}), 0);
    // The file name is the connection's name: it matches the one given to the fake line and the
    // one expected in the recorded row.
    QFile peer(dir.filePath(QStringLiteral("peers/Provider")));
    QVERIFY(peer.open(QIODevice::WriteOnly));
    peer.write("noauth\n");
    peer.close();
    QFile settings(dir.filePath(QStringLiteral("config/Brisko/Linetally.conf")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // Index 0 polls every second, and monitoring begins without anyone pressing a button.
    settings.write("[Settings]\nAllConnections=1\nCheckIntervalIndex=0\nEnableMonitorOnStart=1\nHideOnStart=0\n");
    settings.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("LINETALLY_DIALUP"), QStringLiteral("pppd"));
    environment.insert(QStringLiteral("LINETALLY_PPP_PEERS"), dir.filePath(QStringLiteral("peers")));
    environment.insert(QStringLiteral("LINETALLY_PPP_RUN"), dir.filePath(QStringLiteral("run")));
    // This is the folder the program reaches through XDG_STATE_HOME, so the test reads the very
    // checkpoint the program writes.
    const PeriodCheckpoint checkpoint(dir.filePath(QStringLiteral("state/Linetally")));

    FakePppdLine line(dir.filePath(QStringLiteral("run")), 0, QStringLiteral("Provider"));
    QVERIFY(line.start());
    QVERIFY(line.waitUp());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(executable, {});
    QVERIFY2(first.waitForStarted(), qPrintable(first.errorString()));
    // Polled every second: the first whole minute is counted 59 s after the line is seen.
    QTRY_VERIFY_WITH_TIMEOUT(checkpoint.Load(QDateTime::currentDateTime()).period.minutes >= 1, 150000);
    // Taken before the signal is sent, so that it can be compared with the recorded end below.
    const QTime killedAt = QTime::currentTime();
    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    QVERIFY(first.waitForFinished(20000));
    // A crash exit shows that the signal ended the program, not a shut-down of its own that could
    // have recorded the period.
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);
    // Nothing is recorded yet, so the row found later has to come from the second start.
    QVERIFY(RecordedPeriods(database).isEmpty());
    // These values are what the recovered row is measured against.
    const CurrentPeriod left = checkpoint.Load(QDateTime::currentDateTime()).period;

    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(executable, {});
    QVERIFY2(second.waitForStarted(), qPrintable(second.errorString()));
    QTRY_COMPARE_WITH_TIMEOUT(RecordedPeriods(database).size(), 1, 30000);
    // The line is still up: the second run has begun a new period of its own.
    QTRY_VERIFY_WITH_TIMEOUT(checkpoint.Load(QDateTime::currentDateTime()).kind ==
                                     PeriodCheckpoint::Loaded::Kind::Period &&
                                 checkpoint.Load(QDateTime::currentDateTime()).period.fromTime != left.fromTime,
                             30000);
    ::kill(static_cast<pid_t>(second.processId()), SIGTERM);
    // SIGTERM, unlike SIGKILL, can be handled: the program is expected to end by itself with code
    // 0.
    QVERIFY(second.waitForFinished(20000));
    QCOMPARE(second.exitCode(), 0);

    const QList<PeriodRow> periods = RecordedPeriods(database);
    QCOMPARE(periods.size(), 1); // the second run's own period was under a minute
    const PeriodRow& period = periods.first();
    QCOMPARE(period.connection, "Provider");
    // The row counts one minute more than the checkpoint: 1 minute there is recorded as 2.
    QCOMPARE(period.minutes, left.minutes + 1);
    QCOMPARE(QTime::fromString(period.fromTime, Qt::ISODate), left.fromTime);
    const QTime recordedEnd = QTime::fromString(period.toTime, Qt::ISODate);
    // The period ends at the last counted minute, not at the kill or the restart.
    QCOMPARE(recordedEnd, left.lastMinute.time());
    // At most the minute being counted is lost.
    const int lostSeconds = recordedEnd.secsTo(killedAt);
    // With a last minute at 10:05:10 and a kill at 10:05:12, 2 seconds are lost. A negative number
    // would mean an end recorded later than the kill.
    QVERIFY2(lostSeconds >= 0 && lostSeconds <= 60, qPrintable(QString::number(lostSeconds)));
    // An orderly end leaves no checkpoint, so a further start would find no period to recover.
    QCOMPARE(checkpoint.Load(QDateTime::currentDateTime()).kind, PeriodCheckpoint::Loaded::Kind::None);
    QVERIFY(line.isRunning()); // neither run took the line down
}

QTEST_GUILESS_MAIN(tst_CrashRecovery)
#include "tst_CrashRecovery.moc"

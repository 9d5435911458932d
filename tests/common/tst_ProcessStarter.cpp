// The real starter of other programs: it does not wait for them, reports their failures with
// their own words, and leaves them running when it goes.
#include "common/AppError.h"
#include "common/ProcessStarter.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

using namespace linetally;

class tst_ProcessStarter : public QObject {
    Q_OBJECT
private slots:
    void outcome_data();
    void outcome();
    void missingProgram();
    void programOutlivesTheStarter();
};

void tst_ProcessStarter::outcome_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message"); // empty: no failure reported

    QTest::newRow("success") << "echo Connection successfully activated; exit 0"
                             << "";
    QTest::newRow("its own message, trimmed")
        << "echo; echo '  Error: Connection activation failed: no modem.  ' >&2; exit 4"
        << "Error: Connection activation failed: no modem.";
    QTest::newRow("output and error together") << "echo dialling; echo 'Connect script failed' >&2; exit 1"
                                               << "dialling\nConnect script failed";
    QTest::newRow("silent failure") << "exit 3"
                                    << "sh ended with exit status 3.";
    QTest::newRow("killed") << "kill -KILL $$"
                            << "sh was ended by signal 9.";
    QTest::newRow("long message: its end, bounded")
        << "head -c 20000 /dev/zero | tr '\\0' x; echo; echo 'Error: final'; exit 1"
        << QStringLiteral("...") + (QString(20000, QLatin1Char('x')) + "\nError: final").right(997);
}

void tst_ProcessStarter::outcome() {
    QFETCH(QString, script);
    QFETCH(QString, message);

    WatchingProcessStarter starter;
    std::optional<QString> reported;
    bool finished = false;
    // A second, succeeding program marks when the first has surely been looked at too.
    starter.start(QStringLiteral("sh"), {QStringLiteral("-c"), script},
                  [&reported](const QString& text) { reported = text; });
    starter.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("sleep 0.5; exit 9")},
                  [&finished](const QString&) { finished = true; });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 20000);
    QCOMPARE(reported.has_value(), !message.isEmpty());
    if (reported) {
        QCOMPARE(*reported, message);
    }
}

void tst_ProcessStarter::missingProgram() {
    WatchingProcessStarter starter;
    try {
        starter.start(QStringLiteral("/nonexistent/pppd"), {QStringLiteral("call"), QStringLiteral("x")}, {});
        QFAIL("a missing program was started");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 53);
        QCOMPARE(error.description(), "File not found: /nonexistent/pppd");
    }
}

void tst_ProcessStarter::programOutlivesTheStarter() {
    QTemporaryDir folder;
    const QString done = folder.filePath(QStringLiteral("done"));
    const QString session = folder.filePath(QStringLiteral("session"));
    {
        WatchingProcessStarter starter;
        // Still running when the starter goes; a long message does not fill anything up.
        starter.start(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("cut -d' ' -f6 /proc/$$/stat > '%1'; echo $$ >> '%1'; "
                                                  "head -c 200000 /dev/zero | tr '\\0' x; sleep 1; touch '%2'; exit 1")
                                       .arg(session, done)},
            {});
    }
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(done), 20000);
    // It ran in a session of its own, so signals to this program's group never reach it.
    QFile sessionFile(session);
    QVERIFY(sessionFile.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = sessionFile.readAll().split('\n');
    QVERIFY(lines.size() >= 2);
    QCOMPARE(lines.at(0).trimmed(), lines.at(1).trimmed());
}

QTEST_GUILESS_MAIN(tst_ProcessStarter)
#include "tst_ProcessStarter.moc"

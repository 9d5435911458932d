// The monitor following the traffic of its periods: the interface of a line is looked up when
// its period begins, its counters read at every poll and once more at the end, and a line
// whose counters cannot be read has no traffic and shows no message.

#include "fakes/FakeInterfaceCounters.h"
#include "monitor/MonitorFixture.h"
#include "traffic/TrafficRecorder.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::test;

Q_DECLARE_METATYPE(std::optional<linetally::LinkTraffic>)

namespace {

// The program on fakes with 5-second polls, monitoring from the start, and the traffic
// recorder following its periods.
struct RecorderFixture {
    MonitorFixture f;
    FakeInterfaceCounters counters;
    TrafficRecorder recorder{f.dialup, counters};

    RecorderFixture() {
        f.setting("CheckIntervalIndex", "4");
        f.setting("EnableMonitorOnStart", "1");
        f.start();
        f.program->setPeriodObserver(recorder);
    }
    void count(const QString& interface, quint64 received, quint64 sent) {
        counters.counters.insert(interface, {received, sent});
    }
};

} // namespace

class tst_TrafficRecorder : public QObject {
    Q_OBJECT

private slots:
    void readsAtEveryPollAndAtTheEnd();
    void checkpointCarriesTheTrafficSoFar();
    void periodRecordedLaterKeepsItsTraffic();
    void lineMadeAnewIsLookedUpAgain();
    void anotherEntryBeginsAFreshCount();
    void lineWithoutCountersHasNoTraffic_data();
    void lineWithoutCountersHasNoTraffic();
};

void tst_TrafficRecorder::readsAtEveryPollAndAtTheEnd() {
    RecorderFixture r;
    r.f.dialup.interfaces.insert(7, "ppp0");
    r.count("ppp0", 100, 10);
    r.f.polls(2); // no period, no reading
    QVERIFY(r.counters.read.isEmpty());
    r.f.online({{"A", 7}});
    r.f.poll(); // begins the period: the start of the count
    QCOMPARE(r.f.dialup.interfacesAskedFor, QList<qint32>{7});
    QCOMPARE(r.counters.read, QStringList{"ppp0"});
    r.count("ppp0", 300, 30);
    r.f.polls(12);
    QCOMPARE(r.counters.read.size(), 13);
    QCOMPARE(r.f.dialup.interfacesAskedFor, QList<qint32>{7}); // once a line
    QCOMPARE(r.recorder.Traffic(), std::optional<LinkTraffic>(LinkTraffic{200, 20}));

    // Stop reads a last time: the line is still up.
    r.count("ppp0", 1100, 60);
    r.f.main().cmdMonitor->click();
    QCOMPARE(r.counters.read.size(), 14);
    QCOMPARE(r.recorder.Traffic(), std::optional<LinkTraffic>(LinkTraffic{1000, 50}));
    QCOMPARE(r.f.usage.saved.size(), 1);
    QVERIFY(r.f.usage.saved.at(0).withRecordingStep);
    QVERIFY(r.f.messages.shown.isEmpty());
}

void tst_TrafficRecorder::checkpointCarriesTheTrafficSoFar() {
    RecorderFixture r;
    r.f.dialup.interfaces.insert(7, "ppp0");
    r.count("ppp0", 100, 10);
    r.f.online({{"A", 7}});
    r.f.poll();
    // Written as the period began, before its first reading: no traffic yet.
    QCOMPARE(r.f.checkpoint.Load(r.f.clock.now()).period.extra, QJsonObject());
    r.count("ppp0", 5100, 510);
    r.f.polls(11); // the first whole minute: the checkpoint is written again
    QCOMPARE(r.f.main().lMinutes(), 1);
    QCOMPARE(TrafficRecorder::TrafficOf(r.f.checkpoint.Load(r.f.clock.now()).period.extra),
             std::optional<LinkTraffic>(LinkTraffic{5000, 500}));
}

// A period whose recording failed (a full disk) waits in the state folder with its traffic,
// and is recorded with it once the database takes periods again.
void tst_TrafficRecorder::periodRecordedLaterKeepsItsTraffic() {
    RecorderFixture r;
    r.f.dialup.interfaces.insert(7, "ppp0");
    r.count("ppp0", 100, 10);
    r.f.online({{"A", 7}});
    r.f.poll();
    r.count("ppp0", 2100, 110);
    r.f.polls(12);
    r.f.usage.failSave = true;
    r.f.usage.saveError = AppError(3026, QStringLiteral("Not enough space on disk."));
    r.f.online({});
    r.f.poll();
    QVERIFY(r.f.usage.saved.isEmpty());
    QCOMPARE(r.f.messages.shown.size(), 1);

    r.f.usage.failSave = false;
    r.f.online({{"A", 8}});
    r.f.dialup.interfaces.insert(8, "ppp0");
    r.f.poll();
    r.f.polls(12);
    r.f.online({});
    r.f.poll();
    // The period of this line, then the one left over, each with what is stored beside it.
    QCOMPARE(r.f.usage.saved.size(), 2);
    QVERIFY(r.f.usage.saved.at(0).withRecordingStep);
    QVERIFY(r.f.usage.saved.at(1).withRecordingStep);
}

// A line that dropped and came back between two polls has another handle and maybe another
// unit; the period goes on (the monitor's rule), its count on the new interface.
void tst_TrafficRecorder::lineMadeAnewIsLookedUpAgain() {
    RecorderFixture r;
    r.f.dialup.interfaces.insert(7, "ppp0");
    r.f.dialup.interfaces.insert(8, "ppp1");
    r.count("ppp0", 100, 10);
    r.f.online({{"A", 7}});
    r.f.poll();
    r.count("ppp0", 600, 60);
    r.f.poll();
    r.count("ppp1", 40, 4);
    r.f.online({{"A", 8}});
    r.f.poll();
    r.count("ppp1", 90, 14);
    r.f.poll();
    QCOMPARE(r.f.dialup.interfacesAskedFor, (QList<qint32>{7, 8}));
    QCOMPARE(r.recorder.Traffic(), std::optional<LinkTraffic>(LinkTraffic{550, 60}));
}

void tst_TrafficRecorder::anotherEntryBeginsAFreshCount() {
    RecorderFixture r;
    r.f.dialup.interfaces.insert(7, "ppp0");
    r.f.dialup.interfaces.insert(9, "ppp1");
    r.count("ppp0", 100, 10);
    r.count("ppp1", 5000, 500);
    r.f.online({{"A", 7}});
    r.f.poll();
    r.count("ppp0", 900, 90);
    r.f.online({{"B", 9}}); // the period of A ends, one of B begins
    r.f.poll();
    QCOMPARE(r.f.main().cboConnections->currentText(), QStringLiteral("B"));
    r.count("ppp1", 5300, 530);
    r.f.poll();
    QCOMPARE(r.recorder.Traffic(), std::optional<LinkTraffic>(LinkTraffic{300, 30}));
}

void tst_TrafficRecorder::lineWithoutCountersHasNoTraffic_data() {
    QTest::addColumn<bool>("interfaceKnown");
    QTest::addColumn<bool>("readable");
    QTest::newRow("interface cannot be told") << false << true;
    QTest::newRow("counters cannot be read") << true << false;
}

void tst_TrafficRecorder::lineWithoutCountersHasNoTraffic() {
    QFETCH(bool, interfaceKnown);
    QFETCH(bool, readable);
    RecorderFixture r;
    if (interfaceKnown) {
        r.f.dialup.interfaces.insert(7, "ppp0");
    }
    r.count("ppp0", 100, 10);
    if (!readable) {
        r.counters.unreadable.append("ppp0");
    }
    r.f.online({{"A", 7}});
    r.f.polls(13);
    QCOMPARE(r.recorder.Traffic(), std::nullopt);
    QVERIFY(r.recorder.CheckpointFields().isEmpty());
    r.f.offline();
    r.f.poll();
    // The period itself is recorded as ever, without a word about its traffic.
    QCOMPARE(r.f.usage.saved.size(), 1);
    QVERIFY(r.f.messages.shown.isEmpty());
}

QTEST_MAIN(tst_TrafficRecorder)
#include "tst_TrafficRecorder.moc"

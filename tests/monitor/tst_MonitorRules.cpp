// The monitor's rules without a window: counting minutes, texts, and which connection counts.
#include "monitor/DurationText.h"
#include "monitor/MatchActiveConnection.h"
#include "monitor/MinuteCounter.h"
#include "monitor/TrayToolTip.h"

#include <QTest>

using namespace linetally;

// Calls the rules directly with plain values, so no window, fixture or clock takes part. A
// MinuteCounter is given its interval, ticked once for each second, told of each poll that falls
// due, then finished and reset. The texts and the choice of connection are plain functions tested
// by tables. For the latter the caller passes callbacks that read the list, and gets the index and
// handle back through two variables that change only on a match.
class tst_MonitorRules : public QObject {
    Q_OBJECT
private slots:
    void minuteCounter_data();
    void minuteCounter();
    void minuteCounterWithoutInterval();
    void durationText_data();
    void durationText();
    void toolTips();
    void toolTipCut_data();
    void toolTipCut();
    void matchActiveConnection_data();
    void matchActiveConnection();
    void matchReadsItemCountPerConnection();
};

// The recorded number is what finish() returns: 0 when no minute was completed, otherwise one more
// than the completed minutes.
void tst_MonitorRules::minuteCounter_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("polls");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("recorded");

    QTest::newRow("1 s, 59 polls: under a minute") << 1 << 59 << 0 << 0;
    QTest::newRow("1 s, 60th poll makes the first minute") << 1 << 60 << 1 << 2;
    QTest::newRow("5 s, 11 polls") << 5 << 11 << 0 << 0;
    QTest::newRow("5 s, 12th poll") << 5 << 12 << 1 << 2;
    // 30 polls of 5 seconds are 150 seconds, which make 2 full minutes. The 30 seconds left over
    // do not show in minutes(), and finish() gives 2 + 1 = 3.
    QTest::newRow("5 s, 30 polls: 150 s") << 5 << 30 << 2 << 3;
    QTest::newRow("60 s, the first poll is a minute") << 60 << 1 << 1 << 2;
    QTest::newRow("60 s, 3 polls") << 60 << 3 << 3 << 4;
}

void tst_MonitorRules::minuteCounter() {
    QFETCH(int, interval);
    QFETCH(int, polls);
    QFETCH(int, minutes);
    QFETCH(int, recorded);

    MinuteCounter counter;
    counter.setInterval(static_cast<qint16>(interval));
    int pollsRun = 0;
    int minutesCompleted = 0;
    // The loop counts seconds but ends on the number of polls: 12 polls at 5 seconds take 60
    // rounds.
    for (int second = 1; pollsRun < polls; ++second) {
        const bool due = counter.tick();
        QCOMPARE(due, second % interval == 0);
        if (due) {
            ++pollsRun;
            // The counter answers true only for the poll that completes a minute. The sum is
            // compared with minutes() below, so no minute is reported twice or missed.
            minutesCompleted += counter.addPolledSeconds() ? 1 : 0;
        }
    }
    QCOMPARE(counter.minutes(), minutes);
    QCOMPARE(minutesCompleted, minutes);
    QCOMPARE(counter.finish(), recorded);

    counter.reset();
    QCOMPARE(counter.minutes(), 0);
    QCOMPARE(counter.secondCounter(), qint16(0));
    QCOMPARE(counter.tickCounter(), qint16(0));
    // A reset clears the counts but keeps the interval, so counting can start again without
    // setting it anew.
    QCOMPARE(counter.intervalTime(), qint16(interval));
}

void tst_MonitorRules::minuteCounterWithoutInterval() {
    // No usable interval was read: no poll ever runs and the tick counter stays put.
    MinuteCounter counter;
    // 40000 is more than the 32767 a qint16 can hold, so a tick counter that went on counting
    // would run out of its range here.
    for (int i = 0; i < 40000; ++i) {
        QVERIFY(!counter.tick());
    }
    QCOMPARE(counter.tickCounter(), qint16(0));
}

void tst_MonitorRules::durationText_data() {
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0 Hours,0 Minutes.";
    // The words stay in the plural for 1 as well.
    QTest::newRow("1") << 1 << "0 Hours,1 Minutes.";
    QTest::newRow("59") << 59 << "0 Hours,59 Minutes.";
    QTest::newRow("60") << 60 << "1 Hours,0 Minutes.";
    QTest::newRow("61") << 61 << "1 Hours,1 Minutes.";
    QTest::newRow("1439") << 1439 << "23 Hours,59 Minutes.";
    // The largest int: 35791394 * 60 + 7 = 2147483647. Any step that adds to the minutes before
    // dividing would overflow.
    QTest::newRow("largest") << 2147483647 << "35791394 Hours,7 Minutes.";
}

void tst_MonitorRules::durationText() {
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(DurationText(minutes), text);
}

void tst_MonitorRules::toolTips() {
    QCOMPARE(TrayToolTip::Online(QStringLiteral("Active"), QStringLiteral("0 Hours,1 Minutes.")),
             QStringLiteral("[Linetally 1.0] Active Online for: 0 Hours,1 Minutes."));
    QCOMPARE(TrayToolTip::Offline(QStringLiteral("Inactive")), QStringLiteral("[Linetally 1.0] Inactive Offline"));
}

// The lengths lie just below, at and above the limit of 63, where an error by one would show.
void tst_MonitorRules::toolTipCut_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("fitted");
    QTest::newRow("62") << 62 << 62;
    QTest::newRow("63") << 63 << 63;
    QTest::newRow("64") << 64 << 63;
    QTest::newRow("200") << 200 << 63;
}

void tst_MonitorRules::toolTipCut() {
    QFETCH(int, length);
    QFETCH(int, fitted);
    QString text;
    for (int i = 0; i < length; ++i) {
        // The letters change along the text, so a cut at the front or in the middle would not pass
        // for a cut at the end.
        text.append(QChar(u'a' + i % 26));
    }
    QCOMPARE(TrayToolTip::Fit(text), text.left(fitted));
}

void tst_MonitorRules::matchActiveConnection_data() {
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("active");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QString>("monitored");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("handle");

    const QStringList ab = {"A", "B"};
    // Handles are 100 + the active connection's position.
    QTest::newRow("all, one active") << ab << QStringList{"B"} << true << "" << true << 1 << 100;
    // "A" matches first with handle 100, then "B" replaces it with index 1 and handle 101.
    QTest::newRow("all, two active: last listed wins") << ab << QStringList{"A", "B"} << true << "" << true << 1 << 101;
    // The order of the active connections decides, not that of the list: "A" comes last here and
    // wins with index 0 and handle 101.
    QTest::newRow("all, order turned round") << ab << QStringList{"B", "A"} << true << "" << true << 0 << 101;
    QTest::newRow("not in the list") << ab << QStringList{"C"} << true << "" << false << -7 << -7;
    QTest::newRow("letter case differs") << ab << QStringList{"a"} << true << "" << false << -7 << -7;
    QTest::newRow("monitored one active") << ab << QStringList{"A", "B"} << false << "A" << true << 0 << 100;
    QTest::newRow("only another active") << ab << QStringList{"B"} << false << "A" << false << -7 << -7;
    QTest::newRow("monitored name in other case") << ab << QStringList{"A"} << false << "a" << false << -7 << -7;
    // The monitored connection is active, but without an item in the list there is no index to
    // give, so it does not count as found.
    QTest::newRow("monitored but not listed") << ab << QStringList{"C"} << false << "C" << false << -7 << -7;
    // The search goes on after a match, so the second "A" at index 2 replaces the one at index 0.
    QTest::newRow("two items with one text: the later")
        << QStringList{"A", "B", "A"} << QStringList{"A"} << true << "" << true << 2 << 100;
    QTest::newRow("empty list") << QStringList{} << QStringList{"A"} << true << "" << false << -7 << -7;
}

void tst_MonitorRules::matchActiveConnection() {
    QFETCH(QStringList, items);
    QFETCH(QStringList, active);
    QFETCH(bool, all);
    QFETCH(QString, monitored);
    QFETCH(bool, found);
    QFETCH(int, index);
    QFETCH(int, handle);

    QList<qint32> handles;
    for (int i = 0; i < active.size(); ++i) {
        handles.append(100 + i);
    }
    // Both callbacks refer to the local items, so the list must not be used after this function
    // ends.
    const ConnectionListItems list{[&] { return int(items.size()); }, [&](int j) { return items.at(j); }};
    // No row expects -7 as a real result, so finding it afterwards proves that a failed search
    // left both variables alone.
    qint16 outIndex = -7;
    qint32 outHandle = -7;
    QCOMPARE(MatchActiveConnection(active, handles, qint32(active.size()), list, all, monitored, outIndex, outHandle),
             found);
    QCOMPARE(int(outIndex), index);
    QCOMPARE(int(outHandle), handle);
}

void tst_MonitorRules::matchReadsItemCountPerConnection() {
    int countReads = 0;
    const QStringList items = {"A"};
    const ConnectionListItems list{[&] {
                                       ++countReads;
                                       return int(items.size());
                                   },
                                   [&](int j) { return items.at(j); }};
    qint16 index = 0;
    qint32 handle = 0;
    QVERIFY(MatchActiveConnection({"X", "Y", "A"}, {1, 2, 3}, 3, list, true, QString(), index, handle));
    // Three active connections give three reads of the item count: it is read once for each
    // connection, not once for the whole search and not once for each item.
    QCOMPARE(countReads, 3);
    QCOMPARE(handle, 3);
}

// Needs no display, because only a QCoreApplication is created. A test that uses widgets cannot be
// added here.
QTEST_GUILESS_MAIN(tst_MonitorRules)
#include "tst_MonitorRules.moc"

// The rules of the traffic feature without anything around them: the bytes of a period from
// readings of its counters, the units the grid shows, and the traffic kept in a checkpoint.

#include "traffic/TrafficMeter.h"
#include "traffic/TrafficRecorder.h"
#include "traffic/TrafficUnits.h"

#include <QJsonDocument>
#include <QtTest>
#include <limits>

using namespace linetally;

namespace {

// A reading written as "ppp0:RX/TX", "gone" or "unreadable" (of ppp0).
CounterReading Reading(const QString& text) {
    // The two words are taken before any splitting because they hold no colon: `at(1)` below would
    // run past the end of the list.
    if (text == u"gone") {
        return CounterReading::Gone(QStringLiteral("ppp0"));
    }
    if (text == u"unreadable") {
        return CounterReading::Unreadable(QStringLiteral("ppp0"));
    }
    // "ppp0:1000/200" becomes interface ppp0 with 1000 received and 200 sent. The colon and the
    // slash must both be there, and `toULongLong` turns a mistyped number into 0 without failing
    // the test.
    const QStringList interfaceAndCounts = text.split(u':');
    const QStringList counts = interfaceAndCounts.at(1).split(u'/');
    return CounterReading::Counted(interfaceAndCounts.at(0), counts.at(0).toULongLong(), counts.at(1).toULongLong());
}

std::optional<LinkTraffic> FromJson(const QByteArray& json) {
    // Text that does not parse gives an empty object here, so a slip in a row's JSON would pass
    // for a checkpoint without traffic.
    return TrafficRecorder::TrafficOf(QJsonDocument::fromJson(json).object());
}

const qint64 Max = std::numeric_limits<qint64>::max();

} // namespace

// QtTest needs the type registered before it can be a data column, and the macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(std::optional<linetally::LinkTraffic>)

class tst_TrafficRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs each private slot once per row of the slot with the same name plus `_data`, so
    // the two names must change together.
    void trafficOfCounterReadings_data();
    void trafficOfCounterReadings();
    void unitsOfTheGrid_data();
    void unitsOfTheGrid();
    void trafficInTheCheckpoint_data();
    void trafficInTheCheckpoint();
};

void tst_TrafficRules::trafficOfCounterReadings_data() {
    QTest::addColumn<QStringList>("readings");
    QTest::addColumn<std::optional<LinkTraffic>>("traffic");
    using T = std::optional<LinkTraffic>;
    // Every figure worked out by hand from the readings.
    QTest::newRow("steady") << QStringList{"ppp0:1000/200", "ppp0:5000/700", "ppp0:12000/1500"}
                            << T(LinkTraffic{11000, 1300});
    // The first reading only sets the base. One reading is thus a known zero, unlike the empty
    // result of a period that has no reading at all.
    QTest::newRow("only the start") << QStringList{"ppp0:1000/200"} << T(LinkTraffic{0, 0});
    QTest::newRow("nothing moves") << QStringList{"ppp0:7/7", "ppp0:7/7", "ppp0:7/7"} << T(LinkTraffic{0, 0});
    // 8000 + 300 + 2000 received, 600 + 100 + 300 sent.
    QTest::newRow("reset between two polls")
        << QStringList{"ppp0:1000/200", "ppp0:9000/800", "ppp0:300/100", "ppp0:2300/400"}
        << T(LinkTraffic{10300, 1000});
    // A counter below its last reading counts from zero: 500 received, not the 796 a wrap at 2^32
    // would give. The two counters are judged separately, so sent is still 300 - 100 = 200.
    QTest::newRow("one counter wraps at 2^32")
        << QStringList{"ppp0:4294967000/100", "ppp0:500/300"} << T(LinkTraffic{500, 200});
    // The first reading is too large for qint64, so readings have to stay unsigned up to the
    // subtraction.
    QTest::newRow("wrap at 2^64") << QStringList{"ppp0:18446744073709551000/0", "ppp0:1000/0"}
                                  << T(LinkTraffic{1000, 0});
    // Back above its last reading: still all new, 2000 + 5000 and 200 + 600.
    QTest::newRow("interface gone and back")
        << QStringList{"ppp0:1000/200", "ppp0:3000/400", "gone", "ppp0:5000/600"} << T(LinkTraffic{7000, 800});
    // The first reading after the gap counts whole, later ones by difference: 70 + 30 received, 20
    // + 10 sent.
    QTest::newRow("gone for several polls")
        << QStringList{"ppp0:1000/200", "gone", "gone", "ppp0:70/20", "ppp0:100/30"} << T(LinkTraffic{100, 30});
    QTest::newRow("gone at the end (line down)")
        << QStringList{"ppp0:1000/200", "ppp0:4000/900", "gone"} << T(LinkTraffic{3000, 700});
    // Without a counted start the period stays without traffic, even when a later reading
    // succeeds.
    QTest::newRow("gone from the start") << QStringList{"gone", "ppp0:500/500"} << T();
    QTest::newRow("unreadable at the start") << QStringList{"unreadable", "ppp0:500/500"} << T();
    // Unlike a vanished interface, a failed reading voids the whole period, including the 1000
    // bytes already counted.
    QTest::newRow("unreadable midway") << QStringList{"ppp0:1000/200", "ppp0:2000/300", "unreadable", "ppp0:3000/400"}
                                       << T();
    QTest::newRow("no reading") << QStringList{} << T();
    // The line made anew on another unit, whose counters may count more than this period:
    // 1000 + 0 + 1000 and 100 + 0 + 100.
    QTest::newRow("another interface") << QStringList{"ppp0:1000/200", "ppp0:2000/300", "ppp1:50000/9000",
                                                      "ppp1:51000/9100"}
                                       << T(LinkTraffic{2000, 200});
    // The two rises add up to twice Max, so the total must stop at Max instead of overflowing to a
    // negative count.
    QTest::newRow("larger than the file can hold")
        << QStringList{"ppp0:0/0", "ppp0:9223372036854775807/0", "ppp0:0/0", "ppp0:9223372036854775807/0"}
        << T(LinkTraffic{Max, 0});
}

void tst_TrafficRules::trafficOfCounterReadings() {
    QFETCH(QStringList, readings);
    QFETCH(std::optional<LinkTraffic>, traffic);
    TrafficMeter meter;
    meter.Add(Reading("ppp0:99999/99999")); // a period before: Start forgets it
    meter.Start();
    for (const QString& reading : readings) {
        meter.Add(Reading(reading));
    }
    QCOMPARE(meter.Total(), traffic);
}

void tst_TrafficRules::unitsOfTheGrid_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "0 B";
    QTest::newRow("bytes") << qint64(999) << "999 B";
    QTest::newRow("a kilobyte is 1000 bytes") << qint64(1000) << "1 KB";
    QTest::newRow("half a kilobyte rounds up") << qint64(1500) << "2 KB";
    QTest::newRow("kilobytes") << qint64(48'000) << "48 KB";
    QTest::newRow("largest whole kilobytes") << qint64(999'499) << "999 KB";
    // The unit is settled after rounding: 999.5 KB would round to 1000 KB, so it moves up to
    // megabytes. 999'950'000 does the same at the next step.
    QTest::newRow("rounds up into megabytes") << qint64(999'500) << "1.0 MB";
    QTest::newRow("megabytes, one decimal") << qint64(2'500'000) << "2.5 MB";
    QTest::newRow("half a tenth rounds up") << qint64(1'050'000) << "1.1 MB";
    QTest::newRow("just below") << qint64(1'049'999) << "1.0 MB";
    QTest::newRow("largest megabytes") << qint64(999'949'999) << "999.9 MB";
    QTest::newRow("rounds up into gigabytes") << qint64(999'950'000) << "1.0 GB";
    QTest::newRow("gigabytes are the largest unit") << qint64(1'234'567'890'123) << "1234.6 GB";
    // At the top of qint64 there is no room to add half a unit before dividing; that sum would
    // overflow.
    QTest::newRow("the largest count") << Max << "9223372036.9 GB";
}

void tst_TrafficRules::unitsOfTheGrid() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(TrafficText(bytes), text);
    QCOMPARE(TrafficCellText(QVariant(bytes)), text);
    QCOMPARE(TrafficCellText(QVariant()), QString()); // no traffic known
}

void tst_TrafficRules::trafficInTheCheckpoint_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<std::optional<LinkTraffic>>("traffic");
    using T = std::optional<LinkTraffic>;
    QTest::newRow("both counts") << QByteArray(R"({"traffic": {"bytesIn": 2500000, "bytesOut": 48000}})")
                                 << T(LinkTraffic{2500000, 48000});
    QTest::newRow("nothing yet") << QByteArray(R"({"traffic": {"bytesIn": 0, "bytesOut": 0}})") << T(LinkTraffic{});
    // This is 2^53, up to which a double holds every whole number.
    QTest::newRow("largest exact JSON number")
        << QByteArray(R"({"traffic": {"bytesIn": 9007199254740992, "bytesOut": 1}})")
        << T(LinkTraffic{9007199254740992, 1});
    QTest::newRow("absent: no traffic") << QByteArray("{}") << T();
    QTest::newRow("one count missing") << QByteArray(R"({"traffic": {"bytesIn": 5}})") << T();
    QTest::newRow("negative") << QByteArray(R"({"traffic": {"bytesIn": -5, "bytesOut": 5}})") << T();
    QTest::newRow("fraction") << QByteArray(R"({"traffic": {"bytesIn": 5.5, "bytesOut": 5}})") << T();
    QTest::newRow("text") << QByteArray(R"({"traffic": {"bytesIn": "5", "bytesOut": 5}})") << T();
    // As a double, 2^53 + 1 would round back to the accepted 2^53, so the row uses 2^53 + 2, the
    // next value a double can hold.
    QTest::newRow("past exact numbers") << QByteArray(R"({"traffic": {"bytesIn": 9007199254740994, "bytesOut": 5}})")
                                        << T();
    QTest::newRow("not an object") << QByteArray(R"({"traffic": [5, 5]})") << T();
}

void tst_TrafficRules::trafficInTheCheckpoint() {
    QFETCH(QByteArray, json);
    QFETCH(std::optional<LinkTraffic>, traffic);
    QCOMPARE(FromJson(json), traffic);
    // What is written reads back the same.
    QCOMPARE(TrafficRecorder::TrafficOf(TrafficRecorder::FieldsOf(traffic)), traffic);
}

// These rules need no widgets, so the test runs without a display.
QTEST_GUILESS_MAIN(tst_TrafficRules)
#include "tst_TrafficRules.moc"

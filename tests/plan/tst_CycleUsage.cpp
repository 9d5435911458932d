// The cycle's recorded use read from a real usage file: the days of the cycle and no others,
// a period counted on the day it was recorded, one connection or all of them, the traffic
// beside the minutes, and the file read again only when it has changed.

#include "UsageDatabaseFixture.h"
#include "plan/BillingCycle.h"
#include "plan/CycleUsage.h"
#include "store/Database.h"
#include "traffic/OpenedTrafficFile.h"
#include "traffic/TrafficTable.h"

#include <QtTest>

using namespace linetally;
using namespace linetally::plan;
using namespace linetally::test;

namespace {

// Day rows and periods: (DurationID, DayID, from, to, minutes, connection).
const QStringList kRecorded = {
    "INSERT INTO days VALUES (0, '2026-12-14'), (1, '2026-12-15'), (2, '2027-01-14'), (3, '2027-01-15'), "
    "(4, '2026-12-31')",
    // The last evening of the cycle before, recorded on the 14th.
    "INSERT INTO durations VALUES (0, 0, '22:00:00', '23:00:00', 61, 'A')",
    // Over midnight into the 15th: recorded on the 15th, so it counts in the new cycle.
    "INSERT INTO durations VALUES (1, 1, '23:30:00', '00:30:00', 61, 'A')",
    "INSERT INTO durations VALUES (2, 1, '08:00:00', '08:10:00', 11, 'B')",
    "INSERT INTO durations VALUES (3, 4, '10:00:00', '10:05:00', 6, 'B')",
    // The cycle's last day, and the first of the next.
    "INSERT INTO durations VALUES (4, 2, '12:00:00', '12:20:00', 21, 'A')",
    "INSERT INTO durations VALUES (5, 3, '00:00:00', '00:02:00', 3, 'A')",
};

} // namespace

class tst_CycleUsage : public QObject {
    Q_OBJECT

private slots:
    void init();
    void daysOfTheCycle_data();
    void daysOfTheCycle();
    void trafficBesideTheMinutes();
    void sumsAtTheBounds_data();
    void sumsAtTheBounds();
    void readAgainOnlyWhenTheFileChanged();

private:
    std::unique_ptr<TempUsageDatabase> m_file;
};

void tst_CycleUsage::init() {
    m_file = std::make_unique<TempUsageDatabase>();
    QVERIFY(m_file->isValid());
    QVERIFY(RunStatements(m_file->path(), kRecorded));
}

void tst_CycleUsage::daysOfTheCycle_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QString>("scope");    // empty: all connections
    QTest::addColumn<QStringList>("days"); // "YYYY-MM-DD=minutes"
    QTest::newRow("15th, all") << QDate(2026, 12, 20) << 15 << ""
                               << QStringList{"2026-12-15=72", "2026-12-31=6", "2027-01-14=21"};
    QTest::newRow("15th, A") << QDate(2026, 12, 20) << 15 << "A" << QStringList{"2026-12-15=61", "2027-01-14=21"};
    QTest::newRow("15th, nobody") << QDate(2026, 12, 20) << 15 << "C" << QStringList{};
    QTest::newRow("15th, nobody named all") << QDate(2026, 12, 20) << 15 << "all" << QStringList{};
    QTest::newRow("15th, the cycle before") << QDate(2026, 12, 14) << 15 << "" << QStringList{"2026-12-14=61"};
    QTest::newRow("15th, the cycle after") << QDate(2027, 1, 15) << 15 << "" << QStringList{"2027-01-15=3"};
    QTest::newRow("1st, December") << QDate(2026, 12, 1) << 1 << ""
                                   << QStringList{"2026-12-14=61", "2026-12-15=72", "2026-12-31=6"};
    QTest::newRow("28th, across New Year") << QDate(2027, 1, 2) << 28 << "B" << QStringList{"2026-12-31=6"};
}

void tst_CycleUsage::daysOfTheCycle() {
    QFETCH(QDate, day);
    QFETCH(int, startDay);
    QFETCH(QString, scope);
    QFETCH(QStringList, days);
    const std::unique_ptr<Database> database = Database::Open(m_file->path());
    const BillingCycle cycle = CycleContaining(day, startDay);
    const DailyUse use = ReadDailyUse(*database, cycle.first, cycle.last, scope);
    QStringList read;
    for (auto it = use.constBegin(); it != use.constEnd(); ++it) {
        read.append(QStringLiteral("%1=%2").arg(it.key().toString(Qt::ISODate)).arg(it->minutes));
        QVERIFY(!it->hasTraffic);
    }
    QCOMPARE(read, days);
}

void tst_CycleUsage::trafficBesideTheMinutes() {
    const std::unique_ptr<Database> database = Database::Open(m_file->path(), WithTraffic());
    TrafficTable::Record(*database, 1, LinkTraffic{1'000'000, 250'000});
    TrafficTable::Record(*database, 2, std::nullopt); // not counted: no traffic, but the minutes
    TrafficTable::Record(*database, 3, LinkTraffic{5, 6});
    const DailyUse use = ReadDailyUse(*database, QDate(2026, 12, 15), QDate(2027, 1, 14), QString());
    QCOMPARE(use.value(QDate(2026, 12, 15)), (DayUse{72, 1'250'000, true}));
    QCOMPARE(use.value(QDate(2026, 12, 31)), (DayUse{6, 11, true}));
    QCOMPARE(use.value(QDate(2027, 1, 14)), (DayUse{21, 0, false}));
    QCOMPARE(ReadDailyUse(*database, QDate(2026, 12, 15), QDate(2027, 1, 14), "B").value(QDate(2026, 12, 15)),
             (DayUse{11, 0, false}));
}

void tst_CycleUsage::sumsAtTheBounds_data() {
    QTest::addColumn<QStringList>("statements"); // more on 31/12, where B has 6 minutes
    QTest::addColumn<DayUse>("use");             // of 31/12
    const qint64 largest = std::numeric_limits<qint64>::max();
    const QString period = "INSERT INTO durations VALUES (%1, 4, '12:00:00', '12:01:00', %2, 'A')";
    const QString traffic = "INSERT INTO traffic VALUES (%1, %2, %3)";
    QTest::newRow("received and sent at the largest figure")
        << QStringList{period.arg(10).arg(1), traffic.arg(10).arg(largest).arg(largest)} << DayUse{7, largest, true};
    QTest::newRow("received past the largest figure over two periods")
        << QStringList{period.arg(10).arg(1), period.arg(11).arg(1), traffic.arg(10).arg(largest).arg(0),
                       traffic.arg(11).arg(1).arg(0)}
        << DayUse{8, largest, true};
    QTest::newRow("minutes past the largest figure")
        << QStringList{period.arg(10).arg(largest), period.arg(11).arg(1)} << DayUse{largest, 0, false};
    QTest::newRow("2^53 - 1 bytes, exact")
        << QStringList{period.arg(10).arg(1), traffic.arg(10).arg(4503599627370495).arg(4503599627370496)}
        << DayUse{7, 9007199254740991, true};
}

// Counters stopped at their largest figure, and sums past it: the day's figures are held at the
// largest figure instead of failing or turning negative.
void tst_CycleUsage::sumsAtTheBounds() {
    QFETCH(QStringList, statements);
    QFETCH(DayUse, use);
    const std::unique_ptr<Database> database = Database::Open(m_file->path(), WithTraffic());
    QVERIFY(RunStatements(m_file->path(), statements));
    QCOMPARE(ReadDailyUse(*database, QDate(2026, 12, 15), QDate(2027, 1, 14), QString()).value(QDate(2026, 12, 31)),
             use);
}

void tst_CycleUsage::readAgainOnlyWhenTheFileChanged() {
    const std::unique_ptr<Database> database = Database::Open(m_file->path());
    CycleUsageCache cache;
    const QDate first(2026, 12, 15);
    const QDate last(2027, 1, 14);
    QCOMPARE(cache.Read(*database, first, last, QString()).value(QDate(2026, 12, 31)).minutes, 6);
    cache.Read(*database, first, last, QString());
    QCOMPARE(cache.readings(), 1);

    // Another program records a period.
    QVERIFY(RunStatements(m_file->path(), {"INSERT INTO durations VALUES (6, 4, '11:00:00', '11:04:00', 5, 'B')"}));
    QCOMPARE(cache.Read(*database, first, last, QString()).value(QDate(2026, 12, 31)).minutes, 11);
    QCOMPARE(cache.readings(), 2);

    // The program itself records one, on its own connection.
    database->ReadRows("INSERT INTO durations VALUES (7, 4, '12:00:00', '12:01:00', 2, 'B')", {}, {});
    QCOMPARE(cache.Read(*database, first, last, QString()).value(QDate(2026, 12, 31)).minutes, 13);
    QCOMPARE(cache.readings(), 3);

    // Another scope or span is another reading.
    QCOMPARE(cache.Read(*database, first, last, "A").value(QDate(2026, 12, 31)).minutes, 0);
    QCOMPARE(cache.readings(), 4);
    cache.Read(*database, first, last, "A");
    QCOMPARE(cache.readings(), 4);

    // The file opened anew (the history window closed and opened it again).
    const std::unique_ptr<Database> reopened = Database::Open(m_file->path());
    cache.Read(*reopened, first, last, "A");
    QCOMPARE(cache.readings(), 5);
}

QTEST_GUILESS_MAIN(tst_CycleUsage)
#include "tst_CycleUsage.moc"

// Where billing cycles begin and end, for the start days a plan can name.

#include "plan/BillingCycle.h"

#include <QtTest>

using namespace linetally::plan;

// Qt Test pairs each slot with the _data() slot of the same name and runs it once per row, so the
// two must be renamed together.
class tst_BillingCycle : public QObject {
    Q_OBJECT

private slots:
    void cycleContaining_data();
    void cycleContaining();
    void previousCyclesFollowOnWithoutGaps_data();
    void previousCyclesFollowOnWithoutGaps();
};

void tst_BillingCycle::cycleContaining_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<int>("startDay");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    using D = QDate;
    QTest::newRow("1st: the calendar month") << D(2027, 1, 15) << 1 << D(2027, 1, 1) << D(2027, 1, 31);
    QTest::newRow("1st: its first day") << D(2027, 3, 1) << 1 << D(2027, 3, 1) << D(2027, 3, 31);
    QTest::newRow("1st: its last day") << D(2027, 4, 30) << 1 << D(2027, 4, 1) << D(2027, 4, 30);
    QTest::newRow("1st: February") << D(2027, 2, 28) << 1 << D(2027, 2, 1) << D(2027, 2, 28);
    QTest::newRow("1st: February of a leap year") << D(2028, 2, 10) << 1 << D(2028, 2, 1) << D(2028, 2, 29);
    QTest::newRow("15th: on the start day") << D(2027, 1, 15) << 15 << D(2027, 1, 15) << D(2027, 2, 14);
    // A day short of the start day belongs to the cycle begun the month before, so 14 January
    // steps back to 15 December and into the old year.
    QTest::newRow("15th: the day before, across New Year") << D(2027, 1, 14) << 15 << D(2026, 12, 15) << D(2027, 1, 14);
    QTest::newRow("15th: New Year's Eve") << D(2026, 12, 31) << 15 << D(2026, 12, 15) << D(2027, 1, 14);
    QTest::newRow("15th: over February") << D(2027, 2, 20) << 15 << D(2027, 2, 15) << D(2027, 3, 14);
    QTest::newRow("28th: 28 February") << D(2027, 2, 28) << 28 << D(2027, 2, 28) << D(2027, 3, 27);
    QTest::newRow("28th: 27 February") << D(2027, 2, 27) << 28 << D(2027, 1, 28) << D(2027, 2, 27);
    // The 28th exists in every month, so the cycle begins on it even in a leap year, and 29
    // February is its second day.
    QTest::newRow("28th: 29 February") << D(2028, 2, 29) << 28 << D(2028, 2, 28) << D(2028, 3, 27);
    QTest::newRow("28th: 31 March") << D(2027, 3, 31) << 28 << D(2027, 3, 28) << D(2027, 4, 27);
    QTest::newRow("28th: 1 January") << D(2027, 1, 1) << 28 << D(2026, 12, 28) << D(2027, 1, 27);
    // Start days outside 1 to 28 fall back to 1 and are not clamped: for 29, the 30th of May gives
    // 1 to 31 May, not a cycle begun on the 28th.
    QTest::newRow("0 is taken as the 1st") << D(2027, 5, 9) << 0 << D(2027, 5, 1) << D(2027, 5, 31);
    QTest::newRow("29 is taken as the 1st") << D(2027, 5, 30) << 29 << D(2027, 5, 1) << D(2027, 5, 31);
    QTest::newRow("-3 is taken as the 1st") << D(2027, 5, 9) << -3 << D(2027, 5, 1) << D(2027, 5, 31);
}

void tst_BillingCycle::cycleContaining() {
    QFETCH(QDate, day);
    QFETCH(int, startDay);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const BillingCycle cycle = CycleContaining(day, startDay);
    QCOMPARE(cycle.first, first);
    QCOMPARE(cycle.last, last);
    QVERIFY(cycle.contains(day));
    // Both ends belong to the cycle, so the nearest days outside it are tried.
    QVERIFY(!cycle.contains(first.addDays(-1)));
    QVERIFY(!cycle.contains(last.addDays(1)));
    // daysTo() counts steps between dates, hence the one added: 15 January to 14 February is 30
    // steps but 31 days.
    QCOMPARE(cycle.dayCount(), first.daysTo(last) + 1);
}

void tst_BillingCycle::previousCyclesFollowOnWithoutGaps_data() {
    QTest::addColumn<int>("startDay");
    QTest::newRow("1st") << 1;
    QTest::newRow("15th") << 15;
    QTest::newRow("28th") << 28;
}

// Walking back three years from a cycle in March of a leap year: every cycle ends the day
// before the next begins, begins on the start day, and is the cycle of each of its days.
void tst_BillingCycle::previousCyclesFollowOnWithoutGaps() {
    QFETCH(int, startDay);
    BillingCycle cycle = CycleContaining(QDate(2028, 3, 20), startDay);
    for (int i = 0; i < 36; ++i) {
        const BillingCycle previous = PreviousCycle(cycle, startDay);
        QCOMPARE(previous.last.addDays(1), cycle.first);
        // Holds only for start days from 1 to 28; a row with 29 would fail here, as its cycles
        // begin on the 1st.
        QCOMPARE(previous.first.day(), startDay);
        // A cycle is as long as the month it begins in, from 28 to 31 days. The message names the
        // cycle, since the row alone doesn't tell which step failed.
        QVERIFY2(previous.dayCount() >= 28 && previous.dayCount() <= 31,
                 qPrintable(previous.first.toString(Qt::ISODate)));
        for (QDate day = previous.first; day <= previous.last; day = day.addDays(1))
            QCOMPARE(CycleContaining(day, startDay), previous);
        // Without this step every pass would check the same pair of cycles.
        cycle = previous;
    }
}

QTEST_APPLESS_MAIN(tst_BillingCycle)
#include "tst_BillingCycle.moc"

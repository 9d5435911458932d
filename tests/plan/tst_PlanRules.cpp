// The plan's rules without the program around them: where a cycle's (or a pack's) use stands
// and where it is heading, what may still be used a day, the plan at a glance, the
// once-per-cycle warnings across a restart, and the plan window's checks of what is typed.

#include "common/TextLanguage.h"
#include "plan/PlanInput.h"
#include "plan/PlanStanding.h"
#include "plan/PlanWarnings.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace linetally;
using namespace linetally::plan;

namespace {

// scope: the one connection that counts; empty: all of them.
PlanSettings Plan(int start, qint64 minutes, qint64 megabytes = 0, int warn = 80, const QString& scope = {}) {
    PlanSettings plan;
    plan.cycleStartDay = start;
    plan.limitMinutes = minutes;
    plan.limitMegabytes = megabytes;
    plan.warnPercent = warn;
    plan.scope = scope;
    return plan;
}

// received: the bytes received so far, when known; sent beside them.
CurrentUse Online(const QString& connection, qint64 minutes, std::optional<qint64> received = std::nullopt,
                  qint64 sent = 0) {
    CurrentUse current{true, connection, minutes, std::nullopt};
    if (received)
        current.traffic = LinkTraffic{*received, sent};
    return current;
}

// A pack of `days` days from `first`.
PlanSettings Pack(const QDate& first, int days, qint64 minutes, qint64 megabytes = 0) {
    PlanSettings plan = Plan(1, minutes, megabytes);
    plan.kind = PlanKind::Pack;
    plan.packStart = first;
    plan.packDays = days;
    return plan;
}

// The period on `day`: counted on that day, not today.
CurrentUse On(const QDate& day, CurrentUse current) {
    current.day = day;
    return current;
}

constexpr qint64 Largest = std::numeric_limits<qint64>::max();
constexpr qint64 MB = BytesPerMegabyte;

QStringList Summaries(const QList<PlanNotice>& notices) {
    QStringList summaries;
    for (const PlanNotice& notice : notices)
        summaries.append(notice.summary);
    return summaries;
}

} // namespace

class tst_PlanRules : public QObject {
    Q_OBJECT

private slots:
    void standing_data();
    void standing();
    void standingAtAGlance_data();
    void standingAtAGlance();
    void standingAtTheBounds_data();
    void standingAtTheBounds();
    void texts();
    void figuresInTheLanguageOfTheTexts_data();
    void figuresInTheLanguageOfTheTexts();
    void runningOut_data();
    void runningOut();
    void warningsOncePerCycleAcrossARestart();
    void warningsForData();
    void damagedWarningStateSendsAgain();
    void typedPlan_data();
    void typedPlan();
};

void tst_PlanRules::standing_data() {
    QTest::addColumn<PlanSettings>("plan");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<CurrentUse>("current");
    QTest::addColumn<qint64>("used");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("daysLeft");
    QTest::addColumn<qint64>("projected");

    // Recorded (see standing()): 14/12 100, 15/12 200, 20/12 300, 14/01 50 minutes; one
    // connection ("A", or one named "all") recorded 20/12 only.
    // Cycle 15/12-14/01 (31 days), today 24/12: 10 days gone, 500 minutes -> 1,550.
    QTest::newRow("15th, mid-cycle") << Plan(15, 1500) << QDate(2026, 12, 24) << CurrentUse{} << qint64(500) << 33
                                     << qint64(22) << qint64(1550);
    // The current period counts on today.
    QTest::newRow("15th, online") << Plan(15, 1500) << QDate(2026, 12, 24) << Online("B", 700) << qint64(1200) << 80
                                  << qint64(22) << qint64(3720);
    // A current period of another connection does not count for a plan of one connection.
    QTest::newRow("one connection") << Plan(15, 400, 0, 80, "A") << QDate(2026, 12, 24) << Online("B", 700)
                                    << qint64(300) << 75 << qint64(22) << qint64(930);
    QTest::newRow("one connection, online") << Plan(15, 400, 0, 80, "A") << QDate(2026, 12, 24) << Online("A", 100)
                                            << qint64(400) << 100 << qint64(22) << qint64(1240);
    // A connection named "all" is one connection like any other.
    QTest::newRow("a connection named all") << Plan(15, 400, 0, 80, "all") << QDate(2026, 12, 24) << Online("B", 700)
                                            << qint64(300) << 75 << qint64(22) << qint64(930);
    // On the cycle's first day the whole rate is today's.
    QTest::newRow("first day") << Plan(15, 1500) << QDate(2026, 12, 15) << CurrentUse{} << qint64(200) << 13
                               << qint64(31) << qint64(6200);
    // Across New Year, on the cycle's last day: the projection is the use.
    QTest::newRow("last day, across New Year")
        << Plan(15, 1500) << QDate(2027, 1, 14) << CurrentUse{} << qint64(550) << 36 << qint64(1) << qint64(550);
    // Start day 1: the calendar month of December, 31 days, 24 gone: 700 * 31 / 24 = 904.2.
    QTest::newRow("1st") << Plan(1, 0) << QDate(2026, 12, 24) << CurrentUse{} << qint64(700) << 0 << qint64(8)
                         << qint64(904);
    // Past the limit the percentage goes on.
    QTest::newRow("past the limit") << Plan(15, 400) << QDate(2026, 12, 24) << CurrentUse{} << qint64(500) << 125
                                    << qint64(22) << qint64(1550);
}

void tst_PlanRules::standing() {
    QFETCH(PlanSettings, plan);
    QFETCH(QDate, today);
    QFETCH(CurrentUse, current);
    QFETCH(qint64, used);
    QFETCH(int, percent);
    QFETCH(qint64, daysLeft);
    QFETCH(qint64, projected);
    DailyUse recorded;
    // What the usage file gives for the plan's scope: all connections, or one alone.
    if (plan.allConnections()) {
        recorded.insert(QDate(2026, 12, 14), {100, 0, false}); // the day before the 15th's cycle
        recorded.insert(QDate(2026, 12, 15), {200, 0, false});
        recorded.insert(QDate(2026, 12, 20), {300, 0, false});
        if (today >= QDate(2027, 1, 14))
            recorded.insert(QDate(2027, 1, 14), {50, 0, false});
        if (plan.cycleStartDay == 1)
            recorded.insert(QDate(2026, 12, 1), {100, 0, false});
    } else {
        recorded.insert(QDate(2026, 12, 20), {300, 0, false});
    }
    // Nothing is recorded after today.
    recorded.removeIf([&today](auto it) { return it.key() > today; });
    const PlanStanding standing = StandingOf(plan, today, recorded, current);
    QCOMPARE(standing.usedMinutes, used);
    QCOMPARE(standing.minutesPercent(), percent);
    QCOMPARE(standing.daysLeft(), daysLeft);
    QCOMPARE(standing.projectedMinutes(), projected);
    QVERIFY(standing.cycle.contains(today));
}

// Recorded (see standingAtAGlance()): 14/12 100 minutes and 50 MB, 15/12 200 and 400 MB, 20/12
// 300 and 600 MB, 02/01/2027 100 and 200 MB; one connection ("A") recorded 20/12 alone. The
// cycle from the 15th runs 15/12 to 14/01 (31 days); the pack from 01/01/2027 10 days.
void tst_PlanRules::standingAtAGlance_data() {
    QTest::addColumn<PlanSettings>("plan");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<CurrentUse>("current");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("megabytes");
    QTest::addColumn<qint64>("daysLeft");
    QTest::addColumn<qint64>("minutesPerDay"); // -1: none
    QTest::addColumn<qint64>("bytesPerDay");   // -1: none
    QTest::addColumn<UseState>("state");
    QTest::addColumn<QString>("glance");
    QTest::addColumn<QString>("allowance");
    const PlanSettings cycle = Plan(15, 1500, 2000);
    const QDate day24(2026, 12, 24);
    // 1,300 minutes and 1,600 MB left for 31 days: 41.9 a day and 51.6 MB, rounded down.
    QTest::newRow("start of the cycle") << cycle << QDate(2026, 12, 15) << CurrentUse{} << qint64(200) << qint64(400)
                                        << qint64(31) << qint64(41) << qint64(51'612'903) << UseState::Ok
                                        << "Plan: 13 % of minutes, 20 % of data, 31 days left"
                                        << "You can use 41 minutes and 51 MB a day until 14/01/2027";
    QTest::newRow("mid-cycle") << cycle << day24 << CurrentUse{} << qint64(500) << qint64(1000) << qint64(22)
                               << qint64(45) << qint64(45'454'545) << UseState::Ok
                               << "Plan: 33 % of minutes, 50 % of data, 22 days left"
                               << "You can use 45 minutes and 45 MB a day until 14/01/2027";
    QTest::newRow("at the warning") << Plan(15, 600, 2000) << day24 << CurrentUse{} << qint64(500) << qint64(1000)
                                    << qint64(22) << qint64(4) << qint64(45'454'545) << UseState::Warning
                                    << "Plan: 83 % of minutes, 50 % of data, 22 days left"
                                    << "You can use 4 minutes and 45 MB a day until 14/01/2027";
    QTest::newRow("over the limit") << Plan(15, 400, 900) << day24 << CurrentUse{} << qint64(500) << qint64(1000)
                                    << qint64(22) << qint64(0) << qint64(0) << UseState::Limit
                                    << "Plan: 125 % of minutes, 111 % of data, 22 days left"
                                    << "You can use 0 minutes and 0 MB a day until 14/01/2027";
    QTest::newRow("last day") << cycle << QDate(2027, 1, 14) << CurrentUse{} << qint64(600) << qint64(1200) << qint64(1)
                              << qint64(900) << qint64(800'000'000) << UseState::Ok
                              << "Plan: 40 % of minutes, 60 % of data, 1 day left"
                              << "You can use 900 minutes and 800 MB a day until 14/01/2027";
    // No plan: the calendar month, nothing to share out, nothing at a glance.
    QTest::newRow("no plan") << PlanSettings() << day24 << CurrentUse{} << qint64(600) << qint64(1050) << qint64(8)
                             << qint64(-1) << qint64(-1) << UseState::Ok << QString() << QString();
    QTest::newRow("minutes alone") << Plan(15, 1500) << day24 << CurrentUse{} << qint64(500) << qint64(1000)
                                   << qint64(22) << qint64(45) << qint64(-1) << UseState::Ok
                                   << "Plan: 33 % of minutes, 22 days left"
                                   << "You can use 45 minutes a day until 14/01/2027";
    QTest::newRow("data alone, small") << Plan(15, 0, 1100) << day24 << CurrentUse{} << qint64(500) << qint64(1000)
                                       << qint64(22) << qint64(-1) << qint64(4'545'454) << UseState::Warning
                                       << "Plan: 90 % of data, 22 days left"
                                       << "You can use 4.5 MB a day until 14/01/2027";
    // One connection: another's period does not count, its own does.
    const PlanSettings scoped = Plan(15, 1500, 2000, 80, "A");
    QTest::newRow("one connection, another online")
        << scoped << day24 << Online("B", 700, 50 * MB) << qint64(300) << qint64(600) << qint64(22) << qint64(54)
        << qint64(63'636'363) << UseState::Ok << "Plan: 20 % of minutes, 30 % of data, 22 days left"
        << "You can use 54 minutes and 63 MB a day until 14/01/2027";
    QTest::newRow("one connection, online on it")
        << scoped << day24 << Online("A", 100, 50 * MB) << qint64(400) << qint64(650) << qint64(22) << qint64(50)
        << qint64(61'363'636) << UseState::Ok << "Plan: 26 % of minutes, 32 % of data, 22 days left"
        << "You can use 50 minutes and 61 MB a day until 14/01/2027";
    // The running period counts on its day: today while the program runs it.
    QTest::newRow("a running period") << cycle << QDate(2026, 12, 15) << Online("B", 60, 100 * MB) << qint64(260)
                                      << qint64(500) << qint64(31) << qint64(40) << qint64(48'387'096) << UseState::Ok
                                      << "Plan: 17 % of minutes, 25 % of data, 31 days left"
                                      << "You can use 40 minutes and 48 MB a day until 14/01/2027";
    QTest::newRow("a running period of a day before the cycle")
        << cycle << QDate(2026, 12, 15) << On(QDate(2026, 12, 14), Online("B", 60, 100 * MB)) << qint64(200)
        << qint64(400) << qint64(31) << qint64(41) << qint64(51'612'903) << UseState::Ok
        << "Plan: 13 % of minutes, 20 % of data, 31 days left"
        << "You can use 41 minutes and 51 MB a day until 14/01/2027";
    // A pack of 10 days from 01/01/2027, 1,000 minutes and 1,000 MB: ahead, nothing counts yet
    // and all of it is there to share out; within, as a cycle; after it, no limit applies.
    const PlanSettings pack = Pack(QDate(2027, 1, 1), 10, 1000, 1000);
    QTest::newRow("a pack ahead") << pack << day24 << Online("B", 30, 10 * MB) << qint64(0) << qint64(0) << qint64(10)
                                  << qint64(100) << qint64(100'000'000) << UseState::Ok
                                  << "Plan: the pack starts on 01/01/2027"
                                  << "You can use 100 minutes and 100 MB a day until 10/01/2027";
    QTest::newRow("within a pack") << pack << QDate(2027, 1, 5) << CurrentUse{} << qint64(100) << qint64(200)
                                   << qint64(6) << qint64(150) << qint64(133'333'333) << UseState::Ok
                                   << "Plan: 10 % of minutes, 20 % of data, 6 days left"
                                   << "You can use 150 minutes and 133 MB a day until 10/01/2027";
    QTest::newRow("a pack's last day, online")
        << pack << QDate(2027, 1, 10) << Online("B", 50) << qint64(150) << qint64(200) << qint64(1) << qint64(850)
        << qint64(800'000'000) << UseState::Ok << "Plan: 15 % of minutes, 20 % of data, 1 day left"
        << "You can use 850 minutes and 800 MB a day until 10/01/2027";
    QTest::newRow("within a pack used up")
        << Pack(QDate(2027, 1, 1), 10, 50) << QDate(2027, 1, 5) << CurrentUse{} << qint64(100) << qint64(200)
        << qint64(6) << qint64(0) << qint64(-1) << UseState::Limit << "Plan: 200 % of minutes, 6 days left"
        << "You can use 0 minutes a day until 10/01/2027";
    QTest::newRow("after a pack") << pack << QDate(2027, 1, 11) << Online("B", 50) << qint64(100) << qint64(200)
                                  << qint64(0) << qint64(-1) << qint64(-1) << UseState::Ok
                                  << "Plan: the pack ended on 10/01/2027" << QString();
    QTest::newRow("after a pack used up")
        << Pack(QDate(2027, 1, 1), 10, 50) << QDate(2027, 2, 1) << CurrentUse{} << qint64(100) << qint64(200)
        << qint64(0) << qint64(-1) << qint64(-1) << UseState::Ok << "Plan: the pack ended on 10/01/2027" << QString();
}

// Where a plan stands, worked out by hand: the use, the days left, the daily allowance, the
// state, the line at a glance for the tray and the usage window's line of the allowance.
void tst_PlanRules::standingAtAGlance() {
    QFETCH(PlanSettings, plan);
    QFETCH(QDate, today);
    QFETCH(CurrentUse, current);
    QFETCH(qint64, minutes);
    QFETCH(qint64, megabytes);
    QFETCH(qint64, daysLeft);
    QFETCH(qint64, minutesPerDay);
    QFETCH(qint64, bytesPerDay);
    QFETCH(UseState, state);
    QFETCH(QString, glance);
    QFETCH(QString, allowance);
    DailyUse recorded;
    if (plan.allConnections()) {
        recorded.insert(QDate(2026, 12, 14), {100, 50 * MB, true});
        recorded.insert(QDate(2026, 12, 15), {200, 400 * MB, true});
        recorded.insert(QDate(2026, 12, 20), {300, 600 * MB, true});
        recorded.insert(QDate(2027, 1, 2), {100, 200 * MB, true});
    } else {
        recorded.insert(QDate(2026, 12, 20), {300, 600 * MB, true});
    }
    recorded.removeIf([&today](auto it) { return it.key() > today; });
    const PlanStanding standing = StandingOf(plan, today, recorded, current);
    QCOMPARE(standing.usedMinutes, minutes);
    QCOMPARE(standing.usedBytes, megabytes * MB);
    QCOMPARE(standing.daysLeft(), daysLeft);
    QCOMPARE(standing.minutesPerDay().value_or(-1), minutesPerDay);
    QCOMPARE(standing.bytesPerDay().value_or(-1), bytesPerDay);
    QCOMPARE(standing.state(), state);
    QCOMPARE(GlanceText(standing), glance);
    QCOMPARE(AllowanceText(standing), allowance);
    // The warnings and the hang-up see the same limit.
    QCOMPARE(PlanWarnings::LimitReached(standing), state == UseState::Limit);
}

void tst_PlanRules::standingAtTheBounds_data() {
    QTest::addColumn<PlanSettings>("plan");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<DayUse>("recorded"); // on the cycle's first day
    QTest::addColumn<CurrentUse>("current");
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<int>("minutesPercent");
    QTest::addColumn<int>("dataPercent");
    QTest::addColumn<qint64>("projectedMinutes");
    QTest::addColumn<qint64>("projectedBytes");
    QTest::addColumn<QStringList>("notices");

    // Cycles from the 15th (31 days); on 24/12, 10 days gone: the projections are 3.1 times the
    // use, rounded to the nearest.
    const QDate day10(2026, 12, 24);
    const PlanSettings data = Plan(15, 0, MaxLimitMegabytes, 80); // 10^18 bytes, warned at 80 %
    const QString warned = "Linetally: 80 % of the plan used";
    const QString reached = "Linetally: plan limit reached";
    const auto bytes = [](qint64 count) { return DayUse{0, count, true}; };
    QTest::newRow("largest data limit, just below the warning")
        << data << day10 << bytes(799'999'999'999'999'999) << CurrentUse{} << qint64(0)
        << qint64(799'999'999'999'999'999) << 0 << 79 << qint64(0) << qint64(2'479'999'999'999'999'997)
        << QStringList{};
    QTest::newRow("largest data limit, at the warning")
        << data << day10 << bytes(800'000'000'000'000'000) << CurrentUse{} << qint64(0)
        << qint64(800'000'000'000'000'000) << 0 << 80 << qint64(0) << qint64(2'480'000'000'000'000'000)
        << QStringList{warned};
    QTest::newRow("largest data limit, just above the warning")
        << data << day10 << bytes(800'000'000'000'000'001) << CurrentUse{} << qint64(0)
        << qint64(800'000'000'000'000'001) << 0 << 80 << qint64(0) << qint64(2'480'000'000'000'000'003)
        << QStringList{warned};
    QTest::newRow("largest data limit, at the limit")
        << data << day10 << bytes(1'000'000'000'000'000'000) << CurrentUse{} << qint64(0)
        << qint64(1'000'000'000'000'000'000) << 0 << 100 << qint64(0) << qint64(3'100'000'000'000'000'000)
        << QStringList{reached};
    QTest::newRow("data used at the largest figure")
        << data << day10 << bytes(Largest) << CurrentUse{} << qint64(0) << Largest << 0 << 922 << qint64(0) << Largest
        << QStringList{reached};
    // Counters stopped at their largest figure: received and sent together are held there.
    QTest::newRow("received and sent near the largest figure")
        << data << day10 << DayUse{} << Online("A", 3, Largest - 1, Largest - 1) << qint64(3) << Largest << 0 << 922
        << qint64(9) << Largest << QStringList{reached};
    QTest::newRow("recorded and current past the largest figure together")
        << data << day10 << bytes(Largest) << Online("A", 0, 1) << qint64(0) << Largest << 0 << 922 << qint64(0)
        << Largest << QStringList{reached};
    QTest::newRow("minutes at the largest figure, largest minutes limit")
        << Plan(15, MaxLimitMinutes) << day10 << DayUse{Largest, 0, false} << Online("A", Largest) << Largest
        << qint64(0) << 100000 << 0 << Largest << qint64(0) << QStringList{reached};
    QTest::newRow("no limits at the largest figures")
        << Plan(15, 0) << day10 << DayUse{Largest, Largest, true} << CurrentUse{} << Largest << Largest << 0 << 0
        << Largest << Largest << QStringList{};
    // On the cycle's first day the projection is 31 times the use: past 64 bits from here.
    QTest::newRow("first day, projection past the largest figure")
        << Plan(15, MaxLimitMinutes) << QDate(2026, 12, 15) << DayUse{Largest / 31 + 1, 0, false} << CurrentUse{}
        << Largest / 31 + 1 << qint64(0) << 100000 << 0 << Largest << qint64(0) << QStringList{reached};
    QTest::newRow("first day, projection just inside")
        << Plan(15, MaxLimitMinutes) << QDate(2026, 12, 15) << DayUse{Largest / 31, 0, false} << CurrentUse{}
        << Largest / 31 << qint64(0) << 100000 << 0 << (Largest / 31) * 31 << qint64(0) << QStringList{reached};
}

// Use, limits and projections at the bounds of 64 bits: every figure exact or held at the
// largest one, and the warnings due as the figures say.
void tst_PlanRules::standingAtTheBounds() {
    QFETCH(PlanSettings, plan);
    QFETCH(QDate, today);
    QFETCH(DayUse, recorded);
    QFETCH(CurrentUse, current);
    QFETCH(qint64, minutes);
    QFETCH(qint64, bytes);
    QFETCH(int, minutesPercent);
    QFETCH(int, dataPercent);
    QFETCH(qint64, projectedMinutes);
    QFETCH(qint64, projectedBytes);
    QFETCH(QStringList, notices);
    DailyUse days;
    days.insert(QDate(2026, 12, 15), recorded);
    const PlanStanding standing = StandingOf(plan, today, days, current);
    QCOMPARE(standing.usedMinutes, minutes);
    QCOMPARE(standing.usedBytes, bytes);
    QCOMPARE(standing.minutesPercent(), minutesPercent);
    QCOMPARE(standing.dataPercent(), dataPercent);
    QCOMPARE(standing.projectedMinutes(), projectedMinutes);
    QCOMPARE(standing.projectedBytes(), projectedBytes);
    QTemporaryDir folder;
    WarningState state(folder.filePath("plan-warnings.json"));
    PlanWarnings warnings(state);
    QCOMPARE(Summaries(warnings.Due(standing)), notices);
    QCOMPARE(PlanWarnings::LimitReached(standing), notices.contains("Linetally: plan limit reached"));
    // The texts show the figures whole.
    QVERIFY(MinutesUsedText(standing).startsWith(GroupedNumber(minutes)));
    QVERIFY(!ProjectionText(standing).contains(u'-'));
}

void tst_PlanRules::texts() {
    DailyUse recorded;
    recorded.insert(QDate(2026, 12, 16), {480, 850'000'000, true});
    PlanStanding s = StandingOf(Plan(15, 1500, 2000), QDate(2026, 12, 20), recorded, CurrentUse{});
    // 6 days gone: 480 * 31 / 6 = 2,480 minutes, 850 MB * 31 / 6 = 4.4 GB.
    QCOMPARE(MinutesUsedText(s), QStringLiteral("480 of 1,500 minutes (32 %)"));
    QCOMPARE(DataUsedText(s), QStringLiteral("850.0 MB of 2.0 GB (42 %)"));
    QCOMPARE(DaysLeftText(s), QStringLiteral("26 days left, until 14/01/2027"));
    QCOMPARE(ProjectionText(s), QStringLiteral("At this rate: 2,480 of 1,500 minutes; 4.4 GB of 2.0 GB by 14/01/2027"));

    s = StandingOf(Plan(15, 0), QDate(2027, 1, 14), {}, Online("A", 1'240'000));
    QCOMPARE(MinutesUsedText(s), QStringLiteral("1,240,000 minutes (no limit)"));
    QCOMPARE(DataUsedText(s), QStringLiteral("No traffic recorded"));
    QCOMPARE(DaysLeftText(s), QStringLiteral("1 day left, until 14/01/2027"));
    QCOMPARE(ProjectionText(s), QStringLiteral("At this rate: 1,240,000 minutes by 14/01/2027"));
    QCOMPARE(GroupedNumber(0), QStringLiteral("0"));
    QCOMPARE(GroupedNumber(999), QStringLiteral("999"));
    QCOMPARE(GroupedNumber(1000), QStringLiteral("1,000"));
    QCOMPARE(GroupedNumber(Largest), QStringLiteral("9,223,372,036,854,775,807"));
    QCOMPARE(GroupedNumber(-Largest - 1), QStringLiteral("-9,223,372,036,854,775,808"));
}

// The usage window's and the notices' figures follow the language of the texts installed; in
// English (no translation installed) they stay as the English texts write them, whatever the
// locale. Dates stay day first in every language.
void tst_PlanRules::figuresInTheLanguageOfTheTexts_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("thousands"); // GroupedNumber(1240)
    QTest::addColumn<QString>("grouped");   // GroupedNumber(-1'240'000)
    QTest::addColumn<QString>("megabytes"); // BytesText(2'500'000)
    QTest::addColumn<QString>("gigabytes"); // BytesText(1'234'567'890'123)
    QTest::addColumn<QString>("minutes");   // MinutesUsedText of 1,240,000 minutes, no limit
    QTest::addColumn<QString>("allowance"); // a daily allowance of 4.5 MB, in AllowanceText

    const QString thin(QChar(0x202f)); // French groups with a narrow no-break space
    QTest::newRow("English") << ""
                             << "1,240"
                             << "-1,240,000"
                             << "2.5 MB"
                             << "1234.6 GB"
                             << "1,240,000 minutes (no limit)"
                             << "4.5 MB";
    QTest::newRow("German") << "de"
                            << "1.240"
                            << "-1.240.000"
                            << "2,5 MB"
                            << "1.234,6 GB"
                            << "1.240.000 minutes (no limit)"
                            << "4,5 MB";
    QTest::newRow("French") << "fr"
                            << "1" + thin + "240"
                            << "-1" + thin + "240" + thin + "000"
                            << "2,5 MB"
                            << "1" + thin + "234,6 GB"
                            << "1" + thin + "240" + thin + "000 minutes (no limit)"
                            << "4,5 MB";
    // Spanish writes four digits without a separator.
    QTest::newRow("Spanish") << "es"
                             << "1240"
                             << "-1.240.000"
                             << "2,5 MB"
                             << "1234,6 GB"
                             << "1.240.000 minutes (no limit)"
                             << "4,5 MB";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "1.240"
                                          << "-1.240.000"
                                          << "2,5 MB"
                                          << "1.234,6 GB"
                                          << "1.240.000 minutes (no limit)"
                                          << "4,5 MB";
}

void tst_PlanRules::figuresInTheLanguageOfTheTexts() {
    QFETCH(QString, language);
    QFETCH(QString, thousands);
    QFETCH(QString, grouped);
    QFETCH(QString, megabytes);
    QFETCH(QString, gigabytes);
    QFETCH(QString, minutes);
    QFETCH(QString, allowance);
    SetTextLanguage(language);
    const auto english = qScopeGuard([] { SetTextLanguage(QString()); });

    QCOMPARE(GroupedNumber(1240), thousands);
    QCOMPARE(GroupedNumber(-1'240'000), grouped);
    QCOMPARE(BytesText(2'500'000), megabytes);
    QCOMPARE(BytesText(1'234'567'890'123), gigabytes);
    const PlanStanding s = StandingOf(Plan(15, 0), QDate(2027, 1, 14), {}, Online("A", 1'240'000));
    QCOMPARE(MinutesUsedText(s), minutes);
    // 4.5 MB left of 1,100 MB on the cycle's last day.
    const PlanStanding small = StandingOf(Plan(15, 0, 1100), QDate(2027, 1, 14), {}, Online("A", 10, 1'095'500'000));
    QVERIFY2(AllowanceText(small).contains(allowance), qPrintable(AllowanceText(small)));
    QCOMPARE(DateText(QDate(2027, 1, 4)), QStringLiteral("04/01/2027"));
    QVERIFY(DaysLeftText(s).endsWith(QStringLiteral("14/01/2027")));
}

void tst_PlanRules::runningOut_data() {
    QTest::addColumn<PlanSettings>("plan");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<DayUse>("recorded");  // on the cycle's first day, 15/12/2026
    QTest::addColumn<QDate>("minutesDay"); // null: none
    QTest::addColumn<QDate>("dataDay");
    QTest::addColumn<QString>("text");
    // Cycles from the 15th, 31 days; on 24/12, 10 days gone: 500 minutes are 50 a day, 1 GB is
    // 100 MB a day.
    const QDate day10(2026, 12, 24);
    const DayUse minutes{500, 0, false};
    const DayUse both{500, 1'000'000'000, true};
    QTest::newRow("minutes run out") << Plan(15, 1500) << day10 << minutes << QDate(2027, 1, 13) << QDate()
                                     << "At this rate the minutes run out on 13/01/2027";
    QTest::newRow("on the cycle's last day") << Plan(15, 1550) << day10 << minutes << QDate(2027, 1, 14) << QDate()
                                             << "At this rate the minutes run out on 14/01/2027";
    QTest::newRow("just not reached") << Plan(15, 1551) << day10 << minutes << QDate() << QDate() << QString();
    QTest::newRow("data runs out") << Plan(15, 0, 2000) << day10 << both << QDate() << QDate(2027, 1, 3)
                                   << "At this rate the data runs out on 03/01/2027";
    QTest::newRow("both run out") << Plan(15, 1500, 2000) << day10 << both << QDate(2027, 1, 13) << QDate(2027, 1, 3)
                                  << "At this rate the minutes run out on 13/01/2027, the data on 03/01/2027";
    QTest::newRow("minutes used up, data runs out")
        << Plan(15, 400, 2000) << day10 << both << QDate(2026, 12, 22) << QDate(2027, 1, 3)
        << "The minutes are used up; at this rate the data runs out on 03/01/2027";
    QTest::newRow("data used up") << Plan(15, 0, 900) << day10 << both << QDate() << QDate(2026, 12, 23)
                                  << "The data is used up";
    QTest::newRow("both used up") << Plan(15, 400, 900) << day10 << both << QDate(2026, 12, 22) << QDate(2026, 12, 23)
                                  << "The minutes and the data are used up";
    QTest::newRow("data limit without traffic")
        << Plan(15, 0, 900) << day10 << minutes << QDate() << QDate() << QString();
    QTest::newRow("no use") << Plan(15, 1500, 2000) << day10 << DayUse{} << QDate() << QDate() << QString();
    // On the first day the whole rate is today's: a minute of 31 runs out on the last day.
    QTest::newRow("first day") << Plan(15, 31) << QDate(2026, 12, 15) << DayUse{1, 0, false} << QDate(2027, 1, 14)
                               << QDate() << "At this rate the minutes run out on 14/01/2027";
    // Past 64 bits on the way: the largest data limit, 10^18 bytes, with more than that used.
    QTest::newRow("largest data limit, used up")
        << Plan(15, 0, MaxLimitMegabytes) << QDate(2026, 12, 15) << DayUse{0, Largest, true} << QDate()
        << QDate(2026, 12, 15) << "The data is used up";
    QTest::newRow("largest data limit, far off")
        << Plan(15, 0, MaxLimitMegabytes) << day10 << DayUse{0, 1, true} << QDate() << QDate() << QString();
}

// The day a limit runs out at the cycle's rate so far, and what the usage window says of it.
void tst_PlanRules::runningOut() {
    QFETCH(PlanSettings, plan);
    QFETCH(QDate, today);
    QFETCH(DayUse, recorded);
    QFETCH(QDate, minutesDay);
    QFETCH(QDate, dataDay);
    QFETCH(QString, text);
    DailyUse days;
    days.insert(QDate(2026, 12, 15), recorded);
    const PlanStanding standing = StandingOf(plan, today, days, CurrentUse{});
    QCOMPARE(standing.minutesRunOutDay().value_or(QDate()), minutesDay);
    QCOMPARE(standing.dataRunOutDay().value_or(QDate()), dataDay);
    QCOMPARE(RunOutText(standing), text);
}

// A ten-minute limit with the warning at 80 %: one warning and one notice of the limit in a
// cycle, however often the minutes are counted and whether or not the program starts again in
// between; a new cycle warns anew, and so does a limit changed within the cycle.
void tst_PlanRules::warningsOncePerCycleAcrossARestart() {
    QTemporaryDir folder;
    const QString path = folder.filePath("state/plan-warnings.json");
    const QDate today(2026, 12, 20);
    const auto due = [&](qint64 used, const PlanSettings& plan = Plan(15, 10), QDate day = QDate(2026, 12, 20)) {
        WarningState state(path); // as a new run reads it
        PlanWarnings warnings(state);
        return warnings.Due(StandingOf(plan, day, {}, Online("A", used)));
    };
    QCOMPARE(Summaries(due(7)), QStringList());
    const QList<PlanNotice> warning = due(8);
    QCOMPARE(Summaries(warning), QStringList{"Linetally: 80 % of the plan used"});
    QCOMPARE(warning.at(0).body,
             QStringLiteral("Minutes used: 8 of 10.\n26 days left, until 14/01/2027 in the cycle."));
    QVERIFY(!warning.at(0).limitReached);
    QCOMPARE(Summaries(due(9)), QStringList());
    QCOMPARE(Summaries(due(9)), QStringList());
    const QList<PlanNotice> limit = due(10);
    QCOMPARE(Summaries(limit), QStringList{"Linetally: plan limit reached"});
    QVERIFY(limit.at(0).limitReached);
    QCOMPARE(Summaries(due(11)), QStringList());

    // A limit raised in the cycle warns again at its own threshold.
    QCOMPARE(Summaries(due(11, Plan(15, 20))), QStringList());
    QCOMPARE(Summaries(due(16, Plan(15, 20))), QStringList{"Linetally: 80 % of the plan used"});

    // The next cycle starts afresh; reaching the warning and the limit at one minute sends the
    // limit's notice alone, which says so when the line is to be hung up.
    PlanSettings hangUp = Plan(15, 10);
    hangUp.hangUpAtLimit = true;
    const QList<PlanNotice> both = due(12, hangUp, QDate(2027, 1, 15));
    QCOMPARE(Summaries(both), QStringList{"Linetally: plan limit reached"});
    QVERIFY2(both.at(0).body.endsWith("The line is being hung up, as the plan asks."), qPrintable(both.at(0).body));
    QCOMPARE(Summaries(due(13, hangUp, QDate(2027, 1, 16))), QStringList());
    Q_UNUSED(today);
}

void tst_PlanRules::warningsForData() {
    QTemporaryDir folder;
    WarningState state(folder.filePath("plan-warnings.json"));
    PlanWarnings warnings(state);
    const PlanSettings plan = Plan(1, 0, 100, 90); // 100 MB, warned at 90 %
    const QDate day(2026, 12, 5);
    // No traffic known: nothing to warn about.
    QCOMPARE(Summaries(warnings.Due(StandingOf(plan, day, {}, Online("A", 5)))), QStringList());
    QCOMPARE(Summaries(warnings.Due(StandingOf(plan, day, {}, Online("A", 5, 89'999'999)))), QStringList());
    const QList<PlanNotice> warning = warnings.Due(StandingOf(plan, day, {}, Online("A", 5, 90'000'000)));
    QCOMPARE(Summaries(warning), QStringList{"Linetally: 90 % of the plan used"});
    QVERIFY2(warning.at(0).body.startsWith("Data used: 90.0 MB of 100.0 MB."), qPrintable(warning.at(0).body));
    DailyUse recorded;
    recorded.insert(day, {0, 60'000'000, true});
    QCOMPARE(Summaries(warnings.Due(StandingOf(plan, day, recorded, Online("A", 5, 40'000'000)))),
             QStringList{"Linetally: plan limit reached"});
    QVERIFY(PlanWarnings::LimitReached(StandingOf(plan, day, recorded, Online("A", 5, 40'000'000))));
    QVERIFY(!PlanWarnings::LimitReached(StandingOf(plan, day, recorded, Online("A", 5, 39'999'999))));
}

void tst_PlanRules::damagedWarningStateSendsAgain() {
    QTemporaryDir folder;
    const QString path = folder.filePath("plan-warnings.json");
    for (const QByteArray& content :
         {QByteArray("not json"), QByteArray(R"({"cycle": "2026-12-15", "sent": "minutes-warn:10"})"),
          QByteArray(R"({"cycle": 15, "sent": ["minutes-warn:10"]})"), QByteArray(70000, ' ')}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        WarningState state(path);
        QCOMPARE(state.SentIn(QDate(2026, 12, 15)), QSet<QString>());
        PlanWarnings warnings(state);
        QCOMPARE(Summaries(warnings.Due(StandingOf(Plan(15, 10), QDate(2026, 12, 20), {}, Online("A", 8)))),
                 QStringList{"Linetally: 80 % of the plan used"});
        QCOMPARE(state.SentIn(QDate(2026, 12, 15)), QSet<QString>{"minutes-warn:10"});
    }
    // A state that cannot be written does not keep the notice from going out.
    WarningState unwritable(folder.filePath("plan-warnings.json/inside"));
    PlanWarnings warnings(unwritable);
    QCOMPARE(warnings.Due(StandingOf(Plan(15, 10), QDate(2026, 12, 20), {}, Online("A", 10))).size(), 1);
}

void tst_PlanRules::typedPlan_data() {
    QTest::addColumn<PlanInput>("input");
    QTest::addColumn<QString>("problem");
    const PlanInput good{"15", "1500", "0", "", "80", true}; // all connections
    QTest::newRow("good") << good << QString();
    const auto with = [&good](auto member, const QString& value) {
        PlanInput input = good;
        input.*member = value;
        return input;
    };
    const QString day = "The cycle starts on a day from 1 to 28.";
    const QString minutes = "The limit in minutes is a whole number from 0 (no limit) to 1000000000.";
    const QString megabytes = "The limit in megabytes is a whole number from 0 (no limit) to 1000000000000.";
    const QString warn = "The warning comes at a percentage from 1 to 99.";
    QTest::newRow("day empty") << with(&PlanInput::cycleStartDay, "") << day;
    QTest::newRow("day 29") << with(&PlanInput::cycleStartDay, "29") << day;
    QTest::newRow("day 0") << with(&PlanInput::cycleStartDay, "0") << day;
    QTest::newRow("day 28") << with(&PlanInput::cycleStartDay, "28") << QString();
    QTest::newRow("minutes negative") << with(&PlanInput::limitMinutes, "-1") << minutes;
    QTest::newRow("minutes a word") << with(&PlanInput::limitMinutes, "lots") << minutes;
    QTest::newRow("minutes too many") << with(&PlanInput::limitMinutes, "1000000001") << minutes;
    QTest::newRow("megabytes fraction") << with(&PlanInput::limitMegabytes, "1.5") << megabytes;
    QTest::newRow("scope with a line break")
        << with(&PlanInput::scope, "a\nb") << QString("Choose all connections or one connection.");
    QTest::newRow("a connection named all") << with(&PlanInput::scope, "all") << QString();
    QTest::newRow("warn 100") << with(&PlanInput::warnPercent, "100") << warn;
    QTest::newRow("warn 0") << with(&PlanInput::warnPercent, "0") << warn;
    QTest::newRow("two faults: the first is named") << with(&PlanInput::cycleStartDay, "x") << day;
}

void tst_PlanRules::typedPlan() {
    QFETCH(PlanInput, input);
    QFETCH(QString, problem);
    QCOMPARE(PlanInputProblem(input), problem);
    const std::optional<PlanSettings> plan = PlanFromInput(input);
    QCOMPARE(plan.has_value(), problem.isEmpty());
    if (plan) {
        QCOMPARE(InputOf(*plan).cycleStartDay, input.cycleStartDay);
        QCOMPARE(plan->allConnections(), input.scope.isEmpty());
        QCOMPARE(plan->limitMinutes, 1500);
        QCOMPARE(plan->hangUpAtLimit, true);
    }
}

QTEST_GUILESS_MAIN(tst_PlanRules)
#include "tst_PlanRules.moc"

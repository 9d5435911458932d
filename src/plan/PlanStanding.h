#pragma once

#include "BillingCycle.h"
#include "CycleUsage.h"
#include "PlanSettings.h"
#include "traffic/LinkTraffic.h"

#include <QString>
#include <optional>

namespace linetally::plan {

// The online period that is going on now, as the monitor counts it.
struct CurrentUse {
    bool online = false;
    QString connection;                 // its entry name
    qint64 minutes = 0;                 // whole minutes counted so far
    std::optional<LinkTraffic> traffic; // bytes received and sent so far, when known
    QDate day = {};                     // the day it counts on; none: today, while it runs
};

// The current period's use so far: its minutes, and its bytes received and sent together when
// they are known (held at the largest figure of 64 bits).
DayUse UseOf(const CurrentUse& current);

// Where today lies against the days of a pack.
enum class PackPhase {
    NoPack,  // a monthly plan: its cycle always holds today
    Ahead,   // the pack's first day is still to come: nothing counts yet
    Running, // today is one of its days
    Ended,   // its last day has gone: no limit applies until a new pack is entered
};

// How a use stands against its limit: below the plan's warning percentage, at or past it, or at
// or past the limit itself. Without a limit (for the data, without its traffic known) it is Ok.
enum class UseState { Ok, Warning, Limit };

// Where the plan stands today: the cycle's (or the pack's) use, its recorded periods plus the
// current one when that is in the plan's scope and on one of its days, against the limits in
// force. No figure passes 64 bits on the way: the use is held at the largest figure
// (CappedSum), and so are the projections. Every view of the plan (the usage window, the
// warnings, the tray, `linetally status`) takes its figures from here.
struct PlanStanding {
    PlanSettings plan;
    BillingCycle cycle; // the monthly cycle that holds today, or the pack's days
    QDate today;
    qint64 usedMinutes = 0;
    qint64 usedBytes = 0;
    bool trafficKnown = false; // some of the cycle's use has its traffic recorded

    // Whether the data used is known: some traffic is recorded, or nothing at all is used yet.
    bool dataKnown() const { return trafficKnown || usedMinutes == 0; }

    PackPhase packPhase() const;
    // Whether a plan is set: a limit, or a pack.
    bool hasPlan() const { return plan.hasLimit() || plan.isPack(); }
    // The limits in force: the plan's, none (0) once its pack has ended. The data's in bytes.
    qint64 limitMinutes() const;
    qint64 limitBytes() const;
    // Whole percent of the limit used, rounded down, at most 100,000; 0 without a limit (or
    // without use).
    int minutesPercent() const;
    int dataPercent() const;
    // The days from today to the cycle's last day, both counted (1 on its last day); every day
    // of a pack still ahead, none of one that has ended.
    qint64 daysLeft() const;
    // The days of the cycle so far, today included: none of a pack ahead, all of one ended.
    qint64 daysGone() const;
    // The use at the cycle's end if the rest of it goes on at its average daily rate so far.
    qint64 projectedMinutes() const;
    qint64 projectedBytes() const;
    // The day of the cycle by whose end the use reaches the limit if it goes on at its average
    // daily rate so far: today or before when it is reached already; none without a limit (for
    // the data, without its traffic known), without use, or when the rate does not reach the
    // limit within the cycle.
    std::optional<QDate> minutesRunOutDay() const;
    std::optional<QDate> dataRunOutDay() const;
    // What may still be used on each day left so that the cycle ends at the limit: whole
    // minutes and whole bytes, rounded down; 0 once the limit is reached. None without a limit
    // (for the data, while it is not known) or without a day left.
    std::optional<qint64> minutesPerDay() const;
    std::optional<qint64> bytesPerDay() const;
    UseState minutesState() const;
    UseState dataState() const;
    // The worse of the two.
    UseState state() const;
    // The larger share of a limit in force (the one nearer to being used up), in whole percent
    // as minutesPercent() gives it; none without a limit (for the data, while it is not known).
    std::optional<int> nearerPercent() const;
};

// The standing for today, from the plan, the recorded use of the cycle (or pack) of today, by
// day (days outside it are left out), and the current period.
PlanStanding StandingOf(const PlanSettings& plan, const QDate& today, const DailyUse& recorded,
                        const CurrentUse& current);

// Whether the current period counts for a plan of that scope.
bool InScope(const PlanSettings& plan, const CurrentUse& current);

// The word a state goes by in data and in styles: "ok", "warning", "limit".
QString StateName(UseState state);

// Texts of the usage window, the notifications, the tray and `linetally status`.
// A whole number with its thousands grouped by commas, "1,240", or as the language of the
// texts groups them ("1.240" in German; common/TextLanguage.h).
QString GroupedNumber(qint64 value);
// A count of bytes as TrafficText writes it ("2.5 MB"), its figure as the language of the
// texts writes numbers ("2,5 MB" in German).
QString BytesText(qint64 bytes);
// A date as the program writes dates, day first: "14/01/2027".
QString DateText(const QDate& day);
// The cycle and whose use counts: "15/12/2026 to 14/01/2027, all connections" (or the
// connection's name).
QString CycleText(const PlanStanding& standing);
// "1,000 of 1,500 minutes (66 %)", or "1,000 minutes (no limit)".
QString MinutesUsedText(const PlanStanding& standing);
// "850 MB of 1.0 GB (85 %)", "850 MB (no limit)", or "No traffic recorded" while none is.
QString DataUsedText(const PlanStanding& standing);
// "12 days left, until 14/01/2027" ("1 day left, until ..."); for a pack ahead "30 days from
// 01/02/2027 to 02/03/2027", for one that has ended "None: the pack ended on 02/03/2027".
QString DaysLeftText(const PlanStanding& standing);
// "At this rate: 1,240 of 1,500 minutes by 14/01/2027", with the data when it has a limit and
// is known: "; 1.2 GB of 2.0 GB".
QString ProjectionText(const PlanStanding& standing);
// When the rate so far reaches a limit within the cycle, on which day: "At this rate the minutes
// run out on 27/12/2026" ("the data runs out on ...", "the minutes run out on ..., the data on
// ..."), and "The minutes are used up" ("The data is used up", "The minutes and the data are used
// up") for a limit reached already, the two joined by "; ". Empty when no limit is reached.
QString RunOutText(const PlanStanding& standing);
// A pack that is not running: "The pack starts on 01/02/2027.", "The pack ended on 02/03/2027:
// no limit applies until a new one is entered."; empty otherwise.
QString PackText(const PlanStanding& standing);
// The line under the figures: PackText for a pack that is not running, else RunOutText where
// the rate reaches a limit, else ProjectionText.
QString OutlookText(const PlanStanding& standing);
// The caption of the cycle's line: "Cycle:", or "Pack:" for a pack.
QString CycleCaption(const PlanStanding& standing);
// The daily allowance: "You can use 29 minutes and 63 MB a day until 14/01/2027" (the minutes
// or the data alone where only one has a limit), the megabytes rounded down, with a decimal
// below 10 MB ("2.5 MB"); empty without a limit.
QString AllowanceText(const PlanStanding& standing);
// The plan at a glance, for the tray's tooltip: "Plan: 69 % of minutes, 83 % of data, 18 days
// left", "Plan: the pack starts on 01/02/2027", "Plan: the pack ended on 02/03/2027"; empty
// without a plan.
QString GlanceText(const PlanStanding& standing);

} // namespace linetally::plan

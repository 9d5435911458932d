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
};

// The current period's use so far: its minutes, and its bytes received and sent together when
// they are known (held at the largest figure of 64 bits).
DayUse UseOf(const CurrentUse& current);

// Where the plan stands today: the cycle's use (its recorded periods plus the current one,
// when that is in the plan's scope) against the plan's limits. No figure passes 64 bits on the
// way: the use is held at the largest figure (CappedSum), and so are the projections.
struct PlanStanding {
    PlanSettings plan;
    BillingCycle cycle;
    QDate today;
    qint64 usedMinutes = 0;
    qint64 usedBytes = 0;
    bool trafficKnown = false; // some of the cycle's use has its traffic recorded

    // The data limit in bytes; 0 without a limit.
    qint64 limitBytes() const;
    // Whole percent of the limit used, rounded down, at most 100,000; 0 without a limit (or
    // without use).
    int minutesPercent() const;
    int dataPercent() const;
    // The days from today to the cycle's last day, both counted (1 on its last day).
    qint64 daysLeft() const;
    // The days of the cycle so far, today included.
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
};

// The standing for today, from the plan, the recorded use of the cycle that holds today (by
// day; days outside the cycle are left out) and the current period.
PlanStanding StandingOf(const PlanSettings& plan, const QDate& today, const DailyUse& recorded,
                        const CurrentUse& current);

// Whether the current period counts for a plan of that scope.
bool InScope(const PlanSettings& plan, const CurrentUse& current);

// Texts of the usage window and the notifications.
// A whole number with its thousands grouped by commas, "1,240", or as the language of the
// texts groups them ("1.240" in German; common/TextLanguage.h).
QString GroupedNumber(qint64 value);
// A count of bytes as TrafficText writes it ("2.5 MB"), its figure as the language of the
// texts writes numbers ("2,5 MB" in German).
QString BytesText(qint64 bytes);
// A date as the program writes dates, day first: "14/01/2027".
QString DateText(const QDate& day);
// "1,000 of 1,500 minutes (66 %)", or "1,000 minutes (no limit)".
QString MinutesUsedText(const PlanStanding& standing);
// "850 MB of 1.0 GB (85 %)", "850 MB (no limit)", or "No traffic recorded" while none is.
QString DataUsedText(const PlanStanding& standing);
// "12 days left, until 14/01/2027" ("1 day left, until ...").
QString DaysLeftText(const PlanStanding& standing);
// "At this rate: 1,240 of 1,500 minutes by 14/01/2027", with the data when it has a limit and
// is known: "; 1.2 GB of 2.0 GB".
QString ProjectionText(const PlanStanding& standing);
// When the rate so far reaches a limit within the cycle, on which day: "At this rate the minutes
// run out on 27/12/2026" ("the data runs out on ...", "the minutes run out on ..., the data on
// ..."), and "The minutes are used up" ("The data is used up", "The minutes and the data are used
// up") for a limit reached already, the two joined by "; ". Empty when no limit is reached.
QString RunOutText(const PlanStanding& standing);

} // namespace linetally::plan

/*
 * Works out where a plan stands on a given day and puts the figures into words. StandingOf sums
 * the recorded days of the cycle and the running period; percentages, days and projections are
 * then derived from those sums on demand. The text functions take a finished standing and read no
 * file or clock, so all texts made from one standing agree with each other.
 */
#include "PlanStanding.h"

#include "traffic/TrafficUnits.h"

namespace linetally::plan {

namespace {

// Rounds down, so 100 appears only when the limit is really reached: 599 of 600 minutes is 99. The
// cap keeps the result within an int, and no limit gives 0.
int Percent(qint64 used, qint64 limit) { return limit > 0 ? int(std::min<qint64>(used * 100 / limit, 100000)) : 0; }

// The use at the end of the cycle at the rate of the days gone so far, rounded to the nearest.
qint64 Projected(qint64 used, qint64 daysGone, qint64 dayCount) {
    if (daysGone <= 0)
        return used;
    // Adding half the divisor rounds to the nearest: 100 minutes in 7 days of a 30-day cycle give
    // (3000 + 3) / 7 = 429.
    return (used * dayCount + daysGone / 2) / daysGone;
}

} // namespace

int PlanStanding::minutesPercent() const { return Percent(usedMinutes, plan.limitMinutes); }

int PlanStanding::dataPercent() const { return Percent(usedBytes, limitBytes()); }

// Today counts as a day left, so the last day of the cycle gives 1; after the cycle it is 0.
qint64 PlanStanding::daysLeft() const { return std::max<qint64>(today.daysTo(cycle.last) + 1, 0); }

// Today counts as gone, so the first day gives 1. The lower bound also keeps the projection from
// dividing by zero.
qint64 PlanStanding::daysGone() const { return std::clamp<qint64>(cycle.first.daysTo(today) + 1, 1, cycle.dayCount()); }

qint64 PlanStanding::projectedMinutes() const { return Projected(usedMinutes, daysGone(), cycle.dayCount()); }

qint64 PlanStanding::projectedBytes() const { return Projected(usedBytes, daysGone(), cycle.dayCount()); }

// A connection has to match the scope exactly, including upper and lower case.
bool InScope(const PlanSettings& plan, const CurrentUse& current) {
    return current.online && (plan.allConnections() || current.connection == plan.scope);
}

PlanStanding StandingOf(const PlanSettings& plan, const QDate& today, const DailyUse& recorded,
                        const CurrentUse& current) {
    PlanStanding standing;
    standing.plan = plan;
    standing.today = today;
    standing.cycle = CycleContaining(today, plan.cycleStartDay);
    for (auto it = recorded.constBegin(); it != recorded.constEnd(); ++it) {
        // Days outside the cycle are skipped, so the caller may pass a wider range.
        if (!standing.cycle.contains(it.key()))
            continue;
        standing.usedMinutes += it->minutes;
        standing.usedBytes += it->bytes;
        // One day with traffic is enough; this flag tells a use of zero bytes from traffic that
        // was never recorded.
        standing.trafficKnown = standing.trafficKnown || it->hasTraffic;
    }
    // The current period will be recorded on the day it ends; while it runs it counts today.
    if (InScope(plan, current)) {
        standing.usedMinutes += current.minutes;
        if (current.bytes) {
            standing.usedBytes += *current.bytes;
            standing.trafficKnown = true;
        }
    }
    return standing;
}

// Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
// 1234,567 and then 1,234,567. The sign is set aside first, or -123456 would become -,123,456.
QString GroupedNumber(qint64 value) {
    QString digits = QString::number(value < 0 ? -value : value);
    for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
        digits.insert(i, u',');
    return value < 0 ? u'-' + digits : digits;
}

QString DateText(const QDate& day) { return day.toString(QStringLiteral("dd/MM/yyyy")); }

QString MinutesUsedText(const PlanStanding& standing) {
    if (standing.plan.limitMinutes <= 0)
        return QStringLiteral("%1 minutes (no limit)").arg(GroupedNumber(standing.usedMinutes));
    return QStringLiteral("%1 of %2 minutes (%3 %)")
        .arg(GroupedNumber(standing.usedMinutes), GroupedNumber(standing.plan.limitMinutes))
        .arg(standing.minutesPercent());
}

QString DataUsedText(const PlanStanding& standing) {
    // Tested before the limit, so that missing figures are not shown as a use of zero.
    if (!standing.trafficKnown)
        return standing.plan.limitMegabytes > 0
                   ? QStringLiteral("No traffic recorded (limit %1)").arg(TrafficText(standing.limitBytes()))
                   : QStringLiteral("No traffic recorded");
    if (standing.plan.limitMegabytes <= 0)
        return QStringLiteral("%1 (no limit)").arg(TrafficText(standing.usedBytes));
    return QStringLiteral("%1 of %2 (%3 %)")
        .arg(TrafficText(standing.usedBytes), TrafficText(standing.limitBytes()))
        .arg(standing.dataPercent());
}

QString DaysLeftText(const PlanStanding& standing) {
    const qint64 days = standing.daysLeft();
    return QStringLiteral("%1 %2 left, until %3")
        .arg(GroupedNumber(days), days == 1 ? QStringLiteral("day") : QStringLiteral("days"),
             DateText(standing.cycle.last));
}

QString ProjectionText(const PlanStanding& standing) {
    QString text = standing.plan.limitMinutes > 0
                       ? QStringLiteral("At this rate: %1 of %2 minutes")
                             .arg(GroupedNumber(standing.projectedMinutes()), GroupedNumber(standing.plan.limitMinutes))
                       : QStringLiteral("At this rate: %1 minutes").arg(GroupedNumber(standing.projectedMinutes()));
    // The data part is left out when no traffic is known, since a projection from nothing would
    // read as zero.
    if (standing.trafficKnown) {
        text += standing.plan.limitMegabytes > 0
                    ? QStringLiteral("; %1 of %2")
                          .arg(TrafficText(standing.projectedBytes()), TrafficText(standing.limitBytes()))
                    : QStringLiteral("; %1").arg(TrafficText(standing.projectedBytes()));
    }
    return text + QStringLiteral(" by ") + DateText(standing.cycle.last);
}

} // namespace linetally::plan

#pragma once

#include <QDate>

namespace linetally::plan {

struct PlanSettings;

// One billing cycle of a plan: the days from the cycle's start day of one month up to the
// day before the start day of the next month, both days inclusive; or the days of a pack.
struct BillingCycle {
    QDate first;
    QDate last;

    bool contains(const QDate& day) const { return day >= first && day <= last; }
    qint64 dayCount() const { return first.daysTo(last) + 1; }
    friend bool operator==(const BillingCycle&, const BillingCycle&) = default;
};

// The start day a plan can name: 1 to 28, so that every month has it; anything else is 1.
int UsableCycleStartDay(int cycleStartDay);

// The cycle that holds the day. A cycle that starts on the 15th runs from 15 January to
// 14 February; one that starts on the 1st is the calendar month. cycleStartDay 1..28 (out of
// range -> 1).
BillingCycle CycleContaining(const QDate& day, int cycleStartDay);

// The cycle that ends the day before the given one begins.
BillingCycle PreviousCycle(const BillingCycle& cycle, int cycleStartDay);

// The days the plan's limits count over on `today`: the monthly cycle that holds it, or the
// days of the pack, which may lie after today (a pack bought ahead) or before it (one that has
// ended).
BillingCycle PlanPeriod(const PlanSettings& plan, const QDate& today);

// The period before `period`: the monthly cycle before it, or, for a pack, as many days as it
// has, ending the day before it begins.
BillingCycle PeriodBefore(const PlanSettings& plan, const BillingCycle& period);

} // namespace linetally::plan

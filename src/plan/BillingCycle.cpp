#include "BillingCycle.h"

#include "PlanSettings.h"

namespace linetally::plan {

int UsableCycleStartDay(int cycleStartDay) { return cycleStartDay >= 1 && cycleStartDay <= 28 ? cycleStartDay : 1; }

BillingCycle CycleContaining(const QDate& day, int cycleStartDay) {
    const int start = UsableCycleStartDay(cycleStartDay);
    QDate first(day.year(), day.month(), start);
    // For 10 March and start day 15, 15 March is still ahead, so the cycle runs from 15 February
    // to 14 March.
    if (day.day() < start)
        first = first.addMonths(-1);
    return {first, first.addMonths(1).addDays(-1)};
}

BillingCycle PreviousCycle(const BillingCycle& cycle, int cycleStartDay) {
    return CycleContaining(cycle.first.addDays(-1), cycleStartDay);
}

BillingCycle PlanPeriod(const PlanSettings& plan, const QDate& today) {
    if (plan.isPack() && IsPackStart(plan.packStart, plan.packDays))
        return {plan.packStart, plan.packStart.addDays(plan.packDays - 1)};
    return CycleContaining(today, plan.cycleStartDay);
}

BillingCycle PeriodBefore(const PlanSettings& plan, const BillingCycle& period) {
    if (plan.isPack())
        return {period.first.addDays(-period.dayCount()), period.first.addDays(-1)};
    return PreviousCycle(period, plan.cycleStartDay);
}

} // namespace linetally::plan

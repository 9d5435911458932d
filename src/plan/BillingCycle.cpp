/*
 * Works out billing cycles from a day and a start day by calendar arithmetic.
 */
#include "BillingCycle.h"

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

} // namespace linetally::plan

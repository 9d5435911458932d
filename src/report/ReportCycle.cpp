/*
 * Reads the plan's start day from the settings file on each call and returns the cycle around
 * `today`.
 */
#include "ReportCycle.h"

#include "plan/BillingCycle.h"
#include "plan/PlanSettings.h"

namespace linetally {

ReportDays CurrentBillingCycle(const QDate& today, const QString& settingsFile) {
    const plan::BillingCycle cycle = plan::CycleContaining(today, plan::ReadPlanSettings(settingsFile).cycleStartDay);
    return {cycle.first, cycle.last};
}

} // namespace linetally

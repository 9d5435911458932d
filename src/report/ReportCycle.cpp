/*
 * Reads the plan from the settings file and turns its period for today into a report's days, with
 * its scope as connection unless it counts all.
 */
#include "ReportCycle.h"

#include "plan/BillingCycle.h"
#include "plan/PlanSettings.h"

namespace linetally {

ReportCycle CurrentBillingCycle(const QDate& today, const QString& settingsFile) {
    const plan::PlanSettings plan = plan::ReadPlanSettings(settingsFile);
    const plan::BillingCycle cycle = plan::PlanPeriod(plan, today);
    ReportCycle current{{cycle.first, cycle.last}, std::nullopt};
    if (!plan.allConnections())
        current.connection = plan.scope;
    return current;
}

} // namespace linetally

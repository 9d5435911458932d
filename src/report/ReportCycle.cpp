#include "ReportCycle.h"

namespace linetally {

ReportDays CalendarMonthUntilPlanCycle(const QDate& today, const QString& /*settingsFile*/) {
    const QDate first(today.year(), today.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

} // namespace linetally

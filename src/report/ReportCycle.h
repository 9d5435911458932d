#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace linetally {

// The billing cycle that holds `today` for --cycle: by the cycle start day of the plan in
// the settings file `settingsFile` (group [Plan]); with no plan there, the calendar month.
ReportDays CurrentBillingCycle(const QDate& today, const QString& settingsFile);

} // namespace linetally

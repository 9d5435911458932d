#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace linetally {

// The billing cycle that holds `today` for --cycle: by the cycle start day of the plan in
// the settings file `settingsFile` (group [Plan]), or the days of its pack (also one ahead or
// ended); with no plan there, the calendar month.
// Its connection is the one the plan counts, none when the plan counts them all.
ReportCycle CurrentBillingCycle(const QDate& today, const QString& settingsFile);

} // namespace linetally

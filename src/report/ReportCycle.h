#pragma once

#include "ReportRequest.h"

#include <QDate>
#include <QString>

namespace linetally {

// The billing cycle that holds `today` for --cycle, by the plan in the settings file
// `settingsFile`.
//
// Stand-in until the plan's billing cycle is part of the program: every cycle is the
// calendar month. To be replaced by the plan's own cycle (its start day from the settings
// file); the report calls nothing else for --cycle.
ReportDays CalendarMonthUntilPlanCycle(const QDate& today, const QString& settingsFile);

} // namespace linetally

#pragma once

#include "PlanSettings.h"

#include <QString>
#include <optional>

namespace linetally::plan {

// The plan window's fields as the user typed them.
struct PlanInput {
    QString cycleStartDay;
    QString limitMinutes;
    QString limitMegabytes;
    QString scope; // the connection's name; empty: all connections
    QString warnPercent;
    bool hangUpAtLimit = false;
    // A pack instead of the monthly cycle: its days, and its first day as the program writes
    // dates (dd/mm/yyyy).
    bool pack = false;
    QString packDays = QStringLiteral("30");
    QString packStart = QString();
};

// What is wrong with the typed plan, in one sentence for the window (the first field at
// fault); empty when the plan can be saved. Only the chosen kind's fields are checked.
QString PlanInputProblem(const PlanInput& input);

// The plan typed, when it can be saved. The fields of the kind not chosen are kept where they
// hold a value the plan can keep.
std::optional<PlanSettings> PlanFromInput(const PlanInput& input);

// The fields showing a plan.
PlanInput InputOf(const PlanSettings& plan);

} // namespace linetally::plan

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
};

// What is wrong with the typed plan, in one sentence for the window (the first field at
// fault); empty when the plan can be saved.
QString PlanInputProblem(const PlanInput& input);

// The plan typed, when it can be saved.
std::optional<PlanSettings> PlanFromInput(const PlanInput& input);

// The fields showing a plan.
PlanInput InputOf(const PlanSettings& plan);

} // namespace linetally::plan

#pragma once

#include "HistoryChoices.h"
#include "store/DateValue.h"

#include <QDate>
#include <optional>

namespace linetally {

class MessageBox;

// The zero date (ZeroDate(), store/DateValue.h) is the value of a date parameter that a
// statement does not refer to.

// The two date parameters of a history statement.
struct PeriodBounds {
    QDate cmpDate1 = ZeroDate();
    QDate cmpDate2 = ZeroDate();
};

// Turns the chosen period into its bounds. When a check of the typed texts fails it shows
// "Unknown Date!!" and gives nothing; a date text that passed the checks but names no date
// raises (Type mismatch, 13). A period index outside 0 to 6 raises Invalid procedure call (5).
std::optional<PeriodBounds> RunPeriodStep(const HistoryChoices& choices, const QDate& today, MessageBox& messages);

} // namespace linetally

#pragma once

#include "HistoryChoices.h"

#include <QDate>
#include <optional>

namespace linetally {

class MessageBox;

// The zero date: the value of a date parameter that a statement does not refer to.
inline QDate ZeroDate() { return QDate(1899, 12, 30); }

// The two date parameters of a history statement.
struct PeriodBounds {
    QDate cmpDate1 = ZeroDate();
    QDate cmpDate2 = ZeroDate();
};

// Turns the chosen period into its bounds. When a check of the typed texts fails it shows
// "Unknown Date!!" and gives nothing; a date text that passed the checks but names no date
// raises (Type mismatch, 13).
std::optional<PeriodBounds> RunPeriodStep(const HistoryChoices& choices, const QDate& today, MessageBox& messages);

} // namespace linetally

#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace linetally::Dates {

// The platform's conversion of a text to a 16-bit whole number, as the checks use it; nothing
// when the text is no number or the number is out of range. Dates.cpp lists the texts that
// count as numbers.
std::optional<qint16> TextToInteger(const QString& text);

// The checks of typed day, month and year texts. Each converts its text to a 16-bit
// whole number (see Dates.cpp for the texts that count as numbers) and never raises.
bool CheckDay(const QString& text);   // 1 to 31
bool CheckMonth(const QString& text); // 1 to 12
bool CheckYear(const QString& text);  // 100 to 9999

// The date a "day/month/year" text names, read day first. Raises Type mismatch (13) when
// the text names no calendar date.
QDate ConvertDateText(const QString& text);

// The far ends of the history periods. Each builds a date text and converts it, so a
// text that names no date raises as ConvertDateText does.
QDate GetMonthEnd(const QDate& date);
QDate GetYearEnd(const QDate& date);
QDate GetWeekStart(const QDate& date);

} // namespace linetally::Dates

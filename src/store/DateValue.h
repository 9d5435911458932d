#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace linetally {

// Date values are stored in the usage database as ISO-8601 text, to the second, in one of
// three forms, chosen by the value and not by the type it came from:
//   a time of day        "HH:MM:SS"             a value on the zero date (the zero date itself
//                                               is "00:00:00")
//   a calendar day       "YYYY-MM-DD"           a value at midnight of any other day
//   a day and a time     "YYYY-MM-DD HH:MM:SS"  anything else
// So equal values have equal text, whether they were bound from a QDate, QTime, QDateTime
// or text. Values of one form sort and compare correctly as text, so range tests and
// grouping of days or of times need no conversion. Across forms the text order is not the
// order of the values ("23:00:00" sorts after "2024-01-01"); no statement compares them.

// 30 December 1899: the date value zero.
inline QDate ZeroDate() { return QDate(1899, 12, 30); }

// The stored text of a QDate, QTime or QDateTime; nothing for an invalid one or any other
// value.
std::optional<QString> DateValueText(const QVariant& value);

// Reads stored text in any of the three forms; a time of day alone is given the zero date.
// Nothing when the text is in none of them.
std::optional<QDateTime> ParseDateValue(const QString& text);

} // namespace linetally

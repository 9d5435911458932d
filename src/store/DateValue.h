#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>

namespace linetally {

// Date values are stored in the usage database as ISO-8601 text, in one of three forms:
//   a calendar day       "YYYY-MM-DD"           (bound from a QDate)
//   a time of day        "HH:MM:SS"             (bound from a QTime)
//   a day and a time     "YYYY-MM-DD HH:MM:SS"  (bound from a QDateTime)
// The forms sort and compare correctly as text, so range tests and grouping need no
// conversion. A time of day on its own belongs to the zero date.

// 30 December 1899: the date value zero.
inline QDate ZeroDate() { return QDate(1899, 12, 30); }

// The stored text of a QDate, QTime or QDateTime; nothing for any other value.
std::optional<QString> DateValueText(const QVariant& value);

// Reads stored text in any of the three forms; a time of day alone is given the zero date.
// Nothing when the text is in none of them.
std::optional<QDateTime> ParseDateValue(const QString& text);

} // namespace linetally

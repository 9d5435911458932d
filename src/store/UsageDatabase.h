#pragma once

#include <QString>
#include <functional>

namespace linetally {

class Database;

// The usage database file "db2.mdb" in the executable's folder.
QString UsageDatabasePath(const QString& executableFolder);

// The sum of every recorded duration in minutes; 0 when nothing is recorded. Raises
// Overflow (6) when the sum passes the 32-bit range.
qint32 TotalMinutes(Database& database);

// What a feature stores beside the periods and empties with them (its side table).
using ClearingStep = std::function<void(Database& database)>;

// Deletes every recorded period and every day, one statement after the other: when the
// first fails, both tables keep their rows; when the second fails, durations is already
// empty. The day's sums the summaries read (DayTotals.h) and what `alsoClear` empties go in
// one transaction with the first statement, before it: they stay only when the periods stay
// too.
void ClearHistory(Database& database, const ClearingStep& alsoClear = {});

} // namespace linetally

#pragma once

#include <QString>

namespace linetally {

class Database;

// The usage database file "db2.mdb" in the executable's folder.
QString UsageDatabasePath(const QString& executableFolder);

// The sum of every recorded duration in minutes; 0 when nothing is recorded. Raises
// Overflow (6) when the sum passes the 32-bit range.
qint32 TotalMinutes(Database& database);

// Deletes every recorded period and every day, one statement after the other: when the
// first fails, both tables keep their rows; when the second fails, durations is already
// empty.
void ClearHistory(Database& database);

} // namespace linetally

#pragma once

#include "store/UsageSchema.h"

namespace linetally::TrafficSchema {

// The version of the usage file that adds the traffic (UsageSchema.h).
inline constexpr int kVersion = 2;

// The table `traffic` (TrafficTable.h).
inline constexpr const char* kCreateTable =
    "CREATE TABLE traffic (DurationID INTEGER PRIMARY KEY REFERENCES durations(DurationID) ON DELETE CASCADE, "
    "BytesIn INTEGER, BytesOut INTEGER)";
SchemaPart Table();

// Its sums by day and connection (TrafficDayTotals.h): kept while DurationIDs are unique and a
// REPLACE can take away only periods whose day is noted.
const KeptSums& Sums();
// The trigger of the sums that notes the day of each row of `traffic` deleted: Clear History
// drops it while it empties the table.
const SchemaPart& RowDeleteTrigger();

// Adds the traffic's step to the usage file's schema: the table, made when the file lacks it,
// its sums, and its key enforced on the program's connection while SQLite can enforce it.
void Register(UsageSchema& schema);

} // namespace linetally::TrafficSchema

#pragma once

#include <QDate>
#include <QString>

namespace linetally {

class Database;

// The traffic of each day and connection, kept in the usage file so that a summary with the
// traffic columns reads a few hundred sums instead of the traffic row of every period:
// `traffic_day_totals` holds, for each day and connection, SUM(BytesIn) and SUM(BytesOut)
// over its periods that have a row in `traffic`, as adding up the rows gives them.
//
// Triggers on `traffic` and `durations` note the day of every change that can alter a day's
// sums in `traffic_days_changed`, and the sums of those days are worked out again from their
// periods before a summary reads them. The triggers note instead of adding and subtracting,
// so that the sums stay right whoever writes: a row replaced with INSERT OR REPLACE goes
// without its delete triggers, but the new row's insert notes its day all the same.
//
// A period's day is found through its DurationID, so the sums are kept only while
// `durations` holds each DurationID once (a unique index or its primary key, as in the
// delivered file); in another file the summaries add up the periods' rows as before. A sum
// is exact only over whole numbers: while any byte count is a fraction or a text (never
// written by the program), the summaries add up the rows too.
namespace TrafficDayTotals {

// What the file holds of the sums, read in one statement at the opening.
struct Parts {
    bool trafficTable = false; // `traffic` itself
    int sumParts = 0;          // of the sums' tables, indexes and triggers
};
Parts ReadParts(Database& database);
inline constexpr int kSumParts = 10;

// At an opening for writing: makes the sums (filled from the rows, in one transaction) when
// the file has `traffic` and unique DurationIDs but lacks any part of them, and takes them
// away when DurationIDs are not unique, so that they are made again, from the rows, once
// they are. Never raises: a file that cannot be changed now is tried again at the next
// opening.
void Prepare(Database& database, const Parts& parts, bool durationIdsUnique);

// Before a summary: works out again the sums of the days changed since they were last
// worked out, in one transaction, and tells whether the sums can stand in for the rows (every
// part in the file, DurationIDs unique, no inexact sum). False, with nothing changed, when
// they cannot, or when the file cannot be written now. Never raises.
bool Refresh(Database& database, bool durationIdsUnique);
// For a reader that may not write (the report), over the days from `first` to `last` only
// (both included): whether the sums of those days can stand in for the rows as they are
// (every part in the file, DurationIDs unique, none of those days changed since its sums were
// worked out, no inexact sum among them). Over a period of up to DayTotals::kDaysLookedUp
// days it reads those days' sums only; over a longer one, every day's, as Refresh does.
// Changes nothing, never raises.
bool UsableFor(Database& database, bool durationIdsUnique, const QDate& first, const QDate& last);

// Clear History's part, in its transaction, before the periods go: empties `traffic` with
// its sums, the trigger that would note each row's day dropped meanwhile. False, with nothing
// done, when the file (whose parts are `parts`) lacks any part of the sums. Raises the
// store's error.
bool Clear(Database& database, const Parts& parts);

} // namespace TrafficDayTotals

} // namespace linetally

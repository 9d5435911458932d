#pragma once

#include "store/UsageSchema.h"

#include <QDate>
#include <QList>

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
// without its delete triggers, but the new row's insert notes its day all the same. A period
// of `durations` that REPLACE takes away runs no trigger either: a trigger that runs before
// each insert and each change of DurationID notes the day of the period that may be about to
// go (as the day's sums of minutes do, DayTotals.h).
//
// A period's day is found through its DurationID, so the sums are kept only while
// `durations` holds each DurationID once (a unique index or its primary key, as in the
// delivered file) and has no other unique index; in another file the summaries add up the
// periods' rows as before. A sum is exact only over whole numbers: while any byte count is a
// fraction or a text (never written by the program), the summaries add up the rows too, and a
// day whose sum would pass 64 bits is never worked out (SUM refuses it), so its rows are
// added up as well. The parts are made, verified and taken away with the rest of the file's
// schema (TrafficSchema.h, UsageSchema.h).
namespace TrafficDayTotals {

// Before a summary: works out again the sums of the days changed since they were last
// worked out, in one transaction, and tells whether the sums can stand in for the rows (every
// part in the file as the program makes it, DurationIDs unique and no other unique index, no
// inexact sum). False, with nothing changed, when they cannot, or when the file cannot be
// written now. Never raises.
bool Refresh(Database& database);
// For a reader that may not write (the report), over the days from `first` to `last` only
// (both included): whether the sums of those days can stand in for the rows as they are
// (every part in the file as the program makes it, DurationIDs unique and no other unique
// index, none of those days changed since its sums were worked out, no inexact sum among
// them). Over a period of up to DayTotals::kDaysLookedUp days it reads those days' sums only;
// over a longer one, every day's. Changes nothing, never raises.
bool UsableFor(Database& database, const QDate& first, const QDate& last);

// Clear History's part, in its transaction, before the periods go: empties `traffic` with
// its sums, the trigger that would note each row's day dropped meanwhile. False, with nothing
// done, when the file's parts `found` (ReadParts) lack any part of the sums as the program
// makes them. Raises the store's error.
bool Clear(Database& database, const QList<SchemaPart>& found);

} // namespace TrafficDayTotals

} // namespace linetally

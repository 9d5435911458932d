#pragma once

#include <QDate>
#include <QStringView>
#include <QtGlobal>

namespace linetally {

class Database;

// The table `day_totals` of the usage file: for each day and connection that has periods,
// how many periods there are and the sum of their minutes. Triggers on `durations` keep it
// equal to what adding up `durations` gives, whichever program changes the periods, so a
// summary over a year reads a few hundred sums instead of every period of the year.
//
// The triggers add and subtract each period that is inserted, deleted or changed. A row that
// SQLite deletes to make room for another (INSERT OR REPLACE, REPLACE, UPDATE OR REPLACE)
// runs no delete trigger, so a trigger that runs before each insert and each change of
// DurationID notes the day of the row that may be about to go in `day_totals_changed`; the
// sums of a noted day are worked out again from its periods before the next summary. A note
// of a row that stays (the insert was refused or ignored) costs that work and nothing else.
// This holds while a REPLACE can take away only a row with the new row's DurationID or rowid:
// while `durations` has a unique index on anything else, the sums are not kept.
//
// A sum is exact only while every Duration it covers is a whole number within 32 bits (all
// the program writes): a period whose Duration is Null, a fraction, a text or a larger number
// is counted in `Inexact`, and while any period is, the history adds up `durations` itself
// (SUM has rules of its own for such values, and a sum past 64 bits is an error, never a
// rounded number). With 32-bit minutes no day's sum nor a summary's can pass 64 bits. A period
// without a DayID belongs to no day and has no part in the sums.
//
// The parts are made, verified and taken away with the rest of the file's schema
// (UsageSchema.h): made at an opening for writing when the file lacks any part of them or holds
// one other than the program makes it, and taken away while `durations` has a unique index they
// cannot follow.
namespace DayTotals {

// The table of the sums, which a summary reads where it would read `durations`
// (HistoryStatement): it has the columns the summary names, DayID, ConnectionName and Duration.
inline constexpr QStringView kTable = u"day_totals";

// Whether the sums can stand in for `durations` in a summary: every part is in the file as
// the program makes it (UsageSchema::DaySums), a REPLACE can take away only rows whose day is
// noted, and every period's Duration is exact. Works out the noted days again first, in a
// transaction of its own that waits only briefly for another program's lock; when that cannot
// be done (a read-only opening, a file locked by another program), false. Raises the store's
// error.
bool Usable(Database& database);
// As Usable, for a summary of the days from `first` to `last` only (both included), which
// reads no other day's sums: a period of another day whose Duration is not exact, or a noted
// day outside them that cannot be worked out now, does not matter. Over a period of up to
// kDaysLookedUp days it reads the sums and notes of those days only (a year's in a fraction of
// the time of all of them); over a longer one it is Usable. Raises the store's error.
inline constexpr qint64 kDaysLookedUp = 2 * 366;
bool UsableFor(Database& database, const QDate& first, const QDate& last);

// Clear History's part, in its transaction, before the periods go: empties the sums and the
// noted days, so that nothing of them is left to a day recorded later. Raises the store's
// error.
void Clear(Database& database);

} // namespace DayTotals

} // namespace linetally

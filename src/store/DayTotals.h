#pragma once

#include <QDate>
#include <QString>

class QSqlDatabase;

namespace linetally {

class Database;

// The table `day_totals` of the usage file: for each day and connection that has periods,
// how many periods there are and the sum of their minutes. Triggers on `durations` keep it
// equal to what adding up `durations` gives, whichever program changes the periods, so a
// summary over a year reads a few hundred sums instead of every period of the year.
//
// A sum is exact only while every Duration it covers is a whole number: a period whose
// Duration is Null, a fraction or a text is counted in `Inexact`, and while any period is,
// the history adds up `durations` itself (SUM has rules of its own for such values).
namespace DayTotals {

// The table, filled from `durations`, its index and the triggers that keep it, in the order
// they are made. A period's part of its day's sums is its minutes when they are a whole
// number, else 0 and one more inexact period; a day's row goes when its last period does.
inline constexpr const char* kSchema[] = {
    "CREATE TABLE day_totals (DayID INTEGER, ConnectionName TEXT, Periods INTEGER NOT NULL, "
    "Duration INTEGER NOT NULL, Inexact INTEGER NOT NULL)",
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT DayID, ConnectionName, count(*), "
    "sum(CASE typeof(Duration) WHEN 'integer' THEN Duration ELSE 0 END), sum(typeof(Duration) <> 'integer') "
    "FROM durations GROUP BY DayID, ConnectionName",
    "CREATE INDEX day_totals_Key ON day_totals (DayID, ConnectionName)",
    "CREATE TRIGGER day_totals_AfterInsert AFTER INSERT ON durations BEGIN "
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT NEW.DayID, NEW.ConnectionName, 0, 0, 0 WHERE NOT EXISTS "
    "(SELECT 1 FROM day_totals WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName); "
    "UPDATE day_totals SET Periods = Periods + 1, "
    "Duration = Duration + (CASE typeof(NEW.Duration) WHEN 'integer' THEN NEW.Duration ELSE 0 END), "
    "Inexact = Inexact + (typeof(NEW.Duration) <> 'integer') "
    "WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName; "
    "END",
    "CREATE TRIGGER day_totals_AfterDelete AFTER DELETE ON durations BEGIN "
    "UPDATE day_totals SET Periods = Periods - 1, "
    "Duration = Duration - (CASE typeof(OLD.Duration) WHEN 'integer' THEN OLD.Duration ELSE 0 END), "
    "Inexact = Inexact - (typeof(OLD.Duration) <> 'integer') "
    "WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName; "
    "DELETE FROM day_totals WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName AND Periods <= 0; "
    "END",
    "CREATE TRIGGER day_totals_AfterUpdate AFTER UPDATE OF DayID, ConnectionName, Duration ON durations BEGIN "
    "UPDATE day_totals SET Periods = Periods - 1, "
    "Duration = Duration - (CASE typeof(OLD.Duration) WHEN 'integer' THEN OLD.Duration ELSE 0 END), "
    "Inexact = Inexact - (typeof(OLD.Duration) <> 'integer') "
    "WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName; "
    "DELETE FROM day_totals WHERE DayID IS OLD.DayID AND ConnectionName IS OLD.ConnectionName AND Periods <= 0; "
    "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
    "SELECT NEW.DayID, NEW.ConnectionName, 0, 0, 0 WHERE NOT EXISTS "
    "(SELECT 1 FROM day_totals WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName); "
    "UPDATE day_totals SET Periods = Periods + 1, "
    "Duration = Duration + (CASE typeof(NEW.Duration) WHEN 'integer' THEN NEW.Duration ELSE 0 END), "
    "Inexact = Inexact + (typeof(NEW.Duration) <> 'integer') "
    "WHERE DayID IS NEW.DayID AND ConnectionName IS NEW.ConnectionName; "
    "END",
};

// Makes the table, its index and its triggers (kSchema) when the file lacks any of them, in
// one transaction. The delivered file has them. Run when the program opens the file for
// writing; never raises: a file that cannot be changed now (locked by another program, a
// full disk, a file without `durations`) is used without the sums and tried again at the
// next opening.
void Prepare(QSqlDatabase& connection);

// Whether the sums can stand in for `durations` in a summary: the table and every trigger
// are in the file and every period's Duration is a whole number. Raises the store's error.
bool Usable(Database& database);
// As Usable, for a summary of the days from `first` to `last` only (both included), which
// reads no other day's sums: a period of another day whose Duration is no whole number does
// not matter. Over a period of up to kDaysLookedUp days it reads the sums of those days only
// (a year's in a fraction of the time of all of them); over a longer one it is Usable.
// Raises the store's error.
inline constexpr qint64 kDaysLookedUp = 2 * 366;
bool UsableFor(Database& database, const QDate& first, const QDate& last);

// The summary statement `statement`, of the query dialect, reading `day_totals` where it
// read `durations`: the same columns, groups, filter and parameters, so the same rows.
QString OverDayTotals(const QString& statement);

} // namespace DayTotals

} // namespace linetally

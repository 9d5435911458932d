#pragma once

#include <QtGlobal>
#include <memory>

namespace linetally {

class Database;

// The total of all recorded minutes for the main window's total label, kept between the
// label's refreshes instead of summed over the whole `durations` table at every one of them
// (once a minute while a line is up).
//
// The label must show what summing the table would give at that moment, whoever changed the
// file. So the kept total is only used while nothing but this program's own recordings,
// which add their minutes to it, can have changed the file since it was summed. The total
// is summed again, with the usage database's own statement (TotalMinutes), at the first
// refresh after any of these:
// - another connection (another program, or another copy of this one) committed a change
//   to the file: SQLite's data version of the file differs from the one read before the
//   sum;
// - this program changed the file in any other way (Clear History, a failed or partial
//   recording, anything else run on its connection): the connection's count of its own
//   writes differs from the one the kept total accounts for;
// - the database was opened anew: a file replaced or deleted underneath, or a reopening
//   after an error, gives another Database;
// - the last sum or check failed.
// A rollback journal file that is overwritten in place by another copy of itself with the
// same change counter would go unnoticed, but SQLite's own page cache relies on the same
// counter, so a sum would not notice it either.
class RunningTotal {
public:
    // The total of `database`, summed anew when the file may have changed since the kept one
    // was summed. Raises as TotalMinutes does (Overflow past the 32-bit range); the next call
    // sums again.
    qint32 Of(Database& database);

    // Whether the kept total is still that of `database`: to be asked before a recording
    // and handed to Recorded after it.
    bool IsCurrent(Database& database);
    // This program recorded a period of `minutes` into `database`. With `wasCurrent` (the
    // kept total was current just before the recording) the minutes are added to it; the
    // writes of the recording are then accounted for. A change by another program during
    // the recording still shows as a new data version at the next refresh.
    void Recorded(Database& database, qint32 minutes, bool wasCurrent);

    // How many times the total was summed over the table.
    quint64 Sums() const { return m_sums; }

private:
    std::weak_ptr<Database*> m_database; // the database the total is of; expires with it
    qint64 m_dataVersion = 0;
    quint64 m_ownWrites = 0;
    qint64 m_total = 0;
    bool m_kept = false;
    quint64 m_sums = 0;
};

} // namespace linetally

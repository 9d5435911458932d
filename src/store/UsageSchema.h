#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace linetally {

class Database;

// One part of the usage file as SQLite's table of the schema (sqlite_master) holds it.
struct SchemaPart {
    QString type;  // "table", "index" or "trigger"
    QString name;  // as the program writes it
    QString table; // the table it belongs to
    QString sql;   // its statement, as SQLite keeps it
    bool operator==(const SchemaPart&) const = default;
};

// What the unique keys of `durations` allow.
struct DurationKeys {
    // Each DurationID is there once: a whole (not partial) unique index on DurationID alone,
    // or a primary key of that one column. SQLite can enforce a foreign key to DurationID
    // only then; while it enforces one without, it refuses every change of `durations`.
    bool idsUnique = false;
    // Every unique index is on DurationID alone: a REPLACE can take away only a row with the
    // new row's DurationID or rowid, whose day the kept sums' triggers note.
    bool replacedRowsNoted = false;
};
// Read with plain PRAGMA statements, each prepared in a fraction of the time of one query
// that joins their table forms. Raises the store's error.
DurationKeys ReadDurationKeys(Database& database);

// Sums the file keeps of its own rows by day and connection, with the notes of the days whose
// sums are to be worked out again, and the triggers that keep both: nothing in them but what
// the rows give, so they can be taken away and made again from the rows at any time.
struct KeptSums {
    // The tables, their indexes and the triggers.
    QList<SchemaPart> parts;
    // The statement that adds to the sums' table the sums of the days `days` chooses (a
    // condition on durations.DayID; empty: every day).
    QString (*sumsOf)(const QString& days) = nullptr;
    // Whether the file can keep them.
    bool (*keepable)(const DurationKeys& keys) = nullptr;
};

// One step of the usage file's schema: what a file of `version` has beyond one of the version
// before.
struct SchemaStep {
    int version = 0;
    // Tables and indexes of the user's rows: made when the file lacks one, and left as they
    // are when it has one under that name, whatever its statement.
    QList<SchemaPart> parts;
    // Sums kept from the rows: made from them when the file lacks any part of them or holds
    // one other than the program makes it (from an earlier version, or changed by another
    // program), and taken away while the file cannot keep them.
    std::optional<KeptSums> sums;
    // Its parts declare foreign keys to durations(DurationID): the program's connection
    // enforces the file's foreign keys while DurationIDs are unique.
    bool foreignKeysToDurationIds = false;
};

// The usage file's schema as one ordered list of versioned steps, beyond the tables it is
// delivered with: the store's own, and those features add. Versions are numbered 1, 2, ...
// across the store and every feature (the README lists them); a file holds the version it
// was brought up to in PRAGMA user_version, and 0 before any (every file of an earlier
// Linetally, with any mix of the parts).
//
// Opening a file for writing brings it up to date in one transaction: it makes every part
// it lacks, makes again the kept sums that are not as the program makes them, takes away those
// the file cannot keep, and sets the version. That also runs at every opening of a file that
// is up to date, since another program may drop or change any part while the version stays;
// reading what is there takes a moment and changes nothing. When any of it fails (a file
// locked past the busy timeout, a full disk, a table missing), all of it is undone and the
// file is used as it is, then tried again at the next opening. A file of a later version than
// the program knows (of a later Linetally) is never changed: what it holds is used wherever it
// is as the program makes it, and its sums are added up from the rows wherever it is not.
class UsageSchema {
public:
    // The store's own steps: the index of the summaries and the day sums (DayTotals.h).
    UsageSchema();
    // The store's own steps, without any feature's.
    static const UsageSchema& Store();

    // Adds a feature's step. A version already taken is a fault of the program.
    void Add(SchemaStep step);
    // The version a file is brought up to: the last of the versions known without a gap from
    // 1 (the steps past a gap are not applied).
    int KnownVersion() const;

    // The statements that make the file as it is delivered before any step (the tables
    // `days` and `durations`, their indexes and the stored query `History`), in an empty
    // file. Only linetally-mkdb makes them: the program never creates the file, a table of
    // it or the stored query.
    static QStringList DeliveredFile();

    // The store's own day sums of minutes, which the summaries read (DayTotals.h).
    static const KeptSums& DaySums();

    // Brings a file opened for writing up to date as above and sets up the connection for its
    // parts; never raises.
    void Prepare(Database& database) const;
    // The same for a file just made (linetally-mkdb), without setting up the connection:
    // raises the store's error with the file unchanged when it cannot be brought up to date.
    void BringUpToDate(Database& database) const;

private:
    struct FileState;
    FileState Read(Database& database) const;
    QStringList Changes(const FileState& file) const;
    void Update(Database& database, const FileState& file) const;

    std::vector<SchemaStep> m_steps;
};

// The parts of the file under these names, whatever the case of their names. Raises the
// store's error.
QList<SchemaPart> ReadParts(Database& database, const QStringList& names);
// Whether `found` holds a part of that type under that name, whatever the case of the name.
bool HasPart(const QList<SchemaPart>& found, const SchemaPart& part);
// Whether the parts `found` under the names of `parts` are `parts`: each there, as the program
// makes it.
bool PartsAsMade(const QList<SchemaPart>& found, const QList<SchemaPart>& parts);
// The same, read from the file. Raises the store's error.
bool PartsAsMade(Database& database, const QList<SchemaPart>& parts);
// The names of parts.
QStringList NamesOf(const QList<SchemaPart>& parts);

} // namespace linetally

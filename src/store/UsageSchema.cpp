#include "UsageSchema.h"

#include "Database.h"
#include "Recordset.h"
#include "common/AppError.h"

#include <algorithm>
#include <tuple>

namespace linetally {

namespace {

SchemaPart Part(const char* type, const char* name, const char* table, const QString& sql) {
    return {QLatin1String(type), QLatin1String(name), QLatin1String(table), sql};
}

// The file as delivered. Column types: DayID, DurationID and Duration hold whole numbers; the
// date values are ISO-8601 text ("YYYY-MM-DD" for a day, "HH:MM:SS" for a time of day). The
// unique indexes keep identifiers unique even if two programs record at the same moment (the
// second is refused instead of writing a duplicate); the others keep the lookups of a
// recording and the history's joins and date ranges fast. The program replaces a stored
// query's text before each use, so the text kept here only has to be a valid statement.
const char* const kDeliveredFile[] = {
    "PRAGMA journal_mode = DELETE",
    "CREATE TABLE days (DayID INTEGER, DayDate TEXT)",
    "CREATE TABLE durations (DurationID INTEGER, DayID INTEGER, FromTime TEXT, ToTime TEXT, "
    "Duration INTEGER, ConnectionName TEXT)",
    "CREATE UNIQUE INDEX days_DayID ON days (DayID)",
    "CREATE INDEX days_DayDate ON days (DayDate)",
    "CREATE UNIQUE INDEX durations_DurationID ON durations (DurationID)",
    "CREATE INDEX durations_DayID ON durations (DayID)",
    "CREATE TABLE stored_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL)",
    "INSERT INTO stored_queries (name, sql) VALUES "
    "('History', 'SELECT SUM(durations.Duration) AS TotalDuration FROM durations;')",
};

// An index that lets the history's summaries add up a period's minutes from the index alone,
// without reading the rows of `durations`. Its entries of one day come in the order of
// DurationID, the order in which the periods were recorded, so a statement that walks it
// meets a day's periods in the same order as through the plain index on DayID.
SchemaPart SummariesIndex() {
    return Part("index", "durations_DayTotals", "durations",
                QStringLiteral("CREATE INDEX durations_DayTotals ON durations (DayID, DurationID, Duration, "
                               "ConnectionName)"));
}

// The day sums of minutes (DayTotals.h).
namespace day_sums {

// Whether a period's Duration counts in its day's sum: a whole number within 32 bits.
QString IsExact(const char* duration) {
    return QStringLiteral("(typeof(%1) = 'integer' AND %1 BETWEEN -2147483648 AND 2147483647)")
        .arg(QLatin1String(duration));
}

// A period's part of its day's minutes (0 when inexact), and of its inexact periods (0 or 1).
QString MinutesOf(const char* duration) {
    return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE 0 END)").arg(IsExact(duration), QLatin1String(duration));
}
QString InexactOf(const char* duration) { return QStringLiteral("(NOT %1)").arg(IsExact(duration)); }

// The sums of the periods of the days chosen, by day and connection.
QString SumsOf(const QString& days) {
    return QStringLiteral("INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
                          "SELECT DayID, ConnectionName, count(*), sum(%1), sum(%2) FROM durations "
                          "WHERE DayID IS NOT NULL %3GROUP BY DayID, ConnectionName")
        .arg(MinutesOf("Duration"), InexactOf("Duration"),
             days.isEmpty() ? QString() : QStringLiteral("AND %1 ").arg(days));
}

// Adds the period NEW to its day's sums, making the day's row when it has none.
QString Add() {
    return QStringLiteral(
               "INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
               "SELECT NEW.DayID, NEW.ConnectionName, 0, 0, 0 WHERE NEW.DayID IS NOT NULL AND NOT EXISTS "
               "(SELECT 1 FROM day_totals WHERE DayID = NEW.DayID AND ConnectionName IS NEW.ConnectionName); "
               "UPDATE day_totals SET Periods = Periods + 1, Duration = Duration + %1, "
               "Inexact = Inexact + %2 WHERE DayID = NEW.DayID AND ConnectionName IS NEW.ConnectionName; ")
        .arg(MinutesOf("NEW.Duration"), InexactOf("NEW.Duration"));
}

// Takes the period OLD from its day's sums; the day's row goes with its last period.
QString Subtract() {
    return QStringLiteral("UPDATE day_totals SET Periods = Periods - 1, Duration = Duration - %1, "
                          "Inexact = Inexact - %2 WHERE DayID = OLD.DayID AND ConnectionName IS OLD.ConnectionName; "
                          "DELETE FROM day_totals WHERE DayID = OLD.DayID AND ConnectionName IS OLD.ConnectionName "
                          "AND Periods <= 0; ")
        .arg(MinutesOf("OLD.Duration"), InexactOf("OLD.Duration"));
}

// Notes the day of each period that the row NEW is about to take the place of, when its
// DurationID or rowid is taken: REPLACE deletes such a row without its delete triggers.
QString NoteReplaced(const QString& notTheRowItself) {
    return QStringLiteral("INSERT INTO day_totals_changed (DayID) SELECT DayID FROM durations "
                          "WHERE (DurationID = NEW.DurationID OR rowid = NEW.rowid) %1AND DayID IS NOT NULL "
                          "AND NOT EXISTS (SELECT 1 FROM day_totals_changed AS c WHERE c.DayID = durations.DayID); ")
        .arg(notTheRowItself);
}

SchemaPart Trigger(const char* name, const char* when, const QString& body) {
    return Part("trigger", name, "durations",
                QStringLiteral("CREATE TRIGGER %1 %2 BEGIN %3END").arg(QLatin1String(name), QLatin1String(when), body));
}

bool Keepable(const DurationKeys& keys) { return keys.replacedRowsNoted; }

KeptSums Make() {
    return {{
                Part("table", "day_totals", "day_totals",
                     QStringLiteral("CREATE TABLE day_totals (DayID INTEGER, ConnectionName TEXT, Periods INTEGER NOT "
                                    "NULL, Duration INTEGER NOT NULL, Inexact INTEGER NOT NULL)")),
                Part("table", "day_totals_changed", "day_totals_changed",
                     QStringLiteral("CREATE TABLE day_totals_changed (DayID INTEGER)")),
                Part("index", "day_totals_Key", "day_totals",
                     QStringLiteral("CREATE INDEX day_totals_Key ON day_totals (DayID, ConnectionName)")),
                Part("index", "day_totals_changed_Key", "day_totals_changed",
                     QStringLiteral("CREATE INDEX day_totals_changed_Key ON day_totals_changed (DayID)")),
                Trigger("day_totals_AfterInsert", "AFTER INSERT ON durations", Add()),
                Trigger("day_totals_AfterDelete", "AFTER DELETE ON durations", Subtract()),
                Trigger("day_totals_AfterUpdate", "AFTER UPDATE OF DayID, ConnectionName, Duration ON durations",
                        Subtract() + Add()),
                Trigger("day_totals_BeforeInsert", "BEFORE INSERT ON durations", NoteReplaced(QString())),
                Trigger("day_totals_BeforeUpdate",
                        "BEFORE UPDATE ON durations WHEN NEW.DurationID IS NOT OLD.DurationID OR NEW.rowid IS NOT "
                        "OLD.rowid",
                        NoteReplaced(QStringLiteral("AND rowid <> OLD.rowid "))),
            },
            &SumsOf,
            &Keepable};
}

} // namespace day_sums

auto SortKey(const SchemaPart& part) { return std::tie(part.name, part.type, part.table, part.sql); }

// The parts of `found` under the names of `parts`, written as the program writes them.
QList<SchemaPart> Named(const QList<SchemaPart>& found, const QList<SchemaPart>& parts) {
    const QStringList names = NamesOf(parts);
    QList<SchemaPart> named;
    for (const SchemaPart& part : found) {
        if (names.contains(part.name))
            named << part;
    }
    std::sort(named.begin(), named.end(),
              [](const SchemaPart& a, const SchemaPart& b) { return SortKey(a) < SortKey(b); });
    return named;
}

// The statements that bring the kept sums up to date: none when they are as the program makes
// them, or not there while the file cannot keep them. Whatever is left of them goes first
// (sums without all their triggers, or with triggers of an earlier version, may be stale); an
// index goes with its table. They are made as tables, sums, indexes, then triggers.
QStringList SumsChanges(const KeptSums& sums, const QList<SchemaPart>& found, const DurationKeys& keys) {
    const bool keep = sums.keepable(keys);
    if (keep ? PartsAsMade(found, sums.parts) : Named(found, sums.parts).isEmpty())
        return {};
    QStringList changes;
    for (const char* type : {"trigger", "table"}) {
        for (const SchemaPart& part : sums.parts) {
            if (part.type == QLatin1String(type))
                changes << QStringLiteral("DROP %1 IF EXISTS %2").arg(part.type.toUpper(), part.name);
        }
    }
    if (!keep)
        return changes;
    const auto make = [&](const char* type) {
        for (const SchemaPart& part : sums.parts) {
            if (part.type == QLatin1String(type))
                changes << part.sql;
        }
    };
    make("table");
    changes << sums.sumsOf(QString());
    make("index");
    make("trigger");
    return changes;
}

} // namespace

DurationKeys ReadDurationKeys(Database& database) {
    const auto isDurationId = [](const Field& name) {
        return name.Value().toString().compare(QStringLiteral("DurationID"), Qt::CaseInsensitive) == 0;
    };
    DurationKeys keys;
    keys.replacedRowsNoted = true;
    Recordset indexes = database.ReadRows(QStringLiteral("PRAGMA index_list(durations)"), {}, {});
    for (; !indexes.AtEnd(); indexes.MoveNext()) {
        if (indexes.Fields(QStringLiteral("unique")).toInt32() != 1)
            continue;
        // The name as an SQL string: it is the index's, not the program's.
        QString name = indexes.Fields(QStringLiteral("name")).Value().toString();
        name.replace(QLatin1Char('\''), QStringLiteral("''"));
        const Recordset columns = database.ReadRows(QStringLiteral("PRAGMA index_info('%1')").arg(name), {}, {});
        if (columns.RecordCount() != 1 || !isDurationId(columns.Fields(QStringLiteral("name"))))
            keys.replacedRowsNoted = false;
        else if (indexes.Fields(QStringLiteral("partial")).toInt32() == 0)
            keys.idsUnique = true;
    }
    if (keys.idsUnique)
        return keys;
    Recordset columns = database.ReadRows(QStringLiteral("PRAGMA table_info(durations)"), {}, {});
    int keyColumns = 0;
    bool keyIsDurationId = false;
    for (; !columns.AtEnd(); columns.MoveNext()) {
        if (columns.Fields(QStringLiteral("pk")).toInt32() > 0) {
            ++keyColumns;
            keyIsDurationId = isDurationId(columns.Fields(QStringLiteral("name")));
        }
    }
    keys.idsUnique = keyColumns == 1 && keyIsDurationId;
    return keys;
}

struct UsageSchema::FileState {
    int version = 0;
    QList<SchemaPart> parts; // under the names of the steps' parts
    DurationKeys keys;
};

UsageSchema::UsageSchema() { m_steps.push_back({1, {SummariesIndex()}, DaySums(), false}); }

const UsageSchema& UsageSchema::Store() {
    static const UsageSchema store;
    return store;
}

void UsageSchema::Add(SchemaStep step) {
    const auto at = std::lower_bound(m_steps.begin(), m_steps.end(), step.version,
                                     [](const SchemaStep& s, int version) { return s.version < version; });
    Q_ASSERT_X(at == m_steps.end() || at->version != step.version, "UsageSchema::Add", "a version taken twice");
    m_steps.insert(at, std::move(step));
}

int UsageSchema::KnownVersion() const {
    int known = 0;
    for (const SchemaStep& step : m_steps) {
        if (step.version != known + 1)
            break;
        known = step.version;
    }
    return known;
}

QStringList UsageSchema::DeliveredFile() {
    QStringList statements;
    for (const char* statement : kDeliveredFile)
        statements << QString::fromLatin1(statement);
    return statements;
}

const KeptSums& UsageSchema::DaySums() {
    static const KeptSums sums = day_sums::Make();
    return sums;
}

UsageSchema::FileState UsageSchema::Read(Database& database) const {
    FileState file;
    const Recordset version = database.ReadRows(QStringLiteral("PRAGMA user_version"), {}, {});
    file.version = version.Rows().isEmpty() ? 0 : version.Rows().first().value(0).toInt();
    QStringList names;
    for (const SchemaStep& step : m_steps)
        names << NamesOf(step.parts) << (step.sums ? NamesOf(step.sums->parts) : QStringList());
    file.parts = ReadParts(database, names);
    file.keys = ReadDurationKeys(database);
    return file;
}

QStringList UsageSchema::Changes(const FileState& file) const {
    const int known = KnownVersion();
    if (file.version > known)
        return {}; // a later program's file
    QStringList changes;
    for (const SchemaStep& step : m_steps) {
        if (step.version > known)
            break;
        for (const SchemaPart& part : step.parts) {
            if (!HasPart(file.parts, part))
                changes << part.sql;
        }
        if (step.sums)
            changes << SumsChanges(*step.sums, file.parts, file.keys);
    }
    if (!changes.isEmpty() || file.version != known)
        changes << QStringLiteral("PRAGMA user_version = %1").arg(known);
    return changes;
}

void UsageSchema::Update(Database& database, const FileState& file) const {
    if (Changes(file).isEmpty())
        return;
    // Read again under the write lock: another program may have changed the file meanwhile.
    database.RunInTransaction([&] {
        for (const QString& change : Changes(Read(database)))
            database.ExecuteAction(change, {});
    });
}

void UsageSchema::Prepare(Database& database) const {
    try {
        const FileState file = Read(database);
        const int known = KnownVersion();
        const bool foreignKeys = std::any_of(m_steps.cbegin(), m_steps.cend(), [&](const SchemaStep& step) {
            return step.version <= known && step.foreignKeysToDurationIds;
        });
        if (foreignKeys && file.keys.idsUnique)
            database.EnforceForeignKeys();
        Update(database, file);
    } catch (const AppError&) {
        // Locked by another program past the timeout, a full disk, a table missing: the file is
        // used as it is, and tried again at the next opening.
    }
}

void UsageSchema::BringUpToDate(Database& database) const { Update(database, Read(database)); }

QList<SchemaPart> ReadParts(Database& database, const QStringList& names) {
    QStringList quoted;
    for (const QString& name : names)
        quoted << QLatin1Char('\'') + name.toLower() + QLatin1Char('\'');
    const Recordset rows = database.ReadRows(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE lower(name) IN (%1)")
            .arg(quoted.join(QStringLiteral(", "))),
        {}, {});
    QList<SchemaPart> parts;
    for (const QVariantList& row : rows.Rows())
        parts << SchemaPart{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                            row.value(3).toString()};
    return parts;
}

bool HasPart(const QList<SchemaPart>& found, const SchemaPart& part) {
    return std::any_of(found.cbegin(), found.cend(), [&](const SchemaPart& there) {
        return there.type == part.type && there.name.compare(part.name, Qt::CaseInsensitive) == 0;
    });
}

bool PartsAsMade(const QList<SchemaPart>& found, const QList<SchemaPart>& parts) {
    QList<SchemaPart> made = parts;
    std::sort(made.begin(), made.end(),
              [](const SchemaPart& a, const SchemaPart& b) { return SortKey(a) < SortKey(b); });
    return Named(found, parts) == made;
}

bool PartsAsMade(Database& database, const QList<SchemaPart>& parts) {
    return PartsAsMade(ReadParts(database, NamesOf(parts)), parts);
}

QStringList NamesOf(const QList<SchemaPart>& parts) {
    QStringList names;
    for (const SchemaPart& part : parts)
        names << part.name;
    return names;
}

} // namespace linetally

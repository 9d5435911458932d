#include "DayTotals.h"

#include "Database.h"
#include "Recordset.h"
#include "common/AppError.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <chrono>
#include <optional>

namespace linetally::DayTotals {

namespace {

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

// The sums of the periods the filter chooses, by day and connection.
QString Sums(const QString& filter) {
    return QStringLiteral("INSERT INTO day_totals (DayID, ConnectionName, Periods, Duration, Inexact) "
                          "SELECT DayID, ConnectionName, count(*), sum(%1), sum(%2) FROM durations WHERE %3 "
                          "GROUP BY DayID, ConnectionName")
        .arg(MinutesOf("Duration"), InexactOf("Duration"), filter);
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

QString Trigger(const char* name, const char* when, const QString& body) {
    return QStringLiteral("CREATE TRIGGER %1 %2 BEGIN %3END").arg(QLatin1String(name), QLatin1String(when), body);
}

// Every part of the sums as the file's schema holds it: type, name, table and statement.
struct Part {
    QString type;
    QString name;
    QString table;
    QString sql;
};

const QList<Part>& Parts() {
    static const QList<Part> parts = {
        {QStringLiteral("table"), QStringLiteral("day_totals"), QStringLiteral("day_totals"),
         QStringLiteral("CREATE TABLE day_totals (DayID INTEGER, ConnectionName TEXT, Periods INTEGER NOT NULL, "
                        "Duration INTEGER NOT NULL, Inexact INTEGER NOT NULL)")},
        {QStringLiteral("table"), QStringLiteral("day_totals_changed"), QStringLiteral("day_totals_changed"),
         QStringLiteral("CREATE TABLE day_totals_changed (DayID INTEGER)")},
        {QStringLiteral("index"), QStringLiteral("day_totals_Key"), QStringLiteral("day_totals"),
         QStringLiteral("CREATE INDEX day_totals_Key ON day_totals (DayID, ConnectionName)")},
        {QStringLiteral("index"), QStringLiteral("day_totals_changed_Key"), QStringLiteral("day_totals_changed"),
         QStringLiteral("CREATE INDEX day_totals_changed_Key ON day_totals_changed (DayID)")},
        {QStringLiteral("trigger"), QStringLiteral("day_totals_AfterInsert"), QStringLiteral("durations"),
         Trigger("day_totals_AfterInsert", "AFTER INSERT ON durations", Add())},
        {QStringLiteral("trigger"), QStringLiteral("day_totals_AfterDelete"), QStringLiteral("durations"),
         Trigger("day_totals_AfterDelete", "AFTER DELETE ON durations", Subtract())},
        {QStringLiteral("trigger"), QStringLiteral("day_totals_AfterUpdate"), QStringLiteral("durations"),
         Trigger("day_totals_AfterUpdate", "AFTER UPDATE OF DayID, ConnectionName, Duration ON durations",
                 Subtract() + Add())},
        {QStringLiteral("trigger"), QStringLiteral("day_totals_BeforeInsert"), QStringLiteral("durations"),
         Trigger("day_totals_BeforeInsert", "BEFORE INSERT ON durations", NoteReplaced(QString()))},
        {QStringLiteral("trigger"), QStringLiteral("day_totals_BeforeUpdate"), QStringLiteral("durations"),
         Trigger("day_totals_BeforeUpdate",
                 "BEFORE UPDATE ON durations WHEN NEW.DurationID IS NOT OLD.DurationID OR NEW.rowid IS NOT OLD.rowid",
                 NoteReplaced(QStringLiteral("AND rowid <> OLD.rowid ")))},
    };
    return parts;
}

QString Key(const QString& type, const QString& name, const QString& table, const QString& sql) {
    return QStringList{type, name, table, sql}.join(QChar(0));
}

// The parts as the program makes them, and the statement that reads them from the file.
const QStringList& KeysAsMade() {
    static const QStringList keys = [] {
        QStringList made;
        for (const Part& part : Parts())
            made << Key(part.type, part.name, part.table, part.sql);
        made.sort();
        return made;
    }();
    return keys;
}

const QString& ReadPartsStatement() {
    static const QString statement = [] {
        QStringList names;
        for (const Part& part : Parts())
            names << QLatin1Char('\'') + part.name + QLatin1Char('\'');
        return QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name IN (%1)")
            .arg(names.join(QStringLiteral(", ")));
    }();
    return statement;
}

QStringList SortedKeys(const QList<QVariantList>& rows) {
    QStringList keys;
    for (const QVariantList& row : rows)
        keys << Key(row.value(0).toString(), row.value(1).toString(), row.value(2).toString(), row.value(3).toString());
    keys.sort();
    return keys;
}

// The unique indexes of `durations` on anything but DurationID alone.
constexpr const char* kUnwatchedKeys =
    "SELECT count(*) FROM pragma_index_list('durations') AS i WHERE i.\"unique\" "
    "AND ((SELECT count(*) FROM pragma_index_info(i.name)) <> 1 "
    "OR NOT EXISTS (SELECT 1 FROM pragma_index_info(i.name) WHERE name = 'DurationID' COLLATE NOCASE))";

qint32 Count(Database& database, const QString& statement) {
    const Recordset rows = database.ReadRows(statement, {}, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

// The rows of a statement on the connection; nothing when it fails.
std::optional<QList<QVariantList>> Rows(QSqlDatabase& connection, const QString& statement) {
    QSqlQuery query(connection);
    query.setForwardOnly(true);
    if (!query.exec(statement))
        return std::nullopt;
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    if (query.lastError().isValid())
        return std::nullopt;
    return rows;
}

} // namespace

QStringList Schema() {
    QStringList tables;
    QStringList rest;
    for (const Part& part : Parts())
        (part.type == u"table" ? tables : rest) << part.sql;
    return tables + QStringList{Sums(QStringLiteral("DayID IS NOT NULL"))} + rest;
}

void Prepare(QSqlDatabase& connection) {
    const std::optional<QList<QVariantList>> found = Rows(connection, ReadPartsStatement());
    const std::optional<QList<QVariantList>> unwatched = Rows(connection, QString::fromLatin1(kUnwatchedKeys));
    if (!found || !unwatched || unwatched->isEmpty())
        return;
    const bool wanted = unwatched->first().value(0).toInt() == 0;
    if ((wanted && SortedKeys(*found) == KeysAsMade()) || (!wanted && found->isEmpty()))
        return;
    QSqlQuery query(connection);
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return;
    // Whatever was left of an earlier set goes first (sums without all their triggers may be
    // stale); an index goes with its table.
    bool ok = true;
    for (const Part& part : Parts()) {
        if (part.type != u"index")
            ok = ok && query.exec(QStringLiteral("DROP %1 IF EXISTS %2").arg(part.type.toUpper(), part.name));
    }
    if (wanted) {
        for (const QString& statement : Schema())
            ok = ok && query.exec(statement);
    }
    if (!ok || !query.exec(QStringLiteral("COMMIT")))
        query.exec(QStringLiteral("ROLLBACK"));
}

bool ReplacedRowsNoted(Database& database) { return Count(database, QString::fromLatin1(kUnwatchedKeys)) == 0; }

bool Usable(Database& database) {
    if (SortedKeys(database.ReadRows(ReadPartsStatement(), {}, {}).Rows()) != KeysAsMade() ||
        !ReplacedRowsNoted(database))
        return false;
    if (Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals_changed)")) != 0) {
        try {
            // Left for later (the periods are added up instead) while another program writes.
            database.RunInTransactionWaitingAtMost(std::chrono::milliseconds(100), [&] {
                database.ExecuteAction(
                    QStringLiteral("DELETE FROM day_totals WHERE DayID IN (SELECT DayID FROM day_totals_changed)"), {});
                database.ExecuteAction(Sums(QStringLiteral("DayID IN (SELECT DayID FROM day_totals_changed)")), {});
                database.ExecuteAction(QStringLiteral("DELETE FROM day_totals_changed"), {});
            });
        } catch (const AppError&) {
            return false;
        }
    }
    return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM day_totals WHERE Inexact <> 0)")) == 0;
}

void Clear(Database& database) {
    const Recordset tables = database.ReadRows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                                              "AND name IN ('day_totals', 'day_totals_changed')"),
                                               {}, {});
    for (const QVariantList& table : tables.Rows())
        database.ExecuteAction(QStringLiteral("DELETE FROM %1").arg(table.value(0).toString()), {});
}

QString OverDayTotals(const QString& statement) {
    // The summary's fragments name the table only as "durations." before a column and in
    // its FROM clause; the connection and dates are parameters, never part of the text.
    QString over = statement;
    over.replace(QStringLiteral("durations."), QStringLiteral("day_totals."));
    over.replace(QStringLiteral(" FROM days, durations "), QStringLiteral(" FROM days, day_totals "));
    return over;
}

} // namespace linetally::DayTotals

#include "TrafficDayTotals.h"

#include "common/AppError.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/Recordset.h"

#include <QHash>

namespace linetally::TrafficDayTotals {

namespace {

// The sums of the periods that have a row, by day and connection; the filter chooses the days.
QString Sums(const QString& daysFilter) {
    return QStringLiteral("INSERT INTO traffic_day_totals (DayID, ConnectionName, BytesIn, BytesOut, Inexact) "
                          "SELECT durations.DayID, durations.ConnectionName, SUM(traffic.BytesIn), "
                          "SUM(traffic.BytesOut), SUM((typeof(traffic.BytesIn) NOT IN ('integer', 'null')) + "
                          "(typeof(traffic.BytesOut) NOT IN ('integer', 'null'))) "
                          "FROM durations, traffic WHERE traffic.DurationID = durations.DurationID ") +
           daysFilter + QStringLiteral(" GROUP BY durations.DayID, durations.ConnectionName");
}

QString IsSummed(const char* day) {
    return QStringLiteral("EXISTS (SELECT 1 FROM traffic_day_totals AS s WHERE s.DayID = %1)").arg(QLatin1String(day));
}

// Notes the day of the periods with DurationID `id` as changed; with `ifSummed`, only when
// the day has sums (a day without sums and not noted has no period with a row, so a row
// that goes cannot change it).
QString NoteDayOf(const char* id, bool ifSummed) {
    return QStringLiteral("INSERT INTO traffic_days_changed (DayID) SELECT DayID FROM durations "
                          "WHERE DurationID = %1 AND DayID IS NOT NULL %2"
                          "AND NOT EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = durations.DayID); ")
        .arg(QLatin1String(id), ifSummed ? QStringLiteral("AND %1 ").arg(IsSummed("durations.DayID")) : QString());
}

// Notes the day `day` (of a period written) as changed when `condition` holds.
QString NoteDay(const char* day, const QString& condition) {
    return QStringLiteral("INSERT INTO traffic_days_changed (DayID) SELECT %1 WHERE %1 IS NOT NULL AND %2 "
                          "AND NOT EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = %1); ")
        .arg(QLatin1String(day), condition);
}

QString HasRow(const char* id) {
    return QStringLiteral("EXISTS (SELECT 1 FROM traffic WHERE DurationID = %1)").arg(QLatin1String(id));
}

QString Trigger(const char* name, const char* when, const QString& body) {
    return QStringLiteral("CREATE TRIGGER %1 %2 BEGIN %3END").arg(QLatin1String(name), QLatin1String(when), body);
}

// The trigger that runs for each row Clear History deletes: dropped while it empties `traffic`.
QString RowDeleteTrigger() {
    return Trigger("traffic_day_totals_RowDelete", "AFTER DELETE ON traffic", NoteDayOf("OLD.DurationID", true));
}

// Notes the day of each period that the row of `durations` NEW is about to take the place of,
// when its DurationID or rowid is taken: REPLACE deletes such a row without its delete
// triggers. Only a day with sums can lose traffic that way.
QString NoteReplaced(const QString& notTheRowItself) {
    return QStringLiteral("INSERT INTO traffic_days_changed (DayID) SELECT DayID FROM durations "
                          "WHERE (DurationID = NEW.DurationID OR rowid = NEW.rowid) %1AND DayID IS NOT NULL AND %2 "
                          "AND NOT EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = durations.DayID); ")
        .arg(notTheRowItself, IsSummed("durations.DayID"));
}

// Every part of the sums as the file's schema holds it: type, name, table and statement.
// Whatever was left of an earlier set is dropped before the set is made (sums without all
// their triggers, or with triggers of an earlier version, may be stale); an index goes with
// its table.
struct Part {
    QString type;
    QString name;
    QString table;
    QString sql;
};

const QList<Part>& SumParts() {
    static const QList<Part> parts = [] {
        const auto trigger = [](const char* name, const char* table, const char* when, const QString& body) {
            return Part{QStringLiteral("trigger"), QLatin1String(name), QLatin1String(table),
                        Trigger(name, when, body)};
        };
        return QList<Part>{
            {QStringLiteral("table"), QStringLiteral("traffic_day_totals"), QStringLiteral("traffic_day_totals"),
             QStringLiteral("CREATE TABLE traffic_day_totals (DayID INTEGER, ConnectionName TEXT, BytesIn INTEGER, "
                            "BytesOut INTEGER, Inexact INTEGER NOT NULL)")},
            {QStringLiteral("index"), QStringLiteral("traffic_day_totals_Key"), QStringLiteral("traffic_day_totals"),
             QStringLiteral("CREATE INDEX traffic_day_totals_Key ON traffic_day_totals (DayID, ConnectionName)")},
            {QStringLiteral("table"), QStringLiteral("traffic_days_changed"), QStringLiteral("traffic_days_changed"),
             QStringLiteral("CREATE TABLE traffic_days_changed (DayID INTEGER)")},
            {QStringLiteral("index"), QStringLiteral("traffic_days_changed_Key"),
             QStringLiteral("traffic_days_changed"),
             QStringLiteral("CREATE INDEX traffic_days_changed_Key ON traffic_days_changed (DayID)")},
            trigger("traffic_day_totals_RowInsert", "traffic", "AFTER INSERT ON traffic",
                    NoteDayOf("NEW.DurationID", false)),
            {QStringLiteral("trigger"), QStringLiteral("traffic_day_totals_RowDelete"), QStringLiteral("traffic"),
             RowDeleteTrigger()},
            trigger("traffic_day_totals_RowUpdate", "traffic", "AFTER UPDATE ON traffic",
                    NoteDayOf("OLD.DurationID", true) + NoteDayOf("NEW.DurationID", false)),
            trigger("traffic_day_totals_PeriodInsert", "durations", "AFTER INSERT ON durations",
                    NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
            trigger("traffic_day_totals_PeriodDelete", "durations", "AFTER DELETE ON durations",
                    NoteDay("OLD.DayID", IsSummed("OLD.DayID"))),
            trigger("traffic_day_totals_PeriodUpdate", "durations",
                    "AFTER UPDATE OF DurationID, DayID, ConnectionName ON durations",
                    NoteDay("OLD.DayID", IsSummed("OLD.DayID")) + NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
            trigger("traffic_day_totals_PeriodBeforeInsert", "durations", "BEFORE INSERT ON durations",
                    NoteReplaced(QString())),
            trigger("traffic_day_totals_PeriodBeforeUpdate", "durations",
                    "BEFORE UPDATE ON durations WHEN NEW.DurationID IS NOT OLD.DurationID "
                    "OR NEW.rowid IS NOT OLD.rowid",
                    NoteReplaced(QStringLiteral("AND rowid <> OLD.rowid "))),
        };
    }();
    return parts;
}

// The statements that make the sums: the tables and their indexes, the sums filled from the
// rows, the triggers.
QStringList Schema() {
    QStringList tables;
    QStringList triggers;
    for (const Part& part : SumParts())
        (part.type == u"trigger" ? triggers : tables) << part.sql;
    return tables + QStringList{Sums(QString())} + triggers;
}

QString PartKey(const QVariant& type, const QVariant& name, const QVariant& table) {
    return type.toString() + QLatin1Char('|') + name.toString() + QLatin1Char('|') + table.toString();
}

qint32 Count(Database& database, const QString& statement) {
    const Recordset rows = database.ReadRows(statement, {}, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

} // namespace

Parts ReadParts(Database& database) {
    // The statement of each part, by type, name and table.
    static const QHash<QString, QString> sumParts = [] {
        QHash<QString, QString> parts;
        for (const Part& part : SumParts())
            parts.insert(PartKey(part.type, part.name, part.table), part.sql);
        return parts;
    }();
    // One short statement: it runs at every opening.
    const Recordset rows = database.ReadRows(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE name LIKE 'traffic%'"), {}, {});
    Parts parts;
    for (const QVariantList& row : rows.Rows()) {
        const QString part = PartKey(row.value(0), row.value(1), row.value(2));
        if (part.compare(QStringLiteral("table|traffic|traffic"), Qt::CaseInsensitive) == 0) {
            parts.trafficTable = true;
        } else if (const auto made = sumParts.constFind(part); made != sumParts.constEnd()) {
            ++parts.present;
            if (row.value(3).toString() == *made)
                ++parts.sumParts;
        }
    }
    return parts;
}

void Prepare(Database& database, const Parts& parts, bool durationIdsUnique) {
    try {
        const bool wanted = parts.trafficTable && durationIdsUnique && DayTotals::ReplacedRowsNoted(database);
        if ((wanted && parts.sumParts == kSumParts) || (!wanted && parts.present == 0))
            return;
        database.RunInTransaction([&] {
            for (const Part& part : SumParts()) {
                if (part.type != u"index")
                    database.ExecuteAction(QStringLiteral("DROP %1 IF EXISTS %2").arg(part.type, part.name), {});
            }
            if (wanted) {
                for (const QString& statement : Schema())
                    database.ExecuteAction(statement, {});
            }
        });
    } catch (const AppError&) {
        // Locked or read-only for now: tried again at the next opening.
    }
}

bool Refresh(Database& database, bool durationIdsUnique) {
    try {
        if (!durationIdsUnique || ReadParts(database).sumParts != kSumParts || !DayTotals::ReplacedRowsNoted(database))
            return false;
        if (Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_days_changed)")) != 0) {
            // Left for later (the rows are added up instead) while another program writes.
            database.RunInTransactionWaitingAtMost(std::chrono::milliseconds(100), [&] {
                database.ExecuteAction(QStringLiteral("DELETE FROM traffic_day_totals "
                                                      "WHERE DayID IN (SELECT DayID FROM traffic_days_changed)"),
                                       {});
                database.ExecuteAction(
                    Sums(QStringLiteral("AND durations.DayID IN (SELECT DayID FROM traffic_days_changed)")), {});
                database.ExecuteAction(QStringLiteral("DELETE FROM traffic_days_changed"), {});
            });
        }
        return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_day_totals WHERE Inexact <> 0)")) ==
               0;
    } catch (const AppError&) {
        return false;
    }
}

bool Clear(Database& database, const Parts& parts) {
    if (parts.sumParts != kSumParts)
        return false;
    // Without a trigger and without a WHERE clause SQLite drops the rows a page at a time.
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic_day_totals"), {});
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic_days_changed"), {});
    database.ExecuteAction(QStringLiteral("DROP TRIGGER traffic_day_totals_RowDelete"), {});
    database.ExecuteAction(QStringLiteral("DELETE FROM traffic"), {});
    database.ExecuteAction(RowDeleteTrigger(), {});
    return true;
}

} // namespace linetally::TrafficDayTotals

#include "TrafficDayTotals.h"

#include "common/AppError.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/QueryParameter.h"
#include "store/Recordset.h"

#include <QSet>
#include <iterator>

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

QStringList Schema() {
    return {
        QStringLiteral("CREATE TABLE traffic_day_totals (DayID INTEGER, ConnectionName TEXT, BytesIn INTEGER, "
                       "BytesOut INTEGER, Inexact INTEGER NOT NULL)"),
        QStringLiteral("CREATE INDEX traffic_day_totals_Key ON traffic_day_totals (DayID, ConnectionName)"),
        QStringLiteral("CREATE TABLE traffic_days_changed (DayID INTEGER)"),
        QStringLiteral("CREATE INDEX traffic_days_changed_Key ON traffic_days_changed (DayID)"),
        Sums(QString()),
        Trigger("traffic_day_totals_RowInsert", "AFTER INSERT ON traffic", NoteDayOf("NEW.DurationID", false)),
        RowDeleteTrigger(),
        Trigger("traffic_day_totals_RowUpdate", "AFTER UPDATE ON traffic",
                NoteDayOf("OLD.DurationID", true) + NoteDayOf("NEW.DurationID", false)),
        Trigger("traffic_day_totals_PeriodInsert", "AFTER INSERT ON durations",
                NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
        Trigger("traffic_day_totals_PeriodDelete", "AFTER DELETE ON durations",
                NoteDay("OLD.DayID", IsSummed("OLD.DayID"))),
        Trigger("traffic_day_totals_PeriodUpdate", "AFTER UPDATE OF DurationID, DayID, ConnectionName ON durations",
                NoteDay("OLD.DayID", IsSummed("OLD.DayID")) + NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
    };
}

// Every part of the sums, as the file's schema names it: type, name, table. Whatever was left
// of an earlier set is dropped before the set is made (sums without all their triggers may be
// stale); an index goes with its table.
struct Part {
    const char* type;
    const char* name;
    const char* table;
};
constexpr Part kParts[] = {
    {"trigger", "traffic_day_totals_RowInsert", "traffic"},
    {"trigger", "traffic_day_totals_RowDelete", "traffic"},
    {"trigger", "traffic_day_totals_RowUpdate", "traffic"},
    {"trigger", "traffic_day_totals_PeriodInsert", "durations"},
    {"trigger", "traffic_day_totals_PeriodDelete", "durations"},
    {"trigger", "traffic_day_totals_PeriodUpdate", "durations"},
    {"table", "traffic_day_totals", "traffic_day_totals"},
    {"table", "traffic_days_changed", "traffic_days_changed"},
    {"index", "traffic_day_totals_Key", "traffic_day_totals"},
    {"index", "traffic_days_changed_Key", "traffic_days_changed"},
};
static_assert(std::size(kParts) == kSumParts);

QString PartKey(const QString& type, const QString& name, const QString& table) {
    return type + QLatin1Char('|') + name + QLatin1Char('|') + table;
}

qint32 Count(Database& database, const QString& statement, const QList<QueryParameter>& parameters = {}) {
    const Recordset rows = database.ReadRows(statement, parameters, {QStringLiteral("Count")});
    return rows.AtEnd() ? 0 : rows.Fields(QStringLiteral("Count")).toInt32();
}

} // namespace

Parts ReadParts(Database& database) {
    static const QSet<QString> sumParts = [] {
        QSet<QString> keys;
        for (const Part& part : kParts)
            keys.insert(PartKey(QLatin1String(part.type), QLatin1String(part.name), QLatin1String(part.table)));
        return keys;
    }();
    // One short statement: it runs at every opening.
    const Recordset rows = database.ReadRows(
        QStringLiteral("SELECT type, name, tbl_name FROM sqlite_master WHERE name LIKE 'traffic%'"), {}, {});
    Parts parts;
    for (const QVariantList& row : rows.Rows()) {
        const QString part = PartKey(row.value(0).toString(), row.value(1).toString(), row.value(2).toString());
        if (part.compare(QStringLiteral("table|traffic|traffic"), Qt::CaseInsensitive) == 0)
            parts.trafficTable = true;
        else if (sumParts.contains(part))
            ++parts.sumParts;
    }
    return parts;
}

void Prepare(Database& database, const Parts& parts, bool durationIdsUnique) {
    const bool wanted = parts.trafficTable && durationIdsUnique;
    if ((wanted && parts.sumParts == kSumParts) || (!wanted && parts.sumParts == 0))
        return;
    try {
        database.RunInTransaction([&] {
            for (const Part& part : kParts) {
                if (qstrcmp(part.type, "index") != 0)
                    database.ExecuteAction(
                        QStringLiteral("DROP %1 IF EXISTS %2").arg(QLatin1String(part.type), QLatin1String(part.name)),
                        {});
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
        if (!durationIdsUnique || ReadParts(database).sumParts != kSumParts)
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

bool UsableFor(Database& database, bool durationIdsUnique, const QDate& first, const QDate& last) {
    try {
        if (!durationIdsUnique || ReadParts(database).sumParts != kSumParts)
            return false;
        // Day by day over a short period; over a long one, every day's at once is quicker.
        if (first.daysTo(last) >= DayTotals::kDaysLookedUp)
            return Count(database, QStringLiteral("SELECT EXISTS (SELECT 1 FROM traffic_days_changed) OR "
                                                  "EXISTS (SELECT 1 FROM traffic_day_totals WHERE Inexact <> 0)")) == 0;
        QList<QueryParameter> days;
        for (const QDate& day : {first, last}) {
            days.append(QueryParameter(DeclaredParameter{QStringLiteral("Day"), ParameterType::DateTime}));
            days.back() = day;
        }
        return Count(database,
                     QStringLiteral("SELECT EXISTS (SELECT 1 FROM days WHERE days.DayDate BETWEEN :p0 AND :p1 AND ("
                                    "EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = days.DayID) OR "
                                    "EXISTS (SELECT 1 FROM traffic_day_totals AS s WHERE s.DayID = days.DayID "
                                    "AND s.Inexact <> 0)))"),
                     days) == 0;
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

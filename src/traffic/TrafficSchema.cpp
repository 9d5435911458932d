#include "TrafficSchema.h"

namespace linetally::TrafficSchema {

namespace {

// The sums of the periods that have a row, by day and connection, of the days chosen.
QString SumsOf(const QString& days) {
    return QStringLiteral("INSERT INTO traffic_day_totals (DayID, ConnectionName, BytesIn, BytesOut, Inexact) "
                          "SELECT durations.DayID, durations.ConnectionName, SUM(traffic.BytesIn), "
                          "SUM(traffic.BytesOut), SUM((typeof(traffic.BytesIn) NOT IN ('integer', 'null')) + "
                          "(typeof(traffic.BytesOut) NOT IN ('integer', 'null'))) "
                          "FROM durations, traffic WHERE traffic.DurationID = durations.DurationID ") +
           (days.isEmpty() ? QString() : QStringLiteral("AND %1 ").arg(days)) +
           QStringLiteral("GROUP BY durations.DayID, durations.ConnectionName");
}

// A period's day is found through its DurationID.
bool Keepable(const DurationKeys& keys) { return keys.idsUnique && keys.replacedRowsNoted; }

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

// Notes the day of each period that the row of `durations` NEW is about to take the place of,
// when its DurationID or rowid is taken: REPLACE deletes such a row without its delete
// triggers. Only a day with sums can lose traffic that way.
QString NoteReplaced(const QString& notTheRowItself) {
    return QStringLiteral("INSERT INTO traffic_days_changed (DayID) SELECT DayID FROM durations "
                          "WHERE (DurationID = NEW.DurationID OR rowid = NEW.rowid) %1AND DayID IS NOT NULL AND %2 "
                          "AND NOT EXISTS (SELECT 1 FROM traffic_days_changed AS c WHERE c.DayID = durations.DayID); ")
        .arg(notTheRowItself, IsSummed("durations.DayID"));
}

SchemaPart Part(const char* type, const char* name, const char* table, const QString& sql) {
    return {QLatin1String(type), QLatin1String(name), QLatin1String(table), sql};
}

SchemaPart Trigger(const char* name, const char* table, const char* when, const QString& body) {
    return Part("trigger", name, table,
                QStringLiteral("CREATE TRIGGER %1 %2 BEGIN %3END").arg(QLatin1String(name), QLatin1String(when), body));
}

SchemaPart RowDelete() {
    return Trigger("traffic_day_totals_RowDelete", "traffic", "AFTER DELETE ON traffic",
                   NoteDayOf("OLD.DurationID", true));
}

// The triggers note instead of adding and subtracting, so that the sums stay right whoever
// writes: a row replaced with INSERT OR REPLACE goes without its delete triggers, but the new
// row's insert notes its day all the same.
KeptSums Make() {
    return {{
                Part("table", "traffic_day_totals", "traffic_day_totals",
                     QStringLiteral("CREATE TABLE traffic_day_totals (DayID INTEGER, ConnectionName TEXT, BytesIn "
                                    "INTEGER, BytesOut INTEGER, Inexact INTEGER NOT NULL)")),
                Part("index", "traffic_day_totals_Key", "traffic_day_totals",
                     QStringLiteral("CREATE INDEX traffic_day_totals_Key ON traffic_day_totals (DayID, "
                                    "ConnectionName)")),
                Part("table", "traffic_days_changed", "traffic_days_changed",
                     QStringLiteral("CREATE TABLE traffic_days_changed (DayID INTEGER)")),
                Part("index", "traffic_days_changed_Key", "traffic_days_changed",
                     QStringLiteral("CREATE INDEX traffic_days_changed_Key ON traffic_days_changed (DayID)")),
                Trigger("traffic_day_totals_RowInsert", "traffic", "AFTER INSERT ON traffic",
                        NoteDayOf("NEW.DurationID", false)),
                RowDelete(),
                Trigger("traffic_day_totals_RowUpdate", "traffic", "AFTER UPDATE ON traffic",
                        NoteDayOf("OLD.DurationID", true) + NoteDayOf("NEW.DurationID", false)),
                Trigger("traffic_day_totals_PeriodInsert", "durations", "AFTER INSERT ON durations",
                        NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
                Trigger("traffic_day_totals_PeriodDelete", "durations", "AFTER DELETE ON durations",
                        NoteDay("OLD.DayID", IsSummed("OLD.DayID"))),
                Trigger("traffic_day_totals_PeriodUpdate", "durations",
                        "AFTER UPDATE OF DurationID, DayID, ConnectionName ON durations",
                        NoteDay("OLD.DayID", IsSummed("OLD.DayID")) + NoteDay("NEW.DayID", HasRow("NEW.DurationID"))),
                Trigger("traffic_day_totals_PeriodBeforeInsert", "durations", "BEFORE INSERT ON durations",
                        NoteReplaced(QString())),
                Trigger("traffic_day_totals_PeriodBeforeUpdate", "durations",
                        "BEFORE UPDATE ON durations WHEN NEW.DurationID IS NOT OLD.DurationID "
                        "OR NEW.rowid IS NOT OLD.rowid",
                        NoteReplaced(QStringLiteral("AND rowid <> OLD.rowid "))),
            },
            &SumsOf,
            &Keepable};
}

} // namespace

SchemaPart Table() { return Part("table", "traffic", "traffic", QString::fromLatin1(kCreateTable)); }

const KeptSums& Sums() {
    static const KeptSums sums = Make();
    return sums;
}

const SchemaPart& RowDeleteTrigger() {
    static const SchemaPart trigger = RowDelete();
    return trigger;
}

void Register(UsageSchema& schema) { schema.Add({kVersion, {Table()}, Sums(), true}); }

} // namespace linetally::TrafficSchema

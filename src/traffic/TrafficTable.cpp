#include "TrafficTable.h"

#include "TrafficDayTotals.h"
#include "TrafficSchema.h"

#include "history/HistoryQuery.h"
#include "store/Database.h"
#include "store/DialectTranslator.h"
#include "store/QueryParameter.h"

namespace linetally::TrafficTable {

namespace {

// Placeholders ":p<index>" take the value of the parameter at that index.
QueryParameter Number(const QString& name, const QVariant& value) {
    QueryParameter parameter(DeclaredParameter{name, ParameterType::Number});
    parameter.setValue(value);
    return parameter;
}

QVariant Bytes(const std::optional<LinkTraffic>& traffic, qint64 LinkTraffic::*field) {
    return traffic ? QVariant((*traffic).*field) : QVariant();
}

// Where a summary's traffic comes from: the rows of the periods, or the day's sums.
struct SummarySource {
    const char* from;  // the tables and their join, up to the history's own filter
    const char* bytes; // the table of BytesIn and BytesOut
    const char* names; // the table of ConnectionName
};
constexpr SummarySource kOverRows{"FROM days, durations, traffic WHERE days.DayID = durations.DayID "
                                  "AND traffic.DurationID = durations.DurationID ",
                                  "traffic", "durations"};
constexpr SummarySource kOverSums{"FROM days, traffic_day_totals WHERE days.DayID = traffic_day_totals.DayID ",
                                  "traffic_day_totals", "traffic_day_totals"};

// The tables, their join and the history statement's own filter: the periods of the history.
QString PeriodsOfTheHistory(const HistoryChoices& choices) {
    return QLatin1String(kOverRows.from) + HistoryFilter(choices);
}

// Each period of the history with its connection and traffic, ungrouped.
QString PeriodsStatement(const HistoryChoices& choices) {
    return QStringLiteral(" PARAMETERS [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, "
                          "[cmpCost] NUMBER; SELECT durations.ConnectionName AS [Connection Name], "
                          "traffic.BytesIn AS [Total Received], traffic.BytesOut AS [Total Sent] ") +
           PeriodsOfTheHistory(choices);
}

// The group's key as the history statement's first column, under the same name; the sums
// over the same periods.
QString Summary(const HistoryChoices& choices, const SummarySource& source) {
    const QString bytes = QLatin1String(source.bytes);
    const QString names = QLatin1String(source.names);
    const QString filter = HistoryFilter(choices, names);
    QString statement = QStringLiteral(" PARAMETERS [cmpDate1] DATETIME, [cmpDate2] DATETIME, "
                                       "[cmpConnection] TEXT, [cmpCost] NUMBER; SELECT ");
    if (choices.intSummarySelected == 0)
        statement += QStringLiteral("days.DayDate AS [Date ], ");
    else if (choices.intSummarySelected == 1)
        statement += names + QStringLiteral(".ConnectionName AS [Connection Name], ");
    statement += QStringLiteral("SUM(%1.BytesIn) AS [Total Received], SUM(%1.BytesOut) AS [Total Sent] ").arg(bytes);
    statement += QLatin1String(source.from) + filter;
    if (choices.intSummarySelected == 0)
        statement += QStringLiteral(" GROUP BY days.DayDate ");
    else if (choices.intSummarySelected == 1)
        statement += QStringLiteral(" GROUP BY ") + names + QStringLiteral(".ConnectionName ");
    return statement;
}

QString CreateIfMissing() {
    QString statement = QString::fromLatin1(TrafficSchema::kCreateTable);
    statement.insert(QStringLiteral("CREATE TABLE ").size(), QStringLiteral("IF NOT EXISTS "));
    return statement;
}

} // namespace

bool Exists(Database& database) {
    return HasPart(ReadParts(database, {TrafficSchema::Table().name}), TrafficSchema::Table());
}

void Clear(Database& database) {
    QStringList names = NamesOf(TrafficSchema::Sums().parts);
    names << TrafficSchema::Table().name;
    const QList<SchemaPart> found = ReadParts(database, names);
    // Without a WHERE clause SQLite drops the rows a page at a time.
    if (HasPart(found, TrafficSchema::Table()) && !TrafficDayTotals::Clear(database, found))
        database.ExecuteAction(QStringLiteral("DELETE FROM traffic"), {});
}

void Record(Database& database, qint32 durationId, const std::optional<LinkTraffic>& traffic) {
    database.ExecuteAction(CreateIfMissing(), {});
    database.ExecuteAction(
        QStringLiteral("INSERT OR REPLACE INTO traffic (DurationID, BytesIn, BytesOut) VALUES (:p0, :p1, :p2)"),
        {Number(QStringLiteral("DurationID"), durationId),
         Number(QStringLiteral("BytesIn"), Bytes(traffic, &LinkTraffic::bytesIn)),
         Number(QStringLiteral("BytesOut"), Bytes(traffic, &LinkTraffic::bytesOut))});
}

QHash<qint64, std::pair<QVariant, QVariant>> OfPeriods(Database& database, const QList<qint64>& durationIds) {
    // Well below SQLite's limit on the parameters of one statement.
    constexpr qsizetype MaxIdsPerStatement = 500;
    QHash<qint64, std::pair<QVariant, QVariant>> traffic;
    for (qsizetype first = 0; first < durationIds.size(); first += MaxIdsPerStatement) {
        const qsizetype count = std::min(MaxIdsPerStatement, durationIds.size() - first);
        QStringList placeholders;
        QList<QueryParameter> parameters;
        for (qsizetype i = 0; i < count; ++i) {
            placeholders.append(QStringLiteral(":p%1").arg(i));
            parameters.append(Number(QStringLiteral("Id%1").arg(i), durationIds.at(first + i)));
        }
        const Recordset rows = database.ReadRows(
            QStringLiteral("SELECT DurationID, BytesIn, BytesOut FROM traffic WHERE DurationID IN (%1)")
                .arg(placeholders.join(QStringLiteral(", "))),
            parameters, {});
        for (const QVariantList& row : rows.Rows())
            traffic.insert(row.at(0).toLongLong(), {row.at(1), row.at(2)});
    }
    return traffic;
}

QHash<QString, std::pair<QVariant, QVariant>> SummaryTotals(Database& database, const HistoryChoices& choices,
                                                            const PeriodBounds& bounds,
                                                            const QVariantList& connections) {
    // The day's sums when they can stand in for the rows; else, with a few names, sums by name
    // in one pass over the periods, where grouping by name would sort them all.
    const bool overSums = TrafficDayTotals::Refresh(database);
    const bool byName = !overSums && choices.intSummarySelected == 1 && !connections.isEmpty() &&
                        connections.size() <= kMaxNamedConnections;
    const TranslatedStatement statement = TranslateStatement(overSums ? Summary(choices, kOverSums)
                                                             : byName ? PeriodsStatement(choices)
                                                                      : SummaryStatement(choices));
    QList<QueryParameter> parameters;
    for (const DeclaredParameter& declared : statement.parameters)
        parameters.append(QueryParameter(declared));
    // As the history query binds them, in the order the statement declares them.
    parameters[0].setValue(bounds.cmpDate1);
    parameters[1].setValue(bounds.cmpDate2);
    parameters[2].setValue(choices.cboConnectionsText);
    parameters[3].setValue(static_cast<int>(choices.intCost));

    QHash<QString, std::pair<QVariant, QVariant>> totals;
    if (byName) {
        QStringList sums;
        for (const QVariant& name : connections) {
            const auto index = parameters.size();
            parameters.append(
                QueryParameter(DeclaredParameter{QStringLiteral("Name%1").arg(index), ParameterType::Text}));
            parameters.back().setValue(name); // Null for a period without a name
            for (const char* column : {"Total Received", "Total Sent"})
                sums.append(QStringLiteral("SUM(CASE WHEN \"Connection Name\" IS :p%1 THEN \"%2\" END)")
                                .arg(index)
                                .arg(QLatin1String(column)));
        }
        const Recordset rows = database.ReadRows(
            QStringLiteral("SELECT %1 FROM (%2)").arg(sums.join(QStringLiteral(", ")), statement.sql), parameters, {});
        for (qsizetype i = 0; i < connections.size() && !rows.Rows().isEmpty(); ++i)
            totals.insert(GroupKey(connections.at(i)), {rows.Rows().at(0).at(2 * i), rows.Rows().at(0).at(2 * i + 1)});
        return totals;
    }
    const Recordset rows = database.ReadRows(statement.sql, parameters, statement.columnNames);
    const bool keyed = choices.intSummarySelected == 0 || choices.intSummarySelected == 1;
    for (const QVariantList& row : rows.Rows()) {
        if (keyed)
            totals.insert(GroupKey(row.at(0)), {row.at(1), row.at(2)});
        else
            totals.insert(QString(), {row.at(0), row.at(1)});
    }
    return totals;
}

QString SummaryStatement(const HistoryChoices& choices) { return Summary(choices, kOverRows); }

QString SummaryTotalsStatement(Database& database, const HistoryChoices& choices, const QDate& first,
                               const QDate& last) {
    return Summary(choices, TrafficDayTotals::UsableFor(database, first, last) ? kOverSums : kOverRows);
}

QString GroupKey(const QVariant& value) {
    // Null and the empty text are different groups.
    return value.isNull() ? QStringLiteral("null") : QStringLiteral("value:") + value.toString();
}

} // namespace linetally::TrafficTable

#include "ReportStatement.h"

#include "history/HistoryQuery.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/DialectTranslator.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficTable.h"

namespace linetally {

namespace {

// The history's period option whose statement tests a range of days, both included ("This
// month"); the report gives it bounds of its own.
constexpr qint16 kRangeOfDays = 2;

// The history's summaries: by date, by connection, total.
constexpr qint16 kByDate = 0;
constexpr qint16 kByConnection = 1;
constexpr qint16 kTotal = 2;

QString Quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// The statement the history window runs for the choices: a summary adds up the day's sums
// the file keeps instead of every period when those of the report's days can stand in for
// them (the same rows).
QString HistoryRowsStatement(Database& database, const HistoryChoices& choices, const ReportRequest& request) {
    return choices.intScopeSelected == 1 && DayTotals::UsableFor(database, request.first, request.last)
               ? HistoryStatement(choices, DayTotals::kTable)
               : HistoryStatement(choices);
}

// The placeholder of the declared parameter `name`.
QString Placeholder(const QList<QueryParameter>& parameters, const QString& name) {
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (parameters.at(i).Name().compare(name, Qt::CaseInsensitive) == 0)
            return QStringLiteral(":p%1").arg(i);
    }
    return QStringLiteral("NULL");
}

// The parameters the statement declares, bound as the history query binds them.
QList<QueryParameter> HistoryParameters(const TranslatedStatement& statement, const HistoryChoices& choices,
                                        const PeriodBounds& bounds) {
    QList<QueryParameter> parameters;
    for (const DeclaredParameter& declared : statement.parameters) {
        QueryParameter parameter(declared);
        if (declared.name.compare(QStringLiteral("cmpConnection"), Qt::CaseInsensitive) == 0)
            parameter = choices.cboConnectionsText;
        else if (declared.name.compare(QStringLiteral("cmpCost"), Qt::CaseInsensitive) == 0)
            parameter = static_cast<int>(choices.intCost);
        else if (declared.name.compare(QStringLiteral("cmpDate1"), Qt::CaseInsensitive) == 0)
            parameter = bounds.cmpDate1;
        else if (declared.name.compare(QStringLiteral("cmpDate2"), Qt::CaseInsensitive) == 0)
            parameter = bounds.cmpDate2;
        parameters.append(parameter);
    }
    return parameters;
}

// The declarations every statement of a report shares, so that its placeholders mean the same
// everywhere: the history statement's.
const QString kParameters =
    QStringLiteral(" PARAMETERS [cmpDate1] DATETIME, [cmpDate2] DATETIME, [cmpConnection] TEXT, [cmpCost] NUMBER; ");

struct Rows {
    QString sql;
    QStringList columns;
    int costColumn = -1;
};

// Every period, each followed by its traffic and, with `periodCost`, its cost. The history's
// rows are read in their own order; the traffic of each is looked up by its DurationID.
Rows Details(const TranslatedStatement& history, const QList<QueryParameter>& parameters, bool traffic,
             bool periodCost) {
    QString hidden;
    if (traffic)
        hidden += QStringLiteral(", durations.DurationID AS linetally_period");
    if (periodCost)
        hidden += QStringLiteral(", (%1 * durations.Duration) AS linetally_cost")
                      .arg(Placeholder(parameters, QStringLiteral("cmpCost")));
    QString sql = history.sql;
    sql.insert(history.selectListEnd, hidden);
    Rows rows{sql, history.columnNames};
    if (traffic) {
        QStringList named;
        for (const QString& column : history.columnNames)
            named.append(QStringLiteral("r.") + Quoted(column));
        // SQLite reads the history statement's tables in its own order and looks up each
        // period's traffic last, once for each of its rows.
        rows.sql = QStringLiteral("SELECT %1, traffic.BytesIn, traffic.BytesOut%2 FROM (%3) AS r "
                                  "LEFT JOIN traffic ON traffic.DurationID = r.linetally_period")
                       .arg(named.join(QStringLiteral(", ")),
                            periodCost ? QStringLiteral(", r.linetally_cost") : QString(), sql);
        rows.columns << TrafficColumns::Received << TrafficColumns::Sent;
    }
    if (periodCost)
        rows.costColumn = static_cast<int>(rows.columns.size());
    return rows;
}

// The history's summary, each group followed by its traffic's sums, joined by the group's key
// (the first column; the total's one row to the traffic's one row).
Rows Summary(Database& database, const TranslatedStatement& history, const HistoryChoices& choices,
             const ReportRequest& request, bool traffic) {
    Rows rows{history.sql, history.columnNames};
    if (!traffic)
        return rows;
    const TranslatedStatement sums =
        database.Translate(TrafficTable::SummaryTotalsStatement(database, choices, request.first, request.last));
    const QString join = choices.intSummarySelected == kTotal
                             ? QStringLiteral("1")
                             : QStringLiteral("t.%1 IS s.%1").arg(Quoted(history.columnNames.first()));
    rows.sql =
        QStringLiteral("SELECT s.*, t.%1, t.%2 FROM (%3) AS s LEFT JOIN (%4) AS t ON %5")
            .arg(Quoted(TrafficColumns::TotalReceived), Quoted(TrafficColumns::TotalSent), history.sql, sums.sql, join);
    rows.columns << TrafficColumns::TotalReceived << TrafficColumns::TotalSent;
    return rows;
}

// The group of a day (the summary by date's "Date ", YYYY-MM-DD) for --by week, month, year;
// Null for a value that is no day.
QString GroupOfDay(ReportBy by, const QString& day) {
    // Written out whole: the SQL holds % signs of its own.
    switch (by) {
    case ReportBy::Week: {
        // The week's Thursday names its year; the week's number counts the Thursdays.
        const QString thursday = QStringLiteral("date(") + day + QStringLiteral(", '-3 days', 'weekday 4')");
        return QStringLiteral("strftime('%Y', ") + thursday +
               QStringLiteral(") || '-W' || printf('%02d', (CAST(strftime('%j', ") + thursday +
               QStringLiteral(") AS INTEGER) + 6) / 7)");
    }
    case ReportBy::Month:
        return QStringLiteral("strftime('%Y-%m', ") + day + QStringLiteral(")");
    default:
        return QStringLiteral("CAST(strftime('%Y', ") + day + QStringLiteral(") AS INTEGER)");
    }
}

// The days of the summary by date (with their traffic) added up by week, month or year,
// the totals worked out by the history's own expressions.
Rows Groups(const Rows& days, ReportBy by, bool cost, bool traffic) {
    const QString caption = by == ReportBy::Week    ? QStringLiteral("Week")
                            : by == ReportBy::Month ? QStringLiteral("Month")
                                                    : QStringLiteral("Year");
    QString statement = kParameters + QStringLiteral(" SELECT report_days.Period AS [%1], "
                                                     "SUM(report_days.Minutes) AS [Total Duration], "
                                                     "(Int(SUM(report_days.Minutes) / 60)) AS [Total Hours], "
                                                     "(SUM(report_days.Minutes) MOD 60) AS [Total Minutes] ")
                                          .arg(caption);
    if (cost)
        statement += QStringLiteral(" , ( [cmpCost] * [Total Duration] ) AS [Total Cost] ");
    if (traffic)
        statement += QStringLiteral(", SUM(report_days.BytesIn) AS [Total Received], "
                                    "SUM(report_days.BytesOut) AS [Total Sent] ");
    statement += QStringLiteral(" FROM report_days GROUP BY report_days.Period");
    // Over a table of the statement's own: there is no schema to check it against.
    const TranslatedStatement groups = TranslateStatement(statement);

    QString select = GroupOfDay(by, QStringLiteral("d.") + Quoted(days.columns.first())) +
                     QStringLiteral(" AS Period, d.%1 AS Minutes").arg(Quoted(QStringLiteral("Total Duration")));
    if (traffic)
        select += QStringLiteral(", d.%1 AS BytesIn, d.%2 AS BytesOut")
                      .arg(Quoted(TrafficColumns::TotalReceived), Quoted(TrafficColumns::TotalSent));
    return {QStringLiteral("WITH report_days AS (SELECT %1 FROM (%2) AS d) %3 ORDER BY 1")
                .arg(select, days.sql, groups.sql),
            groups.columnNames};
}

} // namespace

HistoryChoices ReportChoices(const ReportRequest& request, const SettingsRecord& settings) {
    HistoryChoices choices;
    choices.intOptionSelected = kRangeOfDays;
    choices.intScopeSelected = request.by == ReportBy::Period ? 0 : 1;
    switch (request.by) {
    case ReportBy::Period:
    case ReportBy::Day:
    case ReportBy::Week:
    case ReportBy::Month:
    case ReportBy::Year:
        choices.intSummarySelected = kByDate;
        break;
    case ReportBy::Connection:
        choices.intSummarySelected = kByConnection;
        break;
    case ReportBy::Total:
        choices.intSummarySelected = kTotal;
        break;
    }
    if (settings.boolCostEntered) {
        choices.boolCostSelected = choices.intScopeSelected == 1;
        choices.intCost = settings.intCost;
    }
    choices.intConnectionSelected = request.connection ? 1 : 0;
    choices.cboConnectionsText = request.connection.value_or(QString());
    return choices;
}

PeriodBounds ReportBounds(const ReportRequest& request) { return PeriodBounds{request.first, request.last}; }

ReportStatement MakeReportStatement(Database& database, const ReportRequest& request, const SettingsRecord& settings,
                                    bool periodCost) {
    const HistoryChoices choices = ReportChoices(request, settings);
    const TranslatedStatement history = database.Translate(HistoryRowsStatement(database, choices, request));
    ReportStatement statement;
    statement.parameters = HistoryParameters(history, choices, ReportBounds(request));
    const bool traffic = TrafficTable::Exists(database);
    Rows rows;
    if (request.by == ReportBy::Period)
        rows = Details(history, statement.parameters, traffic, periodCost && settings.boolCostEntered);
    else
        rows = Summary(database, history, choices, request, traffic);
    if (request.by == ReportBy::Week || request.by == ReportBy::Month || request.by == ReportBy::Year)
        rows = Groups(rows, request.by, choices.boolCostSelected, traffic);
    if (request.top) {
        // The group's key is the first column and its minutes the second.
        const QString most =
            request.sort == ReportSort::Bytes && traffic
                ? QStringLiteral("coalesce(%1, 0) + coalesce(%2, 0) DESC, ")
                      .arg(Quoted(rows.columns.at(rows.columns.size() - 2)), Quoted(rows.columns.last()))
                : QString();
        QueryParameter limit(DeclaredParameter{QStringLiteral("Top"), ParameterType::Number});
        limit = *request.top;
        statement.parameters.append(limit);
        rows.sql = QStringLiteral("SELECT * FROM (%1) ORDER BY %2 2 DESC, 1 LIMIT :p%3")
                       .arg(rows.sql, most, QString::number(statement.parameters.size() - 1));
    }
    statement.sql = rows.sql;
    statement.columns = rows.columns;
    statement.costColumn = rows.costColumn;
    return statement;
}

ReportStatement ConnectionNamesStatement(Database& database) {
    // The day's sums hold every name of the periods in a few rows for each day.
    ReportStatement statement;
    statement.sql = QStringLiteral("SELECT DISTINCT ConnectionName FROM %1 WHERE ConnectionName IS NOT NULL ORDER BY 1")
                        .arg(DayTotals::Usable(database) ? QStringLiteral("day_totals") : QStringLiteral("durations"));
    statement.columns = {QStringLiteral("Connection Name")};
    return statement;
}

ReportDays YearsOfTheFile(Database& database, const QDate& today) {
    const QStringList names{QStringLiteral("First"), QStringLiteral("Last")};
    const Recordset days = database.ReadRows(QStringLiteral("SELECT min(DayDate), max(DayDate) FROM days"), {}, names);
    const auto year = [&](const QString& name) {
        const QDate day = days.AtEnd() ? QDate()
                                       : QDate::fromString(days.Fields(name).Value().toString().left(10),
                                                           QStringLiteral("yyyy-MM-dd"));
        return day.isValid() && day.year() >= 100 && day.year() <= 9999 ? day.year() : today.year();
    };
    const int first = year(names[0]);
    const int last = std::max(first, year(names[1]));
    return {QDate(first, 1, 1), QDate(last, 12, 31)};
}

} // namespace linetally

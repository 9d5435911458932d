#include "HistoryQuery.h"

#include "ExtraColumns.h"
#include "PeriodStep.h"
#include "common/AppError.h"
#include "dialup/ConnectionList.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "store/DayTotals.h"
#include "store/QueryDef.h"

#include <exception>
#include <optional>

namespace linetally {

namespace {

// The pieces of the history statement, spaces included: the Details and Summary forms of a
// clause differ in their spaces and each scope keeps its own.
constexpr QStringView kParameters[] = {
    u" PARAMETERS  [cmpDate1] DATETIME, ",
    u"[cmpDate2] DATETIME, ",
    u"[cmpConnection] TEXT, ",
    u"[cmpCost] NUMBER; ",
};
constexpr QStringView kDetails[] = {
    u" SELECT days.DayDate AS [Date ],",
    u" durations.FromTime AS [From ],",
    u" durations.ToTime AS [To ],",
    u" durations.Duration AS Duration,",
    u" Int((durations.Duration / 60)) As Hours,",
    u" (durations.Duration MOD 60) As Minutes,",
    u" durations.ConnectionName AS [Connection Name]",
    u"  FROM days, durations",
    u"  WHERE days.DayID = durations.DayID ",
};
// The fragments of a summary and of the filter name the table they add up as %1: `durations`
// in the history's own statement.
// By date, by connection, total.
constexpr QStringView kSummarySelect[] = {
    u" SELECT days.DayDate AS [Date ], ",
    u" SELECT %1.ConnectionName AS [Connection Name], ",
    u" SELECT ",
};
constexpr QStringView kSummaryTotals[] = {
    u" SUM(%1.Duration) AS [Total Duration], ",
    u" (Int(SUM(%1.Duration) / 60)) AS [Total Hours], ",
    u" (SUM(%1.Duration) MOD 60) AS [Total Minutes] ",
};
constexpr QStringView kSummaryCost = u" , ( [cmpCost] * [Total Duration] ) AS [Total Cost] ";
constexpr QStringView kSummaryFrom[] = {
    u" FROM days, %1 ",
    u" WHERE days.DayID = %1.DayID ",
};
constexpr QStringView kConnectionFilter = u" AND %1.ConnectionName = [cmpConnection] ";
constexpr QStringView kOnDay = u" AND days.DayDate = [cmpDate1] ";
// "This week" gives its bounds later date first; the other ranges earlier date first.
constexpr QStringView kWeekRange = u" AND days.DayDate BETWEEN [cmpDate1] AND [cmpDate2]  ";
constexpr QStringView kRange = u" AND days.DayDate BETWEEN [cmpDate1] AND  [cmpDate2] ";
// By date, by connection.
constexpr QStringView kGroupBy[] = {
    u" GROUP BY days.DayDate ",
    u" GROUP BY %1.ConnectionName ",
};

template <std::size_t N> void Append(QString& statement, const QStringView (&fragments)[N]) {
    for (const QStringView fragment : fragments)
        statement += fragment;
}

// The fragment with `table` where it names the table it adds up.
QString Over(QStringView fragment, QStringView table) {
    const QString text = fragment.toString();
    return text.contains(u"%1") ? text.arg(table) : text;
}

template <std::size_t N> void Append(QString& statement, const QStringView (&fragments)[N], QStringView table) {
    for (const QStringView fragment : fragments)
        statement += Over(fragment, table);
}

} // namespace

// An option or summary index the window does not offer adds no fragment of its own; the
// statement the store is given then fails, or the period step refuses the option first.
QString HistoryStatement(const HistoryChoices& choices, QStringView summed) {
    QString statement;
    Append(statement, kParameters);

    const bool summary = choices.intScopeSelected == 1;
    if (!summary) {
        Append(statement, kDetails);
    } else {
        if (choices.intSummarySelected >= 0 && choices.intSummarySelected <= 2)
            statement += Over(kSummarySelect[choices.intSummarySelected], summed);
        Append(statement, kSummaryTotals, summed);
        if (choices.boolCostSelected)
            statement += kSummaryCost;
        Append(statement, kSummaryFrom, summed);
    }

    statement += HistoryFilter(choices, summary ? summed : kPeriodsTable);

    if (summary && (choices.intSummarySelected == 0 || choices.intSummarySelected == 1))
        statement += Over(kGroupBy[choices.intSummarySelected], summed);
    return statement;
}

QString HistoryFilter(const HistoryChoices& choices, QStringView periods) {
    QString statement;
    // The list's one item when the phonebook could not be listed filters nothing: no period
    // bears that name.
    if (choices.intConnectionSelected == 1 && choices.cboConnectionsText != ConnectionList::NoEntries())
        statement += Over(kConnectionFilter, periods);

    switch (choices.intOptionSelected) {
    case 0:
    case 4:
        statement += kOnDay;
        break;
    case 1:
        statement += kWeekRange;
        break;
    case 2:
    case 3:
    case 5:
    case 6:
        statement += kRange;
        break;
    default:
        break;
    }
    return statement;
}

std::shared_ptr<RowSource> OpenHistoryRows(QueryDef& query, Database& database, const HistoryChoices& choices,
                                           const PeriodBounds& bounds, ExtraColumns* extraColumns) {
    const auto bind = [&](QueryDef& statement) {
        statement.Parameters(QStringLiteral("cmpConnection")) = choices.cboConnectionsText;
        statement.Parameters(QStringLiteral("cmpCost")) = static_cast<int>(choices.intCost);
        statement.Parameters(QStringLiteral("cmpDate1")) = bounds.cmpDate1;
        statement.Parameters(QStringLiteral("cmpDate2")) = bounds.cmpDate2;
    };
    query.setSQL(HistoryStatement(choices));
    bind(query);
    // A summary adds up the day's sums the file keeps instead of every period: the same
    // statement over `day_totals`, the same rows.
    QueryDef* source = &query;
    std::optional<QueryDef> overSums;
    if (choices.intScopeSelected == 1 && DayTotals::Usable(database)) {
        overSums.emplace(database, query.Name(), QString());
        overSums->setSQL(HistoryStatement(choices, DayTotals::kTable));
        bind(*overSums);
        source = &*overSums;
    }
    if (!extraColumns)
        return source->OpenRowSource(dbOpenDynaset);
    std::shared_ptr<RowSource> rows = source->OpenRowSource(dbOpenDynaset, extraColumns->RowKey(choices));
    return extraColumns->AddColumns(std::move(rows), choices, bounds, database);
}

bool RunHistoryQuery(const HistoryChoices& choices, DataControl& dtaDataControl, MessageBox& messages,
                     const QDate& today, ExtraColumns* extraColumns) {
    try {
        Database& database = dtaDataControl.Database();
        QueryDef& history = database.QueryDefs(QStringLiteral("History"));
        const std::optional<PeriodBounds> bounds = RunPeriodStep(choices, today, messages);
        if (!bounds)
            return false; // "Unknown Date!!" was shown; the stored query is untouched
        dtaDataControl.setRowSource(OpenHistoryRows(history, database, choices, *bounds, extraColumns));
        return true;
    } catch (const AppError&) {
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace linetally

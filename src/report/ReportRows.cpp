/*
 * Turns a report request into rows by way of the history's own query code. ReadReportRows works
 * out the history choices and the date bounds, opens the rows through a query object named Report,
 * and returns them with the display texts of the traffic columns where the usage file has a
 * traffic table. AllRows then collects such a result page by page.
 */
#include "ReportRows.h"

#include "history/HistoryQuery.h"
#include "store/Database.h"
#include "store/QueryDef.h"
#include "store/RowSource.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficTable.h"

namespace linetally {

namespace {

// The history's period option whose statement tests a range of days, both included ("This
// month"); the report gives it bounds of its own.
constexpr qint16 kRangeOfDays = 2;

} // namespace

HistoryChoices ReportChoices(const ReportRequest& request, const SettingsRecord& settings) {
    HistoryChoices choices;
    choices.intOptionSelected = kRangeOfDays;
    // Period and Day share summary 0 below, so this scope is the only thing that tells them apart.
    choices.intScopeSelected = request.by == ReportBy::Period ? 0 : 1;
    switch (request.by) {
    case ReportBy::Period:
    case ReportBy::Day:
        choices.intSummarySelected = 0;
        break;
    case ReportBy::Connection:
        choices.intSummarySelected = 1;
        break;
    case ReportBy::Total:
        choices.intSummarySelected = 2;
        break;
    }
    // The cost column needs scope 1 as well as an entered cost: by Period it stays off, although
    // intCost is still copied.
    if (settings.boolCostEntered) {
        choices.boolCostSelected = choices.intScopeSelected == 1;
        choices.intCost = settings.intCost;
    }
    // The test is on the optional, not on its text: an empty name that was given still switches
    // the filter on.
    choices.intConnectionSelected = request.connection ? 1 : 0;
    choices.cboConnectionsText = request.connection.value_or(QString());
    return choices;
}

PeriodBounds ReportBounds(const ReportRequest& request) { return PeriodBounds{request.first, request.last}; }

ReportRows ReadReportRows(Database& database, const ReportRequest& request, const SettingsRecord& settings) {
    const HistoryChoices choices = ReportChoices(request, settings);
    QueryDef query(database, QStringLiteral("Report"), QString());
    TrafficColumns traffic;
    // Without the traffic table the pointer stays null, so no columns are added and cellTexts
    // stays empty.
    ExtraColumns* extraColumns = TrafficTable::Exists(database) ? &traffic : nullptr;
    ReportRows result;
    result.rows = OpenHistoryRows(query, database, choices, ReportBounds(request), extraColumns);
    if (extraColumns)
        result.cellTexts = extraColumns->GridTexts();
    return result;
}

QList<QVariantList> AllRows(RowSource& rows) {
    constexpr int kPage = 256;
    QList<QVariantList> all;
    const qsizetype total = rows.RowCount();
    // A result of 600 rows is read from 0, 256 and 512. The count is taken once, so an empty page
    // ends the loop if the rows run out early.
    for (qsizetype first = 0; first < total; first += kPage) {
        const QList<QVariantList> page = rows.ReadRows(first, kPage);
        if (page.isEmpty())
            break;
        all.append(page);
    }
    return all;
}

} // namespace linetally

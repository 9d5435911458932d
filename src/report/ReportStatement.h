#pragma once

#include "ReportRequest.h"
#include "history/HistoryChoices.h"
#include "history/PeriodStep.h"
#include "settings/SettingsRecord.h"
#include "store/QueryParameter.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace linetally {

class Database;

// The history window's choices that give the report's rows: the scope of --by (the summary
// by date for --by week, month and year, which adds up its days), the connection filter of
// --connection, and the cost column of the summaries when the settings hold a cost per
// minute. The period is a range of days (the range test of the history's months and years),
// its bounds from ReportBounds.
HistoryChoices ReportChoices(const ReportRequest& request, const SettingsRecord& settings);
PeriodBounds ReportBounds(const ReportRequest& request);

// The one statement whose rows a report writes, in SQLite's SQL, read row by row as they come
// (Database::PrepareRows):
// - --by period, day, connection and total: the history statement for the report's choices,
//   as the history window runs it (a summary over the day's sums of the file when they can
//   stand in for the periods), so that the rows are the window's, in the same order; with
//   the traffic columns when the file records traffic, joined to each row as the window's
//   traffic columns join them (a period's own traffic, a group's sums);
// - --by week, month and year: the rows of the summary by date, with their traffic, added up
//   by the week (ISO 8601: "2026-W51", weeks from Monday, in the year of their Thursday), the
//   month ("2026-12") or the year (2026), in that order; the sums, hours, minutes and cost
//   worked out as the history's summaries work them out;
// - --top N: the first N rows by the most minutes (or traffic), then the most minutes, then
//   the group in its order.
struct ReportStatement {
    QString sql;
    // The values of its placeholders ":p<index>".
    QList<QueryParameter> parameters;
    // The named columns: the history grid's headers ("Date ", "Total Duration", ...; "Week",
    // "Month", "Year"), the traffic columns last when there are any.
    QStringList columns;
    // With `periodCost`: after the named columns, each period's cost (its minutes times the
    // cost per minute); -1 otherwise.
    int costColumn = -1;
};

// The statement for `request` on `database`; with `periodCost`, the details carry each
// period's cost when a cost per minute is entered. Raises the store's error.
ReportStatement MakeReportStatement(Database& database, const ReportRequest& request, const SettingsRecord& settings,
                                    bool periodCost);

// --list-connections: every connection name the usage file records (not Null), in order, in
// the one column "Connection Name".
ReportStatement ConnectionNamesStatement(Database& database);

// The days of --by year without a period: from the first of January of the usage file's first
// recorded year to the last of December of its last; the current year when it holds no day.
// Raises the store's error.
ReportDays YearsOfTheFile(Database& database, const QDate& today);

} // namespace linetally

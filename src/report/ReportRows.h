#pragma once

#include "ReportRequest.h"
#include "history/ExtraColumns.h"
#include "history/HistoryChoices.h"
#include "history/PeriodStep.h"
#include "settings/SettingsRecord.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace linetally {

class Database;
class RowSource;

// The history window's choices that give the report's rows: the scope of --by, the
// connection filter of --connection, and the cost column of the summaries when the settings
// hold a cost per minute. The period is a range of days (the range test of the history's
// months and years), its bounds from ReportBounds.
HistoryChoices ReportChoices(const ReportRequest& request, const SettingsRecord& settings);
PeriodBounds ReportBounds(const ReportRequest& request);

// The rows of a report: the history's result for the report's choices, read through the
// same query code as the history window, with the traffic columns when the usage file
// records traffic.
struct ReportRows {
    std::shared_ptr<RowSource> rows;
    // How the history's grid shows the values of added columns, by column name.
    QHash<QString, ExtraColumns::CellText> cellTexts;
};

// Runs the report's query on an open database (opened read-only by the report) through a
// query object of its own: the file's stored query `History` is neither read nor changed.
// Raises the store's error.
ReportRows ReadReportRows(Database& database, const ReportRequest& request, const SettingsRecord& settings);

// Every row of a result, read a page at a time.
QList<QVariantList> AllRows(RowSource& rows);

} // namespace linetally

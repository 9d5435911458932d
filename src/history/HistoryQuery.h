#pragma once

#include "HistoryChoices.h"
#include "PeriodStep.h"

#include <QDate>
#include <QString>
#include <QStringView>
#include <memory>

namespace linetally {

class DataControl;
class Database;
class ExtraColumns;
class MessageBox;
class QueryDef;
class RowSource;

// The table of the periods, which the history's statement reads.
inline constexpr QStringView kPeriodsTable = u"durations";

// The history statement for the choices, fragment by fragment. A summary adds up the minutes
// of the table `summed`: the periods, or a table of sums of them with the columns the summary
// names (DayID, ConnectionName and Duration), such as the day sums the usage file keeps
// (DayTotals.h), which give the same rows. The details always show the periods.
QString HistoryStatement(const HistoryChoices& choices, QStringView summed = kPeriodsTable);
// The part of the history statement that chooses the periods, after the join of `days` and
// the table `periods` (or a table of sums of them with its columns DayID and ConnectionName):
// the connection filter, then the period's dates (the same fragments, in the same order). A
// statement that adds up other data of the same periods ends its WHERE with it.
QString HistoryFilter(const HistoryChoices& choices, QStringView periods = kPeriodsTable);

// The rows of the history statement for the choices over the period's bounds: sets the
// statement on `query` (a query of `database`), binds its four parameters as the history
// query binds them and opens the result. With `extraColumns`, the rows carry its columns
// too. Raises the store's error. Everything that shows history rows runs this.
std::shared_ptr<RowSource> OpenHistoryRows(QueryDef& query, Database& database, const HistoryChoices& choices,
                                           const PeriodBounds& bounds, ExtraColumns* extraColumns = nullptr);

// The history query behind "&Result": builds the statement, sets it on the stored query
// `History` of the data control's open database, binds its four parameters and makes the
// result the data control's row source. Returns true when the new rows are there. Every
// failure returns false at once without a message; "Unknown Date!!" is the one message,
// shown by the period step. With `extraColumns`, the rows carry its columns too.
bool RunHistoryQuery(const HistoryChoices& choices, DataControl& dtaDataControl, MessageBox& messages,
                     const QDate& today, ExtraColumns* extraColumns = nullptr);

} // namespace linetally

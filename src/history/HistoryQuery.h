#pragma once

#include "HistoryChoices.h"

#include <QDate>
#include <QString>

namespace linetally {

class DataControl;
class ExtraColumns;
class MessageBox;

// The history statement for the choices, fragment by fragment.
QString HistoryStatement(const HistoryChoices& choices);
// The part of the history statement that chooses the periods, after the join of `days` and
// `durations`: the connection filter, then the period's dates (the same fragments, in the
// same order). A statement that adds up other data of the same periods ends its WHERE with it.
QString HistoryFilter(const HistoryChoices& choices);

// The history query behind "&Result": builds the statement, sets it on the stored query
// `History` of the data control's open database, binds its four parameters and makes the
// result the data control's row source. Returns true when the new rows are there. Every
// failure returns false at once without a message; "Unknown Date!!" is the one message,
// shown by the period step. With `extraColumns`, the rows carry its columns too.
bool RunHistoryQuery(const HistoryChoices& choices, DataControl& dtaDataControl, MessageBox& messages,
                     const QDate& today, ExtraColumns* extraColumns = nullptr);

} // namespace linetally

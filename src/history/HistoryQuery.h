#pragma once

#include "HistoryChoices.h"

#include <QDate>
#include <QString>

namespace linetally {

class DataControl;
class MessageBox;

// The history statement for the choices, fragment by fragment.
QString HistoryStatement(const HistoryChoices& choices);

// The history query behind "&Result": builds the statement, sets it on the stored query
// `History` of the data control's open database, binds its four parameters and makes the
// result the data control's row source. Returns true when the new rows are there. Every
// failure returns false at once without a message; "Unknown Date!!" is the one message,
// shown by the period step.
bool RunHistoryQuery(const HistoryChoices& choices, DataControl& dtaDataControl, MessageBox& messages,
                     const QDate& today);

} // namespace linetally

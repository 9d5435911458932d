#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

namespace linetally {

// What the history window's controls and variables hold when "&Result" is pressed: the
// inputs of the history query.
struct HistoryChoices {
    qint16 intOptionSelected = 0;     // the period, 0 "Today" .. 6 "On year :"
    qint16 intScopeSelected = 0;      // 0 Details, 1 Summary
    qint16 intConnectionSelected = 0; // 0 all connections, 1 this connection
    qint16 intSummarySelected = 0;    // 0 by date, 1 by connection, 2 total
    bool boolCostSelected = false;
    qint16 intCost = 0; // the window's copy of the cost per minute
    QString cboConnectionsText;
    std::array<QString, 3> txtDayMonthYear; // day, month, year as typed
    std::array<QString, 2> txtMonthYear;    // month, year as typed
    QString txtYear;
};

} // namespace linetally

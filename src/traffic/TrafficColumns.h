#pragma once

#include "history/ExtraColumns.h"

namespace linetally {

// The history window's traffic columns, turned on by "&Traffic": Details gain
// "Received" and "Sent", the summaries (by date, by connection, total) "Total Received" and
// "Total Sent", after the result's own columns. The grid shows them in decimal units
// (TrafficUnits.h); Copy and CSV give whole bytes. Unticked, the result is exactly the
// history statement's.
//
// The history statement stays as it is; the traffic comes from statements of its own over
// the table `traffic` (TrafficTable.h), joined to the rows by key:
// - Details: each row carries its period's DurationID, hidden, added to the statement's
//   select list when the result is opened; the traffic of the rows read is looked up by
//   those DurationIDs, a page at a time as the grid reads them.
// - Summaries: one statement with the history statement's own filter, grouped the same way,
//   sums each group's traffic; its rows are joined by the group's key, the first column
//   (the date, the connection name), and the total's one row to the total's.
class TrafficColumns : public ExtraColumns {
public:
    static inline const QString Received = QStringLiteral("Received");
    static inline const QString Sent = QStringLiteral("Sent");
    static inline const QString TotalReceived = QStringLiteral("Total Received");
    static inline const QString TotalSent = QStringLiteral("Total Sent");

    QString CheckBoxCaption() const override;
    QString RowKey(const HistoryChoices& choices) const override;
    std::shared_ptr<RowSource> AddColumns(std::shared_ptr<RowSource> rows, const HistoryChoices& choices,
                                          const PeriodBounds& bounds, Database& database) override;
    QHash<QString, CellText> GridTexts() const override;
    // The traffic's figures to the right.
    QStringList RightAlignedColumns() const override;
    // Wide enough to show every column of the result, the traffic's after the history's own.
    int WindowWidth(int designedWidth, int resultWidth) const override;
    QHash<QString, QString> ColumnCaptions() const override;
};

} // namespace linetally

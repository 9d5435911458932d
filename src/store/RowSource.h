#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace linetally {

// The rows of one history result as the result grid reads them: a page at a time, so that
// a long result is never held in memory whole, and without keeping the usage database
// locked between reads, so that recording goes on while the rows are on screen.
//
// Values come as the store gives them: a null QVariant for Null, qlonglong, double, or
// QString (a day as "YYYY-MM-DD", a time of day as "HH:MM:SS").
class RowSource {
public:
    virtual ~RowSource() = default;
    // The output names in order, trailing spaces kept; the grid's column headers.
    virtual const QStringList& ColumnNames() const = 0;
    // The number of rows of the whole result.
    virtual qsizetype RowCount() const = 0;
    // Up to `count` rows from row `first` (0-based), in the result's order. A row may carry
    // values after those of its named columns (a hidden column its statement was opened
    // with). Raises the store's error when the rows cannot be read.
    virtual QList<QVariantList> ReadRows(qsizetype first, int count) = 0;
};

} // namespace linetally

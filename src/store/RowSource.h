#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace linetally {

// The rows of one history result as the result grid reads them: a page at a time, so that
// a long result is never held in memory whole, and without keeping the usage database
// locked between reads, so that recording goes on while the rows are on screen. A result
// may still be being read when it is handed over (its first rows are there at once, the rest
// follows in the background); a reader that goes on to the end gets them all, of the same
// moment.
//
// Values come as the store gives them: a null QVariant for Null, qlonglong, double, or
// QString (a day as "YYYY-MM-DD", a time of day as "HH:MM:SS").
class RowSource {
public:
    virtual ~RowSource() = default;
    // The output names in order, trailing spaces kept; the grid's column headers.
    virtual const QStringList& ColumnNames() const = 0;
    // The number of rows of the whole result; a result still being read is read to its end
    // first. Raises the store's error when the rest cannot be read.
    virtual qsizetype RowCount() = 0;
    // The rows that can be read without waiting for more of the result, and whether they
    // are all of it. A result read in the background has more of them at every call.
    virtual qsizetype RowsReadSoFar() const = 0;
    virtual bool IsReadToTheEnd() const = 0;
    // Up to `count` rows from row `first` (0-based), in the result's order, reading the result
    // up to them first when needed. A row may carry values after those of its named columns
    // (a hidden column its statement was opened with). Raises the store's error when the rows
    // cannot be read.
    virtual QList<QVariantList> ReadRows(qsizetype first, int count) = 0;
};

} // namespace linetally

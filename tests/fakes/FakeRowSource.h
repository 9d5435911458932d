#pragma once

#include "common/AppError.h"
#include "store/RowSource.h"

#include <QList>
#include <QPair>
#include <algorithm>

namespace linetally::test {

// A history result held in memory that notes every read; `failFrom` makes reads from that
// row on raise the store's error. With `readSoFar` set, it is a result still being read: only
// that many rows are there without waiting, and reading past them reads on to them.
class FakeRowSource : public RowSource {
public:
    FakeRowSource(QStringList columns, QList<QVariantList> rows) : columns(std::move(columns)), rows(std::move(rows)) {}

    // `count` rows whose cells are "r<row>c<column>".
    static QList<QVariantList> NumberedRows(qsizetype count, int columnCount) {
        QList<QVariantList> result;
        result.reserve(count);
        for (qsizetype r = 0; r < count; ++r) {
            QVariantList row;
            for (int c = 0; c < columnCount; ++c)
                row.append(QStringLiteral("r%1c%2").arg(r).arg(c));
            result.append(row);
        }
        return result;
    }

    const QStringList& ColumnNames() const override { return columns; }
    qsizetype RowCount() override {
        readSoFar = -1;
        return rows.size();
    }
    qsizetype RowsReadSoFar() const override { return readSoFar < 0 ? rows.size() : readSoFar; }
    bool IsReadToTheEnd() const override { return readSoFar < 0 || readSoFar >= rows.size(); }
    QList<QVariantList> ReadRows(qsizetype first, int count) override {
        reads.append({first, count});
        if (failFrom >= 0 && first + count > failFrom)
            throw AppError(3021, QStringLiteral("No current record."));
        if (readSoFar >= 0)
            readSoFar = std::min<qsizetype>(rows.size(), std::max(readSoFar, first + count));
        return rows.mid(first, count);
    }

    QStringList columns;
    QList<QVariantList> rows;
    QList<QPair<qsizetype, int>> reads;
    qsizetype failFrom = -1;
    qsizetype readSoFar = -1;
};

} // namespace linetally::test

#pragma once

#include "Field.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace linetally {

// The rows a stored query returned, read in full when it was opened and positioned on the
// first. It holds no lock on the file and stays valid after its database is closed.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList columnNames, QList<QVariantList> rows);

    // The field `name` (case-insensitive) of the current row. Raises Item not found in
    // this collection (3265) for an unknown name and No current record (3021) past the
    // last row or when there are no rows.
    Field Fields(const QString& name) const;

    bool AtEnd() const { return m_position >= m_rows.size(); }
    void MoveNext();
    qsizetype RecordCount() const { return m_rows.size(); }

    // What a grid shows: the output names in order (trailing spaces kept) and every row.
    const QStringList& ColumnNames() const { return m_columnNames; }
    const QList<QVariantList>& Rows() const { return m_rows; }

private:
    QStringList m_columnNames;
    QList<QVariantList> m_rows;
    qsizetype m_position = 0;
};

} // namespace linetally

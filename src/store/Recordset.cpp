/*
 * Walks forward through rows held in memory, with one position that Fields reads and MoveNext
 * advances.
 */
#include "Recordset.h"

#include "DatabaseErrors.h"

namespace linetally {

Recordset::Recordset(QStringList columnNames, QList<QVariantList> rows)
    : m_columnNames(std::move(columnNames)), m_rows(std::move(rows)) {}

Field Recordset::Fields(const QString& name) const {
    using namespace DatabaseErrorNumber;
    // The name is looked up before the row, so an unknown name is reported even when there are no
    // rows.
    qsizetype column = 0;
    while (column < m_columnNames.size() && m_columnNames.at(column).compare(name, Qt::CaseInsensitive) != 0)
        ++column;
    if (column == m_columnNames.size())
        throw DatabaseError(ItemNotFound, QLatin1Char('\'') + name + QLatin1Char('\''));
    if (AtEnd())
        throw DatabaseError(NoCurrentRecord);
    return Field(m_columnNames.at(column), m_rows.at(m_position).value(column));
}

void Recordset::MoveNext() {
    // Stepping off the last row is allowed and makes AtEnd() true; only a further move raises.
    if (AtEnd())
        throw DatabaseError(DatabaseErrorNumber::NoCurrentRecord);
    ++m_position;
}

} // namespace linetally

#include "ResultTable.h"

#include "Database.h"
#include "DatabaseErrors.h"
#include "EngineError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace linetally {

ResultTable::ResultTable(std::weak_ptr<Database*> database, QString schemaName, QStringList columnNames,
                         qsizetype rowCount)
    : m_database(std::move(database)), m_schemaName(std::move(schemaName)), m_columnNames(std::move(columnNames)),
      m_rowCount(rowCount) {}

ResultTable::~ResultTable() {
    const std::shared_ptr<Database*> open = m_database.lock();
    if (!open)
        return; // the table went with its connection
    // Closes and deletes the result's file. Should it fail, the file goes when the
    // database closes.
    QSqlQuery detach((*open)->m_connection);
    detach.exec(QStringLiteral("DETACH DATABASE \"%1\"").arg(m_schemaName));
}

QList<QVariantList> ResultTable::ReadRows(qsizetype first, int count) {
    const std::shared_ptr<Database*> open = m_database.lock();
    if (!open)
        throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
    QList<QVariantList> rows;
    if (first < 0 || count <= 0 || first >= m_rowCount)
        return rows;
    Database& database = **open;
    // The rows were numbered 1, 2, ... in the result's order as the table was filled.
    QSqlQuery query(database.m_connection);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT * FROM \"%1\".rows WHERE rowid > :first ORDER BY rowid LIMIT :count")
                           .arg(m_schemaName)))
        throw EngineError(query.lastError(), database.m_path);
    query.bindValue(QStringLiteral(":first"), static_cast<qlonglong>(first));
    query.bindValue(QStringLiteral(":count"), count);
    if (!query.exec())
        throw EngineError(query.lastError(), database.m_path);
    const int columns = query.record().count();
    rows.reserve(std::min<qsizetype>(count, m_rowCount - first));
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(query.isNull(i) ? QVariant() : query.value(i));
        rows.append(std::move(row));
    }
    if (query.lastError().isValid())
        throw EngineError(query.lastError(), database.m_path);
    return rows;
}

} // namespace linetally

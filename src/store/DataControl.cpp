#include "DataControl.h"

#include "DatabaseErrors.h"

namespace linetally {

DataControl::DataControl(QObject* parent) : QObject(parent) {}

DataControl::~DataControl() = default;

void DataControl::setDatabaseName(const QString& path) { m_databaseName = path; }

void DataControl::Refresh() {
    Close();
    try {
        m_database = linetally::Database::Open(m_databaseName, *m_usageSchema);
    } catch (const AppError& error) {
        m_openError = error;
    }
}

linetally::Database& DataControl::Database() {
    // An open connection to a file that is gone or was replaced would only ever fail
    // (SQLite refuses to write to a moved file), however good the file now at the path.
    if ((m_database && !m_database->IsFileAtPath()) || m_openError)
        Refresh();
    if (m_database)
        return *m_database;
    if (m_openError)
        throw *m_openError;
    throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
}

void DataControl::Close() {
    m_database.reset();
    m_openError.reset();
    m_rowSource.reset();
    setRecordset(linetally::Recordset());
}

void DataControl::setRecordset(linetally::Recordset recordset) {
    m_recordset = std::move(recordset);
    emit recordsetChanged();
}

void DataControl::setRowSource(std::shared_ptr<RowSource> rows) {
    m_rowSource = std::move(rows);
    emit recordsetChanged();
}

} // namespace linetally

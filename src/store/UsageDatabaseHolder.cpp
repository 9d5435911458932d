#include "UsageDatabaseHolder.h"

#include "DatabaseErrors.h"

#include <utility>

namespace linetally {

UsageDatabaseHolder::UsageDatabaseHolder(QString path, UsageSchema schema)
    : m_path(std::move(path)), m_schema(std::move(schema)) {}

UsageDatabaseHolder::~UsageDatabaseHolder() = default;

Database& UsageDatabaseHolder::OpenDatabase() {
    if (!m_database && !m_openError) {
        Reopen();
        if (m_openError)
            throw *m_openError; // tried just now: the next use tries again
    }
    return Opened();
}

void UsageDatabaseHolder::Reopen() {
    Close();
    try {
        m_database = Database::Open(m_path, m_schema);
    } catch (const AppError& error) {
        m_openError = error;
    }
}

Database& UsageDatabaseHolder::Opened() {
    // An open connection to a file that is gone or was replaced would only ever fail
    // (SQLite refuses to write to a moved file), however good the file now at the path.
    if ((m_database && !m_database->IsFileAtPath()) || m_openError)
        Reopen();
    if (m_database)
        return *m_database;
    if (m_openError)
        throw *m_openError;
    throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
}

void UsageDatabaseHolder::Close() {
    m_database.reset();
    m_openError.reset();
}

} // namespace linetally

#pragma once

#include "Database.h"
#include "DatabaseHolder.h"
#include "UsageSchema.h"
#include "common/AppError.h"

#include <QString>
#include <memory>
#include <optional>

namespace linetally {

// The one holder of the open usage file for the whole program: the main window's total and
// recordings, Clear History, the history window's data control and the features all reach the
// file here. The file is opened at its first use and brought up to the holder's schema; it
// stays open until Close() (the history window's "&Close", the program's end), and the next
// use opens it again.
class UsageDatabaseHolder : public DatabaseHolder {
public:
    // The file at `path`, brought up to `schema` at every opening.
    explicit UsageDatabaseHolder(QString path = QString(), UsageSchema schema = UsageSchema());
    ~UsageDatabaseHolder() override;
    UsageDatabaseHolder(const UsageDatabaseHolder&) = delete;
    UsageDatabaseHolder& operator=(const UsageDatabaseHolder&) = delete;

    const QString& path() const { return m_path; }
    // Names another file; it is opened by the next Reopen() or first use.
    void setPath(const QString& path) { m_path = path; }

    // What every opening brings the file up to (Database::Open): the store's own steps unless
    // given, and those added before the first opening.
    UsageSchema& usageSchema() { return m_schema; }

    // The open usage database, opening the file first when it is not open (Opened()).
    Database& OpenDatabase() override;

    // Opens the file, closing what was open. A failure is not raised here: it is kept, and
    // every use raises it again after trying anew.
    void Reopen();
    // The database as it was opened. After a failed opening, or once the file at the path is
    // no longer the one that was opened (deleted, or replaced by another), the file is opened
    // anew first, so that a good file put back is used at once. Raises the error of that
    // opening (Could not find file (3024) when the file is missing), or Object invalid or no
    // longer set (3420) when nothing was opened since the last Close().
    Database& Opened();
    bool isOpen() const { return m_database != nullptr; }

    // Closes the database.
    void Close();

private:
    QString m_path;
    UsageSchema m_schema;
    std::unique_ptr<Database> m_database;
    std::optional<AppError> m_openError;
};

} // namespace linetally

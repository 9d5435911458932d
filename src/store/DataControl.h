#pragma once

#include "Database.h"
#include "Recordset.h"
#include "RowSource.h"
#include "UsageSchema.h"
#include "common/AppError.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

namespace linetally {

// The history window's data control: the one holder of the open usage database, and of
// the row set its result grid shows.
class DataControl : public QObject {
    Q_OBJECT

public:
    explicit DataControl(QObject* parent = nullptr);
    ~DataControl() override;

    const QString& DatabaseName() const { return m_databaseName; }
    // Names the database file; it is opened by the next Refresh.
    void setDatabaseName(const QString& path);

    // Opens the named file, closing what was open. A failure is not raised here: it is
    // kept, and every use of Database() raises it again until the next Refresh.
    void Refresh();

    // What every opening brings the file up to (Database::Open): the store's own steps unless
    // set. It must outlive the control.
    void setUsageSchema(const UsageSchema& schema) { m_usageSchema = &schema; }

    // The open database. After a failed opening, or once the file at the path is no longer
    // the one that was opened (deleted, or replaced by another), the named file is opened
    // anew first, so that a good file put back is used at once. Raises the error of that
    // opening (Could not find file (3024) when the file is missing), or Object invalid or no
    // longer set (3420) when no file was named and opened.
    linetally::Database& Database();
    bool isOpen() const { return m_database != nullptr; }

    // Closes the database and drops the row set.
    void Close();

    // The row set the grid shows; empty until one is set.
    const linetally::Recordset& Recordset() const { return m_recordset; }
    void setRecordset(linetally::Recordset recordset);

    // The history result the grid shows, read a page at a time; null until a history
    // query sets one, and dropped when the database closes.
    const std::shared_ptr<RowSource>& rowSource() const { return m_rowSource; }
    void setRowSource(std::shared_ptr<RowSource> rows);

signals:
    void recordsetChanged();

private:
    QString m_databaseName;
    std::unique_ptr<linetally::Database> m_database;
    std::optional<AppError> m_openError;
    linetally::Recordset m_recordset;
    std::shared_ptr<RowSource> m_rowSource;
    const UsageSchema* m_usageSchema = &UsageSchema::Store();
};

} // namespace linetally

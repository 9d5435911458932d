#pragma once

#include "Database.h"
#include "Recordset.h"
#include "RowSource.h"
#include "UsageDatabaseHolder.h"
#include "UsageSchema.h"

#include <QObject>
#include <QString>
#include <memory>

namespace linetally {

// The history window's data control: the open usage database, held by the program's holder
// (UsageDatabaseHolder) or by a holder of its own, and the row set its result grid shows.
class DataControl : public QObject {
    Q_OBJECT

public:
    // A data control with a holder of its own, for the file setDatabaseName names.
    explicit DataControl(QObject* parent = nullptr);
    // A data control on the program's holder of the usage file: opening and closing it opens
    // and closes the file for the whole program.
    explicit DataControl(UsageDatabaseHolder& holder, QObject* parent = nullptr);
    ~DataControl() override;

    const QString& DatabaseName() const { return m_holder->path(); }
    // Names the database file; it is opened by the next Refresh.
    void setDatabaseName(const QString& path) { m_holder->setPath(path); }

    // Opens the named file, closing what was open. A failure is not raised here: it is
    // kept, and every use of Database() raises it again until the next Refresh.
    void Refresh();

    // What every opening brings the file up to (Database::Open): the store's own steps unless
    // set.
    void setUsageSchema(const UsageSchema& schema) { m_holder->usageSchema() = schema; }

    // The open database (UsageDatabaseHolder::Opened). After a failed opening, or once the
    // file at the path is no longer the one that was opened (deleted, or replaced by another),
    // the named file is opened anew first, so that a good file put back is used at once.
    // Raises the error of that opening (Could not find file (3024) when the file is missing),
    // or Object invalid or no longer set (3420) when no file was named and opened.
    linetally::Database& Database() { return m_holder->Opened(); }
    bool isOpen() const { return m_holder->isOpen(); }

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
    std::unique_ptr<UsageDatabaseHolder> m_ownHolder;
    UsageDatabaseHolder* m_holder;
    linetally::Recordset m_recordset;
    std::shared_ptr<RowSource> m_rowSource;
};

} // namespace linetally

#pragma once

#include "Database.h"
#include "RowSource.h"
#include "SqliteStatement.h"
#include "common/AppError.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace linetally {

class QueryParameter;

// The rows of one result, copied into the table `rows` of a private temporary database that
// is attached to the usage database's own connection under the name SchemaName(), and read
// back a page at a time by row number. Only the page asked for is in memory.
//
// The first page is copied as the result is opened, so that it can be shown at once; the
// rest is copied a step at a time in the background (Database::RunInBackground) from the
// same running statement, so that all the rows are of the moment the result was opened.
// While the copy goes on the statement keeps the usage file's shared lock: another program
// that writes waits for the copy to end, and this connection finishes the copy before it
// writes (Database::RunInTransaction). Once the copy is complete the file is not locked any
// more, so recording goes on while the rows are on screen. Reading rows past the copy, or
// asking for RowCount(), copies up to them first; without an event loop that is how the
// copy gets done.
//
// The temporary database is detached (its file deleted) when the source is destroyed, or
// goes with the connection when the database closes first; a source whose database has
// closed raises Object invalid or no longer set (3420) when read past what it had copied, or
// at all. At most ten results can be open on one database at a time (SQLite's limit on
// attached databases); opening another raises the engine's error until one is let go.
class ResultTable : public RowSource, private Database::BackgroundRead {
public:
    // Rows copied as the result is opened: the result grid's first page.
    static constexpr int kFirstRows = 256;

    // Runs `sql` (placeholders ":p<index>" bound to parameters[index]) on `database` and
    // copies its first kFirstRows rows. Raises the store's error when it cannot be run.
    ResultTable(Database& database, const QString& sql, const QList<QueryParameter>& parameters,
                QStringList columnNames);
    ~ResultTable() override;
    ResultTable(const ResultTable&) = delete;
    ResultTable& operator=(const ResultTable&) = delete;

    const QStringList& ColumnNames() const override { return m_columnNames; }
    qsizetype RowCount() override;
    qsizetype RowsReadSoFar() const override { return m_copied; }
    bool IsReadToTheEnd() const override { return !m_select.IsPrepared(); }
    QList<QVariantList> ReadRows(qsizetype first, int count) override;

    const QString& SchemaName() const { return m_schemaName; }

private:
    // Database::BackgroundRead
    bool Continue() override;
    void Finish() override;
    void Abandon() override;

    // Copies rows until `rows` are copied or the result ends; a failure is kept and raised
    // by the reads that need the rows it left out.
    void CopyUpTo(qsizetype rows);
    void EndCopy();
    Database& Open() const;

    std::weak_ptr<Database*> m_database;
    QString m_schemaName;
    QStringList m_columnNames;
    QString m_databasePath;
    SqliteStatement m_select; // the result's statement, until it has given every row
    SqliteStatement m_insert;
    SqliteStatement m_page;
    qsizetype m_copied = 0;
    std::optional<AppError> m_failure;
};

} // namespace linetally

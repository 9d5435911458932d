#pragma once

#include "RowSource.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace linetally {

class Database;

// The rows of one result, kept in the table `rows` of a private temporary database that
// is attached to the usage database's own connection under the name `schemaName`, and
// read back a page at a time by row number.
//
// The table is filled once, when the result is opened; from then on reading it touches
// only that temporary file, so the usage database is never locked between reads (nor
// during them) and a recording goes on while the rows are on screen. Only the page asked
// for is in memory.
//
// The temporary database is detached (its file deleted) when the source is destroyed, or
// goes with the connection when the database closes first; a source whose database has
// closed raises Object invalid or no longer set (3420) when read. At most ten results can
// be open on one database at a time (SQLite's limit on attached databases); opening
// another raises the engine's error until one is let go.
class ResultTable : public RowSource {
public:
    ResultTable(std::weak_ptr<Database*> database, QString schemaName, QStringList columnNames, qsizetype rowCount);
    ~ResultTable() override;
    ResultTable(const ResultTable&) = delete;
    ResultTable& operator=(const ResultTable&) = delete;

    const QStringList& ColumnNames() const override { return m_columnNames; }
    qsizetype RowCount() const override { return m_rowCount; }
    QList<QVariantList> ReadRows(qsizetype first, int count) override;

    const QString& SchemaName() const { return m_schemaName; }

private:
    std::weak_ptr<Database*> m_database;
    QString m_schemaName;
    QStringList m_columnNames;
    qsizetype m_rowCount;
};

} // namespace linetally

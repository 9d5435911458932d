#include "ResultTable.h"

#include "DatabaseErrors.h"
#include "QueryParameter.h"

#include <limits>

namespace linetally {

namespace {

// Rows copied by one step of the background copy: a few milliseconds.
constexpr qsizetype kRowsPerStep = 2048;

QString Quoted(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + QLatin1Char('"');
}

} // namespace

ResultTable::ResultTable(Database& database, const QString& sql, const QList<QueryParameter>& parameters,
                         QStringList columnNames)
    : m_database(database.Watch()),
      m_schemaName(QStringLiteral("linetally_result_%1").arg(++database.m_resultTableCount)),
      m_columnNames(std::move(columnNames)), m_databasePath(database.Name()) {
    sqlite3* const connection = database.Handle();
    if (connection == nullptr)
        throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
    database.MakeRoomForResult();
    // Each result gets a private temporary database file of its own, so that letting it go
    // costs no more than closing and deleting that file, however many rows it holds. Filling
    // it needs no journal: when it fails, the whole file goes.
    const QString schema = Quoted(m_schemaName);
    SqliteStatement::Execute(connection, QStringLiteral("ATTACH DATABASE '' AS %1").arg(schema), m_databasePath);
    try {
        SqliteStatement::Execute(connection, QStringLiteral("PRAGMA %1.journal_mode = OFF").arg(schema),
                                 m_databasePath);
        m_select = SqliteStatement(connection, sql, m_databasePath);
        for (qsizetype i = 0; i < parameters.size(); ++i)
            m_select.Bind(QStringLiteral("p%1").arg(i), parameters.at(i).Value());
        // The columns keep the declared types of the table columns they come from, as a
        // table made from the statement would.
        QStringList columns;
        QStringList placeholders;
        for (int i = 0; i < m_select.ColumnCount(); ++i) {
            columns.append(QStringLiteral("c%1 %2").arg(i).arg(m_select.DeclaredType(i)).trimmed());
            placeholders.append(QStringLiteral("?"));
        }
        SqliteStatement::Execute(
            connection, QStringLiteral("CREATE TABLE %1.rows (%2)").arg(schema, columns.join(u", ")), m_databasePath);
        m_insert = SqliteStatement(
            connection, QStringLiteral("INSERT INTO %1.rows VALUES (%2)").arg(schema, placeholders.join(u", ")),
            m_databasePath);
        // The rows were numbered 1, 2, ... in the result's order as they were copied.
        m_page = SqliteStatement(
            connection, QStringLiteral("SELECT * FROM %1.rows WHERE rowid > ?1 ORDER BY rowid LIMIT ?2").arg(schema),
            m_databasePath);
        CopyUpTo(kFirstRows);
        if (m_failure)
            throw *m_failure;
    } catch (...) {
        m_select.Finalize();
        m_insert.Finalize();
        m_page.Finalize();
        try {
            SqliteStatement::Execute(connection, QStringLiteral("DETACH DATABASE %1").arg(schema), m_databasePath);
        } catch (const AppError&) {
            // The file goes with the connection.
        }
        throw;
    }
    database.HoldStatements(*this);
    if (m_select.IsPrepared())
        database.RunInBackground(*this);
}

ResultTable::~ResultTable() {
    const std::shared_ptr<Database*> open = m_database.lock();
    if (!open)
        return; // the table went with its connection
    Database& database = **open;
    database.StopInBackground(*this);
    database.ReleaseStatements(*this);
    m_select.Finalize();
    m_insert.Finalize();
    m_page.Finalize();
    // Closes and deletes the result's file.
    try {
        SqliteStatement::Execute(database.Handle(), QStringLiteral("DETACH DATABASE %1").arg(Quoted(m_schemaName)),
                                 m_databasePath);
    } catch (const AppError&) {
        // Another result is still being read; see Database::DetachLater.
        database.DetachLater(m_schemaName);
    }
}

Database& ResultTable::Open() const {
    const std::shared_ptr<Database*> open = m_database.lock();
    if (!open || !m_page.IsPrepared())
        throw DatabaseError(DatabaseErrorNumber::ObjectInvalid);
    return **open;
}

void ResultTable::CopyUpTo(qsizetype rows) {
    if (!m_select.IsPrepared() || m_copied >= rows)
        return;
    sqlite3* const connection = Open().Handle();
    try {
        // One transaction of the temporary database for the rows of this step.
        SqliteStatement::Execute(connection, QStringLiteral("SAVEPOINT linetally_copy"), m_databasePath);
    } catch (const AppError& error) {
        m_failure = error;
        EndCopy();
        return;
    }
    try {
        while (m_copied < rows) {
            if (!m_select.Step()) {
                EndCopy();
                break;
            }
            m_insert.BindRowOf(m_select);
            m_insert.Step();
            m_insert.Reset();
            ++m_copied;
        }
    } catch (const AppError& error) {
        m_failure = error;
        EndCopy();
    }
    try {
        SqliteStatement::Execute(connection, QStringLiteral("RELEASE linetally_copy"), m_databasePath);
    } catch (const AppError& error) {
        if (!m_failure)
            m_failure = error;
        EndCopy();
    }
    // With this copy done, the files of results let go meanwhile can be detached.
    if (!m_select.IsPrepared())
        Open().DetachLeftOver();
}

void ResultTable::EndCopy() {
    // Releases the statement, and with it the file's shared lock.
    m_select.Finalize();
    m_insert.Finalize();
    if (const std::shared_ptr<Database*> open = m_database.lock())
        (*open)->StopInBackground(*this);
}

bool ResultTable::Continue() {
    CopyUpTo(m_copied + kRowsPerStep);
    return !m_select.IsPrepared();
}

void ResultTable::Finish() { CopyUpTo(std::numeric_limits<qsizetype>::max()); }

void ResultTable::Abandon() {
    m_select.Finalize();
    m_insert.Finalize();
    m_page.Finalize();
}

qsizetype ResultTable::RowCount() {
    if (m_select.IsPrepared()) {
        CopyUpTo(std::numeric_limits<qsizetype>::max());
        if (m_failure)
            throw *m_failure;
    }
    return m_copied;
}

QList<QVariantList> ResultTable::ReadRows(qsizetype first, int count) {
    Open();
    QList<QVariantList> rows;
    if (first < 0 || count <= 0)
        return rows;
    CopyUpTo(first + count);
    if (m_failure && first + count > m_copied)
        throw *m_failure;
    if (first >= m_copied)
        return rows;
    rows.reserve(std::min<qsizetype>(count, m_copied - first));
    m_page.Bind(1, static_cast<qlonglong>(first));
    m_page.Bind(2, count);
    try {
        while (m_page.Step())
            rows.append(m_page.Row());
    } catch (...) {
        m_page.Reset();
        throw;
    }
    m_page.Reset();
    return rows;
}

} // namespace linetally

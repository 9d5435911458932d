#include "Database.h"

#include "DatabaseErrors.h"
#include "EngineError.h"
#include "QueryParameter.h"
#include "ResultTable.h"
#include "SqliteStatement.h"
#include "UsageSchema.h"
#include "common/RegularFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <utility>

namespace linetally {

namespace {

using namespace DatabaseErrorNumber;

int g_connectionCount = 0;

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// An SQLite database file starts with this 16-byte text in a 100-byte header.
bool IsSqliteHeader(const QByteArray& header) {
    static const QByteArray kMagic("SQLite format 3\0", 16);
    return header.size() == 100 && header.startsWith(kMagic);
}

AppError NotRegularFile(const QString& path) {
    return AppError(CannotOpenFile,
                    QStringLiteral("Could not open the file: %1.").arg(RegularFile::NotRegularText(Quoted(path))));
}

// A file in write-ahead-log mode (its header's read version is 2) without the log and its
// index beside it, nor a journal: no connection has it open now.
bool IsWalFileAtRest(const QByteArray& header, const QString& path) {
    return header.at(19) == 2 && !QFileInfo::exists(path + QStringLiteral("-wal")) &&
           !QFileInfo::exists(path + QStringLiteral("-shm")) && !QFileInfo::exists(path + QStringLiteral("-journal"));
}

// "file:" URI of an existing file, opened read-write (mode=rw) or read-only (mode=ro), and
// never created.
QString FileUri(const QString& path, bool readOnly) {
    const QByteArray encoded = QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/");
    return QStringLiteral("file:") + QString::fromLatin1(encoded) +
           (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
}

// SQLite's own handle of a connection the Qt Sql driver opened; null when there is none.
sqlite3* SqliteHandle(const QSqlDatabase& connection) {
    if (!connection.isValid() || !connection.isOpen())
        return nullptr;
    const QVariant handle = connection.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(handle.constData());
}

// True when SQLite could only open the file read-only (it falls back to read-only when the
// file is not writable), so that a recording would never land.
bool OpenedReadOnly(const QSqlDatabase& connection) {
    sqlite3* const sqlite = SqliteHandle(connection);
    return sqlite != nullptr && sqlite3_db_readonly(sqlite, "main") == 1;
}

// How long one turn of the event loop spends on reads going on in the background.
constexpr qint64 kBackgroundSliceNs = 8'000'000;

// The device and inode of the file at path; nothing when there is none.
std::optional<std::pair<quint64, quint64>> FileIdentity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair<quint64, quint64>(info.st_dev, info.st_ino);
}

bool IsIdentifierChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The indexes N of the placeholders ":pN" that `sql` uses, outside quoted text and names.
QList<int> UsedPlaceholders(const QString& sql) {
    QList<int> used;
    const qsizetype length = sql.size();
    for (qsizetype i = 0; i < length; ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            ++i;
            while (i < length && sql.at(i) != close)
                ++i;
            continue; // a doubled quote reads as two quoted runs, which is the same here
        }
        if (c != u':' || i + 2 >= length || sql.at(i + 1) != u'p' || !sql.at(i + 2).isDigit())
            continue;
        if (i > 0 && IsIdentifierChar(sql.at(i - 1)))
            continue;
        qsizetype end = i + 2;
        while (end < length && sql.at(end).isDigit())
            ++end;
        if (end < length && IsIdentifierChar(sql.at(end)))
            continue;
        const int index = sql.mid(i + 2, end - i - 2).toInt();
        if (!used.contains(index))
            used.append(index);
        i = end - 1;
    }
    return used;
}

void BindParameters(QSqlQuery& query, const QString& sql, const QList<QueryParameter>& parameters) {
    for (const int index : UsedPlaceholders(sql)) {
        // The translator only writes placeholders of declared parameters.
        Q_ASSERT(index < parameters.size());
        if (index < parameters.size())
            query.bindValue(QStringLiteral(":p%1").arg(index), parameters.at(index).Value());
    }
}

// Runs one statement; the error it met, or none.
QSqlError RunBound(QSqlDatabase& connection, const QString& sql, const QList<QueryParameter>& parameters) {
    QSqlQuery query(connection);
    if (!query.prepare(sql))
        return query.lastError();
    BindParameters(query, sql, parameters);
    if (!query.exec())
        return query.lastError();
    return QSqlError();
}

} // namespace

Database::Database(QString path, QString connectionName)
    : m_path(std::move(path)), m_connectionName(std::move(connectionName)) {}

Database::~Database() { Close(); }

std::unique_ptr<Database> Database::Open(const QString& path, std::chrono::milliseconds busyTimeout) {
    return OpenFile(path, busyTimeout, Access::ReadWrite, &UsageSchema::Store());
}

std::unique_ptr<Database> Database::Open(const QString& path, const UsageSchema& schema,
                                         std::chrono::milliseconds busyTimeout) {
    return OpenFile(path, busyTimeout, Access::ReadWrite, &schema);
}

std::unique_ptr<Database> Database::OpenReadOnly(const QString& path, std::chrono::milliseconds busyTimeout) {
    return OpenFile(path, busyTimeout, Access::ReadOnly, nullptr);
}

std::unique_ptr<Database> Database::OpenFile(const QString& path, std::chrono::milliseconds busyTimeout, Access access,
                                             const UsageSchema* schema) {
    // SQLite opens the file by its name: a FIFO there would keep a read-only opening waiting
    // for a writer for good (a read-write one fails at its first read), and so would one in
    // place of the journal, which SQLite opens to read whenever it is there. What stands at
    // both names is looked at here first, without waiting: only a FIFO put there in the
    // moment between is left for SQLite to meet.
    struct stat identity {};
    QByteArray header;
    {
        RegularFile file(path);
        switch (file.status()) {
        case RegularFile::Status::Open:
            break;
        case RegularFile::Status::Missing:
            throw DatabaseError(CouldNotFindFile, Quoted(path));
        case RegularFile::Status::NotRegular:
            throw NotRegularFile(path);
        case RegularFile::Status::Failed:
            throw DatabaseError(CannotOpenFile, Quoted(path));
        }
        header = file.Read(100).value_or(QByteArray());
        if (!IsSqliteHeader(header))
            throw DatabaseError(UnrecognizedFormat, Quoted(path));
        identity = file.info();
    } // closed before SQLite opens the file: closing a file lets go of the process's locks on it
    const QString journal = path + QStringLiteral("-journal");
    if (RegularFile(journal).status() == RegularFile::Status::NotRegular)
        throw NotRegularFile(journal);

    std::unique_ptr<Database> database(
        new Database(path, QStringLiteral("linetally-usage-%1").arg(++g_connectionCount)));
    // The file that was looked at, so that one put in its place is noticed.
    database->m_device = identity.st_dev;
    database->m_inode = identity.st_ino;
    if (access == Access::ReadOnly && IsWalFileAtRest(header, path))
        database->OpenWalCloser(busyTimeout);
    database->Verify(busyTimeout, access, schema);
    return database;
}

namespace {
// SQLite sets aside room for 20 pages for each connection as it opens, and writes through all
// of it; opening the usage file reads a few. The pages are allocated as they are used instead.
// SQLite takes the setting only before its first use: asked once, before the first opening
// (when something else used SQLite first, it is refused and changes nothing).
void PageCacheGrowsAsUsed() {
    static const int result = sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0);
    Q_UNUSED(result);
}
} // namespace

void Database::OpenWalCloser(std::chrono::milliseconds busyTimeout) {
    PageCacheGrowsAsUsed();
    sqlite3* connection = nullptr;
    const QByteArray uri = FileUri(m_path, false).toUtf8();
    if (sqlite3_open_v2(uri.constData(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) == SQLITE_OK &&
        sqlite3_db_readonly(connection, "main") == 0) {
        sqlite3_busy_timeout(connection, static_cast<int>(busyTimeout.count()));
        // The first read opens the log and its index, and makes them when they are missing.
        if (sqlite3_exec(connection, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK) {
            m_walCloser = connection;
            return;
        }
    }
    // A file the user may only read, or a first read that failed: closed at once, and the
    // reading connection goes on alone.
    sqlite3_close(connection);
}

bool Database::IsFileAtPath() const {
    const auto identity = FileIdentity(m_path);
    return identity && identity->first == m_device && identity->second == m_inode;
}

void Database::Verify(std::chrono::milliseconds busyTimeout, Access access, const UsageSchema* schema) {
    PageCacheGrowsAsUsed();
    const bool readOnly = access == Access::ReadOnly;
    m_busyTimeout = busyTimeout;
    m_connection = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_connection.setDatabaseName(FileUri(m_path, readOnly));
    m_connection.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeout.count()));
    if (!m_connection.open())
        throw EngineError(m_connection.lastError(), m_path);
    if (!readOnly && OpenedReadOnly(m_connection))
        throw DatabaseError(CannotOpenFile, Quoted(m_path));
    // Every commit reaches the disk before it returns; the journal stays a rollback
    // journal, as the file was made.
    if (!readOnly)
        RunPlain(QStringLiteral("PRAGMA synchronous = FULL"));
    // Results kept for paging (ResultTable) go to temporary files, not to memory.
    RunPlain(QStringLiteral("PRAGMA temp_store = FILE"));
    if (schema)
        schema->Prepare(*this);
    // Reading the schema proves that SQLite can use the file, now rather than at the
    // first recording.
    ReadSchema();
    m_openConnection = std::make_shared<Database*>(this);
}

void Database::ReadSchema() {
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                                   "WHERE m.type = 'table' ORDER BY m.name, p.cid")))
        throw EngineError(query.lastError(), m_path);
    while (query.next())
        m_schema.tables[query.value(0).toString()].append(query.value(1).toString());
    if (query.lastError().isValid())
        throw EngineError(query.lastError(), m_path);
}

void Database::RunPlain(const QString& sql) {
    QSqlQuery query(m_connection);
    if (!query.exec(sql))
        throw EngineError(query.lastError(), m_path);
    while (query.next()) {
    }
    if (query.lastError().isValid())
        throw EngineError(query.lastError(), m_path);
}

sqlite3* Database::Handle() const { return SqliteHandle(m_connection); }

void Database::Close() {
    // Whatever still reads lets go of the connection before it closes.
    const std::vector<BackgroundRead*> background = std::exchange(m_background, {});
    for (BackgroundRead* read : background)
        read->Abandon();
    const std::vector<BackgroundRead*> holding = std::exchange(m_holdingStatements, {});
    for (BackgroundRead* read : holding)
        read->Abandon();
    m_backgroundTimer.reset();
    m_detachLater.clear(); // the files go with the connection
    m_dataVersion.reset();
    m_openConnection.reset();
    m_queryDefs.clear();
    if (m_connection.isValid())
        m_connection.close();
    m_connection = QSqlDatabase();
    if (QSqlDatabase::contains(m_connectionName))
        QSqlDatabase::removeDatabase(m_connectionName);
    // After the reading connection: when no other is open, this one removes the log's files.
    sqlite3_close(std::exchange(m_walCloser, nullptr));
}

QueryDef& Database::QueryDefs(const QString& name) {
    const QString key = name.toLower();
    if (const auto found = m_queryDefs.find(key); found != m_queryDefs.end())
        return *found->second;

    QSqlQuery query(m_connection);
    if (!query.prepare(QStringLiteral("SELECT name, sql FROM stored_queries WHERE name = :name COLLATE NOCASE"))) {
        const QSqlError error = query.lastError();
        if (error.databaseText().startsWith(QLatin1StringView("no such table")))
            throw DatabaseError(ItemNotFound, Quoted(name)); // a file without stored queries
        throw EngineError(error, m_path);
    }
    query.bindValue(QStringLiteral(":name"), name);
    if (!query.exec())
        throw EngineError(query.lastError(), m_path);
    if (!query.next()) {
        if (query.lastError().isValid())
            throw EngineError(query.lastError(), m_path);
        throw DatabaseError(ItemNotFound, Quoted(name));
    }
    auto queryDef = std::make_unique<QueryDef>(*this, query.value(0).toString(), query.value(1).toString());
    return *m_queryDefs.emplace(key, std::move(queryDef)).first->second;
}

TranslatedStatement Database::Translate(const QString& dialectText) {
    // The program's statements are a few hundred texts at most; the bound only guards
    // against a caller that makes a new text each time.
    constexpr qsizetype kMaxTranslations = 256;
    if (const auto found = m_translations.constFind(dialectText); found != m_translations.constEnd())
        return *found;
    TranslatedStatement statement = TranslateStatement(dialectText, m_schema);
    if (m_translations.size() >= kMaxTranslations)
        m_translations.clear();
    m_translations.insert(dialectText, statement);
    return statement;
}

void Database::ExecuteAction(const QString& sql, const QList<QueryParameter>& parameters) {
    if (m_inTransaction) {
        const QSqlError failure = RunBound(m_connection, sql, parameters);
        if (failure.isValid())
            throw EngineError(failure, m_path); // RunInTransaction undoes the rest
        return;
    }
    RunInTransaction([&] {
        const QSqlError failure = RunBound(m_connection, sql, parameters);
        if (failure.isValid())
            throw EngineError(failure, m_path);
    });
}

void Database::RunInTransactionWaitingAtMost(std::chrono::milliseconds lockWait, const std::function<void()>& work) {
    sqlite3* handle = Handle();
    if (!handle || m_inTransaction || lockWait >= m_busyTimeout) {
        RunInTransaction(work);
        return;
    }
    sqlite3_busy_timeout(handle, static_cast<int>(lockWait.count()));
    const auto restore = qScopeGuard([&] { sqlite3_busy_timeout(handle, static_cast<int>(m_busyTimeout.count())); });
    RunInTransaction(work);
}

void Database::RunInTransaction(const std::function<void()>& work) {
    if (m_inTransaction) {
        work();
        return;
    }
    // What is being read in the background is read to its end first: it stays of the moment
    // it began, and the connection holds no read of its own while it writes.
    FinishBackgroundReads();
    ++m_ownWrites;
    // Taking the write lock at the start lets a wait for another process's lock happen
    // here, under the busy timeout, instead of failing halfway.
    RunPlain(QStringLiteral("BEGIN IMMEDIATE"));
    m_inTransaction = true;
    const auto rollBack = [this] {
        m_inTransaction = false;
        QSqlQuery rollback(m_connection);
        rollback.exec(QStringLiteral("ROLLBACK")); // fails harmlessly when SQLite already rolled back
    };
    try {
        work();
    } catch (...) {
        rollBack();
        throw;
    }
    m_inTransaction = false;
    QSqlQuery commit(m_connection);
    if (commit.exec(QStringLiteral("COMMIT")))
        return;
    const QSqlError failure = commit.lastError();
    rollBack();
    throw EngineError(failure, m_path);
}

qint64 Database::DataVersion() {
    if (!m_dataVersion) {
        auto query = std::make_unique<QSqlQuery>(m_connection);
        query->setForwardOnly(true);
        if (!query->prepare(QStringLiteral("PRAGMA data_version")))
            throw EngineError(query->lastError(), m_path);
        m_dataVersion = std::move(query);
    }
    if (!m_dataVersion->exec())
        throw EngineError(m_dataVersion->lastError(), m_path);
    if (!m_dataVersion->next())
        throw EngineError(m_dataVersion->lastError(), m_path);
    const qint64 version = m_dataVersion->value(0).toLongLong();
    m_dataVersion->finish();
    return version;
}

void Database::RunInBackground(BackgroundRead& read) {
    if (std::find(m_background.cbegin(), m_background.cend(), &read) == m_background.cend())
        m_background.push_back(&read);
    if (!m_backgroundTimer) {
        m_backgroundTimer = std::make_unique<QTimer>();
        m_backgroundTimer->setInterval(0);
        QObject::connect(m_backgroundTimer.get(), &QTimer::timeout, [this] { RunBackgroundSlice(); });
    }
    if (!m_backgroundTimer->isActive())
        m_backgroundTimer->start();
}

void Database::HoldStatements(BackgroundRead& read) {
    if (std::find(m_holdingStatements.cbegin(), m_holdingStatements.cend(), &read) == m_holdingStatements.cend())
        m_holdingStatements.push_back(&read);
}

void Database::ReleaseStatements(BackgroundRead& read) {
    m_holdingStatements.erase(std::remove(m_holdingStatements.begin(), m_holdingStatements.end(), &read),
                              m_holdingStatements.end());
}

void Database::StopInBackground(BackgroundRead& read) {
    m_background.erase(std::remove(m_background.begin(), m_background.end(), &read), m_background.end());
    if (m_background.empty() && m_backgroundTimer)
        m_backgroundTimer->stop();
}

void Database::RunBackgroundSlice() {
    QElapsedTimer slice;
    slice.start();
    while (!m_background.empty() && slice.nsecsElapsed() < kBackgroundSliceNs) {
        BackgroundRead* read = m_background.front();
        if (read->Continue()) {
            StopInBackground(*read);
        } else if (m_background.size() > 1) {
            // Taking turns: the next one goes on in the next round.
            std::rotate(m_background.begin(), m_background.begin() + 1, m_background.end());
        }
    }
    if (m_background.empty() && m_backgroundTimer)
        m_backgroundTimer->stop();
}

void Database::DetachLater(const QString& schema) {
    if (!m_detachLater.contains(schema))
        m_detachLater.append(schema);
}

void Database::DetachLeftOver() {
    if (m_detachLater.isEmpty() || Handle() == nullptr)
        return;
    m_detachLater.removeIf([this](const QString& schema) {
        try {
            SqliteStatement::Execute(Handle(), QStringLiteral("DETACH DATABASE \"%1\"").arg(schema), m_path);
            return true;
        } catch (const AppError&) {
            return false;
        }
    });
}

void Database::MakeRoomForResult() {
    // SQLite attaches at most ten files to a connection, and each file waiting to be
    // detached keeps its place: past a few, the reads still running are finished so that
    // the files can go.
    constexpr qsizetype MostWaiting = 4;
    DetachLeftOver();
    if (m_detachLater.size() >= MostWaiting) {
        FinishBackgroundReads();
        DetachLeftOver();
    }
}

void Database::FinishBackgroundReads() {
    while (!m_background.empty()) {
        BackgroundRead* read = m_background.front();
        StopInBackground(*read);
        read->Finish();
    }
}

void Database::EnforceForeignKeys() { RunPlain(QStringLiteral("PRAGMA foreign_keys = ON")); }

Recordset Database::ReadRows(const QString& sql, const QList<QueryParameter>& parameters,
                             const QStringList& columnNames) {
    QSqlQuery query(m_connection);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw EngineError(query.lastError(), m_path);
    BindParameters(query, sql, parameters);
    if (!query.exec())
        throw EngineError(query.lastError(), m_path);

    const QSqlRecord record = query.record();
    const int count = record.count();
    QStringList names = columnNames;
    if (names.size() != count) {
        names.clear();
        for (int i = 0; i < count; ++i)
            names.append(record.fieldName(i));
    }
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(count);
        for (int i = 0; i < count; ++i)
            row.append(query.isNull(i) ? QVariant() : query.value(i));
        rows.append(std::move(row));
    }
    if (query.lastError().isValid())
        throw EngineError(query.lastError(), m_path);
    return Recordset(std::move(names), std::move(rows));
}

std::shared_ptr<RowSource> Database::OpenRowSource(const QString& sql, const QList<QueryParameter>& parameters,
                                                   const QStringList& columnNames) {
    return std::make_shared<ResultTable>(*this, sql, parameters, columnNames);
}

SqliteStatement Database::PrepareRows(const QString& sql, const QList<QueryParameter>& parameters) {
    sqlite3* const connection = Handle();
    if (connection == nullptr)
        throw DatabaseError(ObjectInvalid);
    SqliteStatement statement(connection, sql, m_path);
    for (qsizetype i = 0; i < parameters.size(); ++i)
        statement.Bind(QStringLiteral("p%1").arg(i), parameters.at(i).Value());
    return statement;
}

void Database::ReadAsOne(const std::function<void()>& work) {
    sqlite3* const connection = Handle();
    if (connection == nullptr)
        throw DatabaseError(ObjectInvalid);
    SqliteStatement::Execute(connection, QStringLiteral("BEGIN"), m_path);
    try {
        work();
    } catch (...) {
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Nothing was written: ending the transaction only lets go of the lock.
    SqliteStatement::Execute(connection, QStringLiteral("COMMIT"), m_path);
}

} // namespace linetally

#include "Database.h"

#include "DatabaseErrors.h"
#include "EngineError.h"
#include "QueryParameter.h"
#include "ResultTable.h"
#include "SqliteStatement.h"
#include "UsageSchema.h"
#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <type_traits>
#include <utility>

namespace linetally {

namespace {

using namespace DatabaseErrorNumber;

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// An SQLite database file starts with this 16-byte text in a 100-byte header.
bool IsSqliteHeader(const QByteArray& header) {
    static const QByteArray kMagic("SQLite format 3\0", 16);
    return header.size() == 100 && header.startsWith(kMagic);
}

AppError NotRegularFile(const QString& path) {
    return AppError(CannotOpenFile, QCoreApplication::translate("Database", "Could not open the file: %1.")
                                        .arg(RegularFile::NotRegularText(Quoted(path))));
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

// Binds each placeholder ":p<index>" that `sql` uses to the value of parameters[index].
void BindParameters(SqliteStatement& statement, const QString& sql, const QList<QueryParameter>& parameters) {
    for (const int index : UsedPlaceholders(sql)) {
        // The translator only writes placeholders of declared parameters.
        Q_ASSERT(index < parameters.size());
        if (index < parameters.size())
            statement.Bind(QStringLiteral("p%1").arg(index), parameters.at(index).Value());
    }
}

} // namespace

Database::Database(QString path) : m_path(std::move(path)) {}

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

    std::unique_ptr<Database> database(new Database(path));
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
    // The URI's mode (rw or ro) never lets SQLite create the file. Every failure carries its
    // extended result code.
    const QByteArray uri = FileUri(m_path, readOnly).toUtf8();
    const int code = sqlite3_open_v2(uri.constData(), &m_handle,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_PRIVATECACHE |
                                         SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                     nullptr);
    if (code != SQLITE_OK) {
        const QString message = QString::fromUtf8(sqlite3_errmsg(m_handle));
        sqlite3_close(std::exchange(m_handle, nullptr));
        throw EngineError(code, message, m_path);
    }
    sqlite3_busy_timeout(m_handle, static_cast<int>(busyTimeout.count()));
    sqlite3_extended_result_codes(m_handle, 1);
    // SQLite falls back to reading only when the file is not writable: a recording would
    // never land.
    if (!readOnly && sqlite3_db_readonly(m_handle, "main") == 1)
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
    SqliteStatement query(
        m_handle,
        QStringLiteral("SELECT m.name, p.name FROM sqlite_master AS m, pragma_table_info(m.name) AS p "
                       "WHERE m.type = 'table' ORDER BY m.name, p.cid"),
        m_path);
    while (query.Step())
        m_schema.tables[query.Value(0).toString()].append(query.Value(1).toString());
}

void Database::RunPlain(const QString& sql) { SqliteStatement::Execute(m_handle, sql, m_path); }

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
    // A statement still prepared somewhere keeps the connection until it is finalized.
    sqlite3_close_v2(std::exchange(m_handle, nullptr));
    // After the reading connection: when no other is open, this one removes the log's files.
    sqlite3_close(std::exchange(m_walCloser, nullptr));
}

QueryDef& Database::QueryDefs(const QString& name) {
    const QString key = name.toLower();
    if (const auto found = m_queryDefs.find(key); found != m_queryDefs.end())
        return *found->second;

    SqliteStatement query;
    try {
        query = SqliteStatement(m_handle,
                                QStringLiteral("SELECT name, sql FROM stored_queries WHERE name = :name "
                                               "COLLATE NOCASE"),
                                m_path);
    } catch (const AppError& error) {
        if (error.number() == CannotFindTable)
            throw DatabaseError(ItemNotFound, Quoted(name)); // a file without stored queries
        throw;
    }
    query.Bind(QStringLiteral("name"), name);
    if (!query.Step())
        throw DatabaseError(ItemNotFound, Quoted(name));
    auto queryDef = std::make_unique<QueryDef>(*this, query.Value(0).toString(), query.Value(1).toString());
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
    const auto run = [&] {
        SqliteStatement statement(m_handle, sql, m_path);
        BindParameters(statement, sql, parameters);
        statement.Step(); // an action statement runs whole in its one step
    };
    if (m_inTransaction) {
        run(); // a failure raises; RunInTransaction undoes the rest
        return;
    }
    RunInTransaction(run);
}

void Database::RunInTransactionWaitingAtMost(std::chrono::milliseconds lockWait, const std::function<void()>& work) {
    sqlite3* handle = m_handle;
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
        // Fails harmlessly when SQLite already rolled back.
        sqlite3_exec(m_handle, "ROLLBACK", nullptr, nullptr, nullptr);
    };
    try {
        work();
    } catch (...) {
        rollBack();
        throw;
    }
    m_inTransaction = false;
    try {
        RunPlain(QStringLiteral("COMMIT"));
    } catch (const AppError&) {
        rollBack();
        throw;
    }
}

qint64 Database::DataVersion() {
    if (!m_dataVersion)
        m_dataVersion = std::make_unique<SqliteStatement>(m_handle, QStringLiteral("PRAGMA data_version"), m_path);
    if (!m_dataVersion->Step())
        throw EngineError(SQLITE_ERROR, QStringLiteral("PRAGMA data_version gave no row"), m_path);
    const qint64 version = m_dataVersion->Value(0).toLongLong();
    m_dataVersion->Reset();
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
    if (m_detachLater.isEmpty() || m_handle == nullptr)
        return;
    m_detachLater.removeIf([this](const QString& schema) {
        try {
            SqliteStatement::Execute(m_handle, QStringLiteral("DETACH DATABASE \"%1\"").arg(schema), m_path);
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
    // On SQLite's own handle: the rows are read whole, each value converted once.
    SqliteStatement query(m_handle, sql, m_path);
    BindParameters(query, sql, parameters);
    const int count = query.ColumnCount();
    QStringList names = columnNames;
    if (names.size() != count) {
        names.clear();
        for (int i = 0; i < count; ++i)
            names.append(query.ColumnName(i));
    }
    QList<QVariantList> rows;
    while (query.Step())
        rows.append(query.Row());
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

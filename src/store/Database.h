#pragma once

#include "DialectTranslator.h"
#include "QueryDef.h"
#include "Recordset.h"
#include "RowSource.h"
#include "SqliteStatement.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QTimer;
struct sqlite3;

namespace linetally {

class QueryParameter;
class SqliteStatement;
class UsageSchema;

// An open usage database: one SQLite file on its own named Qt Sql connection.
//
// The file is opened read-write and never created. Changes are made durable before a
// statement returns (synchronous FULL with a rollback journal), so the file survives the
// process being killed and the power failing. Opening brings the file up to date with the
// usage file's schema (UsageSchema.h: the index of the summaries and the kept sums with their
// triggers, and the parts of the features that add theirs); nothing else is changed. While
// another process holds the file locked, each operation waits up to the busy timeout before it
// fails.
class Database {
public:
    static constexpr std::chrono::milliseconds kBusyTimeout{3000};

    // Opens the database file at `path`. Raises Could not find file (3024) when it does
    // not exist, Could not open the file (3051) when it cannot be read or written,
    // Unrecognized database format (3343) when it is not an SQLite database or is damaged,
    // and the lock error (3260) when another process keeps it locked past the timeout.
    // Nothing is created or changed but what brings the file up to date with `schema`
    // (UsageSchema::Prepare), the store's own steps unless given.
    static std::unique_ptr<Database> Open(const QString& path, std::chrono::milliseconds busyTimeout = kBusyTimeout);
    static std::unique_ptr<Database> Open(const QString& path, const UsageSchema& schema,
                                          std::chrono::milliseconds busyTimeout = kBusyTimeout);
    // Opens the database file at `path` for reading only: nothing in the file is created or
    // changed (not even what its schema lacks), a file of any version is read, a file the user
    // may only read is accepted, and a statement that would change it fails. Each read holds
    // the file's shared lock only while it runs. Raises the errors of Open but the one for a
    // file that is not writable.
    //
    // A file in write-ahead-log mode (journal_mode WAL) cannot be read without its "-wal" and
    // "-shm" files, which SQLite makes beside it when they are not there; only a connection
    // that may write the file removes them again, when it closes as the last one (SQLite
    // tells that no other connection is open from the file's exclusive lock). Removing them
    // any other way could lose what another program opened in the meantime has written there.
    // So when they are not there, the file is first opened read-write as well, through a
    // connection that only reads its schema and closes after the reading one: the files go
    // as they came, as for any program that uses SQLite, and whatever another program wrote
    // meanwhile stays in the file. Only a WAL file the user may not write leaves them.
    static std::unique_ptr<Database> OpenReadOnly(const QString& path,
                                                  std::chrono::milliseconds busyTimeout = kBusyTimeout);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& Name() const { return m_path; }
    // False once the file at the path is no longer the one that was opened: it was
    // deleted, or another file was moved or copied into its place.
    bool IsFileAtPath() const;
    // The tables and fields of the file, read when it was opened; statements are checked
    // against them as they are set.
    const DialectSchema& Schema() const { return m_schema; }

    // The stored query `name` (case-insensitive), read from the file's table of stored
    // queries at its first use; raises Item not found in this collection (3265) when the
    // file holds no such query.
    QueryDef& QueryDefs(const QString& name);

    // For the stored queries: the SQLite form of a dialect statement, checked against the
    // schema. Translations are kept, since the program sets the same few texts again and again.
    TranslatedStatement Translate(const QString& dialectText);
    // For the stored queries: runs one translated statement as a transaction of its own, or
    // as part of the one RunInTransaction runs. Placeholders ":p<index>" take the value of
    // parameters[index].
    void ExecuteAction(const QString& sql, const QList<QueryParameter>& parameters);
    // Runs `work` as one transaction: the write lock is taken first, the action statements
    // `work` runs join it instead of committing one by one, and it commits when `work`
    // returns. When anything fails (or `work` raises), every change is undone and the error
    // raised again.
    void RunInTransaction(const std::function<void()>& work);
    // As RunInTransaction, for work that can be left for later: waits at most `lockWait`
    // (instead of the busy timeout) for another program's write lock.
    void RunInTransactionWaitingAtMost(std::chrono::milliseconds lockWait, const std::function<void()>& work);

    // What tells that the file may have changed since something was read from it, for what
    // is kept of it in memory (RunningTotal.h):
    // - SQLite's data version of the file, which changes whenever another connection
    //   (another program, another copy of this one) commits a change, and not with this
    //   connection's own changes; raises the store's error when it cannot be read;
    // - how many times this connection began to write to the file, whatever became of it.
    qint64 DataVersion();
    quint64 OwnWrites() const { return m_ownWrites; }
    // Reads that go on a step at a time whenever the event loop is idle, such as the copy of a
    // long result: registered while they run, finished all at once before this connection
    // writes (so that what they read stays of the moment they began), and abandoned when the
    // database closes.
    class BackgroundRead {
    public:
        virtual ~BackgroundRead() = default;
        // Does a little more; true when all is done.
        virtual bool Continue() = 0;
        // Does all the rest now.
        virtual void Finish() = 0;
        // The database closes: lets go of everything held on the connection.
        virtual void Abandon() = 0;
    };
    void RunInBackground(BackgroundRead& read);
    void StopInBackground(BackgroundRead& read);
    void FinishBackgroundReads();
    // Reads that keep statements prepared on the connection for as long as they live (a
    // result's pages), whether or not they still run: abandoned when the database closes,
    // since SQLite does not close a connection that still has statements.
    void HoldStatements(BackgroundRead& read);
    void ReleaseStatements(BackgroundRead& read);
    // A result's temporary file that SQLite would not detach yet: it refuses while another
    // result's statement is still being read. Detached once no read runs, at the latest when
    // the database closes.
    void DetachLater(const QString& schema);
    void DetachLeftOver();
    // Makes room for one more result's file among the few SQLite attaches at once: detaches
    // what waits to be, finishing the reads still running first when too many wait.
    void MakeRoomForResult();

    // From now on this connection enforces the foreign keys the file declares, with the
    // deletions they cascade to; the usage tables declare none of their own.
    void EnforceForeignKeys();
    // Watches this database: what it points to goes when the database closes, so that an
    // object that outlives it fails cleanly instead of using it (as row sources do).
    std::weak_ptr<Database*> Watch() const { return m_openConnection; }
    Recordset ReadRows(const QString& sql, const QList<QueryParameter>& parameters, const QStringList& columnNames);
    // For the stored queries: runs one translated SELECT and serves its rows a page at a
    // time, the first at once, all of them copied into a temporary table of this connection
    // as they are read (see ResultTable.h).
    std::shared_ptr<RowSource> OpenRowSource(const QString& sql, const QList<QueryParameter>& parameters,
                                             const QStringList& columnNames);
    // For a reader that writes each row on as it comes (the report), instead of a result kept
    // aside: `sql` prepared on this connection with the placeholders ":p<index>" bound to
    // parameters[index], for the caller to step through; nothing of its rows is kept. While
    // it is being stepped through it holds the file's shared lock. It must be let go before
    // this database closes. Raises the store's error.
    SqliteStatement PrepareRows(const QString& sql, const QList<QueryParameter>& parameters);
    // Runs `work`, which only reads, as one read transaction: every statement it runs sees the
    // file as the first of them found it, and the file's shared lock is held until `work`
    // returns. Raises the store's error, and what `work` raises.
    void ReadAsOne(const std::function<void()>& work);

private:
    friend class ResultTable;
    enum class Access { ReadWrite, ReadOnly };
    // `schema`: what an opening for writing brings the file up to; none for reading only.
    static std::unique_ptr<Database> OpenFile(const QString& path, std::chrono::milliseconds busyTimeout, Access access,
                                              const UsageSchema* schema);
    explicit Database(QString path);
    sqlite3* Handle() const { return m_handle; }
    void RunBackgroundSlice();
    void Verify(std::chrono::milliseconds busyTimeout, Access access, const UsageSchema* schema);
    void OpenWalCloser(std::chrono::milliseconds busyTimeout);
    void ReadSchema();
    void RunPlain(const QString& sql);
    void Close();

    QString m_path;
    std::chrono::milliseconds m_busyTimeout = kBusyTimeout;
    // The file's identity (device and inode) when it was opened.
    quint64 m_device = 0;
    quint64 m_inode = 0;
    sqlite3* m_handle = nullptr; // SQLite's connection
    // For a read-only opening of a WAL file whose log was not there: a read-write connection
    // that closes last and removes the log (OpenReadOnly).
    sqlite3* m_walCloser = nullptr;
    DialectSchema m_schema;
    QHash<QString, TranslatedStatement> m_translations;
    std::map<QString, std::unique_ptr<QueryDef>> m_queryDefs; // by lower-case name
    // Lives exactly as long as the connection is open; row sources watch it through weak
    // pointers, so that one outliving its database fails cleanly.
    std::shared_ptr<Database*> m_openConnection;
    int m_resultTableCount = 0;
    QStringList m_detachLater;
    bool m_inTransaction = false;
    quint64 m_ownWrites = 0;
    std::unique_ptr<SqliteStatement> m_dataVersion; // prepared once, run at every DataVersion()
    std::vector<BackgroundRead*> m_background;
    std::vector<BackgroundRead*> m_holdingStatements;
    std::unique_ptr<QTimer> m_backgroundTimer;
};

} // namespace linetally

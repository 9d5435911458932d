#include "UsageDatabaseSchema.h"

#include "store/DayTotals.h"
#include "store/UsageIndexes.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <sys/stat.h>

namespace linetally {

namespace {

// Column types: DayID, DurationID and Duration hold whole numbers; the date values are
// ISO-8601 text ("YYYY-MM-DD" for a day, "HH:MM:SS" for a time of day).
// The unique indexes keep identifiers unique even if two programs record at the same
// moment (the second is refused instead of writing a duplicate); the others keep the
// lookups of a recording and the history's joins and date ranges fast.
const char* const kSchema[] = {
    "PRAGMA journal_mode = DELETE",
    "CREATE TABLE days (DayID INTEGER, DayDate TEXT)",
    "CREATE TABLE durations (DurationID INTEGER, DayID INTEGER, FromTime TEXT, ToTime TEXT, "
    "Duration INTEGER, ConnectionName TEXT)",
    "CREATE UNIQUE INDEX days_DayID ON days (DayID)",
    "CREATE INDEX days_DayDate ON days (DayDate)",
    "CREATE UNIQUE INDEX durations_DurationID ON durations (DurationID)",
    "CREATE INDEX durations_DayID ON durations (DayID)",
    kDayTotalsIndex,
    // The stored queries. The program replaces a query's text before each use, so the
    // text kept here only has to be a valid statement.
    "CREATE TABLE stored_queries (name TEXT PRIMARY KEY COLLATE NOCASE, sql TEXT NOT NULL)",
    "INSERT INTO stored_queries (name, sql) VALUES "
    "('History', 'SELECT SUM(durations.Duration) AS TotalDuration FROM durations;')",
};

QStringList Statements() {
    QStringList statements;
    for (const char* statement : kSchema)
        statements.append(QString::fromUtf8(statement));
    // The sums the history's summaries read, with the triggers that keep them.
    statements.append(DayTotals::Schema());
    return statements;
}

bool Build(const QString& path, QString* error) {
    const QString connectionName = QStringLiteral("linetally-mkdb");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
        db.setDatabaseName(path);
        ok = db.open();
        if (!ok) {
            *error = db.lastError().text();
        } else {
            QSqlQuery query(db);
            for (const QString& statement : Statements()) {
                if (!query.exec(statement)) {
                    *error = query.lastError().text();
                    ok = false;
                    break;
                }
            }
            query = QSqlQuery();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connectionName);
    return ok;
}

} // namespace

bool CreateUsageDatabase(const QString& path, QString* error) {
    QString ignored;
    if (!error)
        error = &ignored;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        *error = QStringLiteral("%1 exists").arg(path);
        return false;
    }
    const QFileInfo target(path);
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                             QStringLiteral(".XXXXXX"));
    if (!temporary.open()) {
        *error = QStringLiteral("%1: %2").arg(temporary.fileTemplate(), temporary.errorString());
        return false;
    }
    temporary.close(); // SQLite writes the (empty) file itself
    if (!Build(temporary.fileName(), error))
        return false;
    // A temporary file is private to its owner; the database gets the usual permissions.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    if (::chmod(QFile::encodeName(temporary.fileName()).constData(), 0666 & ~mask) != 0) {
        *error = QStringLiteral("%1: cannot set its permissions").arg(temporary.fileName());
        return false;
    }
    // QFile::rename never replaces an existing file.
    QFile built(temporary.fileName());
    if (!built.rename(path)) {
        *error = QStringLiteral("%1: %2").arg(path, built.errorString());
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
}

} // namespace linetally

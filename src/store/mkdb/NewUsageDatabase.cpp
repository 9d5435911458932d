#include "NewUsageDatabase.h"

#include "common/AppError.h"
#include "store/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <sys/stat.h>

namespace linetally {

namespace {

bool Build(const QString& path, const UsageSchema& schema, QString* error) {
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
            for (const QString& statement : UsageSchema::DeliveredFile()) {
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
    if (!ok)
        return false;
    // Opened as the program opens a file, which brings it up to date; what stopped that, if
    // anything, is raised when it is tried again.
    try {
        const std::unique_ptr<Database> database = Database::Open(path, schema);
        schema.BringUpToDate(*database);
    } catch (const AppError& failure) {
        *error = failure.description();
        return false;
    }
    return true;
}

} // namespace

bool CreateUsageDatabase(const QString& path, QString* error, const UsageSchema& schema) {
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
    if (!Build(temporary.fileName(), schema, error))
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

/*
 * Gives the store tests a new usage file in a temporary folder and lets them change and read it
 * with plain SQLite, apart from the program's own database classes. QueryRows and RunStatements
 * hand their work to WithConnection, which opens the file, runs the work and closes it again, so
 * no connection stays open between calls. The schema helpers are fixed queries put through
 * QueryRows. The other functions run the mkdb tool, read files and folders directly, or turn an
 * AppError into its number.
 */
#include "UsageDatabaseFixture.h"

#include "NewUsageDatabase.h"
#include "common/AppError.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

namespace linetally::test {

namespace {

// Runs `work` on a connection of its own to the file, closed afterwards.
bool WithConnection(const QString& path, const std::function<bool(QSqlDatabase&)>& work) {
    // Each call uses this same name, so `work` must not call WithConnection again.
    const QString name = QStringLiteral("fixture");
    bool ok = false;
    {
        // This handle must be gone before removeDatabase, or Qt reports the connection as still in
        // use; hence the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open() && work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace

int ErrorNumberOf(const std::function<void()>& operation) {
    try {
        // Exceptions of types other than AppError pass through to the caller.
        operation();
    } catch (const AppError& error) {
        return error.number();
    }
    return 0;
}

TempUsageDatabase::TempUsageDatabase() : m_path(m_dir.filePath(QStringLiteral("db2.mdb"))) {
    m_valid = m_dir.isValid() && CreateUsageDatabase(m_path, nullptr);
}

QStringList QueryRows(const QString& path, const QString& sql) {
    QStringList rows;
    WithConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        if (!query.exec(sql))
            return false;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values.append(query.isNull(i) ? QStringLiteral("NULL") : query.value(i).toString());
            rows.append(values.join(u'|'));
        }
        return true;
    });
    return rows;
}

bool RunStatements(const QString& path, const QStringList& statements) {
    return WithConnection(path, [&](QSqlDatabase& db) {
        QSqlQuery query(db);
        // They share one connection, so BEGIN and ROLLBACK can be entries of one list.
        for (const QString& statement : statements) {
            if (!query.exec(statement))
                return false;
        }
        return true;
    });
}

bool MakeWithMkdb(const QString& path) {
    QProcess tool;
    tool.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + QStringLiteral("/linetally-mkdb"), {path});
    return tool.waitForFinished(30000) && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

QStringList SchemaParts(const QString& path) {
    // The backslash makes the underscore a plain character; names starting with sqlite_ are
    // SQLite's own.
    return QueryRows(path, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master "
                                          "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
}

QString SchemaVersion(const QString& path) { return QueryRows(path, QStringLiteral("PRAGMA user_version")).value(0); }

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace linetally::test

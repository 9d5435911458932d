#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace linetally::test {

// The number of the error an operation raises; 0 when it raises none.
int ErrorNumberOf(const std::function<void()>& operation);

// A freshly made usage database (as delivered) in a temporary folder.
class TempUsageDatabase {
public:
    TempUsageDatabase();
    bool isValid() const { return m_valid; }
    const QString& path() const { return m_path; }
    QString folder() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QString m_path;
    bool m_valid = false;
};

// Rows of a plain SQLite query on the file, through a connection of its own: each row its
// values joined by "|", Null as "NULL". An empty list when the query fails.
QStringList QueryRows(const QString& path, const QString& sql);
// Runs plain SQLite statements on the file; false when one fails.
bool RunStatements(const QString& path, const QStringList& statements);

// A new usage file made by the tool linetally-mkdb; false when it fails.
bool MakeWithMkdb(const QString& path);
// The file's parts as SQLite keeps them (type, name, table and statement), by name, and its
// version.
QStringList SchemaParts(const QString& path);
QString SchemaVersion(const QString& path);

// The file's bytes (empty when it cannot be read) and the names in a folder, to show that
// a failed operation changed and created nothing.
QByteArray FileBytes(const QString& path);
QStringList FolderEntries(const QString& folder);

} // namespace linetally::test

#pragma once

#include <QByteArrayView>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

namespace linetally {

// One statement prepared on SQLite's own handle of an open usage database, for the reads
// that step through many rows (a result copied a page at a time, sums built day by day),
// where going through Qt Sql would convert every value twice. Finalized when destroyed.
// Every failure raises the store's error for the file at `databasePath`.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* connection, const QString& sql, QString databasePath);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Runs statements without results (and skips the rows of any that has some).
    static void Execute(sqlite3* connection, const QString& sql, const QString& databasePath);

    bool IsPrepared() const { return m_statement != nullptr; }

    // Binds the placeholder ":<name>" (nothing when the statement has none of that name) or the
    // 1-based position `index`, as the Qt Sql driver binds a value: Null, a whole number, a
    // real number, or text.
    void Bind(const QString& name, const QVariant& value);
    void Bind(int index, const QVariant& value);

    // The next row: true while there is one, false at the end.
    bool Step();
    // Ready to run again with the same bindings (or new ones).
    void Reset();
    // Releases the statement (and the read it holds) now.
    void Finalize();

    int ColumnCount() const;
    // The name of a result column as the Qt Sql driver gives it: SQLite's, without double
    // quotes.
    QString ColumnName(int column) const;
    // The declared type of a result column that is a column of a table ("INTEGER", "TEXT"),
    // empty for an expression.
    QString DeclaredType(int column) const;
    // A value of the current row as the Qt Sql driver gives it: a null QVariant for Null,
    // qlonglong, double, QString or QByteArray.
    QVariant Value(int column) const;
    QVariantList Row() const;

    // A value of the current row as SQLite holds it, for a reader that writes many rows on
    // without making a QVariant of each value: its kind, then the whole number, or the bytes of
    // a text (UTF-8) or a blob, which stay valid until the next Step (Value for the rest).
    enum class Kind { Null, Integer, Real, Text, Blob };
    Kind KindOf(int column) const;
    qint64 Integer(int column) const;
    QByteArrayView Bytes(int column) const;

    // Binds every value of the current row of `from` to this statement's positions 1, 2, ...
    // without copying text: `from` must not move before this statement has run.
    void BindRowOf(const SqliteStatement& from);

private:
    [[noreturn]] void Raise(int code) const;

    sqlite3* m_connection = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_databasePath;
};

} // namespace linetally

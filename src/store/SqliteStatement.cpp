/*
 * Runs SQL directly on an SQLite connection that the caller owns and keeps open, turning failure
 * codes into an EngineError that carries SQLite's message and the database path. A statement is
 * compiled in the constructor, given its values by Bind or BindRowOf, then driven by Step; while
 * Step returns true, the column readers look at the current row. Reset must come between a run and
 * new bindings, because SQLite refuses to bind to a statement that is in the middle of a run. The
 * compiled statement has one owner at a time, and moving hands it over.
 */
#include "SqliteStatement.h"

#include "EngineError.h"

#include <sqlite3.h>
#include <utility>

namespace linetally {

// Only the first statement in `sql` is compiled, since no tail pointer is passed. Text that is
// empty or just a comment compiles without error to a null handle, which leaves IsPrepared()
// false.
SqliteStatement::SqliteStatement(sqlite3* connection, const QString& sql, QString databasePath)
    : m_connection(connection), m_databasePath(std::move(databasePath)) {
    const QByteArray text = sql.toUtf8();
    const int code =
        sqlite3_prepare_v2(m_connection, text.constData(), static_cast<int>(text.size()), &m_statement, nullptr);
    if (code != SQLITE_OK) {
        // The destructor does not run for an object whose constructor throws, so the handle is
        // released here; finalizing null does nothing.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        Raise(code);
    }
}

SqliteStatement::~SqliteStatement() { Finalize(); }

void SqliteStatement::Execute(sqlite3* connection, const QString& sql, const QString& databasePath) {
    char* message = nullptr;
    const int code = sqlite3_exec(connection, sql.toUtf8().constData(), nullptr, nullptr, &message);
    if (code != SQLITE_OK) {
        // The message is copied into a QString before its SQLite buffer is freed, and freed before
        // the throw, which would otherwise leak it. The connection's own message stands in when
        // sqlite3_exec gave none.
        const QString text = QString::fromUtf8(message != nullptr ? message : sqlite3_errmsg(connection));
        sqlite3_free(message);
        throw EngineError(code, text, databasePath);
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_connection(other.m_connection), m_statement(std::exchange(other.m_statement, nullptr)),
      m_databasePath(std::move(other.m_databasePath)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released first, or overwriting the handle would leak it.
        Finalize();
        m_connection = other.m_connection;
        m_statement = std::exchange(other.m_statement, nullptr);
        m_databasePath = std::move(other.m_databasePath);
    }
    return *this;
}

void SqliteStatement::Finalize() {
    if (m_statement != nullptr) {
        // The handle is null afterwards, so a second call, or the destructor after an early
        // Finalize, does nothing.
        sqlite3_finalize(std::exchange(m_statement, nullptr));
    }
}

void SqliteStatement::Raise(int code) const {
    throw EngineError(code, QString::fromUtf8(sqlite3_errmsg(m_connection)), m_databasePath);
}

void SqliteStatement::Bind(const QString& name, const QVariant& value) {
    // The index is 0 when the SQL has no such placeholder, so one set of values can serve
    // statements that use only some of them.
    const int index = sqlite3_bind_parameter_index(m_statement, (QLatin1Char(':') + name).toUtf8().constData());
    if (index > 0) {
        Bind(index, value);
    }
}

void SqliteStatement::Bind(int index, const QVariant& value) {
    int code = SQLITE_OK;
    if (value.isNull()) {
        code = sqlite3_bind_null(m_statement, index);
    } else {
        // Whole numbers share SQLite's 64-bit integer, so true is bound as 1. Types not listed go
        // through toString(): a QDate becomes its ISO text.
        switch (value.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            code = sqlite3_bind_int64(m_statement, index, value.toLongLong());
            break;
        case QMetaType::Float:
        case QMetaType::Double:
            code = sqlite3_bind_double(m_statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite take its own copy, needed because `bytes` is destroyed
            // at the end of this block, before the statement runs.
            code = sqlite3_bind_blob(m_statement, index, bytes.constData(), static_cast<int>(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = value.toString().toUtf8();
            code = sqlite3_bind_text(m_statement, index, text.constData(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (code != SQLITE_OK) {
        Raise(code);
    }
}

bool SqliteStatement::Step() {
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    // The error is the statement's: reset it so that its message and locks are released.
    sqlite3_reset(m_statement);
    Raise(code);
}

// The returned code is ignored because it only repeats the failure of the last step, which Step
// has already raised.
void SqliteStatement::Reset() { sqlite3_reset(m_statement); }

int SqliteStatement::ColumnCount() const { return sqlite3_column_count(m_statement); }

QString SqliteStatement::ColumnName(int column) const {
    // A column that SQLite names "DayID", quotes included, comes back as DayID.
    return QString::fromUtf8(sqlite3_column_name(m_statement, column)).remove(QLatin1Char('"'));
}

QString SqliteStatement::DeclaredType(int column) const {
    return QString::fromUtf8(sqlite3_column_decltype(m_statement, column));
}

QVariant SqliteStatement::Value(int column) const {
    // SQLite types each value, not the column, so the same column can give a qlonglong in one row
    // and a QString in the next. The type is asked before reading, since a read may convert the
    // value.
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(m_statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_statement, column));
    case SQLITE_BLOB: {
        const void* bytes = sqlite3_column_blob(m_statement, column);
        return QVariant(QByteArray(static_cast<const char*>(bytes), sqlite3_column_bytes(m_statement, column)));
    }
    case SQLITE_TEXT: {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(m_statement, column)));
    }
    default:
        return QVariant();
    }
}

QVariantList SqliteStatement::Row() const {
    const int count = ColumnCount();
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i) {
        row.append(Value(i));
    }
    return row;
}

SqliteStatement::Kind SqliteStatement::KindOf(int column) const {
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_INTEGER:
        return Kind::Integer;
    case SQLITE_FLOAT:
        return Kind::Real;
    case SQLITE_TEXT:
        return Kind::Text;
    case SQLITE_BLOB:
        return Kind::Blob;
    default:
        return Kind::Null;
    }
}

qint64 SqliteStatement::Integer(int column) const { return sqlite3_column_int64(m_statement, column); }

// A number is converted to its text by this read, so KindOf should be asked first. Null gives an
// empty view.
QByteArrayView SqliteStatement::Bytes(int column) const {
    // The pointer first, then its length, as SQLite asks.
    const auto* bytes = sqlite3_column_type(m_statement, column) == SQLITE_BLOB
                            ? static_cast<const char*>(sqlite3_column_blob(m_statement, column))
                            : reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(m_statement, column));
}

// This statement needs at least as many placeholders as `from` has columns; one too few makes
// SQLite report a range error, raised after the earlier positions are already bound.
void SqliteStatement::BindRowOf(const SqliteStatement& from) {
    sqlite3_stmt* source = from.m_statement;
    const int count = sqlite3_column_count(source);
    for (int i = 0; i < count; ++i) {
        int code = SQLITE_OK;
        switch (sqlite3_column_type(source, i)) {
        case SQLITE_INTEGER:
            // Result columns count from 0 and placeholders from 1, so columns 0, 1 and 2 fill
            // positions 1, 2 and 3.
            code = sqlite3_bind_int64(m_statement, i + 1, sqlite3_column_int64(source, i));
            break;
        case SQLITE_FLOAT:
            code = sqlite3_bind_double(m_statement, i + 1, sqlite3_column_double(source, i));
            break;
        case SQLITE_TEXT:
            // SQLITE_STATIC hands over a pointer into the source's current row; stepping,
            // resetting or finalizing the source would leave it dangling.
            code = sqlite3_bind_text(m_statement, i + 1, reinterpret_cast<const char*>(sqlite3_column_text(source, i)),
                                     sqlite3_column_bytes(source, i), SQLITE_STATIC);
            break;
        case SQLITE_BLOB:
            code = sqlite3_bind_blob(m_statement, i + 1, sqlite3_column_blob(source, i),
                                     sqlite3_column_bytes(source, i), SQLITE_STATIC);
            break;
        default:
            code = sqlite3_bind_null(m_statement, i + 1);
            break;
        }
        if (code != SQLITE_OK) {
            Raise(code);
        }
    }
}

} // namespace linetally

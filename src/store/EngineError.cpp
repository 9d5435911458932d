#include "EngineError.h"

#include "DatabaseErrors.h"

namespace linetally {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    SqliteError = 1,
    SqliteBusy = 5,
    SqliteLocked = 6,
    SqliteReadOnly = 8,
    SqliteIoError = 10,
    SqliteCorrupt = 11,
    SqliteFull = 13,
    SqliteCantOpen = 14,
    SqliteConstraint = 19,
    SqliteNotADatabase = 26,
};
// The extended code of a hot journal, which only a connection that may write can roll back.
constexpr int SqliteReadOnlyRollback = SqliteReadOnly | (3 << 8);

QString Quoted(const QString& text) { return QLatin1Char('\'') + text + QLatin1Char('\''); }

// "no such table: days" -> "days"; empty when the message does not start with `prefix`.
QString NameAfter(const QString& message, QLatin1StringView prefix) {
    return message.startsWith(prefix) ? message.mid(prefix.size()).trimmed() : QString();
}

} // namespace

AppError EngineError(int sqliteResultCode, const QString& message, const QString& databasePath) {
    using namespace DatabaseErrorNumber;
    if (sqliteResultCode == SqliteReadOnlyRollback)
        return DatabaseError(UnfinishedWrite, Quoted(databasePath));
    switch (sqliteResultCode & 0xff) {
    case SqliteBusy:
        // Another process holds the file locked, beyond the busy timeout.
        return DatabaseError(LockedByAnotherUser, Quoted(databasePath));
    case SqliteLocked:
        return DatabaseError(CurrentlyLocked, Quoted(databasePath));
    case SqliteReadOnly:
    case SqliteCantOpen:
        return DatabaseError(CannotOpenFile, Quoted(databasePath));
    case SqliteCorrupt:
    case SqliteNotADatabase:
        return DatabaseError(UnrecognizedFormat, Quoted(databasePath));
    case SqliteIoError:
        return DatabaseError(DiskError, Quoted(databasePath));
    case SqliteFull:
        return DatabaseError(NotEnoughSpace, Quoted(databasePath));
    case SqliteConstraint:
        return DatabaseError(DuplicateValue);
    case SqliteError: {
        const QString table = NameAfter(message, QLatin1StringView("no such table:"));
        if (!table.isEmpty())
            return DatabaseError(CannotFindTable, Quoted(table));
        const QString column = NameAfter(message, QLatin1StringView("no such column:"));
        if (!column.isEmpty())
            return DatabaseError(TooFewParameters, Quoted(column));
        break;
    }
    default:
        break;
    }
    return DatabaseError(EngineFailure, message);
}

} // namespace linetally

#pragma once

#include "common/AppError.h"

#include <QSqlError>
#include <QString>

namespace linetally {

// The store error for a failure that SQLite reported through the Qt Sql driver, for the
// database file at `databasePath`: a lock held by another process, a damaged or foreign
// file, a missing table, a full disk, ... (numbers in DatabaseErrors.h).
AppError EngineError(const QSqlError& error, const QString& databasePath);
// The same for a failure SQLite reported directly: its result code and message.
AppError EngineError(int sqliteResultCode, const QString& message, const QString& databasePath);

} // namespace linetally

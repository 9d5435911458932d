#pragma once

#include "common/AppError.h"

#include <QString>

namespace linetally {

// The store error for a failure that SQLite reported, its (extended) result code and message,
// for the database file at `databasePath`: a lock held by another process, a damaged or
// foreign file, a missing table, a full disk, ... (numbers in DatabaseErrors.h).
AppError EngineError(int sqliteResultCode, const QString& message, const QString& databasePath);

} // namespace linetally

#pragma once

#include "common/AppError.h"

#include <QString>

namespace linetally {

// The error numbers of the usage store. The query-dialect translator raises the syntax
// errors; the database layer maps what SQLite and the file system report onto the rest.
// Every store error is an AppError whose description is the text below, followed by a
// detail (the offending token and its position, a file path, SQLite's own message, ...).
namespace DatabaseErrorNumber {
// Raised by the translator.
constexpr int SyntaxErrorInExpression = 3075; // bad expression, bad token, unterminated literal
constexpr int TooFewParameters = 3061;        // a name that is neither a parameter nor a field
constexpr int UndefinedFunction = 3085;       // a function the dialect does not know
constexpr int AmbiguousField = 3079;          // an unqualified field found in more than one table
constexpr int UnknownInsertField = 3127;      // INSERT INTO names a field its table lacks
constexpr int InvalidStatement = 3129;        // the statement starts with no known keyword
constexpr int SyntaxErrorInFrom = 3131;       // bad FROM clause
constexpr int SyntaxErrorInInsert = 3134;     // bad INSERT INTO statement
constexpr int SyntaxErrorInStatement = 3141;  // bad PARAMETERS clause, SELECT, DELETE or GROUP BY
constexpr int CharactersAfterEnd = 3142;      // text left after a complete statement
constexpr int OperationNotSupported = 3251;   // a valid construct this engine does not run (UPDATE, ORDER BY, ...)
// Raised by the database layer.
constexpr int Overflow = ErrorNumber::Overflow;         // a value beyond the 32-bit range
constexpr int TypeMismatch = ErrorNumber::TypeMismatch; // a field read as a number or date that is neither
constexpr int InvalidUseOfNull = 94;                    // a Null field read as a number or date
constexpr int EngineFailure = 3000;                     // any other failure SQLite reports
constexpr int NoCurrentRecord = 3021;                   // a field read from a recordset without rows
constexpr int NotEnoughSpace = 3026;                    // the disk is full
constexpr int DiskError = 3043;                         // the file could not be read or written
constexpr int CannotExecuteSelect = 3065;               // Execute given a statement that returns rows
constexpr int InvalidOperation = 3219;                  // OpenRecordset given an action statement
constexpr int DataTypeConversion = 3421;                // a value that does not fit its parameter's type
constexpr int DuplicateValue = 3022;                    // a constraint (unique key) rejected the change
constexpr int CouldNotFindFile = 3024;                  // the database file does not exist
constexpr int CannotOpenFile = 3051;                    // read-only file or no permission
constexpr int UnfinishedWrite = 3052;                   // a reader met another program's unfinished write
constexpr int CannotFindTable = 3078;                   // no such table or query
constexpr int CurrentlyLocked = 3218;                   // could not update: the file is locked
constexpr int LockedByAnotherUser = 3260;               // the file is locked by another process
constexpr int ItemNotFound = 3265;                      // no such stored query or field
constexpr int UnrecognizedFormat = 3343;                // the file is not a usage database (corrupt)
constexpr int ObjectInvalid = 3420;                     // no open database
} // namespace DatabaseErrorNumber

// The description of a store error number; an empty string for a number not in the table.
QString DatabaseErrorDescription(int number);

// The error to raise for `number`: its description, then `detail` when there is one.
AppError DatabaseError(int number, const QString& detail = QString());

} // namespace linetally

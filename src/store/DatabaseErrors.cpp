#include "DatabaseErrors.h"

#include <array>

namespace linetally {

namespace {

struct ErrorText {
    int number;
    const char* description;
};

using namespace DatabaseErrorNumber;

constexpr std::array kErrorTexts{
    ErrorText{Overflow, "Overflow"},
    ErrorText{TypeMismatch, "Type mismatch"},
    ErrorText{InvalidUseOfNull, "Invalid use of Null"},
    ErrorText{EngineFailure, "The database engine reported an error."},
    ErrorText{NoCurrentRecord, "No current record."},
    ErrorText{NotEnoughSpace, "Not enough space on disk."},
    ErrorText{DiskError, "Disk or network error."},
    ErrorText{CannotExecuteSelect, "Cannot execute a select query."},
    ErrorText{InvalidOperation, "Invalid operation."},
    ErrorText{DataTypeConversion, "Data type conversion error."},
    ErrorText{DuplicateValue, "The changes you requested to the table were not successful because they would create "
                              "duplicate values in the index, primary key, or relationship."},
    ErrorText{CouldNotFindFile, "Could not find file."},
    ErrorText{CannotOpenFile, "Could not open the file; it is read-only or you do not have permission to use it."},
    ErrorText{UnfinishedWrite, "Another program's write to the file was left unfinished; it must be completed first: "
                               "start Linetally once, or run sqlite3 on the file."},
    ErrorText{TooFewParameters, "Too few parameters. Expected 1."},
    ErrorText{SyntaxErrorInExpression, "Syntax error in query expression."},
    ErrorText{CannotFindTable, "The database engine cannot find the input table or query."},
    ErrorText{AmbiguousField,
              "The specified field could refer to more than one table listed in the FROM clause of the statement."},
    ErrorText{UndefinedFunction, "Undefined function in expression."},
    ErrorText{UnknownInsertField, "The INSERT INTO statement contains an unknown field name."},
    ErrorText{InvalidStatement,
              "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
    ErrorText{SyntaxErrorInFrom, "Syntax error in FROM clause."},
    ErrorText{SyntaxErrorInInsert, "Syntax error in INSERT INTO statement."},
    ErrorText{SyntaxErrorInStatement, "The statement includes a reserved word or an argument name that is misspelled "
                                      "or missing, or the punctuation is incorrect."},
    ErrorText{CharactersAfterEnd, "Characters found after end of SQL statement."},
    ErrorText{CurrentlyLocked, "Could not update; currently locked."},
    ErrorText{OperationNotSupported, "Operation is not supported for this type of object."},
    ErrorText{LockedByAnotherUser, "Could not update; currently locked by another user."},
    ErrorText{ItemNotFound, "Item not found in this collection."},
    ErrorText{UnrecognizedFormat, "Unrecognized database format."},
    ErrorText{ObjectInvalid, "Object invalid or no longer set."},
};

} // namespace

QString DatabaseErrorDescription(int number) {
    for (const ErrorText& text : kErrorTexts) {
        if (text.number == number)
            return QString::fromUtf8(text.description);
    }
    return {};
}

AppError DatabaseError(int number, const QString& detail) {
    QString description = DatabaseErrorDescription(number);
    if (!detail.isEmpty())
        description = description.isEmpty() ? detail : description + QLatin1Char(' ') + detail;
    return {number, description};
}

} // namespace linetally

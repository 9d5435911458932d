/*
 * Turns a store error number into the error that callers raise, with a description in the user's
 * language. The English texts sit in a constant table, marked for translation but not yet
 * translated. A lookup by number translates the matching text when it is asked for, and the error
 * builder appends the caller's detail to the result. Nothing here changes after compilation, so
 * the functions share no mutable state and need no order of calls.
 */
#include "DatabaseErrors.h"

#include <QCoreApplication>
#include <array>

namespace linetally {

namespace {

// One row of the table below. The description is the untranslated source text, which also serves
// as the key for finding its translation.
struct ErrorText {
    int number;
    const char* description;
};

using namespace DatabaseErrorNumber;

// QT_TRANSLATE_NOOP only marks a literal for Qt's lupdate tool and leaves it unchanged, so the
// table can be constexpr. The array's size is deduced from the rows, which is why each one spells
// out ErrorText. Rows are in no numeric order and need none, but a number entered twice would only
// ever show its first text. A new constant without a row still compiles; its errors then carry
// just their detail.
constexpr std::array kErrorTexts{
    ErrorText{Overflow, QT_TRANSLATE_NOOP("DatabaseErrors", "Overflow")},
    ErrorText{TypeMismatch, QT_TRANSLATE_NOOP("DatabaseErrors", "Type mismatch")},
    ErrorText{InvalidUseOfNull, QT_TRANSLATE_NOOP("DatabaseErrors", "Invalid use of Null")},
    ErrorText{EngineFailure, QT_TRANSLATE_NOOP("DatabaseErrors", "The database engine reported an error.")},
    ErrorText{NoCurrentRecord, QT_TRANSLATE_NOOP("DatabaseErrors", "No current record.")},
    ErrorText{NotEnoughSpace, QT_TRANSLATE_NOOP("DatabaseErrors", "Not enough space on disk.")},
    ErrorText{DiskError, QT_TRANSLATE_NOOP("DatabaseErrors", "Disk or network error.")},
    ErrorText{CannotExecuteSelect, QT_TRANSLATE_NOOP("DatabaseErrors", "Cannot execute a select query.")},
    ErrorText{InvalidOperation, QT_TRANSLATE_NOOP("DatabaseErrors", "Invalid operation.")},
    ErrorText{DataTypeConversion, QT_TRANSLATE_NOOP("DatabaseErrors", "Data type conversion error.")},
    ErrorText{DuplicateValue,
              QT_TRANSLATE_NOOP("DatabaseErrors",
                                "The changes you requested to the table were not successful because they would create "
                                "duplicate values in the index, primary key, or relationship.")},
    ErrorText{CouldNotFindFile, QT_TRANSLATE_NOOP("DatabaseErrors", "Could not find file.")},
    ErrorText{CannotOpenFile,
              QT_TRANSLATE_NOOP("DatabaseErrors",
                                "Could not open the file; it is read-only or you do not have permission to use it.")},
    ErrorText{UnfinishedWrite,
              QT_TRANSLATE_NOOP("DatabaseErrors",
                                "Another program's write to the file was left unfinished; it must be completed first: "
                                "start Linetally once, or run sqlite3 on the file.")},
    ErrorText{TooFewParameters, QT_TRANSLATE_NOOP("DatabaseErrors", "Too few parameters. Expected 1.")},
    ErrorText{SyntaxErrorInExpression, QT_TRANSLATE_NOOP("DatabaseErrors", "Syntax error in query expression.")},
    ErrorText{CannotFindTable,
              QT_TRANSLATE_NOOP("DatabaseErrors", "The database engine cannot find the input table or query.")},
    ErrorText{
        AmbiguousField,
        QT_TRANSLATE_NOOP(
            "DatabaseErrors",
            "The specified field could refer to more than one table listed in the FROM clause of the statement.")},
    ErrorText{UndefinedFunction, QT_TRANSLATE_NOOP("DatabaseErrors", "Undefined function in expression.")},
    ErrorText{UnknownInsertField,
              QT_TRANSLATE_NOOP("DatabaseErrors", "The INSERT INTO statement contains an unknown field name.")},
    ErrorText{
        InvalidStatement,
        QT_TRANSLATE_NOOP("DatabaseErrors",
                          "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.")},
    ErrorText{SyntaxErrorInFrom, QT_TRANSLATE_NOOP("DatabaseErrors", "Syntax error in FROM clause.")},
    ErrorText{SyntaxErrorInInsert, QT_TRANSLATE_NOOP("DatabaseErrors", "Syntax error in INSERT INTO statement.")},
    ErrorText{SyntaxErrorInStatement,
              QT_TRANSLATE_NOOP("DatabaseErrors",
                                "The statement includes a reserved word or an argument name that is misspelled "
                                "or missing, or the punctuation is incorrect.")},
    ErrorText{CharactersAfterEnd, QT_TRANSLATE_NOOP("DatabaseErrors", "Characters found after end of SQL statement.")},
    ErrorText{CurrentlyLocked, QT_TRANSLATE_NOOP("DatabaseErrors", "Could not update; currently locked.")},
    ErrorText{OperationNotSupported,
              QT_TRANSLATE_NOOP("DatabaseErrors", "Operation is not supported for this type of object.")},
    ErrorText{LockedByAnotherUser,
              QT_TRANSLATE_NOOP("DatabaseErrors", "Could not update; currently locked by another user.")},
    ErrorText{ItemNotFound, QT_TRANSLATE_NOOP("DatabaseErrors", "Item not found in this collection.")},
    ErrorText{UnrecognizedFormat, QT_TRANSLATE_NOOP("DatabaseErrors", "Unrecognized database format.")},
    ErrorText{ObjectInvalid, QT_TRANSLATE_NOOP("DatabaseErrors", "Object invalid or no longer set.")},
};

} // namespace

QString DatabaseErrorDescription(int number) {
    for (const ErrorText& text : kErrorTexts) {
        // The context string has to equal the one in the table's markers, or the translation is
        // not found and the English text comes back.
        if (text.number == number)
            return QCoreApplication::translate("DatabaseErrors", text.description);
    }
    return {};
}

// The description is translated here, so an error keeps the language in force when it was built.
// For example, 3024 with the detail "a.db" gives "Could not find file. a.db" when no translation
// is installed.
AppError DatabaseError(int number, const QString& detail) {
    QString description = DatabaseErrorDescription(number);
    // For a number without a text the detail stands alone, with no leading space. Without a detail
    // either, the description stays empty and only the number identifies the error.
    if (!detail.isEmpty())
        description = description.isEmpty() ? detail : description + QLatin1Char(' ') + detail;
    return {number, description};
}

} // namespace linetally

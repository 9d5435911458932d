#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace linetally {

// The types a PARAMETERS clause can declare.
enum class ParameterType { Number, DateTime, Text };

struct DeclaredParameter {
    QString name; // as declared, without brackets
    ParameterType type;
};

// A statement of the program's query dialect, turned into SQLite SQL.
struct TranslatedStatement {
    // SQLite SQL. Every parameter appears as the named placeholder ":p<index>" where
    // <index> is its position in `parameters`, so that unused declarations bind harmlessly.
    QString sql;
    // Declared parameters in declaration order (names are matched case-insensitively).
    QList<DeclaredParameter> parameters;
    // True for SELECT, false for INSERT and DELETE.
    bool returnsRows = false;
    // The output column names of a SELECT, in order, exactly as written (trailing spaces kept).
    QStringList columnNames;
};

// Translates one dialect statement (leading PARAMETERS clause, SELECT / INSERT INTO /
// DELETE FROM) with a real tokenizer and parser. A statement outside the dialect raises
// AppError with the number and description documented in DatabaseErrors.h.
TranslatedStatement TranslateStatement(const QString& dialectText);

} // namespace linetally

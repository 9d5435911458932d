#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The query dialect the program writes its statements in, and what each part becomes in SQLite:
//
// - An optional leading `PARAMETERS [name] TYPE, ...;` clause; TYPE is NUMBER, DATETIME or TEXT.
//   Names may be bracketed or bare. A declared parameter need not be used.
// - `SELECT expr [AS name], ... FROM table, ... [WHERE cond] [GROUP BY expr, ...]`.
// - `INSERT INTO table(field, ...) VALUES (expr, ...)`.
// - `DELETE [*] FROM table [WHERE cond]`; `WHERE TRUE` deletes every row.
// - Names: bare (`DayID`), bracketed with any spaces kept (`[Date ]`, `[Total Duration]`) and
//   qualified (`days.DayID`). A name in an expression is, in this order, a declared parameter
//   (compared case-insensitively), an output name of an EARLIER item of the same select list
//   (select list only; its expression is substituted), or a field.
// - Expressions, from the tightest binding: unary - and +; * and /; MOD; + and -; = <> < > <= >=
//   and `x BETWEEN a AND b`; NOT; AND; OR. Parentheses, numbers, strings in single or double
//   quotes (a doubled quote stands for itself), TRUE (-1), FALSE (0), NULL.
// - "/" divides as real numbers; `Int(x)` is the largest whole number not above x;
//   `a MOD b` rounds both operands to whole numbers (halves to even) and keeps the sign of a;
//   BETWEEN includes both bounds and takes them in either order; comparisons and logic used as
//   values give -1 for true and 0 for false.
// - Functions: Int, SUM, MAX, MIN, AVG, COUNT (also COUNT(*)); SUM, MAX, MIN and AVG over no rows
//   give Null.
// - Keywords in any case; any run of white space counts as one; an optional trailing ";".
// Everything else (ORDER BY, HAVING, joins, UPDATE, LIKE, ...) is refused with a numbered error.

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
    // An item without AS is named after its field, or "Expr1000", "Expr1001", ... otherwise.
    QStringList columnNames;
    // For a SELECT, where its select list ends in `sql`: a caller may add columns of its own
    // there (see QueryDef::OpenRowSource). -1 for INSERT and DELETE.
    qsizetype selectListEnd = -1;
};

// The tables of a database and their fields, for checking the names of a statement.
// Table and field names compare case-insensitively.
struct DialectSchema {
    QMap<QString, QStringList> tables;
};

// Translates one dialect statement (leading PARAMETERS clause, SELECT / INSERT INTO /
// DELETE FROM) with a real tokenizer and parser. A statement outside the dialect raises
// AppError with the number and description documented in DatabaseErrors.h.
// Without a schema, unknown tables and fields are left for SQLite to report.
TranslatedStatement TranslateStatement(const QString& dialectText);

// As above, and checks every table and field against `schema`: an unknown table raises
// "cannot find the input table", a name that is neither a parameter, an earlier output name
// nor a field of the FROM tables raises "too few parameters" (an undeclared parameter), a
// field found in two FROM tables raises "ambiguous field".
TranslatedStatement TranslateStatement(const QString& dialectText, const DialectSchema& schema);

} // namespace linetally

#pragma once

#include "DialectTranslator.h"

#include <QString>
#include <memory>
#include <vector>

namespace linetally {

// The syntax tree of one dialect statement, as DialectParser builds it. Names are not
// resolved yet: whether a name is a parameter, an output name or a field is decided when
// the statement is translated.
struct DialectExpr {
    enum class Kind {
        Number,   // text: the literal as written
        String,   // text: the value
        Constant, // text: "TRUE", "FALSE" or "NULL"
        Name,     // text: the name; qualifier: the table or empty; bracketed when written [...]
        Call,     // text: the function as written; operands: arguments; star for COUNT(*)
        Unary,    // text: "-", "+" or "NOT"; operands: one
        Binary,   // text: the operator ("+", "MOD", "AND", "<>", ...); operands: two
        Between,  // operands: the value, one bound, the other bound
    };
    Kind kind = Kind::Number;
    QString text;
    QString qualifier;
    bool bracketed = false;
    bool star = false;
    int position = 0; // 1-based position of the token that starts it (the operator for Binary)
    int depth = 1;    // levels of the tree from here down: 1 for a leaf
    std::vector<std::unique_ptr<DialectExpr>> operands;
};

using DialectExprPtr = std::unique_ptr<DialectExpr>;

// A name in a FROM, INSERT INTO or column list.
struct DialectName {
    QString name;
    int position = 0;
};

struct DialectSelectItem {
    DialectExprPtr expr;
    QString alias; // empty when the item has no AS
    int position = 0;
};

struct DialectParameter {
    DeclaredParameter declaration;
    int position = 0;
};

struct DialectStatement {
    enum class Kind { Select, Insert, Delete };
    Kind kind = Kind::Select;
    std::vector<DialectParameter> parameters;
    // SELECT
    std::vector<DialectSelectItem> selectItems;
    std::vector<DialectName> tables; // FROM list; the one table of INSERT INTO and DELETE FROM
    DialectExprPtr where;            // SELECT and DELETE; null when absent
    std::vector<DialectExprPtr> groupBy;
    // INSERT INTO
    std::vector<DialectName> columns;
    std::vector<DialectExprPtr> values;
};

} // namespace linetally

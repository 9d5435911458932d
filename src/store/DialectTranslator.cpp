/*
 * Turns the syntax tree of one dialect statement into SQLite SQL, resolving its names on the way.
 * A translator object walks the tree and builds the SQL bottom-up as strings, through emitters
 * that call each other. A truth value has two forms here: SQLite's 1 and 0 where a condition is
 * wanted, the dialect's -1 and 0 where a value is wanted. Which names a clause may use depends on
 * flags that are switched between clauses, so clauses must be translated in order. With a schema,
 * tables are checked first and fields as they are met.
 */
#include "DialectTranslator.h"

#include "DatabaseErrors.h"
#include "DialectParser.h"

#include <QCoreApplication>

namespace linetally {

namespace {

namespace Err = DatabaseErrorNumber;
using ExprKind = DialectExpr::Kind;

// SQLite's own limit on the length of a statement.
constexpr qsizetype kMaxSqlLength = 1'000'000;

// Doubling the inner quotes keeps a quote in a name from ending the identifier: a"b becomes
// "a""b". Spaces inside the name survive unchanged.
QString QuoteIdentifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString QuoteString(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

bool IsComparison(const QString& op) {
    return op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") ||
           op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=");
}

// True for expressions whose SQLite value is a truth value (1, 0 or Null).
bool IsCondition(const DialectExpr& expr) {
    // Must agree with what Emit writes: a kind listed here is negated by Value. Names and
    // constants are left out because their SQL already holds -1 for true, and a second negation
    // would turn that into 1.
    switch (expr.kind) {
    case ExprKind::Between:
        return true;
    case ExprKind::Unary:
        return expr.text == QLatin1String("NOT");
    case ExprKind::Binary:
        return expr.text == QLatin1String("AND") || expr.text == QLatin1String("OR") || IsComparison(expr.text);
    default:
        return false;
    }
}

// The largest integer not above x, as an integer, from plain arithmetic: the math functions
// (floor) are an option a SQLite build may leave out. CAST truncates toward zero; a value
// below its truncation was negative with a fraction and goes one lower. Null stays Null, and
// text that is not a number counts as 0.
QString FloorSql(const QString& x) {
    // For -2.5 the cast gives -2, and -2.5 < -2 is 1, so the result is -3. For 2.5 the comparison
    // is 0 and the result stays 2.
    return QStringLiteral("(CAST(%1 AS INTEGER) - (%1 < CAST(%1 AS INTEGER)))").arg(x);
}

// x rounded to a whole number, halves to the even neighbour. Values stored as integers, the
// usual case, skip the rounding.
QString RoundToEvenSql(const QString& x) {
    // Halving, rounding and doubling lands on an even number: 2.5 gives 2 * round(1.25) = 2, and
    // 3.5 gives 2 * round(1.75) = 4. The operand is written out six times, so nested MODs grow
    // quickly.
    return QStringLiteral("CASE WHEN typeof(%1) = 'integer' THEN %1 ELSE CAST(CASE WHEN abs(%1 - CAST(%1 AS "
                          "INTEGER)) = 0.5 THEN 2 * round(%1 / 2.0) ELSE round(%1) END AS INTEGER) END")
        .arg(x);
}

// 7 qualifies, 7.0 and 1e3 do not. A signed number is a Unary node and does not qualify either; it
// takes the longer rounding SQL.
bool IsWholeNumberLiteral(const DialectExpr& expr) {
    return expr.kind == ExprKind::Number && !expr.text.contains(QLatin1Char('.')) &&
           !expr.text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
}

// Resolves the names of one statement and writes it as SQLite SQL.
class DialectTranslator {
public:
    DialectTranslator(const DialectStatement& statement, const DialectSchema* schema)
        : m_statement(statement), m_schema(schema) {}

    // Good for one call per object, since the scope flags and output names are not reset.
    // Parameters are copied in declaration order, so the index in a ":p<index>" placeholder is
    // also the position in result.parameters.
    TranslatedStatement Translate() {
        TranslatedStatement result;
        for (const DialectParameter& parameter : m_statement.parameters)
            result.parameters.append(parameter.declaration);
        switch (m_statement.kind) {
        case DialectStatement::Kind::Select:
            TranslateSelect(result);
            break;
        case DialectStatement::Kind::Insert:
            TranslateInsert(result);
            break;
        case DialectStatement::Kind::Delete:
            TranslateDelete(result);
            break;
        }
        return result;
    }

private:
    // An earlier select item that later items may refer to. The SQL is in value form, so a
    // comparison kept here already yields -1 or 0.
    struct OutputName {
        QString name;
        QString sql;
    };

    void TranslateSelect(TranslatedStatement& result) {
        CheckTables();
        result.returnsRows = true;
        QStringList items;
        // Running total over the items: each may pass the limit alone while their sum does not.
        qsizetype length = 0;
        int unnamed = 0;
        for (const DialectSelectItem& item : m_statement.selectItems) {
            // Translated before its own name is recorded, so an item can refer to earlier items
            // but not to itself.
            const QString sql = Value(*item.expr);
            length += sql.size();
            CheckLength(length, item.position);
            QString name = item.alias;
            if (name.isEmpty()) {
                // Only a plain field lends its name to the column. In SELECT DayID, DayID + 1,
                // DayID the third item already refers to the first one's output name, so the
                // columns are DayID, Expr1000 and Expr1001. A qualified days.DayID is named DayID.
                const bool isField = item.expr->kind == ExprKind::Name && ParameterIndex(*item.expr) < 0 &&
                                     OutputNameSql(*item.expr).isNull();
                name = isField ? item.expr->text : QStringLiteral("Expr%1").arg(1000 + unnamed++);
            }
            items.append(sql + QStringLiteral(" AS ") + QuoteIdentifier(name));
            result.columnNames.append(name);
            // Later items may name this one; earlier names stay reachable under their own name.
            m_outputNames.append({name, sql});
        }
        // From here on names mean parameters or fields only. This has to happen before WHERE and
        // GROUP BY are translated, or an output name would be substituted there too.
        m_outputNames.clear();
        m_selectList = false;
        QStringList tables;
        for (const DialectName& table : m_statement.tables)
            tables.append(QuoteIdentifier(table.name));
        result.sql = QStringLiteral("SELECT ") + items.join(QStringLiteral(", "));
        // Taken before FROM is appended, so text inserted at this offset joins the select list. It
        // counts QString characters, not bytes of an encoded statement.
        result.selectListEnd = result.sql.size();
        result.sql += QStringLiteral(" FROM ") + tables.join(QStringLiteral(", "));
        if (m_statement.where)
            result.sql += QStringLiteral(" WHERE ") + Condition(*m_statement.where);
        if (!m_statement.groupBy.empty()) {
            QStringList groups;
            // Starts from the statement built so far, so the limit covers the select list, tables
            // and WHERE together with the groups.
            qsizetype length = result.sql.size();
            for (const DialectExprPtr& group : m_statement.groupBy) {
                groups.append(Value(*group));
                length += groups.back().size();
                CheckLength(length, group->position);
            }
            result.sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
        }
    }

    void TranslateInsert(TranslatedStatement& result) {
        CheckTables();
        const DialectName& table = m_statement.tables.front();
        QStringList columns;
        for (const DialectName& column : m_statement.columns) {
            // The schema pointer is tested first because TableHasField dereferences it.
            if (m_schema && !TableHasField(table.name, column.name))
                throw DatabaseError(Err::UnknownInsertField,
                                    QCoreApplication::translate("DialectTranslator", "'%1' at position %2.")
                                        .arg(column.name, QString::number(column.position)));
            columns.append(QuoteIdentifier(column.name));
        }
        // The values may name parameters only: no table is in scope.
        m_fieldsInScope = false;
        // With p declared first, VALUES (p) becomes VALUES (:p0); a name that is not declared is
        // refused even without a schema.
        QStringList values;
        qsizetype length = 0;
        for (const DialectExprPtr& value : m_statement.values) {
            values.append(Value(*value));
            length += values.back().size();
            CheckLength(length, value->position);
        }
        result.sql = QStringLiteral("INSERT INTO %1(%2) VALUES (%3)")
                         .arg(QuoteIdentifier(table.name), columns.join(QStringLiteral(", ")),
                              values.join(QStringLiteral(", ")));
    }

    void TranslateDelete(TranslatedStatement& result) {
        CheckTables();
        result.sql = QStringLiteral("DELETE FROM ") + QuoteIdentifier(m_statement.tables.front().name);
        // WHERE TRUE becomes WHERE -1, which SQLite takes as true for every row.
        if (m_statement.where)
            result.sql += QStringLiteral(" WHERE ") + Condition(*m_statement.where);
    }

    // Runs before any name is resolved, so an unknown table is reported ahead of an unknown field.
    void CheckTables() const {
        if (!m_schema)
            return;
        for (const DialectName& table : m_statement.tables) {
            if (SchemaTable(table.name) == m_schema->tables.cend())
                throw DatabaseError(Err::CannotFindTable,
                                    QCoreApplication::translate("DialectTranslator", "'%1' at position %2.")
                                        .arg(table.name, QString::number(table.position)));
        }
    }

    // Scans the keys because a QMap lookup would be case-sensitive. Callers must have a schema.
    QMap<QString, QStringList>::const_iterator SchemaTable(const QString& name) const {
        for (auto it = m_schema->tables.cbegin(); it != m_schema->tables.cend(); ++it) {
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it;
        }
        return m_schema->tables.cend();
    }

    bool TableHasField(const QString& table, const QString& field) const {
        const auto it = SchemaTable(table);
        return it != m_schema->tables.cend() && it.value().contains(field, Qt::CaseInsensitive);
    }

    // The expression as a value: truth values become -1 and 0 as the engine gives them.
    QString Value(const DialectExpr& expr) {
        const QString sql = Emit(expr);
        // SQLite's 1 becomes -1, while 0 and Null stay as they are: a = b used as a value is
        // written (-("a" = "b")).
        return IsCondition(expr) ? QStringLiteral("(-%1)").arg(sql) : sql;
    }

    // The expression where a truth value is wanted (WHERE, AND, OR, NOT).
    QString Condition(const DialectExpr& expr) { return Emit(expr); }

    // Every operand passes through here, so growth is stopped at the level where it occurs. The
    // largest string built before a refusal is a MOD, about twelve times the limit: six copies of
    // each operand.
    QString Emit(const DialectExpr& expr) {
        QString sql = EmitUnchecked(expr);
        CheckLength(sql.size(), expr.position);
        return sql;
    }

    // Int and MOD repeat their operand and output names repeat an earlier item, so a short
    // statement can grow beyond any use; SQLite refuses statements this long anyway.
    static void CheckLength(qsizetype length, int position) {
        if (length > kMaxSqlLength)
            throw DatabaseError(
                Err::SyntaxErrorInExpression,
                QCoreApplication::translate("DialectTranslator", "The statement at position %1 is too complex.")
                    .arg(position));
    }

    QString EmitUnchecked(const DialectExpr& expr) {
        switch (expr.kind) {
        case ExprKind::Number:
            return expr.text;
        case ExprKind::String:
            return QuoteString(expr.text);
        case ExprKind::Constant:
            return expr.text == QLatin1String("TRUE")    ? QStringLiteral("-1")
                   : expr.text == QLatin1String("FALSE") ? QStringLiteral("0")
                                                         : QStringLiteral("NULL");
        case ExprKind::Name:
            return Name(expr);
        case ExprKind::Call:
            return Call(expr);
        case ExprKind::Unary:
            if (expr.text == QLatin1String("NOT"))
                return QStringLiteral("(NOT %1)").arg(Condition(*expr.operands[0]));
            if (expr.text == QLatin1String("-"))
                return QStringLiteral("(-%1)").arg(Value(*expr.operands[0]));
            // Unary plus adds nothing to the SQL, but its operand is still taken as a value, so
            // +(a = b) gives -1 or 0.
            return Value(*expr.operands[0]);
        case ExprKind::Between: {
            const QString low = Value(*expr.operands[1]);
            const QString high = Value(*expr.operands[2]);
            // With two arguments SQLite's min and max are scalar functions, not aggregates, so
            // BETWEEN 10 AND 1 covers 1 to 10. If either bound is Null both calls give Null.
            return QStringLiteral("(%1 BETWEEN min(%2, %3) AND max(%2, %3))").arg(Value(*expr.operands[0]), low, high);
        }
        case ExprKind::Binary:
            return Binary(expr);
        }
        return {};
    }

    QString Binary(const DialectExpr& expr) {
        const DialectExpr& left = *expr.operands[0];
        const DialectExpr& right = *expr.operands[1];
        const QString& op = expr.text;
        if (op == QLatin1String("AND") || op == QLatin1String("OR"))
            return QStringLiteral("(%1 %2 %3)").arg(Condition(left), op, Condition(right));
        // SQLite divides two integers as integers, so 7 / 2 would give 3; casting one side is
        // enough to get 3.5.
        if (op == QLatin1String("/"))
            return QStringLiteral("(CAST(%1 AS REAL) / %2)").arg(Value(left), Value(right));
        if (op == QLatin1String("MOD")) {
            // SQLite's % truncates its operands, so they are rounded first: 7.5 MOD 4 is 8 % 4 =
            // 0, where truncation would give 3. The result keeps the dividend's sign, as in -7 MOD
            // 3 = -1.
            const QString dividend = IsWholeNumberLiteral(left) ? Value(left) : RoundToEvenSql(Value(left));
            const QString divisor = IsWholeNumberLiteral(right) ? Value(right) : RoundToEvenSql(Value(right));
            return QStringLiteral("(%1 % %2)").arg(dividend, divisor);
        }
        // Operands are values even under a comparison, so (a = b) + 1 gives 0 when a equals b.
        return QStringLiteral("(%1 %2 %3)").arg(Value(left), op, Value(right));
    }

    QString Call(const DialectExpr& expr) {
        const QString function = expr.text.toUpper();
        const auto expectOneArgument = [&] {
            // Also refuses SUM(*) and MAX(a, b); SQLite would read the latter as its scalar
            // function rather than an aggregate.
            if (expr.star || expr.operands.size() != 1)
                throw DatabaseError(Err::SyntaxErrorInExpression,
                                    QCoreApplication::translate("DialectTranslator",
                                                                "Wrong number of arguments for '%1' at position %2.")
                                        .arg(expr.text, QString::number(expr.position)));
        };
        if (function == QLatin1String("INT")) {
            expectOneArgument();
            return FloorSql(Value(*expr.operands[0]));
        }
        if (function == QLatin1String("COUNT") && expr.star)
            return QStringLiteral("COUNT(*)");
        if (function == QLatin1String("SUM") || function == QLatin1String("MAX") || function == QLatin1String("MIN") ||
            function == QLatin1String("AVG") || function == QLatin1String("COUNT")) {
            expectOneArgument();
            // The argument is in value form: SUM(a = 1) over three matching rows gives -3.
            return QStringLiteral("%1(%2)").arg(function, Value(*expr.operands[0]));
        }
        // Functions that SQLite knows but the dialect does not end here as well.
        throw DatabaseError(Err::UndefinedFunction,
                            QCoreApplication::translate("DialectTranslator", "'%1' at position %2.")
                                .arg(expr.text, QString::number(expr.position)));
    }

    int ParameterIndex(const DialectExpr& name) const {
        // A qualified name can only be a field, so days.p never means the parameter p.
        if (!name.qualifier.isEmpty())
            return -1;
        for (std::size_t i = 0; i < m_statement.parameters.size(); ++i) {
            if (m_statement.parameters[i].declaration.name.compare(name.text, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        }
        return -1;
    }

    // The SQL of the earlier output name `name` refers to; a null string when there is none.
    QString OutputNameSql(const DialectExpr& name) const {
        if (!m_selectList || !name.qualifier.isEmpty())
            return {};
        // The first match wins: in SELECT a AS n, b AS n, n the last item repeats a.
        for (const OutputName& output : m_outputNames) {
            if (output.name.compare(name.text, Qt::CaseInsensitive) == 0)
                return output.sql;
        }
        return {};
    }

    QString Name(const DialectExpr& name) {
        // The order of these lookups is the dialect's rule: a parameter hides an output name, and
        // both hide a field.
        const int parameter = ParameterIndex(name);
        if (parameter >= 0)
            return QStringLiteral(":p%1").arg(parameter);
        const QString output = OutputNameSql(name);
        // The parentheses keep the substituted expression a single operand wherever the name
        // stood.
        if (!output.isNull())
            return QStringLiteral("(%1)").arg(output);
        if (name.qualifier.isEmpty())
            return QuoteIdentifier(CheckedField(name));
        return QuoteIdentifier(CheckedTable(name)) + QLatin1Char('.') + QuoteIdentifier(name.text);
    }

    // An undeclared parameter and a misspelt field look alike here, so both raise the same error.
    [[noreturn]] void FailUnknownName(const DialectExpr& name) const {
        const QString written = name.qualifier.isEmpty() ? name.text : name.qualifier + QLatin1Char('.') + name.text;
        throw DatabaseError(
            Err::TooFewParameters,
            QCoreApplication::translate("DialectTranslator",
                                        "'%1' at position %2 is neither a declared parameter nor a field of the "
                                        "tables of the statement.")
                .arg(written, QString::number(name.position)));
    }

    // An unqualified field: it must belong to exactly one table in scope.
    QString CheckedField(const DialectExpr& name) const {
        if (!m_fieldsInScope)
            FailUnknownName(name);
        if (!m_schema)
            return name.text;
        int found = 0;
        // Counts the tables instead of stopping at the first hit, since a second hit makes the
        // name ambiguous.
        for (const DialectName& table : m_statement.tables)
            found += TableHasField(table.name, name.text) ? 1 : 0;
        if (found == 0)
            FailUnknownName(name);
        if (found > 1)
            throw DatabaseError(Err::AmbiguousField,
                                QCoreApplication::translate("DialectTranslator", "'%1' at position %2.")
                                    .arg(name.text, QString::number(name.position)));
        return name.text;
    }

    // A qualified field: its table must be one of the statement, and hold the field.
    QString CheckedTable(const DialectExpr& name) const {
        if (m_fieldsInScope) {
            for (const DialectName& table : m_statement.tables) {
                if (table.name.compare(name.qualifier, Qt::CaseInsensitive) != 0)
                    continue;
                if (m_schema && !TableHasField(table.name, name.text))
                    break;
                return name.qualifier;
            }
        }
        // Reached when no table matches, when the matching table lacks the field, or inside INSERT
        // values. No return follows because the call does not come back.
        FailUnknownName(name);
    }

    // Held by reference, so the statement must outlive the translator.
    const DialectStatement& m_statement;
    // Null when names are to go unchecked.
    const DialectSchema* m_schema;
    QList<OutputName> m_outputNames;
    // Stays true for INSERT and DELETE, without effect, because m_outputNames is filled by SELECT
    // only.
    bool m_selectList = true;
    bool m_fieldsInScope = true;
};

// Parsing comes first, so a syntax error is reported before any name error. The local statement
// outlives the temporary translator that refers to it.
TranslatedStatement Translate(const QString& dialectText, const DialectSchema* schema) {
    const DialectStatement statement = DialectParser::Parse(dialectText);
    return DialectTranslator(statement, schema).Translate();
}

} // namespace

TranslatedStatement TranslateStatement(const QString& dialectText) { return Translate(dialectText, nullptr); }

TranslatedStatement TranslateStatement(const QString& dialectText, const DialectSchema& schema) {
    return Translate(dialectText, &schema);
}

} // namespace linetally

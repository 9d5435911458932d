/*
 * Turns the tokens of one statement into its syntax tree by recursive descent. The first keyword
 * picks the method that reads the statement, and each clause fills the same DialectStatement.
 * Expressions pass down a chain of methods from OR, the loosest, to single operands, and each
 * level builds its node from what the tighter levels return. The place in the token list only
 * moves forward, and a mismatch throws, so a caller gets a complete tree or an error. Nesting
 * limits the recursion while reading, SetDepth the height of the tree built.
 */
#include "DialectParser.h"

#include "DatabaseErrors.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace linetally {

namespace {

using Kind = DialectToken::Kind;
namespace Err = DatabaseErrorNumber;

// Words that are never bare names.
constexpr std::array kReservedWords{
    "ALTER",  "AND",   "AS",     "BETWEEN",   "BY",    "CREATE", "DELETE", "DISTINCT",   "DROP",      "FALSE",
    "FROM",   "GROUP", "HAVING", "IN",        "INNER", "INSERT", "INTO",   "IS",         "JOIN",      "LEFT",
    "LIKE",   "MOD",   "NOT",    "NULL",      "ON",    "OR",     "ORDER",  "PARAMETERS", "PROCEDURE", "RIGHT",
    "SELECT", "SET",   "TOP",    "TRANSFORM", "TRUE",  "UNION",  "UPDATE", "VALUES",     "WHERE",
};

// Valid in the engine's wider language, but nothing this program runs needs them.
constexpr std::array kUnsupportedWords{
    "ALTER", "CREATE", "DISTINCT", "DROP",      "HAVING", "IN",  "INNER", "IS",        "JOIN",  "LEFT",
    "LIKE",  "ON",     "ORDER",    "PROCEDURE", "RIGHT",  "SET", "TOP",   "TRANSFORM", "UNION", "UPDATE",
};

// Only a bare word can match, so a reserved word in brackets, such as [Order], is still usable as
// a name.
template <std::size_t N> bool IsOneOf(const DialectToken& token, const std::array<const char*, N>& words) {
    if (token.kind != Kind::Word)
        return false;
    for (const char* word : words) {
        if (token.isWord(QLatin1StringView(word)))
            return true;
    }
    return false;
}

// The parameter types NUMBER, DATETIME and TEXT are not reserved, so they pass as names too.
bool IsNameToken(const DialectToken& token) {
    return token.kind == Kind::BracketName || (token.kind == Kind::Word && !IsOneOf(token, kReservedWords));
}

// The depth stays at 1, which is right for a leaf; a node given operands must go through SetDepth
// afterwards.
DialectExprPtr MakeExpr(DialectExpr::Kind kind, const DialectToken& token) {
    auto expr = std::make_unique<DialectExpr>();
    expr->kind = kind;
    expr->text = token.text;
    expr->position = token.position;
    return expr;
}

[[noreturn]] void FailTooDeep(int position) {
    throw DatabaseError(
        Err::SyntaxErrorInExpression,
        QCoreApplication::translate("DialectParser", "The expression at position %1 is nested too deeply.")
            .arg(position));
}

// Sets the depth of an expression from its operands, and refuses one that is too deep.
void SetDepth(DialectExpr& expr) {
    // In a + b * c the product has depth 2 and the sum depth 3. A long chain such as a + b + c + d
    // grows a level with each operator although the parser reads it in a loop, so the nesting
    // count does not see it and this limit must.
    int deepest = 0;
    for (const DialectExprPtr& operand : expr.operands)
        deepest = std::max(deepest, operand->depth);
    expr.depth = deepest + 1;
    if (expr.depth > DialectParser::kMaxExpressionDepth)
        FailTooDeep(expr.position);
}

// The operator is stored in capitals, so mod and MOD give the same node. The node takes the
// position of the operator, not of its first operand.
DialectExprPtr MakeOperation(DialectExpr::Kind kind, const DialectToken& op, std::vector<DialectExprPtr> operands) {
    auto expr = MakeExpr(kind, op);
    expr->text = op.text.toUpper();
    expr->operands = std::move(operands);
    SetDepth(*expr);
    return expr;
}

// The pointers can only be moved, which an initializer list does not allow, so they are pushed one
// by one. Empty ones are left out: one argument serves a unary operator, two a binary one and
// three BETWEEN.
std::vector<DialectExprPtr> Operands(DialectExprPtr a, DialectExprPtr b = {}, DialectExprPtr c = {}) {
    std::vector<DialectExprPtr> operands;
    operands.push_back(std::move(a));
    if (b)
        operands.push_back(std::move(b));
    if (c)
        operands.push_back(std::move(c));
    return operands;
}

} // namespace

DialectStatement DialectParser::Parse(const QString& text) {
    // Each statement gets a parser of its own, so no place in a token list carries over from one
    // to the next.
    DialectParser parser(DialectLexer::Tokenize(text));
    return parser.ParseStatement();
}

DialectParser::DialectParser(QList<DialectToken> tokens) : m_tokens(std::move(tokens)) {}

DialectParser::Nesting::Nesting(DialectParser& parser) : m_parser(parser) {
    // Tested before the recursion goes on, because SetDepth sees a node only when its operands are
    // already read, too late to spare the call stack. ParseExpression, ParseNot and ParseUnary
    // each hold one of these, since parentheses, arguments, repeated NOT and repeated signs
    // recurse through them. For example (((1))) needs four levels, one for the whole expression
    // and one for each pair, though its tree is a single leaf.
    if (m_parser.m_nesting >= kMaxNesting)
        FailTooDeep(m_parser.Peek().position);
    ++m_parser.m_nesting;
}

const DialectToken& DialectParser::Peek(int ahead) const {
    // Looking past the end gives the last token, which the lexer makes the End token.
    const qsizetype index = std::min(m_index + ahead, m_tokens.size() - 1);
    return m_tokens.at(index);
}

DialectToken DialectParser::Next() {
    DialectToken token = Peek();
    // End is not consumed, so the index stays within the list however often this is called at the
    // end.
    if (token.kind != Kind::End)
        ++m_index;
    return token;
}

// The place moves only on a match, so callers can try one keyword after another.
bool DialectParser::AcceptWord(QLatin1StringView keyword) {
    if (!Peek().isWord(keyword))
        return false;
    Next();
    return true;
}

bool DialectParser::AcceptSymbol(QLatin1StringView symbol) {
    if (!Peek().isSymbol(symbol))
        return false;
    Next();
    return true;
}

// The error number comes from the caller, as the same missing token is a different error in an
// INSERT than in an expression.
void DialectParser::ExpectWord(QLatin1StringView keyword, int errorNumber) {
    if (!AcceptWord(keyword))
        FailExpected(QString(keyword), errorNumber);
}

void DialectParser::ExpectSymbol(QLatin1StringView symbol, int errorNumber) {
    if (!AcceptSymbol(symbol))
        FailExpected(QStringLiteral("'%1'").arg(symbol), errorNumber);
}

void DialectParser::FailExpected(const QString& what, int errorNumber) const {
    // Comes first so that a known but unsupported word is reported as such: in FROM days INNER
    // JOIN the complaint is that INNER is not supported, not that a comma was expected.
    RejectUnsupportedWord();
    const DialectToken& token = Peek();
    throw DatabaseError(errorNumber,
                        QCoreApplication::translate("DialectParser", "Found %1 at position %2 where %3 was expected.")
                            .arg(token.quoted(), QString::number(token.position), what));
}

void DialectParser::FailUnsupported(const DialectToken& token) const {
    throw DatabaseError(
        Err::OperationNotSupported,
        QCoreApplication::translate("DialectParser", "'%1' at position %2 is not supported by this engine.")
            .arg(token.text.toUpper(), QString::number(token.position)));
}

// Looks at the next token without taking it, and does nothing when the word is not in the list.
void DialectParser::RejectUnsupportedWord() const {
    if (IsOneOf(Peek(), kUnsupportedWords))
        FailUnsupported(Peek());
}

DialectStatement DialectParser::ParseStatement() {
    DialectStatement statement;
    if (Peek().isWord(QLatin1StringView("PARAMETERS")))
        ParseParameters(statement);
    // Read only after the PARAMETERS clause has been passed, as that clause moves the place.
    const DialectToken& first = Peek();
    if (first.isWord(QLatin1StringView("SELECT")))
        ParseSelect(statement);
    else if (first.isWord(QLatin1StringView("INSERT")))
        ParseInsert(statement);
    else if (first.isWord(QLatin1StringView("DELETE")))
        ParseDelete(statement);
    else if (IsOneOf(first, kUnsupportedWords))
        FailUnsupported(first);
    else
        throw DatabaseError(Err::InvalidStatement,
                            QCoreApplication::translate("DialectParser", "Found %1 at position %2.")
                                .arg(first.quoted(), QString::number(first.position)));
    // Common to the three kinds of statement, so none of them can leave text unread.
    ParseEnd();
    return statement;
}

void DialectParser::ParseParameters(DialectStatement& statement) {
    Next(); // PARAMETERS
    do {
        const DialectToken name = Peek();
        if (!IsNameToken(name))
            FailExpected(QCoreApplication::translate("DialectParser", "a parameter name"), Err::SyntaxErrorInStatement);
        Next();
        // Names are compared without case and without their brackets, so [First] and first count
        // as the same parameter.
        for (const DialectParameter& earlier : statement.parameters) {
            if (earlier.declaration.name.compare(name.text, Qt::CaseInsensitive) == 0)
                throw DatabaseError(
                    Err::SyntaxErrorInStatement,
                    QCoreApplication::translate("DialectParser", "Parameter %1 at position %2 is declared twice.")
                        .arg(name.quoted(), QString::number(name.position)));
        }
        // Has no value until one of the types matches; the last branch throws, so the line that
        // stores it is reached only with a type set.
        ParameterType type;
        if (AcceptWord(QLatin1StringView("NUMBER")))
            type = ParameterType::Number;
        else if (AcceptWord(QLatin1StringView("DATETIME")))
            type = ParameterType::DateTime;
        else if (AcceptWord(QLatin1StringView("TEXT")))
            type = ParameterType::Text;
        else
            FailExpected(QCoreApplication::translate("DialectParser", "the parameter type NUMBER, DATETIME or TEXT"),
                         Err::SyntaxErrorInStatement);
        statement.parameters.push_back({{name.text, type}, name.position});
    } while (AcceptSymbol(QLatin1StringView(",")));
    // This semicolon is required, unlike the one at the end of the statement: it separates the
    // declarations from the statement proper.
    ExpectSymbol(QLatin1StringView(";"), Err::SyntaxErrorInStatement);
}

void DialectParser::ParseSelect(DialectStatement& statement) {
    Next(); // SELECT
    statement.kind = DialectStatement::Kind::Select;
    RejectUnsupportedWord(); // DISTINCT, TOP
    // Without this test the star would be reported as a missing expression instead of something
    // not supported.
    if (Peek().isSymbol(QLatin1StringView("*")))
        FailUnsupported(Peek());
    do {
        DialectSelectItem item;
        item.position = Peek().position;
        item.expr = ParseExpression();
        if (AcceptWord(QLatin1StringView("AS"))) {
            if (!IsNameToken(Peek()))
                FailExpected(QCoreApplication::translate("DialectParser", "an output name after AS"),
                             Err::SyntaxErrorInExpression);
            item.alias = Next().text;
        }
        statement.selectItems.push_back(std::move(item));
    } while (AcceptSymbol(QLatin1StringView(",")));
    // Tested by hand rather than with ExpectWord so that the error can also name the comma: in
    // SELECT a b FROM, either could have been meant before b.
    if (!Peek().isWord(QLatin1StringView("FROM")))
        FailExpected(QStringLiteral("',' or FROM"), Err::SyntaxErrorInStatement);
    Next();
    do {
        statement.tables.push_back(
            ParseName(Err::SyntaxErrorInFrom, QT_TRANSLATE_NOOP("DialectParser", "a table name")));
    } while (AcceptSymbol(QLatin1StringView(",")));
    // Checked here so that a stray word after the tables is an error of the FROM clause. A table
    // alias is refused this way: FROM days d stops at d. Left to ParseEnd, it would be reported as
    // characters after the end.
    const DialectToken& afterFrom = Peek();
    if (!afterFrom.isWord(QLatin1StringView("WHERE")) && !afterFrom.isWord(QLatin1StringView("GROUP")) &&
        !afterFrom.isSymbol(QLatin1StringView(";")) && afterFrom.kind != Kind::End)
        FailExpected(QCoreApplication::translate("DialectParser", "',', WHERE, GROUP BY or the end of the statement"),
                     Err::SyntaxErrorInFrom);
    // The clauses are accepted in this order only; a WHERE after GROUP BY is left over and refused
    // by ParseEnd.
    if (AcceptWord(QLatin1StringView("WHERE")))
        statement.where = ParseExpression();
    if (AcceptWord(QLatin1StringView("GROUP"))) {
        ExpectWord(QLatin1StringView("BY"), Err::SyntaxErrorInStatement);
        do {
            statement.groupBy.push_back(ParseExpression());
        } while (AcceptSymbol(QLatin1StringView(",")));
    }
}

void DialectParser::ParseInsert(DialectStatement& statement) {
    Next(); // INSERT
    statement.kind = DialectStatement::Kind::Insert;
    ExpectWord(QLatin1StringView("INTO"), Err::SyntaxErrorInInsert);
    statement.tables.push_back(ParseName(Err::SyntaxErrorInInsert, QT_TRANSLATE_NOOP("DialectParser", "a table name")));
    ExpectSymbol(QLatin1StringView("("), Err::SyntaxErrorInInsert);
    do {
        statement.columns.push_back(
            ParseName(Err::SyntaxErrorInInsert, QT_TRANSLATE_NOOP("DialectParser", "a field name")));
    } while (AcceptSymbol(QLatin1StringView(",")));
    ExpectSymbol(QLatin1StringView(")"), Err::SyntaxErrorInInsert);
    // SELECT begins a valid statement, so it is not among the unsupported words and has to be
    // refused here by name.
    if (Peek().isWord(QLatin1StringView("SELECT")))
        FailUnsupported(Peek());
    ExpectWord(QLatin1StringView("VALUES"), Err::SyntaxErrorInInsert);
    // Taken before the parenthesis is consumed, so that a wrong number of values is reported at
    // the start of the list.
    const int valuesPosition = Peek().position;
    ExpectSymbol(QLatin1StringView("("), Err::SyntaxErrorInInsert);
    do {
        statement.values.push_back(ParseExpression());
    } while (AcceptSymbol(QLatin1StringView(",")));
    ExpectSymbol(QLatin1StringView(")"), Err::SyntaxErrorInInsert);
    // Fields and values are two separate lists matched by place, so they must be of equal length:
    // two fields with three values are refused.
    if (statement.values.size() != statement.columns.size())
        throw DatabaseError(
            Err::SyntaxErrorInInsert,
            QCoreApplication::translate("DialectParser", "%1 fields but %2 values in the VALUES list at position %3.")
                .arg(QString::number(statement.columns.size()), QString::number(statement.values.size()),
                     QString::number(valuesPosition)));
}

void DialectParser::ParseDelete(DialectStatement& statement) {
    Next(); // DELETE
    statement.kind = DialectStatement::Kind::Delete;
    // The star is optional and leaves no trace: DELETE * FROM and DELETE FROM give the same tree.
    // Without a WHERE the condition stays null.
    AcceptSymbol(QLatin1StringView("*"));
    ExpectWord(QLatin1StringView("FROM"), Err::SyntaxErrorInStatement);
    statement.tables.push_back(ParseName(Err::SyntaxErrorInFrom, QT_TRANSLATE_NOOP("DialectParser", "a table name")));
    if (AcceptWord(QLatin1StringView("WHERE")))
        statement.where = ParseExpression();
}

void DialectParser::ParseEnd() {
    // One semicolon may end the text. A second one, or another statement after it, is refused, so
    // a call yields exactly one statement.
    AcceptSymbol(QLatin1StringView(";"));
    const DialectToken& token = Peek();
    if (token.kind == Kind::End)
        return;
    RejectUnsupportedWord(); // ORDER BY, HAVING, UNION
    throw DatabaseError(Err::CharactersAfterEnd,
                        QCoreApplication::translate("DialectParser", "Found %1 at position %2.")
                            .arg(token.quoted(), QString::number(token.position)));
}

// The description arrives untranslated, only marked for translation by the caller, and is
// translated when the error is raised.
DialectName DialectParser::ParseName(int errorNumber, const char* what) {
    if (!IsNameToken(Peek()))
        FailExpected(QCoreApplication::translate("DialectParser", what), errorNumber);
    const DialectToken token = Next();
    return {token.text, token.position};
}

// Entry for each complete expression, including one in parentheses and each argument of a call,
// which makes it the place to count those levels.
DialectExprPtr DialectParser::ParseExpression() {
    const Nesting nesting(*this);
    return ParseOr();
}

// This level and the binary ones below share a pattern: read an operand from the tighter level,
// then wrap it as the left side for every operator found. So a OR b OR c becomes (a OR b) OR c,
// and in a OR b AND c the AND is already grouped when OR receives it.
DialectExprPtr DialectParser::ParseOr() {
    DialectExprPtr left = ParseAnd();
    while (Peek().isWord(QLatin1StringView("OR"))) {
        const DialectToken op = Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseAnd()));
    }
    return left;
}

DialectExprPtr DialectParser::ParseAnd() {
    DialectExprPtr left = ParseNot();
    while (Peek().isWord(QLatin1StringView("AND"))) {
        const DialectToken op = Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseNot()));
    }
    return left;
}

// Looser than a comparison and tighter than AND: NOT a = 1 AND b negates a = 1 and leaves b alone.
// It calls itself for NOT NOT a, hence the nesting count.
DialectExprPtr DialectParser::ParseNot() {
    if (Peek().isWord(QLatin1StringView("NOT"))) {
        const Nesting nesting(*this);
        const DialectToken op = Next();
        return MakeOperation(DialectExpr::Kind::Unary, op, Operands(ParseNot()));
    }
    return ParseComparison();
}

DialectExprPtr DialectParser::ParseComparison() {
    static const QLatin1StringView kComparisons[] = {QLatin1StringView("="),  QLatin1StringView("<>"),
                                                     QLatin1StringView("<"),  QLatin1StringView(">"),
                                                     QLatin1StringView("<="), QLatin1StringView(">=")};
    DialectExprPtr left = ParseAdditive();
    for (;;) {
        const DialectToken op = Peek();
        if (op.isWord(QLatin1StringView("BETWEEN"))) {
            Next();
            // The bounds are read one level below comparisons, so the AND between them is not
            // mistaken for a logical one. In x BETWEEN 1 AND 5 AND y = 2 the bounds are 1 and 5,
            // and the second AND is left to ParseAnd.
            DialectExprPtr low = ParseAdditive();
            ExpectWord(QLatin1StringView("AND"), Err::SyntaxErrorInExpression);
            DialectExprPtr high = ParseAdditive();
            left = MakeOperation(DialectExpr::Kind::Between, op,
                                 Operands(std::move(left), std::move(low), std::move(high)));
            continue;
        }
        bool isComparison = false;
        for (QLatin1StringView comparison : kComparisons)
            isComparison = isComparison || op.isSymbol(comparison);
        if (!isComparison)
            break;
        Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseAdditive()));
    }
    // Every expression passes here once its operators run out, so an unsupported word after an
    // operand is caught whichever clause it stands in, ORDER and HAVING included.
    RejectUnsupportedWord(); // LIKE, IN, IS
    return left;
}

// Grouping from the left matters for subtraction: 10 - 4 - 3 is read as (10 - 4) - 3, which is 3,
// and not as 10 - (4 - 3), which is 9.
DialectExprPtr DialectParser::ParseAdditive() {
    DialectExprPtr left = ParseModulo();
    while (Peek().isSymbol(QLatin1StringView("+")) || Peek().isSymbol(QLatin1StringView("-"))) {
        const DialectToken op = Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseModulo()));
    }
    return left;
}

// MOD has a level of its own, looser than * and / but tighter than + and -. So 10 MOD 2 * 3 is 10
// MOD 6, which is 4, whereas the same level for both would give 0.
DialectExprPtr DialectParser::ParseModulo() {
    DialectExprPtr left = ParseMultiplicative();
    while (Peek().isWord(QLatin1StringView("MOD"))) {
        const DialectToken op = Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseMultiplicative()));
    }
    return left;
}

DialectExprPtr DialectParser::ParseMultiplicative() {
    DialectExprPtr left = ParseUnary();
    while (Peek().isSymbol(QLatin1StringView("*")) || Peek().isSymbol(QLatin1StringView("/"))) {
        const DialectToken op = Next();
        left = MakeOperation(DialectExpr::Kind::Binary, op, Operands(std::move(left), ParseUnary()));
    }
    return left;
}

// Signs bind tighter than multiplication, so -a * b is (-a) * b and a * -b needs no parentheses. A
// negative number is a sign node over a positive literal.
DialectExprPtr DialectParser::ParseUnary() {
    if (Peek().isSymbol(QLatin1StringView("-")) || Peek().isSymbol(QLatin1StringView("+"))) {
        const Nesting nesting(*this);
        const DialectToken op = Next();
        return MakeOperation(DialectExpr::Kind::Unary, op, Operands(ParseUnary()));
    }
    return ParsePrimary();
}

DialectExprPtr DialectParser::ParsePrimary() {
    const DialectToken token = Peek();
    switch (token.kind) {
    case Kind::Number:
        Next();
        return MakeExpr(DialectExpr::Kind::Number, token);
    case Kind::String:
        Next();
        return MakeExpr(DialectExpr::Kind::String, token);
    case Kind::Symbol:
        if (token.isSymbol(QLatin1StringView("("))) {
            // Parentheses get no node; the shape of the tree keeps the grouping.
            Next();
            DialectExprPtr inner = ParseExpression();
            ExpectSymbol(QLatin1StringView(")"), Err::SyntaxErrorInExpression);
            return inner;
        }
        break;
    case Kind::Word:
        // These words are reserved, so they must be picked out before the tests for names; written
        // as [Null] it is a field or parameter name.
        if (token.isWord(QLatin1StringView("TRUE")) || token.isWord(QLatin1StringView("FALSE")) ||
            token.isWord(QLatin1StringView("NULL"))) {
            Next();
            auto literal = MakeExpr(DialectExpr::Kind::Constant, token);
            literal->text = token.text.toUpper();
            return literal;
        }
        // Only a bare word can be called. The test on reserved words keeps a keyword before a
        // parenthesis from being taken for a function.
        if (IsNameToken(token) && Peek(1).isSymbol(QLatin1StringView("("))) {
            Next();
            return ParseCall(token);
        }
        [[fallthrough]];
    case Kind::BracketName:
        if (IsNameToken(token)) {
            Next();
            auto name = MakeExpr(DialectExpr::Kind::Name, token);
            name->bracketed = token.kind == Kind::BracketName;
            if (AcceptSymbol(QLatin1StringView("."))) {
                if (!IsNameToken(Peek()))
                    FailExpected(QCoreApplication::translate("DialectParser", "a field name after '.'"),
                                 Err::SyntaxErrorInExpression);
                const DialectToken field = Next();
                // What was read first turns out to be the table: days.DayID ends with qualifier
                // days and text DayID. The bracket flag then describes the field, while the
                // position stays at the table.
                name->qualifier = token.text;
                name->text = field.text;
                name->bracketed = field.kind == Kind::BracketName;
            }
            return name;
        }
        break;
    case Kind::End:
        break;
    }
    // Reached by a token that cannot start an expression: another symbol, a reserved word or, for
    // text ending in a +, the end of the statement.
    FailExpected(QCoreApplication::translate("DialectParser", "an expression"), Err::SyntaxErrorInExpression);
}

DialectExprPtr DialectParser::ParseCall(const DialectToken& name) {
    auto call = MakeExpr(DialectExpr::Kind::Call, name);
    Next(); // (
    // The star is accepted for any function name; which function it belongs to is not checked at
    // this point.
    if (AcceptSymbol(QLatin1StringView("*"))) {
        call->star = true;
    } else if (!Peek().isSymbol(QLatin1StringView(")"))) {
        do {
            call->operands.push_back(ParseExpression());
        } while (AcceptSymbol(QLatin1StringView(",")));
    }
    ExpectSymbol(QLatin1StringView(")"), Err::SyntaxErrorInExpression);
    // Needed because MakeExpr set the depth before the arguments were read. A call without
    // arguments stays at 1; with a + b as its argument it has depth 3.
    SetDepth(*call);
    return call;
}

} // namespace linetally

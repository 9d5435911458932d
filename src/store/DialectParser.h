#pragma once

#include "DialectAst.h"
#include "DialectLexer.h"

#include <QList>
#include <QString>

namespace linetally {

// Builds the syntax tree of one dialect statement. Operator precedence, from the tightest:
// unary minus and plus; * and /; MOD; + and -; comparisons and BETWEEN; NOT; AND; OR.
// Raises the numbered syntax errors of DatabaseErrors.h, naming the token and its position.
//
// Statement text may come from a damaged file, and both the parser and the translator
// recurse over expressions, so an expression is refused with the syntax error in query
// expression when it nests parentheses, calls, NOT or signs more than kMaxNesting levels
// deep, or when its tree is deeper than kMaxExpressionDepth (a chain such as 1 + 1 + ...
// adds a level for every term). The program's own statements stay below 10 of either.
class DialectParser {
public:
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxExpressionDepth = 1000;

    static DialectStatement Parse(const QString& text);

private:
    explicit DialectParser(QList<DialectToken> tokens);

    DialectStatement ParseStatement();
    void ParseParameters(DialectStatement& statement);
    void ParseSelect(DialectStatement& statement);
    void ParseInsert(DialectStatement& statement);
    void ParseDelete(DialectStatement& statement);
    void ParseEnd();
    DialectName ParseName(int errorNumber, const char* what);

    DialectExprPtr ParseExpression();
    DialectExprPtr ParseOr();
    DialectExprPtr ParseAnd();
    DialectExprPtr ParseNot();
    DialectExprPtr ParseComparison();
    DialectExprPtr ParseAdditive();
    DialectExprPtr ParseModulo();
    DialectExprPtr ParseMultiplicative();
    DialectExprPtr ParseUnary();
    DialectExprPtr ParsePrimary();
    DialectExprPtr ParseCall(const DialectToken& name);

    const DialectToken& Peek(int ahead = 0) const;
    DialectToken Next();
    bool AcceptWord(QLatin1StringView keyword);
    bool AcceptSymbol(QLatin1StringView symbol);
    void ExpectWord(QLatin1StringView keyword, int errorNumber);
    void ExpectSymbol(QLatin1StringView symbol, int errorNumber);
    [[noreturn]] void FailExpected(const QString& what, int errorNumber) const;
    [[noreturn]] void FailUnsupported(const DialectToken& token) const;
    void RejectUnsupportedWord() const;

    // Counts one level of nesting while it lives.
    class Nesting {
    public:
        explicit Nesting(DialectParser& parser);
        ~Nesting() { --m_parser.m_nesting; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        DialectParser& m_parser;
    };

    QList<DialectToken> m_tokens;
    qsizetype m_index = 0;
    int m_nesting = 0;
};

} // namespace linetally

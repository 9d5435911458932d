#pragma once

#include <QList>
#include <QString>

namespace linetally {

// One token of a dialect statement.
struct DialectToken {
    enum class Kind {
        Word,        // a bare name or keyword: letters, digits and "_", not starting with a digit
        BracketName, // [any text], brackets stripped, spaces kept
        Number,      // 12, 1.5, .5, 1E3
        String,      // 'text' or "text", quotes stripped, doubled quotes undone
        Symbol,      // ( ) , ; . + - * / = <> < > <= >=
        End,         // end of the statement text
    };
    Kind kind = Kind::End;
    QString text;
    int position = 0; // 1-based character position in the statement

    bool isWord(QLatin1StringView keyword) const {
        return kind == Kind::Word && text.compare(keyword, Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(QLatin1StringView symbol) const { return kind == Kind::Symbol && text == symbol; }
    // The token as the error descriptions quote it.
    QString quoted() const;
};

// Splits a dialect statement into tokens. Any run of white space separates tokens and
// counts as one. Raises the expression syntax error on an unknown character (a NUL
// character anywhere, even quoted) or an unterminated string or bracket.
class DialectLexer {
public:
    static QList<DialectToken> Tokenize(const QString& text);
};

} // namespace linetally

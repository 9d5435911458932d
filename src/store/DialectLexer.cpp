/*
 * Cuts a statement into tokens in one pass from left to right; the first character of each token
 * decides which branch reads it. Every branch moves the index past what it took or throws, so the
 * loop ends. Keywords come out as plain words, which the parser tells from names. The list closes
 * with an End token, which lets the parser look ahead without testing for an empty list.
 */
#include "DialectLexer.h"

#include "DatabaseErrors.h"

#include <QCoreApplication>

namespace linetally {

namespace {

// A letter of any script counts, not only A to Z. A digit cannot start a word, so text such as
// 1abc is read as a number and refused there.
bool IsWordStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool IsWordPart(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

AppError LexError(const QString& what, int position) {
    return DatabaseError(
        DatabaseErrorNumber::SyntaxErrorInExpression,
        QCoreApplication::translate("DialectLexer", "%1 at position %2.").arg(what, QString::number(position)));
}

} // namespace

// A bracketed name gets its brackets back, so an error shows [Day Total] as written. End has no
// text of its own and is described in words.
QString DialectToken::quoted() const {
    switch (kind) {
    case Kind::End:
        return QCoreApplication::translate("DialectLexer", "the end of the statement");
    case Kind::BracketName:
        return QStringLiteral("'[%1]'").arg(text);
    case Kind::String:
        return QCoreApplication::translate("DialectLexer", "the string '%1'").arg(text);
    default:
        return QStringLiteral("'%1'").arg(text);
    }
}

QList<DialectToken> DialectLexer::Tokenize(const QString& text) {
    // SQLite ends a statement at a NUL character, even inside a string or a bracketed name,
    // so one would cut the translation short: it is refused wherever it stands.
    if (const qsizetype nul = text.indexOf(QChar(u'\0')); nul >= 0)
        throw LexError(QCoreApplication::translate("DialectLexer", "Unexpected character U+0000"),
                       static_cast<int>(nul) + 1);
    QList<DialectToken> tokens;
    const qsizetype length = text.size();
    qsizetype i = 0;
    while (i < length) {
        const QChar c = text.at(i);
        // The index counts from 0 and positions from 1. It is kept before the index moves, so
        // errors about an unclosed string or bracket point at its opening.
        const int position = static_cast<int>(i) + 1;
        if (c.isSpace()) {
            ++i;
            continue;
        }
        DialectToken token;
        token.position = position;
        if (IsWordStart(c)) {
            qsizetype end = i + 1;
            while (end < length && IsWordPart(text.at(end)))
                ++end;
            token.kind = DialectToken::Kind::Word;
            token.text = text.mid(i, end - i);
            i = end;
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < length && text.at(i + 1).isDigit())) {
            // Takes digits, then a point with digits, then an exponent, each part optional. For .5
            // the first loop takes nothing and the point brings in the 5; 12. is accepted with its
            // point. A sign in front is a separate symbol.
            qsizetype end = i;
            while (end < length && text.at(end).isDigit())
                ++end;
            if (end < length && text.at(end) == QLatin1Char('.')) {
                ++end;
                while (end < length && text.at(end).isDigit())
                    ++end;
            }
            // An E straight after the digits must lead to an exponent: 1E-3 is one number, while
            // 1E and 1E+ are refused.
            if (end < length && (text.at(end) == QLatin1Char('e') || text.at(end) == QLatin1Char('E'))) {
                qsizetype exponent = end + 1;
                if (exponent < length &&
                    (text.at(exponent) == QLatin1Char('+') || text.at(exponent) == QLatin1Char('-')))
                    ++exponent;
                if (exponent >= length || !text.at(exponent).isDigit())
                    throw LexError(QCoreApplication::translate("DialectLexer", "Malformed number '%1'")
                                       .arg(text.mid(i, exponent - i)),
                                   position);
                end = exponent;
                while (end < length && text.at(end).isDigit())
                    ++end;
            }
            // Without this, 12abc would split into the number 12 and the word abc. The error
            // quotes up to the first wrong character, here 12a.
            if (end < length && IsWordPart(text.at(end)))
                throw LexError(
                    QCoreApplication::translate("DialectLexer", "Malformed number '%1'").arg(text.mid(i, end - i + 1)),
                    position);
            token.kind = DialectToken::Kind::Number;
            token.text = text.mid(i, end - i);
            i = end;
        } else if (c == QLatin1Char('[')) {
            // The name ends at the first ], so it cannot contain one. Trimming serves only the
            // test for a blank name; spaces around a name are kept in the token.
            const qsizetype close = text.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw LexError(QCoreApplication::translate("DialectLexer", "Missing ']' for the name opened"),
                               position);
            token.kind = DialectToken::Kind::BracketName;
            token.text = text.mid(i + 1, close - i - 1);
            if (token.text.contains(QLatin1Char('[')) || token.text.trimmed().isEmpty())
                throw LexError(
                    QCoreApplication::translate("DialectLexer", "Invalid bracketed name '[%1]'").arg(token.text),
                    position);
            i = close + 1;
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString value;
            qsizetype j = i + 1;
            bool closed = false;
            while (j < length) {
                // A doubled quote stands for one and the string goes on: 'it''s' gives it's. The
                // other kind of quote is an ordinary character, so "it's" gives the same value,
                // and '' is the empty string.
                if (text.at(j) == c) {
                    if (j + 1 < length && text.at(j + 1) == c) {
                        value += c;
                        j += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                value += text.at(j++);
            }
            if (!closed)
                throw LexError(
                    QCoreApplication::translate("DialectLexer", "Missing closing quote for the string opened"),
                    position);
            token.kind = DialectToken::Kind::String;
            token.text = value;
            i = j + 1;
        } else {
            static const QString kTwoCharSymbols[] = {QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">=")};
            static const QString kOneCharSymbols = QStringLiteral("(),;.+-*/=<>");
            token.kind = DialectToken::Kind::Symbol;
            const QString pair = text.mid(i, 2);
            bool matched = false;
            // Pairs are tried before single characters, or <= would come out as < and =.
            for (const QString& symbol : kTwoCharSymbols) {
                if (pair == symbol) {
                    token.text = symbol;
                    i += 2;
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                if (!kOneCharSymbols.contains(c))
                    throw LexError(QCoreApplication::translate("DialectLexer", "Unexpected character '%1'").arg(c),
                                   position);
                token.text = c;
                ++i;
            }
        }
        tokens.append(token);
    }
    // Stands one past the last character; an empty statement gives this token alone, at position
    // 1.
    DialectToken end;
    end.position = static_cast<int>(length) + 1;
    tokens.append(end);
    return tokens;
}

} // namespace linetally

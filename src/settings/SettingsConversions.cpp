/*
 * Turns stored setting texts into 16-bit integers and flags, and flags back into text. Both
 * readings start in ParseNumber, which checks the whole text and splits it into sign, whole digits
 * and fraction; each then works out the rounding down from those parts alone. No state is kept
 * between calls, and text that is no number leaves as an AppError.
 */
#include "SettingsConversions.h"

#include "common/AppError.h"

#include <limits>

namespace linetally {

namespace {

// A number text taken apart exactly, so that rounding down never suffers from the
// rounding of a binary fraction.
struct ParsedNumber {
    bool negative = false;
    QString wholeDigits;          // without leading zeros; empty for a whole part of 0
    bool fractionNonZero = false; // a digit other than 0 follows the decimal point
};

// Only the space character is skipped at the ends. "5." and ".5" are accepted; "-" and "." hold no
// digit and raise a type mismatch, as does a second point.
ParsedNumber ParseNumber(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == QLatin1Char(' '))
        ++begin;
    while (end > begin && text.at(end - 1) == QLatin1Char(' '))
        --end;

    ParsedNumber number;
    qsizetype i = begin;
    if (i < end && (text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('-'))) {
        number.negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    int digitCount = 0;
    bool pointSeen = false;
    for (; i < end; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('.') && !pointSeen) {
            pointSeen = true;
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digitCount;
            if (pointSeen) {
                number.fractionNonZero = number.fractionNonZero || c != QLatin1Char('0');
            } else if (c != QLatin1Char('0') || !number.wholeDigits.isEmpty()) {
                number.wholeDigits.append(c);
            }
        } else {
            throw AppError::typeMismatch();
        }
    }
    if (digitCount == 0)
        throw AppError::typeMismatch();
    return number;
}

} // namespace

qint16 TextToInteger(const QString& text) {
    const ParsedNumber number = ParseNumber(text);
    // Leading zeros are gone already, so a sixth digit means at least 100000; stopping here also
    // keeps toInt within 32 bits.
    if (number.wholeDigits.size() > 5)
        throw AppError::overflow();
    qint32 value = number.wholeDigits.isEmpty() ? 0 : number.wholeDigits.toInt();
    if (number.negative) {
        value = -value;
        // Rounding down moves a negative fraction away from zero: "-2.5" goes from 2 to -2 to -3,
        // while "2.5" stays 2.
        if (number.fractionNonZero)
            --value;
    }
    // Checked after rounding: "32767.9" fits as 32767, "-32768.5" becomes -32769 and overflows.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw AppError::overflow();
    return static_cast<qint16>(value);
}

bool TextToFlag(const QString& text) {
    const ParsedNumber number = ParseNumber(text);
    // No range applies here, so "100000" is true where TextToInteger would overflow.
    return !number.wholeDigits.isEmpty() || (number.negative && number.fractionNonZero);
}

QString FlagToText(bool flag) { return flag ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace linetally

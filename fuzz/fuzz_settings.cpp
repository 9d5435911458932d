// The settings conversions: any stored text becomes a value or raises a type mismatch (13)
// or an overflow (6), never anything else. The results are checked against a plain
// reading of the same rules, and the two conversions against each other.

#include "common/AppError.h"
#include "settings/SettingsConversions.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>

using namespace linetally;

namespace {

[[noreturn]] void Fail(const char* what, const QString& text) {
    std::fprintf(stderr, "%s: \"%s\"\n", what, qPrintable(text));
    std::abort();
}

// The number a text stands for, when it is short enough for a double to hold exactly what
// rounding down needs; nullopt for a text that is no number.
struct Reading {
    bool isNumber = false;
    std::optional<double> value; // empty when the text has too many digits to compare
};

Reading Read(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^ *([+-]?)([0-9]*)(\\.([0-9]*))? *\\z"));
    const QRegularExpressionMatch match = number.match(text);
    Reading reading;
    if (!match.hasMatch() || match.captured(2).size() + match.captured(4).size() == 0)
        return reading;
    reading.isNumber = true;
    if (match.captured(2).size() + match.captured(4).size() <= 15) {
        const QString plain = match.captured(1) +
                              (match.captured(2).isEmpty() ? QStringLiteral("0") : match.captured(2)) +
                              QLatin1Char('.') + match.captured(4) + QLatin1Char('0');
        reading.value = plain.toDouble();
    }
    return reading;
}

std::optional<int> ErrorOf(const auto& conversion) {
    try {
        conversion();
        return std::nullopt;
    } catch (const AppError& error) {
        return error.number();
    }
}

void Check(const QString& text) {
    const Reading reading = Read(text);
    std::optional<qint16> integer;
    const std::optional<int> integerError = ErrorOf([&] { integer = TextToInteger(text); });
    std::optional<bool> flag;
    const std::optional<int> flagError = ErrorOf([&] { flag = TextToFlag(text); });

    if (!reading.isNumber) {
        if (integerError != ErrorNumber::TypeMismatch || flagError != ErrorNumber::TypeMismatch)
            Fail("a text that is no number was converted", text);
        return;
    }
    if (flagError)
        Fail("a number was refused as a flag", text);
    if (integerError && integerError != ErrorNumber::Overflow)
        Fail("a number was refused with the wrong error", text);
    if (integer && *flag != (*integer != 0))
        Fail("flag and integer disagree", text);
    if (integerError && !*flag)
        Fail("an overflowing number read as a false flag", text);
    if (reading.value) {
        const double down = std::floor(*reading.value);
        const bool fits = down >= std::numeric_limits<qint16>::min() && down <= std::numeric_limits<qint16>::max();
        if (fits != integer.has_value() || (integer && double(*integer) != down))
            Fail("the number was not rounded down to 16 bits", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    Check(QString::fromUtf8(bytes));
    Check(QString::fromLatin1(bytes));
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Flags are stored as text: what is written must read back.
    for (bool flag : {false, true}) {
        Check(FlagToText(flag));
        if (TextToFlag(FlagToText(flag)) != flag)
            Fail("a stored flag did not read back", FlagToText(flag));
    }
    return 0;
}

#pragma once

#include <QString>

namespace linetally {

// How stored setting texts become values. A number text is optional blanks, an optional
// sign, digits with an optional decimal point ("." whatever the locale) and optional
// blanks; anything else, the empty text included, raises a type mismatch (error 13).

// The number rounded down; raises an overflow (error 6) when that does not fit 16 bits.
qint16 TextToInteger(const QString& text);

// True exactly when the number rounded down is not 0: "1", "-1", "2" and "-0.5" are true,
// "0", "0.5" and "0.9" false.
bool TextToFlag(const QString& text);

// "1" for true, "0" for false: how flags are stored.
QString FlagToText(bool flag);

} // namespace linetally

#pragma once

#include <QByteArray>
#include <QString>

namespace linetally {

// Helpers for fixed-size, zero-terminated buffers and paths. The first three change
// their argument in place and return the result.

// Cuts s at its first NUL character, if any.
QString StripNull(QString& s);
// Appends the path separator unless s already ends with one (an empty s becomes it).
// On this platform the separator is '/'.
QString AddBackslash(QString& s);
// Appends one NUL character unless s already ends with one.
QString AddNull(QString& s);
// The text of bytes[0..u-1], stopping at the first zero byte; the last byte (at u) is
// never converted, so an n-byte field yields at most n - 1 characters.
QString BytesToString(const QByteArray& bytes);

} // namespace linetally

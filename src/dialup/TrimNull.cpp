/*
 * Small string helpers for NUL endings and folder paths. Those taking a QString& change the
 * caller's string and also return it, so pass a copy where the original is still needed.
 */
#include "TrimNull.h"

namespace linetally {

QString StripNull(QString& s) {
    const qsizetype at = s.indexOf(QChar(u'\0'));
    if (at >= 0) {
        s.truncate(at);
    }
    return s;
}

QString AddBackslash(QString& s) {
    if (!s.endsWith(u'/')) {
        s.append(u'/');
    }
    return s;
}

QString AddNull(QString& s) {
    if (!s.endsWith(QChar(u'\0'))) {
        s.append(QChar(u'\0'));
    }
    return s;
}

QString BytesToString(const QByteArray& bytes) {
    const qsizetype upper = bytes.size() - 1;
    qsizetype i = 0;
    while (i < upper && bytes.at(i) != '\0') {
        ++i;
    }
    return QString::fromLocal8Bit(bytes.constData(), i);
}

} // namespace linetally

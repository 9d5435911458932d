#include "TrafficUnits.h"

#include <charconv>

namespace linetally {

namespace {

// A figure and its unit, in one go: the report writes the traffic of a million periods.
QString WithUnit(qint64 figure, const char* unit, int decimal = -1) {
    char text[32];
    char* end = std::to_chars(text, text + 24, figure).ptr;
    if (decimal >= 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + decimal);
    }
    *end++ = ' ';
    for (; *unit != '\0'; ++unit)
        *end++ = *unit;
    return QString::fromLatin1(text, end - text);
}

// A figure in tenths of its unit, written with one decimal.
QString WithOneDecimal(quint64 tenths, const char* unit) {
    return WithUnit(static_cast<qint64>(tenths / 10), unit, static_cast<int>(tenths % 10));
}

} // namespace

QString TrafficText(qint64 bytes) {
    if (bytes < 1000) {
        return WithUnit(bytes, "B");
    }
    // Each figure is rounded once, half up, from the bytes themselves; in unsigned
    // arithmetic the rounding cannot overflow.
    const auto count = static_cast<quint64>(bytes);
    const quint64 kilobytes = (count + 500) / 1000;
    if (kilobytes < 1000) {
        return WithUnit(static_cast<qint64>(kilobytes), "KB");
    }
    const quint64 megabyteTenths = (count + 50'000) / 100'000;
    if (megabyteTenths < 10'000) {
        return WithOneDecimal(megabyteTenths, "MB");
    }
    return WithOneDecimal((count + 50'000'000) / 100'000'000, "GB");
}

QString TrafficCellText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) {
        return QString();
    }
    bool ok = false;
    const qint64 bytes = value.toLongLong(&ok);
    return ok ? TrafficText(bytes) : value.toString();
}

} // namespace linetally

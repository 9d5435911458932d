#include "TrafficUnits.h"

#include <QCoreApplication>
#include <charconv>

namespace linetally {

namespace {

// A figure and its unit, in one go: the report writes the traffic of a million periods.
QString WithUnit(qint64 figure, const QString& unit, int decimal = -1) {
    char text[32];
    char* end = std::to_chars(text, text + 24, figure).ptr;
    if (decimal >= 0) {
        *end++ = '.';
        *end++ = static_cast<char>('0' + decimal);
    }
    *end++ = ' ';
    return QString::fromLatin1(text, end - text) + unit;
}

// A figure in tenths of its unit, written with one decimal.
QString WithOneDecimal(quint64 tenths, const QString& unit) {
    return WithUnit(static_cast<qint64>(tenths / 10), unit, static_cast<int>(tenths % 10));
}

// A count of bytes in its unit: a whole figure, or tenths from a megabyte up.
struct Amount {
    qint64 figure;
    bool tenths;
    const char* unit; // the source text of its translation
};

Amount AmountOf(qint64 bytes) {
    if (bytes < 1000) {
        //: The unit of bytes, after a figure: "512 B".
        return {bytes, false, QT_TRANSLATE_NOOP("TrafficUnits", "B")};
    }
    // Each figure is rounded once, half up, from the bytes themselves; in unsigned
    // arithmetic the rounding cannot overflow.
    const auto count = static_cast<quint64>(bytes);
    const quint64 kilobytes = (count + 500) / 1000;
    if (kilobytes < 1000) {
        //: The unit of kilobytes (1,000 bytes), after a figure: "48 KB".
        return {static_cast<qint64>(kilobytes), false, QT_TRANSLATE_NOOP("TrafficUnits", "KB")};
    }
    const quint64 megabyteTenths = (count + 50'000) / 100'000;
    if (megabyteTenths < 10'000) {
        //: The unit of megabytes (1,000,000 bytes), after a figure: "2.5 MB".
        return {static_cast<qint64>(megabyteTenths), true, QT_TRANSLATE_NOOP("TrafficUnits", "MB")};
    }
    //: The unit of gigabytes (1,000,000,000 bytes), after a figure: "1.0 GB".
    return {static_cast<qint64>((count + 50'000'000) / 100'000'000), true, QT_TRANSLATE_NOOP("TrafficUnits", "GB")};
}

} // namespace

QString TrafficText(qint64 bytes) {
    const Amount amount = AmountOf(bytes);
    const QString unit = QCoreApplication::translate("TrafficUnits", amount.unit);
    return amount.tenths ? WithOneDecimal(static_cast<quint64>(amount.figure), unit) : WithUnit(amount.figure, unit);
}

QString TrafficText(qint64 bytes, const QLocale& locale) {
    const Amount amount = AmountOf(bytes);
    const QString figure =
        amount.tenths ? locale.toString(double(amount.figure) / 10, 'f', 1) : locale.toString(amount.figure);
    return figure + QLatin1Char(' ') + QCoreApplication::translate("TrafficUnits", amount.unit);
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

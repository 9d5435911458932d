#include "TrafficUnits.h"

namespace linetally {

namespace {

// A figure in tenths of its unit, written with one decimal.
QString WithOneDecimal(quint64 tenths, QLatin1StringView unit) {
    return QStringLiteral("%1.%2 %3").arg(tenths / 10).arg(tenths % 10).arg(unit);
}

} // namespace

QString TrafficText(qint64 bytes) {
    if (bytes < 1000) {
        return QStringLiteral("%1 B").arg(bytes);
    }
    // Each figure is rounded once, half up, from the bytes themselves; in unsigned
    // arithmetic the rounding cannot overflow.
    const auto count = static_cast<quint64>(bytes);
    const quint64 kilobytes = (count + 500) / 1000;
    if (kilobytes < 1000) {
        return QStringLiteral("%1 KB").arg(kilobytes);
    }
    const quint64 megabyteTenths = (count + 50'000) / 100'000;
    if (megabyteTenths < 10'000) {
        return WithOneDecimal(megabyteTenths, QLatin1StringView("MB"));
    }
    return WithOneDecimal((count + 50'000'000) / 100'000'000, QLatin1StringView("GB"));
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

#include "DateValue.h"

#include <QTime>

namespace linetally {

namespace {

// Wall-clock values without a time zone: read as UTC so that no daylight-saving gap
// can make one of them invalid.
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kDayTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// The one stored text of the value `day` + `time`, to the second: equal values must give
// equal text, or comparing them in a statement would fail.
std::optional<QString> StoredText(const QDate& day, const QTime& time) {
    if (!day.isValid() || !time.isValid())
        return std::nullopt;
    const QTime seconds(time.hour(), time.minute(), time.second());
    if (day == ZeroDate())
        return seconds.toString(kTimeFormat);
    if (seconds == QTime(0, 0))
        return day.toString(kDayFormat);
    return day.toString(kDayFormat) + QLatin1Char(' ') + seconds.toString(kTimeFormat);
}

} // namespace

std::optional<QString> DateValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return StoredText(value.toDate(), QTime(0, 0));
    case QMetaType::QTime:
        return StoredText(ZeroDate(), value.toTime());
    case QMetaType::QDateTime: {
        const QDateTime dateTime = value.toDateTime();
        return StoredText(dateTime.date(), dateTime.time());
    }
    default:
        return std::nullopt;
    }
}

std::optional<QDateTime> ParseDateValue(const QString& text) {
    if (text.size() == kDayFormat.size()) {
        const QDate day = QDate::fromString(text, kDayFormat);
        if (day.isValid())
            return QDateTime(day, QTime(0, 0), Qt::UTC);
    } else if (text.size() == kTimeFormat.size()) {
        const QTime time = QTime::fromString(text, kTimeFormat);
        if (time.isValid())
            return QDateTime(ZeroDate(), time, Qt::UTC);
    } else if (text.size() == kDayTimeFormat.size()) {
        const QDate day = QDate::fromString(text.left(kDayFormat.size()), kDayFormat);
        const QTime time = QTime::fromString(text.right(kTimeFormat.size()), kTimeFormat);
        if (day.isValid() && time.isValid() && text.at(kDayFormat.size()) == u' ')
            return QDateTime(day, time, Qt::UTC);
    }
    return std::nullopt;
}

} // namespace linetally

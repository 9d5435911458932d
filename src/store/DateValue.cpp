#include "DateValue.h"

#include <QTime>

namespace linetally {

namespace {

// Wall-clock values without a time zone: read as UTC so that no daylight-saving gap
// can make one of them invalid.
const QString kDayFormat = QStringLiteral("yyyy-MM-dd");
const QString kTimeFormat = QStringLiteral("HH:mm:ss");
const QString kDayTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

std::optional<QString> DateValueText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDate:
        return value.toDate().toString(kDayFormat);
    case QMetaType::QTime:
        return value.toTime().toString(kTimeFormat);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(kDayTimeFormat);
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

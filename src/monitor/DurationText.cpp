#include "DurationText.h"

namespace linetally {

QString DurationText(qint32 minutes) {
    // Whole hours rounded down; the minutes keep the sign of the count.
    qint32 hours = minutes / 60;
    if (minutes < 0 && minutes % 60 != 0) {
        --hours;
    }
    return QString::number(hours) + QStringLiteral(" Hours,") + QString::number(minutes % 60) +
           QStringLiteral(" Minutes.");
}

} // namespace linetally

#include "DurationText.h"

#include <QCoreApplication>

namespace linetally {

QString DurationText(qint32 minutes) {
    // Whole hours rounded down; the minutes keep the sign of the count.
    qint32 hours = minutes / 60;
    if (minutes < 0 && minutes % 60 != 0) {
        --hours;
    }
    //: %1 whole hours, %2 minutes left over (0 to 59); always the plural words, no blank after the comma.
    return QCoreApplication::translate("DurationText", "%1 Hours,%2 Minutes.")
        .arg(QString::number(hours), QString::number(minutes % 60));
}

} // namespace linetally

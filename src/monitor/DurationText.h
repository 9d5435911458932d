#pragma once

#include <QString>

namespace linetally {

// A count of minutes as the window shows it: "1 Hours,1 Minutes." for 61.
QString DurationText(qint32 minutes);

} // namespace linetally

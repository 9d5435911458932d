#pragma once

#include <QString>

namespace linetally {

// The texts of the notification-area icon's tooltip.
namespace TrayToolTip {

// The longest tooltip the notification area is given; longer texts are cut.
constexpr qsizetype MaxLength = 63;

// "[Linetally 1.0] Active Online for: 0 Hours,1 Minutes."
QString Online(const QString& monitorStatus, const QString& currentDuration);
// "[Linetally 1.0] Inactive Offline"
QString Offline(const QString& monitorStatus);
// The text cut to MaxLength characters.
QString Fit(const QString& toolTip);
// The tooltip's own text, and a feature's line under it when there is one.
QString WithNote(const QString& toolTip, const QString& line);

} // namespace TrayToolTip
} // namespace linetally

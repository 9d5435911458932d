#pragma once

#include "TrayNote.h"

#include <QColor>
#include <QIcon>
#include <optional>

class QPainter;
class QRect;

namespace linetally {

// What the notification-area icon shows at a glance: whether monitoring is on and whether
// the line is up. The windows keep the plain program icon.
enum class TrayState {
    MonitoringOff, // grey badge with a bar
    Offline,       // monitoring on, the line down: amber badge with a dot
    Online,        // green badge with a tick
};

TrayState TrayStateOf(bool monitoring, bool online);

// The colour that fills the state's badge.
QColor TrayBadgeColour(TrayState state);

// The colour of a gauge's filled part at its level.
QColor TrayGaugeColour(TrayGauge::Level level);

// Paints the state's badge over the lower right of the icon square `icon`: a disc of a little over half
// the icon's size and a little more (never under 10 pixels, so that it stays legible at 16), ringed in white so
// that it stands out on light and dark panels alike. With a gauge the badge is a little larger (never under
// 12 pixels) and its outer part is the gauge's ring, at least 2 pixels wide: white, filled with the level's
// colour for the gauge's share.
void PaintTrayBadge(QPainter& painter, const QRect& icon, TrayState state,
                    const std::optional<TrayGauge>& gauge = std::nullopt);

// The program's icon with the state's badge (and the gauge, when there is one), drawn afresh at
// whatever size the notification area asks for; nothing is drawn until it does.
QIcon TrayStateIcon(const QIcon& programIcon, TrayState state, const std::optional<TrayGauge>& gauge = std::nullopt);

} // namespace linetally

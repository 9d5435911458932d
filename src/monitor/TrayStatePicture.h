#pragma once

#include <QColor>
#include <QIcon>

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

// Paints the state's badge over the lower right of the icon square `icon`: a disc of a little over half
// the icon's size and a little more (never under 10 pixels, so that it stays legible at 16), ringed in white so
// that it stands out on light and dark panels alike.
void PaintTrayBadge(QPainter& painter, const QRect& icon, TrayState state);

// The program's icon with the state's badge, drawn afresh at whatever size the notification
// area asks for; nothing is drawn until it does.
QIcon TrayStateIcon(const QIcon& programIcon, TrayState state);

} // namespace linetally

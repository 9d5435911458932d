/*
 * Draws the tray icon: the program's icon with a badge for the monitoring state and, when a gauge
 * is given, a ring around that badge. TrayStateIcon() wraps the three inputs in an icon engine,
 * which paints them at each size requested. Its paint() draws the program's icon first and then
 * calls PaintTrayBadge(), which places the badge and draws the ring before PaintBadgeDisc() fills
 * in the disc and its sign.
 */
#include "TrayStatePicture.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>

namespace linetally {

namespace {

// The program's icon, then the badge, at the size asked for.
class BadgedIconEngine : public QIconEngine {
public:
    BadgedIconEngine(QIcon programIcon, TrayState state, std::optional<TrayGauge> gauge)
        : m_programIcon(std::move(programIcon)), m_state(state), m_gauge(gauge) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        m_programIcon.paint(painter, rect, Qt::AlignCenter, mode, state);
        PaintTrayBadge(*painter, rect, m_state, m_gauge);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap picture(size);
        // A new pixmap has undefined pixels, and the icon does not cover them all, so they are
        // cleared first.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return picture;
    }

    // The sizes notification areas use; a StatusNotifierItem host is sent each of them.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}};
    }

    QIconEngine* clone() const override { return new BadgedIconEngine(m_programIcon, m_state, m_gauge); }
    QString key() const override { return QStringLiteral("LinetallyTrayState"); }

private:
    QIcon m_programIcon;
    TrayState m_state;
    std::optional<TrayGauge> m_gauge;
};

// The state's badge in the square `disc`: white, the state's colour inside a thin white ring,
// and its sign.
void PaintBadgeDisc(QPainter& painter, const QRectF& disc, TrayState state) {
    // The minimums keep ring and stroke visible on small badges: a side of 10 gives a ring of 1.11
    // and a stroke of 1.67, while a side of 8 gives 1 and 1.5.
    const qreal side = disc.width();
    const qreal ring = std::max<qreal>(1.0, side / 9.0);
    const qreal stroke = std::max<qreal>(1.5, side / 6.0);

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(TrayBadgeColour(state));
    painter.drawEllipse(disc.adjusted(ring, ring, -ring, -ring));

    // A sign inside, so that the states differ in shape as well as in colour.
    const QPointF centre = disc.center();
    // Radius of the coloured disc. The signs are measured in fractions of it, so they stay inside
    // the white ring at every size.
    const qreal inner = side / 2 - ring;
    QPen pen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    switch (state) {
    case TrayState::MonitoringOff:
        painter.drawLine(QPointF(centre.x() - inner * 0.5, centre.y()), QPointF(centre.x() + inner * 0.5, centre.y()));
        break;
    case TrayState::Offline:
        // The dot is filled rather than stroked; with the pen left on, its outline would make it
        // larger.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(centre, inner * 0.32, inner * 0.32);
        break;
    case TrayState::Online: {
        QPainterPath tick;
        tick.moveTo(centre.x() - inner * 0.5, centre.y());
        // The y axis points down, so adding to y makes this the low corner of the tick.
        tick.lineTo(centre.x() - inner * 0.1, centre.y() + inner * 0.4);
        tick.lineTo(centre.x() + inner * 0.55, centre.y() - inner * 0.4);
        painter.drawPath(tick);
        break;
    }
    }
}

} // namespace

TrayState TrayStateOf(bool monitoring, bool online) {
    // The line being up decides first: online gives Online even when monitoring is false.
    if (online) {
        return TrayState::Online;
    }
    return monitoring ? TrayState::Offline : TrayState::MonitoringOff;
}

QColor TrayBadgeColour(TrayState state) {
    switch (state) {
    case TrayState::MonitoringOff:
        return {0x6c, 0x7a, 0x89};
    case TrayState::Offline:
        return {0xf3, 0x9c, 0x12};
    case TrayState::Online:
        return {0x27, 0xae, 0x60};
    }
    return {};
}

QColor TrayGaugeColour(TrayGauge::Level level) {
    switch (level) {
    case TrayGauge::Level::Warning:
        return {0xff, 0xbf, 0x00};
    case TrayGauge::Level::Limit:
        return {0xe0, 0x1b, 0x24};
    case TrayGauge::Level::Normal:
        // Normal shares the return below, which also gives a value outside the enum a valid
        // colour.
        break;
    }
    return {0x35, 0x84, 0xe4};
}

void PaintTrayBadge(QPainter& painter, const QRect& icon, TrayState state, const std::optional<TrayGauge>& gauge) {
    const qreal least = gauge ? 12.0 : 10.0;
    // For a 16 pixel icon the factors give 8.8 and, with a gauge, 10, so the minimums of 10 and 12
    // apply; at 48 pixels the sides are 26.4 and 30.
    const qreal side = std::max<qreal>(least, std::min(icon.width(), icon.height()) * (gauge ? 0.625 : 0.55));
    // QRect::right() and bottom() are the last pixel inside, one short of the edge, hence the + 1
    // that puts the badge flush in the corner.
    const QRectF disc(icon.right() + 1 - side, icon.bottom() + 1 - side, side, side);

    // PaintBadgeDisc() leaves its own pen and brush set, so both ways out must restore the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (!gauge) {
        PaintBadgeDisc(painter, disc, state);
        painter.restore();
        return;
    }
    // The ring: white, its share filled clockwise from the top; the badge inside it.
    const qreal width = std::max<qreal>(2.0, side / 6.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(disc);
    painter.setBrush(TrayGaugeColour(gauge->level));
    // drawPie() counts in sixteenths of a degree, anticlockwise from three o'clock: 90 * 16 is the
    // top and a negative span runs clockwise. 25 percent gives -1440, a quarter turn. At zero or
    // below the ring stays white.
    if (gauge->percent >= 100)
        painter.drawEllipse(disc);
    else if (gauge->percent > 0)
        painter.drawPie(disc, 90 * 16, -gauge->percent * 360 * 16 / 100);
    PaintBadgeDisc(painter, disc.adjusted(width, width, -width, -width), state);
    painter.restore();
}

QIcon TrayStateIcon(const QIcon& programIcon, TrayState state, const std::optional<TrayGauge>& gauge) {
    // The QIcon takes ownership of the engine and deletes it.
    return QIcon(new BadgedIconEngine(programIcon, state, gauge));
}

} // namespace linetally

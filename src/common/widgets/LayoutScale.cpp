/*
 * Turns designed twips into pixels with one factor, fixed at construction from the desktop's font
 * size and the screen's dots per inch.
 */
#include "LayoutScale.h"

#include <QApplication>
#include <QScreen>
#include <cmath>

namespace linetally {

namespace {

constexpr qreal DefaultDpi = 96.0;

} // namespace

// fontRatio() reads m_desktopPointSize, so that member must stay declared before m_pixelsPerTwip.
// Sizes of zero or less fall back to the defaults.
LayoutScale::LayoutScale(qreal desktopPointSize, qreal logicalDpi)
    : m_desktopPointSize(desktopPointSize > 0 ? desktopPointSize : DesignPointSize),
      m_pixelsPerTwip((logicalDpi > 0 ? logicalDpi : DefaultDpi) / TwipsPerInch * fontRatio()) {}

LayoutScale LayoutScale::OfDesktop() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal dpi = screen ? screen->logicalDotsPerInchY() : DefaultDpi;
    // pointSizeF() is -1 for a font set in pixels; 16 pixels at 96 dots per inch then count as 16
    // * 72 / 96 = 12 points.
    const QFont font = QApplication::font();
    // A theme may give its font in pixels rather than points.
    const qreal points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / dpi;
    return {points, dpi};
}

int LayoutScale::Pixels(int twips) const { return static_cast<int>(std::lround(twips * m_pixelsPerTwip)); }

QRect LayoutScale::Place(const Twips& place) const {
    // At 1/15 pixel per twip, left 7 and width 16 give edges 0 and 2, hence a width of 2, where
    // Pixels(16) alone is 1.
    const int left = Pixels(place.left);
    const int top = Pixels(place.top);
    return {left, top, Pixels(place.left + place.width) - left, Pixels(place.top + place.height) - top};
}

QSize LayoutScale::Size(int widthTwips, int heightTwips) const { return {Pixels(widthTwips), Pixels(heightTwips)}; }

QFont LayoutScale::Font(qreal designPointSize, bool bold) const {
    QFont font = QApplication::font();
    font.setPointSizeF(PointSize(designPointSize));
    font.setBold(bold);
    return font;
}

} // namespace linetally

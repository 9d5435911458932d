#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

namespace linetally {

// A control's designed place: left, top, width and height in twips (1/1440 inch), from the
// top left of the window or frame that holds it.
struct Twips {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// How large the windows are drawn: their places are designed in twips at a font of 8.25
// points, and both follow the desktop. A desktop whose general font is 11 points gets
// windows 11 / 8.25 = 4/3 the designed size with an 11 point font; a screen of 144 dots
// per inch gets them 1.5 times the size they have at 96.
class LayoutScale {
public:
    // The font size the places were designed for.
    static constexpr qreal DesignPointSize = 8.25;
    static constexpr qreal TwipsPerInch = 1440.0;

    // desktopPointSize: the desktop's general font size; logicalDpi: the screen's logical
    // dots per inch, in which Qt lays out widgets.
    LayoutScale(qreal desktopPointSize, qreal logicalDpi);

    // The scale of this desktop: the application's font, as the desktop's platform theme
    // gives it (KDE, GNOME, qt6ct), and the logical dots per inch of the primary screen.
    static LayoutScale OfDesktop();

    // The desktop's font size over the design size: 1 at 8.25 points, 4/3 at 11.
    qreal fontRatio() const { return m_desktopPointSize / DesignPointSize; }
    // Logical pixels per twip: 1/15 at 96 dots per inch and 8.25 points.
    qreal pixelsPerTwip() const { return m_pixelsPerTwip; }
    qreal desktopPointSize() const { return m_desktopPointSize; }

    int Pixels(int twips) const;
    // Each edge is scaled on its own, so that places that meet as designed still meet and
    // places that are apart never come to overlap by rounding.
    QRect Place(const Twips& place) const;
    QSize Size(int widthTwips, int heightTwips) const;
    // A font size of the design (8.25, 9.75) at this desktop's scale.
    qreal PointSize(qreal designPointSize) const { return designPointSize * fontRatio(); }
    // The desktop's face at a designed size, bold or not.
    QFont Font(qreal designPointSize = DesignPointSize, bool bold = false) const;

private:
    qreal m_desktopPointSize;
    qreal m_pixelsPerTwip;
};

} // namespace linetally

/*
 * Turns colours into luminances and luminances into a contrast ratio, then tries the link colour,
 * pure blue and a light blue in turn against the window colour.
 */
#include "ReadableBlue.h"

#include <algorithm>
#include <cmath>

namespace linetally {

namespace {

qreal Linear(qreal channel) { return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); }

qreal Luminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF()) + 0.0722 * Linear(rgb.blueF());
}

} // namespace

qreal ContrastRatio(const QColor& a, const QColor& b) {
    const qreal la = Luminance(a), lb = Luminance(b);
    // Larger over smaller, so argument order does not matter: pure blue on white gives 1.05 /
    // 0.1222, about 8.6.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableBlue(const QColor& link, const QColor& window) {
    if (ContrastRatio(link, window) >= ReadableContrast) {
        return link;
    }
    const QColor blue(0, 0, 255);
    if (ContrastRatio(blue, window) >= ReadableContrast) {
        return blue;
    }
    // Readable on every window colour where pure blue is not, down to mid-grey.
    const QColor lightBlue(0x9e, 0xc5, 0xff);
    // On mid-grey neither blue may reach the limit, so the better of the two is taken.
    return ContrastRatio(lightBlue, window) >= ContrastRatio(blue, window) ? lightBlue : blue;
}

QColor ReadableBlue(const QPalette& palette) {
    return ReadableBlue(palette.color(QPalette::Link), palette.color(QPalette::Window));
}

} // namespace linetally

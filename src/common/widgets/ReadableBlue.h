#pragma once

#include <QColor>
#include <QPalette>

namespace linetally {

// The contrast ratio of two colours as the accessibility guidelines (WCAG 2) reckon it:
// from 1 (the same) to 21 (black on white).
qreal ContrastRatio(const QColor& a, const QColor& b);

// The least contrast a text colour must have with its background to be readable.
constexpr qreal ReadableContrast = 4.5;

// The blue in which the main window's values are painted, readable on the window colour
// it is given: the theme's link colour when that is readable there, else pure blue on a light
// window, else a light blue.
QColor ReadableBlue(const QColor& link, const QColor& window);
// The same for a palette's link and window colours.
QColor ReadableBlue(const QPalette& palette);

} // namespace linetally

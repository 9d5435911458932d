#pragma once

#include <QFont>

namespace linetally {

// The font the program's windows are drawn for: the desktop's general face at 8.25 points,
// some captions bold or larger. No style hint is asked for: the face is named outright, and
// the text Qt lays out on its own (a text box's first layout, message boxes, menus) is in
// fonts without one, so that text and the windows' share one look-up of fallback faces.
QFont WindowFont(qreal pointSize = 8.25, bool bold = false);

} // namespace linetally

/*
 * Builds the desktop's general font afresh at each call, then overrides size and weight.
 */
#include "WindowFont.h"

#include <QFontDatabase>

namespace linetally {

QFont WindowFont(qreal pointSize, bool bold) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

} // namespace linetally

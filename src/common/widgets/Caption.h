#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace linetally {

// Sets a control's caption, and the name screen readers announce with it (WithoutAccessKeys).
void SetCaption(QAbstractButton* control, const QString& caption);
void SetCaption(QLabel* control, const QString& caption);

} // namespace linetally

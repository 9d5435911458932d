#pragma once

#include <QString>

class QAbstractButton;
class QLabel;

namespace linetally {

// A caption without its access-key markers: "Se&ttings..." reads "Settings...".
QString WithoutMnemonic(const QString& caption);

// Sets a control's caption, and the name screen readers announce with it.
void SetCaption(QAbstractButton* control, const QString& caption);
void SetCaption(QLabel* control, const QString& caption);

} // namespace linetally

#pragma once

#include "MessageBox.h"

namespace linetally {

// The real message box: a modal QMessageBox with an OK button.
class QtMessageBox : public MessageBox {
public:
    void show(const QString& text, const QString& caption) override;

    // When the program ends with nobody to answer a dialog, messages go to the standard
    // error stream instead, so that shutting down never waits on a box.
    void setUnattended(bool unattended) { m_unattended = unattended; }

private:
    bool m_unattended = false;
};

} // namespace linetally

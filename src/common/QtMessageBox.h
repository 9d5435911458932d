#pragma once

#include "MessageBox.h"

namespace linetally {

// The real message box: a modal QMessageBox with an OK button.
class QtMessageBox : public MessageBox {
public:
    void show(const QString& text, const QString& caption) override;
};

} // namespace linetally

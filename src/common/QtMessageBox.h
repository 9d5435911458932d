#pragma once

#include "MessageBox.h"

#include <QHash>
#include <QPointer>

class QMessageBox;

namespace linetally {

// The real message box: a QMessageBox with an OK button, modal for show(), non-modal for
// open().
class QtMessageBox : public MessageBox {
public:
    ~QtMessageBox() override;

    void show(const QString& text, const QString& caption) override;
    void open(const QString& text, const QString& caption) override;

    // When the program ends with nobody to answer a dialog, messages go to the standard
    // error stream instead, so that shutting down never waits on a box.
    void setUnattended(bool unattended) { m_unattended = unattended; }

    // The boxes opened by open() that are still open.
    int openBoxes() const;

private:
    bool WriteUnattended(const QString& text, const QString& caption) const;

    bool m_unattended = false;
    QHash<QString, QPointer<QMessageBox>> m_open;
};

} // namespace linetally

#pragma once

#include "common/MessageBox.h"

#include <QHash>
#include <QList>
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
    // error stream instead, so that shutting down never waits on a box; a box that waits for
    // an answer now closes as its OK button would, and what it said goes there too.
    void setUnattended(bool unattended);

    // The boxes opened by open() that are still open.
    int openBoxes() const;

private:
    bool WriteUnattended(const QString& text, const QString& caption) const;

    bool m_unattended = false;
    QHash<QString, QPointer<QMessageBox>> m_open;
    QList<QPointer<QMessageBox>> m_waiting; // the boxes of show() that wait now, innermost last
};

} // namespace linetally

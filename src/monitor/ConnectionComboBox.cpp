/*
 * Checks the lock before each way of opening the list or changing its selection, and passes the
 * event to QComboBox only while unlocked.
 */
#include "ConnectionComboBox.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace linetally {

void ConnectionComboBox::showPopup() {
    if (!m_locked) {
        QComboBox::showPopup();
    }
}

void ConnectionComboBox::mousePressEvent(QMouseEvent* event) {
    if (m_locked) {
        setFocus(Qt::MouseFocusReason);
        // Accepted, so the click ends here and does not go on to the parent widget.
        event->accept();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void ConnectionComboBox::mouseReleaseEvent(QMouseEvent* event) {
    if (m_locked) {
        event->accept();
        return;
    }
    QComboBox::mouseReleaseEvent(event);
}

void ConnectionComboBox::keyPressEvent(QKeyEvent* event) {
    if (m_locked) {
        // Left to the window, so Enter and Esc still reach its buttons.
        event->ignore();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void ConnectionComboBox::wheelEvent(QWheelEvent* event) {
    if (m_locked) {
        // Ignored, so the parent gets the wheel movement and can scroll with it.
        event->ignore();
        return;
    }
    QComboBox::wheelEvent(event);
}

} // namespace linetally

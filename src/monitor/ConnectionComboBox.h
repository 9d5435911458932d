#pragma once

#include <QComboBox>

namespace linetally {

// A drop-down list that can be locked: while locked the user cannot change its selection,
// but it stays enabled, so it keeps its look, its focus and what screen readers say of it.
class ConnectionComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;

    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }

    void showPopup() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool m_locked = false;
};

} // namespace linetally

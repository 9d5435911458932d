#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <utility>

namespace linetally::test {

// Acts on the next modal window once it is open, from inside its modal loop, so that a
// test can show a window with exec() and still drive it. A window left open for ten
// seconds is closed, so a failing test never hangs.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QDialog&)> act) : m_act(std::move(act)) {
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { Poll(); });
        m_poll.start();
        m_watchdog.setSingleShot(true);
        m_watchdog.setInterval(10000);
        QObject::connect(&m_watchdog, &QTimer::timeout, [this] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                m_leftOpen = true;
                open->close();
            }
        });
    }

    // The act ran on an open modal window.
    bool ran() const { return m_ran; }
    // The window was still open after the act and had to be closed.
    bool leftOpen() const { return m_leftOpen; }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        m_poll.stop();
        m_ran = true;
        m_watchdog.start();
        m_act(*dialog);
    }

    std::function<void(QDialog&)> m_act;
    QTimer m_poll;
    QTimer m_watchdog;
    bool m_ran = false;
    bool m_leftOpen = false;
};

} // namespace linetally::test

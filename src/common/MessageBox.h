#pragma once

#include <QString>
#include <functional>

namespace linetally {

class AppError;

// A message box with an OK button only. Windows reach it through this seam so that tests
// never block on a dialog.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    // Shows the box and waits until it is closed.
    virtual void show(const QString& text, const QString& caption) = 0;
    // Shows the box and returns at once; the program runs on while it is open. A box with the
    // same text and caption that is still open is not opened a second time.
    virtual void open(const QString& text, const QString& caption) = 0;
};

// Hands every message of the procedures that use it to `open`, so that none of them waits on
// a box: what the timer runs must never stop the timer.
class NonBlockingMessageBox : public MessageBox {
public:
    explicit NonBlockingMessageBox(MessageBox& box) : m_box(box) {}
    void show(const QString& text, const QString& caption) override { m_box.open(text, caption); }
    void open(const QString& text, const QString& caption) override { m_box.open(text, caption); }

private:
    MessageBox& m_box;
};

// "Error number: N\r\nDescription: D"
QString ErrorBoxText(const AppError& error);

// The error box: the text above, the application title as caption.
void ShowErrorBox(MessageBox& box, const AppError& error);

// Shows a message with the application title as caption.
void ShowMessage(MessageBox& box, const QString& text);

// Runs one procedure of a window: any run-time error it raises ends it with the error
// box. Returns false when it ended that way.
bool RunGuarded(MessageBox& box, const std::function<void()>& procedure);

} // namespace linetally

#pragma once

#include <QString>
#include <functional>

namespace linetally {

class AppError;

// A modal message box with an OK button only. Windows reach it through this seam so
// that tests never block on a dialog.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual void show(const QString& text, const QString& caption) = 0;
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

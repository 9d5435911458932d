#pragma once

#include <QCoreApplication>
#include <QString>

namespace linetally::PasswordTexts {

// The caption of the messages about a wrong password.
inline QString LoginCaption() { return QCoreApplication::translate("PasswordTexts", "Login"); }
inline QString InvalidPassword() {
    return QCoreApplication::translate("PasswordTexts", "Invalid Password, try again!");
}
inline QString InvalidOldPassword() {
    return QCoreApplication::translate("PasswordTexts", "Invalid Old Password, try again!");
}
// Shown with the application title as caption.
inline QString PasswordsDiffer() {
    return QCoreApplication::translate("PasswordTexts", "Please Check that the two passwords are the same.");
}

} // namespace linetally::PasswordTexts

#pragma once

#include <QString>

namespace linetally::PasswordTexts {

// The caption of the messages about a wrong password.
inline QString LoginCaption() { return QStringLiteral("Login"); }
inline QString InvalidPassword() { return QStringLiteral("Invalid Password, try again!"); }
inline QString InvalidOldPassword() { return QStringLiteral("Invalid Old Password, try again!"); }
// Shown with the application title as caption.
inline QString PasswordsDiffer() { return QStringLiteral("Please Check that the two passwords are the same."); }

} // namespace linetally::PasswordTexts

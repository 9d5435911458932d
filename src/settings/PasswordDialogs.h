#pragma once

#include <QString>

namespace linetally {

// The three password windows as the settings window and its gate reach them. Each Show
// call shows its window modally and returns when it has closed, with the window's
// `LoginSucceeded`. The windows check typed passwords against the settings record's
// stored password.
class PasswordDialogs {
public:
    virtual ~PasswordDialogs() = default;

    // frmLogin: true when it closed with an accepted password.
    virtual bool ShowLogin() = 0;
    // frmLogin.LoginSucceeded, which the gate reads; the password step sets it when no
    // password is required.
    virtual bool LoginSucceeded() const = 0;
    virtual void setLoginSucceeded(bool value) = 0;

    // frmNewPassword: true with the accepted password in `NewPasssword`.
    virtual bool ShowNewPassword(QString& NewPasssword) = 0;
    // frmChangePassword: true with the accepted new password in `NewPassword`.
    virtual bool ShowChangePassword(QString& NewPassword) = 0;
};

} // namespace linetally

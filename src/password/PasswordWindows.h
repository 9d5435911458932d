#pragma once

#include "frmChangePassword.h"
#include "frmLogin.h"
#include "frmNewPassword.h"
#include "settings/PasswordDialogs.h"

namespace linetally {

class KeyDerivation;
class MessageBox;
struct SettingsRecord;

// The three password windows of the program, each object kept for the program's life.
// They check typed passwords against the settings record's stored password as it stands
// when OK is pressed.
class PasswordWindows : public PasswordDialogs {
public:
    // derivation: what checks a typed password against the stored form (the real Argon2id
    // unless a test puts a recorder there).
    PasswordWindows(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation);
    PasswordWindows(const SettingsRecord& settings, MessageBox& messages);

    bool ShowLogin() override;
    bool LoginSucceeded() const override { return m_login.LoginSucceeded; }
    void setLoginSucceeded(bool value) override { m_login.LoginSucceeded = value; }
    bool ShowNewPassword(QString& NewPasssword) override;
    bool ShowChangePassword(QString& NewPassword) override;

    frmLogin& login() { return m_login; }
    frmNewPassword& newPassword() { return m_newPassword; }
    frmChangePassword& changePassword() { return m_changePassword; }

private:
    frmLogin m_login;
    frmNewPassword m_newPassword;
    frmChangePassword m_changePassword;
};

} // namespace linetally

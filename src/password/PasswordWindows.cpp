#include "PasswordWindows.h"

namespace linetally {

PasswordWindows::PasswordWindows(const SettingsRecord& settings, MessageBox& messages)
    : m_login(settings, messages), m_newPassword(messages), m_changePassword(settings, messages) {}

bool PasswordWindows::ShowLogin() { return m_login.Show(); }

bool PasswordWindows::ShowNewPassword(QString& NewPasssword) {
    if (!m_newPassword.Show()) {
        return false;
    }
    NewPasssword = m_newPassword.NewPasssword;
    return true;
}

bool PasswordWindows::ShowChangePassword(QString& NewPassword) {
    if (!m_changePassword.Show()) {
        return false;
    }
    NewPassword = m_changePassword.NewPassword;
    return true;
}

} // namespace linetally

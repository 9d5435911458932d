/*
 * Offers the three windows through the PasswordDialogs interface. Each call runs the modal showing
 * of one window object and, where a password was entered, copies it out after success.
 */
#include "PasswordWindows.h"

#include "settings/PasswordHash.h"

namespace linetally {

PasswordWindows::PasswordWindows(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation)
    : m_login(settings, messages, derivation), m_newPassword(messages),
      m_changePassword(settings, messages, derivation) {}

PasswordWindows::PasswordWindows(const SettingsRecord& settings, MessageBox& messages)
    : PasswordWindows(settings, messages, Argon2idDerivation()) {}

bool PasswordWindows::ShowLogin() { return m_login.Show(); }

bool PasswordWindows::ShowNewPassword(QString& NewPasssword) {
    if (!m_newPassword.Show()) {
        return false;
    }
    // Reached only after an accepted showing; a cancelled one leaves the caller's string as it
    // was.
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

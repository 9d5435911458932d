#pragma once

#include "PasswordCheck.h"
#include "PasswordForm.h"

#include <array>

namespace linetally {

struct SettingsRecord;

// The change-password window, "Change Password": the stored password, then the new one
// typed twice. An accepted showing leaves LoginSucceeded true and the new password in
// NewPassword.
class frmChangePassword final : public PasswordForm {
public:
    frmChangePassword(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation);

    // The new password of the latest accepted change.
    QString NewPassword;

    // Controls, while the window is shown.
    std::array<QLabel*, 3> lblLabels{};
    QLineEdit* txtOldPassword = nullptr;
    QLineEdit* txtNewPassword = nullptr;
    QLineEdit* txtConfirm = nullptr;

protected:
    void CreateControls() override;
    void CheckEntries() override;
    void ForgetControls() override;

private:
    const SettingsRecord& m_settings;
    PasswordCheck m_check;
};

} // namespace linetally

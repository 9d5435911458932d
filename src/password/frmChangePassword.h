#pragma once

#include "PasswordForm.h"

#include <array>

namespace linetally {

struct SettingsRecord;

// The change-password window, "Change Password": the stored password, then the new one
// typed twice. An accepted showing leaves LoginSucceeded true and the new password in
// NewPassword.
class frmChangePassword : public PasswordForm {
public:
    frmChangePassword(const SettingsRecord& settings, MessageBox& messages);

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
};

} // namespace linetally

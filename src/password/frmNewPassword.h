#pragma once

#include "PasswordForm.h"

#include <array>

namespace linetally {

// The new-password window, "New Password": a password typed twice. An accepted showing
// leaves LoginSucceeded true and the password in NewPasssword.
class frmNewPassword final : public PasswordForm {
public:
    explicit frmNewPassword(MessageBox& messages);

    // The password accepted at the latest successful showing.
    QString NewPasssword;

    // Controls, while the window is shown.
    std::array<QLabel*, 2> lblLabels{};
    QLineEdit* txtNewPassword = nullptr;
    QLineEdit* txtConfirm = nullptr;

protected:
    void CreateControls() override;
    void CheckEntries() override;
    void ForgetControls() override;
};

} // namespace linetally

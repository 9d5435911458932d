#pragma once

#include "PasswordCheck.h"
#include "PasswordForm.h"

#include <array>

namespace linetally {

struct SettingsRecord;

// The login window, "Login": asks for the settings password before the settings window
// shows. LoginSucceeded is what the settings gate reads.
class frmLogin final : public PasswordForm {
public:
    frmLogin(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation);

    // Controls, while the window is shown.
    std::array<QLabel*, 2> lblLabels{};
    QLineEdit* txtPassword = nullptr;

protected:
    void CreateControls() override;
    void CheckEntries() override;
    void ForgetControls() override;

private:
    const SettingsRecord& m_settings;
    PasswordCheck m_check;
};

} // namespace linetally

#include "frmChangePassword.h"

#include "PasswordTexts.h"
#include "settings/SettingsRecord.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace linetally {

frmChangePassword::frmChangePassword(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation)
    : PasswordForm(messages, QStringLiteral("frmChangePassword"),
                   QCoreApplication::translate("frmChangePassword", "Change Password"), QSize(4005, 1785), 1335),
      m_settings(settings), m_check(derivation) {}

void frmChangePassword::CreateControls() {
    lblLabels[0] = AddLabel("lblLabels(0)", QCoreApplication::translate("frmChangePassword", "&Old Password:"), 135,
                            135, 1080, 225);
    txtOldPassword = AddPasswordBox("txtOldPassword", lblLabels[0], 1605, 135, 2235, 285);
    lblLabels[1] = AddLabel("lblLabels(1)", QCoreApplication::translate("frmChangePassword", "&New Password:"), 105,
                            480, 1170, 225);
    txtNewPassword = AddPasswordBox("txtNewPassword", lblLabels[1], 1605, 480, 2235, 285);
    lblLabels[2] = AddLabel("lblLabels(2)", QCoreApplication::translate("frmChangePassword", "&Confirm Password:"), 90,
                            855, 1350, 270);
    txtConfirm = AddPasswordBox("txtConfirm", lblLabels[2], 1605, 855, 2235, 285);
}

void frmChangePassword::CheckEntries() {
    // The old password first: the new entries are not looked at until it is right.
    if (CheckTypedPassword(m_check, txtOldPassword, m_settings.strPassword, PasswordTexts::InvalidOldPassword(),
                           PasswordTexts::LoginCaption())) {
        // Differing new entries leave the window open, and the next OK checks the old password
        // again.
        AcceptConfirmed(NewPassword, txtNewPassword, txtConfirm);
    }
}

// The dialog owns these controls, so the pointers are only cleared, not deleted.
void frmChangePassword::ForgetControls() {
    lblLabels = {};
    txtOldPassword = nullptr;
    txtNewPassword = nullptr;
    txtConfirm = nullptr;
}

} // namespace linetally

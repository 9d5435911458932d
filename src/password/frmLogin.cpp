#include "frmLogin.h"

#include "PasswordTexts.h"
#include "settings/SettingsRecord.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace linetally {

frmLogin::frmLogin(const SettingsRecord& settings, MessageBox& messages, KeyDerivation& derivation)
    : PasswordForm(messages, QStringLiteral("frmLogin"), PasswordTexts::LoginCaption(), QSize(3750, 1110), 615),
      m_settings(settings), m_check(derivation) {}

void frmLogin::CreateControls() {
    lblLabels[1] = AddLabel("lblLabels(1)", QCoreApplication::translate("frmLogin", "&Password:"), 105, 135, 1080, 270);
    txtPassword = AddPasswordBox("txtPassword", lblLabels[1], 1245, 120, 2325, 285);
}

void frmLogin::CheckEntries() {
    if (CheckTypedPassword(m_check, txtPassword, m_settings.strPassword, PasswordTexts::InvalidPassword(),
                           PasswordTexts::LoginCaption())) {
        Accept();
    }
}

void frmLogin::ForgetControls() {
    lblLabels = {};
    txtPassword = nullptr;
}

} // namespace linetally

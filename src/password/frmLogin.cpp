#include "frmLogin.h"

#include "PasswordTexts.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsRecord.h"

#include <QLineEdit>

namespace linetally {

frmLogin::frmLogin(const SettingsRecord& settings, MessageBox& messages)
    : PasswordForm(messages, QStringLiteral("frmLogin"), PasswordTexts::LoginCaption(), QSize(3750, 1110), 615),
      m_settings(settings) {}

void frmLogin::CreateControls() {
    lblLabels[1] = AddLabel("lblLabels(1)", QStringLiteral("&Password:"), 105, 135, 1080, 270);
    txtPassword = AddPasswordBox("txtPassword", lblLabels[1], 1245, 120, 2325, 285);
}

void frmLogin::CheckEntries() {
    if (CheckPassword(txtPassword->text(), m_settings.strPassword)) {
        Accept();
    } else {
        Refuse(PasswordTexts::InvalidPassword(), PasswordTexts::LoginCaption(), txtPassword);
    }
}

void frmLogin::ForgetControls() {
    lblLabels = {};
    txtPassword = nullptr;
}

} // namespace linetally

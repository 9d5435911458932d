#include "frmNewPassword.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace linetally {

frmNewPassword::frmNewPassword(MessageBox& messages)
    : PasswordForm(messages, QStringLiteral("frmNewPassword"),
                   QCoreApplication::translate("frmNewPassword", "New Password"), QSize(3975, 1545), 1020) {}

void frmNewPassword::CreateControls() {
    lblLabels[0] =
        AddLabel("lblLabels(0)", QCoreApplication::translate("frmNewPassword", "&New Password :"), 105, 150, 1170, 225);
    txtNewPassword = AddPasswordBox("txtNewPassword", lblLabels[0], 1515, 135, 2280, 285);
    lblLabels[1] = AddLabel("lblLabels(1)", QCoreApplication::translate("frmNewPassword", "&Confirm Password :"), 105,
                            540, 1350, 225);
    txtConfirm = AddPasswordBox("txtConfirm", lblLabels[1], 1515, 525, 2280, 285);
}

// NewPasssword changes only when the entries agree; a refused or cancelled showing keeps the
// earlier one.
void frmNewPassword::CheckEntries() { AcceptConfirmed(NewPasssword, txtNewPassword, txtConfirm); }

void frmNewPassword::ForgetControls() {
    lblLabels = {};
    txtNewPassword = nullptr;
    txtConfirm = nullptr;
}

} // namespace linetally

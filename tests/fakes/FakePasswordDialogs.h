#pragma once

#include "settings/PasswordDialogs.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace linetally::test {

// Password windows with scripted answers, noting each window shown. An answer left empty
// (std::nullopt) is a window closed with Cancel.
class FakePasswordDialogs : public PasswordDialogs {
public:
    bool ShowLogin() override {
        calls.append(QStringLiteral("ShowLogin"));
        if (whileLoginShown)
            whileLoginShown();
        m_loginSucceeded = loginAccepted;
        return m_loginSucceeded;
    }
    bool LoginSucceeded() const override { return m_loginSucceeded; }
    void setLoginSucceeded(bool value) override { m_loginSucceeded = value; }

    bool ShowNewPassword(QString& NewPasssword) override {
        calls.append(QStringLiteral("ShowNewPassword"));
        if (!newPassword)
            return false;
        NewPasssword = *newPassword;
        return true;
    }
    bool ShowChangePassword(QString& NewPassword) override {
        calls.append(QStringLiteral("ShowChangePassword"));
        if (!changedPassword)
            return false;
        NewPassword = *changedPassword;
        return true;
    }

    bool loginAccepted = true;
    // Runs while the login window is open, as the rest of the program may meanwhile.
    std::function<void()> whileLoginShown;
    std::optional<QString> newPassword;
    std::optional<QString> changedPassword;
    QStringList calls;

private:
    bool m_loginSucceeded = false;
};

} // namespace linetally::test

#include "PasswordForm.h"

#include "PasswordCheck.h"
#include "PasswordTexts.h"
#include "common/AccessKeys.h"
#include "common/AppError.h"
#include "common/AppInfo.h"
#include "common/MessageBox.h"
#include "common/widgets/WindowLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <sodium.h>
#include <utility>

namespace linetally {

namespace {

// "&New Password :" is read out as "New Password".
QString SpokenName(const QString& caption) {
    QString name = WithoutAccessKeys(caption).trimmed();
    if (name.endsWith(QLatin1Char(':'))) {
        name.chop(1);
    }
    return name.trimmed();
}

} // namespace

void WipePassword(QString& text) {
    // A text shared with another string (or a literal) cannot be overwritten without
    // making yet another copy; it is only let go.
    if (text.isDetached() && !text.isEmpty()) {
        // The size counts UTF-16 units, so 8 of them clear 16 bytes. sodium_memzero is not
        // optimised away, as a plain memset of memory about to be released may be.
        sodium_memzero(text.data(), static_cast<size_t>(text.size()) * sizeof(QChar));
    }
    text.clear();
}

PasswordForm::PasswordForm(MessageBox& messages, QString objectName, QString caption, const QSize& sizeTwips,
                           int buttonsTopTwips)
    : m_messages(messages), m_objectName(std::move(objectName)), m_caption(std::move(caption)), m_sizeTwips(sizeTwips),
      m_buttonsTopTwips(buttonsTopTwips) {}

PasswordForm::~PasswordForm() = default;

bool PasswordForm::Show() {
    // A call made while the modal loop still runs returns at once with the flag as it stands, not
    // with the outcome of the open showing.
    if (m_form) {
        m_form->raise();
        m_form->activateWindow();
        return LoginSucceeded;
    }
    // Only OK with accepted entries ends a showing with success: Cancel, Esc, the close
    // box and a window that fails to open all leave it false.
    LoginSucceeded = false;
    RunGuarded(m_messages, [this] {
        Load();
        m_form->exec();
    });
    // Stands after the guarded call, so that a window whose Load stopped halfway is taken down
    // too.
    Unload();
    return LoginSucceeded;
}

void PasswordForm::Load() {
    m_form = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QDialog& form = *m_form;
    form.setObjectName(m_objectName);
    form.setWindowTitle(m_caption);
    form.setAccessibleName(m_caption);
    form.setWindowIcon(QApplication::windowIcon());
    form.setModal(true);
    m_layout = std::make_unique<WindowLayout>(&form, m_sizeTwips.width(), m_sizeTwips.height());

    CreateControls();

    const auto button = [this, &form](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QPushButton(caption, &form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(caption);
        m_layout->place(control, place);
        return control;
    };
    cmdOK = button("cmdOK", QCoreApplication::translate("PasswordForm", "OK"), {495, m_buttonsTopTwips, 1140, 390});
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", QCoreApplication::translate("PasswordForm", "Cancel"),
                       {2100, m_buttonsTopTwips, 1140, 390});
    QObject::connect(cmdOK, &QPushButton::clicked, &form, [this] { cmdOK_Click(); });
    QObject::connect(cmdCancel, &QPushButton::clicked, &form, [this] { cmdCancel_Click(); });
    m_layout->fitCaptions();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        form.move(area.center() - QPoint(form.width() / 2, form.height() / 2));
    }
}

// Wiping comes first because it finds the boxes through the dialog. The control pointers are
// cleared before the dialog deletes what they point to. Without a window the call does nothing.
void PasswordForm::Unload() {
    if (!m_form) {
        return;
    }
    WipeBoxes();
    ForgetControls();
    cmdOK = nullptr;
    cmdCancel = nullptr;
    m_layout.reset();
    m_form.reset();
}

// The boxes give up their texts to be overwritten before the window is destroyed.
void PasswordForm::WipeBoxes() {
    for (QLineEdit* box : m_form->findChildren<QLineEdit*>()) {
        QString typed = box->text();
        // The box is emptied before the wipe: while it still shared these characters, WipePassword
        // would only let them go instead of overwriting them.
        box->setText(QString());
        WipePassword(typed);
    }
}

void PasswordForm::cmdOK_Click() {
    // An error leaves the window open.
    RunGuarded(m_messages, [this] { CheckEntries(); });
}

// Esc and the close box do not come through here; they end with false because Show cleared the
// flag beforehand.
void PasswordForm::cmdCancel_Click() {
    RunGuarded(m_messages, [this] {
        LoginSucceeded = false;
        if (m_form) {
            m_form->reject();
        }
    });
}

void PasswordForm::Accept() {
    // Set before the dialog closes, since Show returns this flag and ignores the result of exec.
    LoginSucceeded = true;
    if (m_form) {
        m_form->accept();
    }
}

QLabel* PasswordForm::AddLabel(const char* objectName, const QString& caption, int left, int top, int width,
                               int height) {
    auto* label = new QLabel(caption, m_form.get());
    label->setObjectName(QLatin1String(objectName));
    label->setAccessibleName(SpokenName(caption));
    m_layout->place(label, {left, top, width, height});
    return label;
}

QLineEdit* PasswordForm::AddPasswordBox(const char* objectName, QLabel* label, int left, int top, int width,
                                        int height) {
    auto* box = new QLineEdit(m_form.get());
    box->setObjectName(QLatin1String(objectName));
    box->setAccessibleName(label->accessibleName());
    m_layout->place(box, {left, top, width, height});
    box->setEchoMode(QLineEdit::Password);
    // The style's own mask character is a dot; these boxes show an asterisk.
    box->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    label->setBuddy(box);
    return box;
}

void PasswordForm::Refuse(const QString& text, const QString& caption, QLineEdit* box) {
    m_messages.show(text, caption);
    box->setFocus();
    box->home(false);
    box->end(true);
}

bool PasswordForm::CheckTypedPassword(PasswordCheck& check, QLineEdit* box, const QString& stored,
                                      const QString& wrongText, const QString& wrongCaption) {
    // Closed meanwhile (its close box is served while the check runs): the showing has ended
    // without success, whatever the check found.
    const auto open = [this] { return m_form && m_form->isVisible(); };
    // Only an AppError is turned into a refusal here; other exceptions pass on to the guarded call
    // in cmdOK_Click.
    try {
        if (check.Matches(box->text(), stored)) {
            // A match in a window closed meanwhile counts as false, so the caller does not go on
            // to accept.
            return open();
        }
    } catch (const AppError& error) {
        if (open()) {
            Refuse(ErrorBoxText(error), AppTitle(), box);
        }
        return false;
    }
    if (open()) {
        Refuse(wrongText, wrongCaption, box);
    }
    return false;
}

void PasswordForm::AcceptConfirmed(QString& kept, QLineEdit* password, const QLineEdit* confirm) {
    // The comparison is exact: "Abc" and "abc" differ, while two empty boxes agree and an empty
    // password is accepted.
    if (password->text() == confirm->text()) {
        WipePassword(kept);
        kept = password->text();
        Accept();
    } else {
        Refuse(PasswordTexts::PasswordsDiffer(), AppTitle(), password);
    }
}

} // namespace linetally

#pragma once

#include <QSize>
#include <QString>
#include <memory>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace linetally {

class MessageBox;
class PasswordCheck;
class WindowLayout;

// What the three password windows share. The object lives for the whole program and keeps
// its public variables; its window is created afresh at every showing, shown modally and
// destroyed again when it closes, so each showing starts with empty boxes.
//
// Every window has OK (default, Enter) and Cancel (cancel, Esc) buttons. OK runs the
// window's own check, which accepts with LoginSucceeded true or leaves the window open;
// Cancel, Esc and the close box end the showing with LoginSucceeded false.
class PasswordForm {
public:
    PasswordForm(const PasswordForm&) = delete;
    PasswordForm& operator=(const PasswordForm&) = delete;

    // The latest showing ended with accepted entries.
    bool LoginSucceeded = false;

    // Shows the window modally and returns LoginSucceeded when it has closed. While the
    // window is already open it is only brought to the front.
    bool Show();

    // The window; null while it is not shown.
    QDialog* form() const { return m_form.get(); }

    // The buttons' procedures; the controls exist only while the window is shown.
    void cmdOK_Click();
    void cmdCancel_Click();

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

protected:
    // The window's inner size and the top of its two buttons, in twips.
    PasswordForm(MessageBox& messages, QString objectName, QString caption, const QSize& sizeTwips,
                 int buttonsTopTwips);
    ~PasswordForm();

    // Creates the window's own labels and boxes on form().
    virtual void CreateControls() = 0;
    // The window's check of its entries; calls Accept() when they are accepted and leaves
    // the window open otherwise.
    virtual void CheckEntries() = 0;
    // Forgets the controls, which are about to be destroyed.
    virtual void ForgetControls() = 0;

    // Ends the showing with accepted entries.
    void Accept();

    // Places and sizes are designed in twips.
    QLabel* AddLabel(const char* objectName, const QString& caption, int left, int top, int width, int height);
    // A text box that shows "*" for every typed character; label's access key puts the
    // focus on it.
    QLineEdit* AddPasswordBox(const char* objectName, QLabel* label, int left, int top, int width, int height);

    // The message box, then the focus on box with its whole text selected so that the
    // next typing replaces it.
    void Refuse(const QString& text, const QString& caption, QLineEdit* box);

    // Checks the text of box against the stored password: true when it matches. Otherwise the
    // user has been told (wrongText, or the error box of a stored form the program cannot
    // check, which counts as a wrong password) and box has the focus with its text selected;
    // nothing is said when the window was closed while the check ran.
    bool CheckTypedPassword(PasswordCheck& check, QLineEdit* box, const QString& stored, const QString& wrongText,
                            const QString& wrongCaption);

    // A new password and its confirmation: when they agree the password goes into kept
    // (what kept held is wiped first) and the showing is accepted; otherwise the user is
    // told they differ and sent back to the new password.
    void AcceptConfirmed(QString& kept, QLineEdit* password, const QLineEdit* confirm);

    MessageBox& m_messages;

private:
    void Load();
    void Unload();
    void WipeBoxes();

    QString m_objectName;
    QString m_caption;
    QSize m_sizeTwips;
    int m_buttonsTopTwips;
    std::unique_ptr<QDialog> m_form;
    std::unique_ptr<WindowLayout> m_layout; // while the window is shown
};

// Overwrites the characters of a typed password held only by text, then empties it.
void WipePassword(QString& text);

} // namespace linetally

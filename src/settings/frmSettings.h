#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace linetally {

class MessageBox;
class PasswordDialogs;
class SettingsStore;
struct SettingsControlValues;

// The settings window. The object lives for the whole program and carries the settings
// record (in its store); Load creates the window and its controls, Unload destroys them.
// It is opened only through the password gate, OpenThroughGate, and never blocks the other
// windows. Every procedure ends on a run-time error with the error box and returns.
class frmSettings {
public:
    // mainConnections is the main window's connection list, which the window copies; owner,
    // when given, is the window the settings window belongs to (it gets no taskbar button).
    frmSettings(SettingsStore& settings, MessageBox& messages, PasswordDialogs& passwords,
                const QComboBox& mainConnections, QWidget* owner = nullptr);
    ~frmSettings();
    frmSettings(const frmSettings&) = delete;
    frmSettings& operator=(const frmSettings&) = delete;

    // Where the start-at-log-in entry goes and which program it starts; by default the
    // user's autostart folder and this executable.
    void setAutostartFolder(const QString& folder) { m_autostartFolder = folder; }
    void setExecutablePath(const QString& path) { m_executablePath = path; }

    // The gate: loads the window unless it is loaded (which asks for the password when one
    // is required), then shows it when the login succeeded or unloads it again. A window
    // that is already open is only brought to the front.
    void OpenThroughGate();

    // Creates the window, hidden, and runs its load. Does nothing when it is loaded.
    void Load();
    // Destroys the window without saving (deferred to the event loop, so that the window
    // may unload itself from one of its own handlers). Forgets a new password not saved.
    void Unload();
    bool isLoaded() const { return m_form != nullptr; }
    QDialog* form() const { return m_form; }

    // Writes (true) or deletes (false) the entry that starts the program at log-in. A
    // folder that cannot be written leaves the entry as it was, silently.
    void SetStartWithWindows(bool boolStart);
    // The entry is there but the desktop has switched it off: nothing starts at log-in.
    bool IsStartWithWindowsSwitchedOff() const;

    // Controls; null while the window is not loaded.
    QLabel* lblConnections = nullptr;
    QComboBox* cboConnections = nullptr;
    QCheckBox* chkStartWindows = nullptr;
    QPushButton* cmdChangePassword = nullptr;
    QCheckBox* chkPassWord = nullptr;
    QCheckBox* chkEnterCost = nullptr;
    QLineEdit* txtCost = nullptr;
    QLabel* lblCost = nullptr;
    QCheckBox* chkClearHistory = nullptr;
    QCheckBox* chkEnableMonitorOnStart = nullptr;
    QCheckBox* chkHideOnStart = nullptr;
    QComboBox* cboCheckInterval = nullptr;
    QLabel* lblCheckInterval[2] = {nullptr, nullptr};
    QLabel* lblNote = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // Loading.
    void Form_Load();
    void LoadConnections();
    void ShowForm();
    void LoadValuesToControls();

    // Rules between the controls.
    void chkEnterCost_Click();
    // The digit filter: KeyAscii 0 discards the key.
    static void txtCost_KeyPress(int& KeyAscii);
    void chkPassWord_Click();
    void cmdChangePassword_Click();
    bool NewPassword(bool boolNewPassword);

    // Buttons and closing.
    void cmdOK_Click();
    void cmdCancel_Click();
    // A close request from the window's close box: unloads without saving.
    void Form_QueryUnload();

    // What the controls show, as the saving reads it.
    SettingsControlValues ControlValues() const;

private:
    void CreateControls();
    void PasswordStep();
    void CenterOnScreen();

    SettingsStore& m_settings;
    MessageBox& m_messages;
    PasswordDialogs& m_passwords;
    const QComboBox& m_mainConnections;
    QPointer<QWidget> m_owner;
    QString m_autostartFolder;
    QString m_executablePath;
    QPointer<QDialog> m_form;
    bool m_newPasswordAccepted = false;
};

} // namespace linetally

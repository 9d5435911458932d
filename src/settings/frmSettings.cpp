/*
 * Runs the settings window, from opening it behind the password to saving its values and taking it
 * down. Loading builds the controls, fills the connection list, reads the stored settings into the
 * record, copies them to the controls and then asks for the password, all while the window is
 * hidden. It is shown only after the login has succeeded. OK gathers the controls into one value
 * object for the settings store, and OK, Cancel, Esc and the close box all end in the same
 * unloading. The rest writes or deletes the autostart entry through the registry-like calls.
 */
#include "frmSettings.h"

#include "PasswordDialogs.h"
#include "Registry.h"
#include "SettingsControlValues.h"
#include "SettingsStore.h"
#include "common/AccessKeys.h"
#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/widgets/WindowLayout.h"
#include "dialup/ConnectionList.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <functional>
#include <utility>

namespace linetally {

namespace {

//: The last item of the monitored connection's list: monitor every connection.
QString AllConnections() { return QCoreApplication::translate("frmSettings", "All Connections"); }

// The window: its close box and Esc go to the settings window's procedures.
class SettingsDialog : public QDialog {
public:
    SettingsDialog(QWidget* owner, std::function<void()> closeBox, std::function<void()> escape)
        : QDialog(owner), m_closeBox(std::move(closeBox)), m_escape(std::move(escape)) {}

    // QDialog sends Esc here. The base version is not called, since it would hide the dialog
    // without clearing what belongs to it.
    void reject() override { m_escape(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The window goes only through the settings window's unloading.
        event->ignore();
        // The event is already ignored at this point, so Qt does not hide the window by itself;
        // the callback takes it down.
        m_closeBox();
    }

private:
    std::function<void()> m_closeBox;
    std::function<void()> m_escape;
};

// Hands each character typed into the cost box to its filter and drops the key when the
// filter discards it. Editing keys that type no character (Delete, arrows, Home, End) and
// text that arrives other than by typing pass untouched; Enter, Esc and Tab belong to the
// window.
class KeyPressFilter : public QObject {
public:
    // The parent owns the filter, so it goes together with the box it watches.
    KeyPressFilter(QObject* parent, std::function<void(int&)> keyPress)
        : QObject(parent), m_keyPress(std::move(keyPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        int KeyAscii = CharacterCode(*key);
        if (KeyAscii < 0)
            return false;
        // The callback gets the code by reference and sets it to 0 to discard the key. Returning
        // true then stops the event before the line edit sees it.
        m_keyPress(KeyAscii);
        return KeyAscii == 0;
    }

private:
    // The character a key types, -1 for none: Backspace types 8 and Ctrl with a letter its
    // control code (copy 3, paste 22, cut 24). Other control characters that come with a
    // key's text type nothing: X gives the Delete key the character 127.
    static int CharacterCode(const QKeyEvent& key) {
        // Keys are told apart before their text is looked at, because Enter, Esc, Tab and
        // Backspace can carry control characters as text. Backspace needs its own case for that
        // reason: the test for control characters below would report it as typing nothing.
        switch (key.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return -1;
        case Qt::Key_Backspace:
            return 8;
        default:
            break;
        }
        // Qt numbers the letter keys without gaps, so the distance from Key_A gives the control
        // code: Ctrl+A is 1 and Ctrl+Z is 26.
        if ((key.modifiers() & Qt::ControlModifier) && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
            return key.key() - Qt::Key_A + 1;
        const QString text = key.text();
        if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
            return -1;
        // Only the first UTF-16 unit counts, which is enough for a filter that looks for the
        // digits 0 to 9.
        return text.at(0).unicode();
    }

    std::function<void(int&)> m_keyPress;
};

} // namespace

// No window is made here; that waits for Load. The autostart folder is worked out once, so a later
// change of XDG_CONFIG_HOME has no effect on this object.
frmSettings::frmSettings(SettingsStore& settings, MessageBox& messages, PasswordDialogs& passwords,
                         const QComboBox& mainConnections, QWidget* owner)
    : m_settings(settings), m_messages(messages), m_passwords(passwords), m_mainConnections(mainConnections),
      m_owner(owner), m_autostartFolder(Registry::AutostartFolder()) {}

// Deletes the window at once, unlike Unload, which waits for the event loop. Without a loaded
// window the pointer is null and nothing happens.
frmSettings::~frmSettings() { delete m_form.data(); }

// ---- The gate

void frmSettings::OpenThroughGate() {
    RunGuarded(m_messages, [this] {
        if (isLoaded()) {
            // Open already (or still asking for the password): nothing is read again.
            if (m_form->isVisible()) {
                // Reached only for a window already on screen. During the login it is loaded but
                // hidden, and a second opening must not bring it up ahead of the password.
                m_form->raise();
                m_form->activateWindow();
            }
            return;
        }
        // Returns after the controls are filled and the password step is over, so LoginSucceeded
        // can be asked right afterwards.
        Load();
        // The window may have been unloaded while the login was open (the program closing).
        if (!isLoaded())
            return;
        if (m_passwords.LoginSucceeded()) {
            // Placed while still hidden, so that the window does not appear elsewhere and then
            // jump.
            CenterOnScreen();
            m_form->show();
            m_form->raise();
            m_form->activateWindow();
        } else {
            // Left loaded, the hidden window would make the next opening return early, without
            // asking for the password again.
            Unload();
        }
    });
}

// Decides by the record, so it has to run after GetRegistrySettings. Without a required password
// the login counts as succeeded, and OpenThroughGate needs no case of its own for that.
void frmSettings::PasswordStep() {
    if (m_settings.record().boolRequirePassword)
        m_passwords.ShowLogin();
    else
        m_passwords.setLoginSucceeded(true);
}

// ---- Loading and unloading

void frmSettings::Load() {
    if (isLoaded())
        return;
    // Both callbacks end in Unload. They are passed to the dialog because its close box and Esc
    // arrive as Qt events and not as signals of a button.
    m_form = new SettingsDialog(
        m_owner, [this] { Form_QueryUnload(); }, [this] { cmdCancel_Click(); });
    // The controls must exist before Form_Load, which fills them straight away.
    CreateControls();
    Form_Load();
}

void frmSettings::Unload() {
    // A second call finds nothing loaded and returns, so the ways of closing need not know of each
    // other.
    if (!isLoaded())
        return;
    // A new password that was not saved is forgotten.
    m_settings.record().strTempPassword.clear();
    m_newPasswordAccepted = false;
    QDialog* form = m_form.data();
    // Every pointer is cleared before the window is hidden, so that code run from here on sees an
    // unloaded window and does not reach for controls about to be deleted.
    m_form = nullptr;
    lblConnections = nullptr;
    cboConnections = nullptr;
    chkStartWindows = nullptr;
    cmdChangePassword = nullptr;
    chkPassWord = nullptr;
    chkEnterCost = nullptr;
    txtCost = nullptr;
    lblCost = nullptr;
    chkClearHistory = nullptr;
    chkEnableMonitorOnStart = nullptr;
    chkHideOnStart = nullptr;
    cboCheckInterval = nullptr;
    lblCheckInterval[0] = lblCheckInterval[1] = nullptr;
    lblNote = nullptr;
    cmdOK = nullptr;
    cmdCancel = nullptr;
    form->hide();
    // Unload often runs inside a signal of one of the window's own buttons. Deleting the window at
    // once would destroy the sender during its signal, so the deletion waits for the event loop.
    form->deleteLater();
}

// Builds the controls in three rounds: creation and placing, tab order, then signals. The signals
// come last, when each control their handlers touch exists.
void frmSettings::CreateControls() {
    QDialog* form = m_form;
    form->setObjectName(QStringLiteral("frmSettings"));
    form->setWindowTitle(QCoreApplication::translate("frmSettings", "Settings"));
    form->setAccessibleName(QCoreApplication::translate("frmSettings", "Settings"));
    form->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
    WindowLayout layout(form, 3090, 4275);

    // The helpers give each control an object name, a place and a spoken name. A caption's "&"
    // marks the access key and has to be taken out of the spoken name.
    const auto label = [form, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QLabel(caption, form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        return control;
    };
    const auto checkBox = [form, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QCheckBox(caption, form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        return control;
    };
    // Buttons of a dialog take Enter while they have the focus (Qt's auto-default): Enter on
    // Cancel cancels; on any other control it presses OK, the default button.
    const auto button = [form, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QPushButton(caption, form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(WithoutAccessKeys(caption));
        layout.place(control, place);
        return control;
    };
    // A combo box has no caption to derive a spoken name from, so the caller passes one.
    const auto list = [form, &layout](const char* name, const QString& spoken, const Twips& place) {
        auto* control = new QComboBox(form);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(spoken);
        control->setEditable(false);
        layout.place(control, place);
        return control;
    };

    lblConnections = label("lblConnections", QCoreApplication::translate("frmSettings", "&Monitored Connection :"),
                           {90, 45, 1725, 195});
    cboConnections = list("cboConnections", QCoreApplication::translate("frmSettings", "Monitored Connection"),
                          {90, 315, 2715, 315});
    // A label cannot take the focus; its access key goes to the buddy, which has to exist by now.
    lblConnections->setBuddy(cboConnections);
    chkStartWindows = checkBox("chkStartWindows", QCoreApplication::translate("frmSettings", "&Start with windows"),
                               {90, 765, 1815, 195});
    cmdChangePassword =
        button("cmdChangePassword", QCoreApplication::translate("frmSettings", "&Change..."), {1800, 963, 870, 375});
    chkPassWord =
        checkBox("chkPassWord", QCoreApplication::translate("frmSettings", "&Require Password"), {90, 1053, 1725, 195});
    chkEnterCost =
        checkBox("chkEnterCost", QCoreApplication::translate("frmSettings", "&Enter Cost :"), {90, 1341, 1230, 195});
    txtCost = new QLineEdit(form);
    txtCost->setObjectName(QStringLiteral("txtCost"));
    txtCost->setAccessibleName(QCoreApplication::translate("frmSettings", "Minute cost"));
    layout.place(txtCost, {1485, 1545, 690, 285});
    lblCost = label("lblCost", QCoreApplication::translate("frmSettings", "Minute &cost :"), {450, 1590, 915, 195});
    lblCost->setBuddy(txtCost);
    chkClearHistory = checkBox("chkClearHistory", QCoreApplication::translate("frmSettings", "C&lear History"),
                               {90, 1890, 1185, 195});
    chkEnableMonitorOnStart =
        checkBox("chkEnableMonitorOnStart", QCoreApplication::translate("frmSettings", "E&nable monitoring on start"),
                 {90, 2205, 2400, 195});
    chkHideOnStart =
        checkBox("chkHideOnStart", QCoreApplication::translate("frmSettings", "H&ide on start"), {90, 2520, 2400, 195});
    cboCheckInterval = list("cboCheckInterval", QCoreApplication::translate("frmSettings", "Check status every"),
                            {1500, 2760, 690, 315});
    // The position of an item is what gets stored, so the order must equal that of the table in
    // SettingsStore::FillIntervalsArray. Picking "10" stores 5.
    for (const char* seconds : {"1", "2", "3", "4", "5", "10", "15", "20", "30", "60"})
        cboCheckInterval->addItem(QLatin1String(seconds));
    //: Before the list of intervals (1 to 60) and "seconds": the poll interval.
    lblCheckInterval[0] =
        label("lblCheckInterval(0)", QCoreApplication::translate("frmSettings", "C&heck status every"),
              {90, 2820, 1365, 195});
    lblCheckInterval[0]->setBuddy(cboCheckInterval);
    //: After the list of intervals: "Check status every [5] seconds".
    lblCheckInterval[1] =
        label("lblCheckInterval(1)", QCoreApplication::translate("frmSettings", "seconds"), {2265, 2820, 690, 195});
    // Made without the label helper because its text is translated once and read back for the
    // spoken name; it is also the one label that wraps.
    lblNote = new QLabel(
        QCoreApplication::translate("frmSettings", "Note: Some settings won't be active untill u restart the program"),
        form);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setAccessibleName(WithoutAccessKeys(lblNote->text()));
    lblNote->setWordWrap(true);
    lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout.place(lblNote, {165, 3195, 2760, 420});
    cmdOK = button("cmdOK", QCoreApplication::translate("frmSettings", "&OK"), {413, 3735, 960, 375});
    cmdOK->setDefault(true);
    cmdCancel = button("cmdCancel", QCoreApplication::translate("frmSettings", "&Cancel"), {1718, 3735, 960, 375});
    // Comes after the last control is placed, so that the captions of all of them are there to be
    // fitted.
    layout.fitCaptions();

    // The tab order follows the window from top to bottom.
    QWidget* order[] = {cboConnections, chkStartWindows, cmdChangePassword,       chkPassWord,    chkEnterCost,
                        txtCost,        chkClearHistory, chkEnableMonitorOnStart, chkHideOnStart, cboCheckInterval,
                        cmdOK,          cmdCancel};
    // setTabOrder links two neighbours at a time, so the twelve controls need eleven calls, made
    // from first to last.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // The handler is a static member, so it can be passed without an object; the digit rule
    // depends on nothing but the key.
    txtCost->installEventFilter(new KeyPressFilter(txtCost, &frmSettings::txtCost_KeyPress));
    // With the form as context, these connections end when it is destroyed. They are already
    // active while LoadValuesToControls ticks the boxes, which chkPassWord_Click has to allow for.
    QObject::connect(chkEnterCost, &QCheckBox::toggled, form, [this] { chkEnterCost_Click(); });
    QObject::connect(chkPassWord, &QCheckBox::toggled, form, [this] { chkPassWord_Click(); });
    QObject::connect(cmdChangePassword, &QPushButton::clicked, form, [this] { cmdChangePassword_Click(); });
    QObject::connect(cmdOK, &QPushButton::clicked, form, [this] { cmdOK_Click(); });
    QObject::connect(cmdCancel, &QPushButton::clicked, form, [this] { cmdCancel_Click(); });
}

void frmSettings::CenterOnScreen() {
    // Uses the owner's screen when there is an owner, so that the window opens where the user is
    // working on a desktop with several screens.
    const QScreen* screen = m_owner ? m_owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // For a window of 300 by 400 on a free area of 1920 by 1080 at the origin, the centre (959,
    // 539) less (150, 200) puts the corner at (809, 339).
    m_form->move(area.center() - QPoint(m_form->width() / 2, m_form->height() / 2));
}

// The order matters: the stored connection is looked up in the list, and both the controls and the
// password step depend on the record just read.
void frmSettings::Form_Load() {
    LoadConnections();
    m_settings.GetRegistrySettings();
    ShowForm();
}

void frmSettings::LoadConnections() {
    RunGuarded(m_messages, [this] {
        const ConnectionList list =
            ConnectionList::CopyOf(*m_mainConnections.model(), ConnectionList::WhenEmpty::Fails);
        if (list.noEntries()) {
            cboConnections->addItem(ConnectionList::NoEntries());
            // A combo box selects the first item it receives by itself; -1 undoes that, so the
            // placeholder is not taken for a chosen connection.
            cboConnections->setCurrentIndex(-1);
            return;
        }
        cboConnections->addItems(list.names());
        // Has to stay the last item, because loading and saving recognise it by its position and
        // not by its text.
        cboConnections->addItem(AllConnections());
        // The starting choice, which stays when the stored name matches none of the items.
        cboConnections->setCurrentIndex(0);
    });
}

// The values are filled in before the password is asked for, but the window is still hidden then.
// An error while filling is caught inside LoadValuesToControls, so the password step follows in
// that case too.
void frmSettings::ShowForm() {
    RunGuarded(m_messages, [this] {
        LoadValuesToControls();
        PasswordStep();
    });
}

void frmSettings::LoadValuesToControls() {
    RunGuarded(m_messages, [this] {
        const SettingsRecord& r = m_settings.record();
        // An entry the desktop has switched off starts nothing: the box shows it unticked.
        chkStartWindows->setChecked(r.boolStartWithWindows && !IsStartWithWindowsSwitchedOff());

        if (r.boolAllConnections) {
            // With three connections the list has four items, and index 3 is the one for all of
            // them.
            cboConnections->setCurrentIndex(cboConnections->count() - 1);
        } else {
            for (int i = 0; i < cboConnections->count(); ++i) {
                if (cboConnections->itemText(i) == r.strMonitoredConnection) {
                    cboConnections->setCurrentIndex(i);
                    break;
                }
            }
        }

        chkPassWord->setChecked(r.boolRequirePassword);
        // Set directly as well, because toggled fires only on a change: a new box that stays
        // unticked would leave the button enabled.
        cmdChangePassword->setEnabled(r.boolRequirePassword);

        if (r.boolCostEntered) {
            chkEnterCost->setChecked(true);
            txtCost->setEnabled(true);
            // Shows the record's whole number and not the stored text, so a stored "2.5" appears
            // as 2.
            txtCost->setText(QString::number(r.intCost));
        } else {
            chkEnterCost->setChecked(false);
            txtCost->setEnabled(false);
        }
        // Applies the rule once by hand, since a box whose state did not change has sent no
        // signal.
        chkEnterCost_Click();

        // The record holds an index that GetRegistrySettings has checked against the interval
        // table, which has as many entries as this list.
        cboCheckInterval->setCurrentIndex(r.intCheckIntervalIndex);
        chkEnableMonitorOnStart->setChecked(r.boolEnableMonitorOnStart);
        chkHideOnStart->setChecked(r.boolHideOnStart);
    });
}

// ---- Rules between the controls

void frmSettings::chkEnterCost_Click() {
    RunGuarded(m_messages, [this] { txtCost->setEnabled(chkEnterCost->isChecked()); });
}

void frmSettings::txtCost_KeyPress(int& KeyAscii) {
    // Zero tells KeyPressFilter to drop the key. The digit 7 arrives as 55 and passes; the letter
    // a arrives as 97 and becomes 0.
    if (KeyAscii < '0' || KeyAscii > '9')
        KeyAscii = 0;
}

void frmSettings::chkPassWord_Click() {
    RunGuarded(m_messages, [this] {
        if (!chkPassWord->isChecked()) {
            cmdChangePassword->setEnabled(false);
        } else if (m_form->isVisible()) {
            // Ticked by the user: a password must be set first.
            if (NewPassword(true)) {
                cmdChangePassword->setEnabled(true);
            } else {
                // Unticking fires toggled again. The nested call takes the first branch, so no
                // second password dialog opens.
                chkPassWord->setChecked(false);
                cmdChangePassword->setEnabled(false);
            }
        } else {
            // Ticked while the controls are being filled.
            cmdChangePassword->setEnabled(true);
        }
    });
}

void frmSettings::cmdChangePassword_Click() {
    RunGuarded(m_messages, [this] { NewPassword(false); });
}

// Asks for a password through one of two dialogs: one for a first password, the other for
// replacing the present one. The result stays false when the user gives up or an error is
// reported, so a caller may treat both alike.
bool frmSettings::NewPassword(bool boolNewPassword) {
    bool accepted = false;
    RunGuarded(m_messages, [this, boolNewPassword, &accepted] {
        QString password;
        accepted = boolNewPassword ? m_passwords.ShowNewPassword(password) : m_passwords.ShowChangePassword(password);
        if (accepted) {
            // Only parked in the record: SavePassword hashes and stores it on OK, and Unload
            // forgets it otherwise.
            m_settings.record().strTempPassword = password;
            m_newPasswordAccepted = true;
        }
    });
    return accepted;
}

// ---- Buttons and closing

SettingsControlValues frmSettings::ControlValues() const {
    // Copies everything into plain values, so that the settings store needs no widgets and the
    // result outlives the window.
    SettingsControlValues v;
    v.cboConnectionsListIndex = cboConnections->currentIndex();
    v.cboConnectionsListCount = cboConnections->count();
    // Without a chosen item the name is explicitly left empty.
    v.cboConnectionsText = cboConnections->currentIndex() >= 0 ? cboConnections->currentText() : QString();
    v.chkEnterCost = chkEnterCost->checkState() == Qt::Checked;
    v.txtCost = txtCost->text();
    v.chkStartWindows = chkStartWindows->checkState() == Qt::Checked;
    v.chkPassWord = chkPassWord->checkState() == Qt::Checked;
    v.newPasswordAccepted = m_newPasswordAccepted;
    v.chkClearHistory = chkClearHistory->checkState() == Qt::Checked;
    v.cboCheckIntervalListIndex = cboCheckInterval->currentIndex();
    v.chkEnableMonitorOnStart = chkEnableMonitorOnStart->checkState() == Qt::Checked;
    v.chkHideOnStart = chkHideOnStart->checkState() == Qt::Checked;
    return v;
}

void frmSettings::cmdOK_Click() {
    // The controls are read and the parked password is used here, so this has to come before
    // Unload, which clears both.
    RunGuarded(m_messages, [this] { m_settings.SaveRegistrySettings(ControlValues()); });
    // Unloaded even when the saving stopped at an error.
    Unload();
}

void frmSettings::cmdCancel_Click() { Unload(); }

void frmSettings::Form_QueryUnload() { Unload(); }

// ---- Start at log-in

void frmSettings::SetStartWithWindows(bool boolStart) {
    const QString executable = m_executablePath.isEmpty() ? QCoreApplication::applicationFilePath() : m_executablePath;
    // Built in the same escaped form that QueryRegistryValue returns, so the two can be compared
    // below without undoing any escapes.
    const QString strEntry = Registry::EntryText(executable);
    const QString valueName = Registry::EntryFileName();
    Registry::RegistryKey key;
    // When the folder cannot be written, the start entry stays as it is and no message appears.
    if (!Registry::OpenRegistryKey(m_autostartFolder, key))
        return;
    if (boolStart) {
        // An entry switched off reads as none, so it is written anew, switched on.
        QString stored;
        // An entry that already holds this command is not rewritten, which leaves other lines in
        // its file untouched.
        if (!Registry::QueryRegistryValue(key, valueName, stored) || stored.toLower() != strEntry.toLower())
            Registry::SetRegistryValue(key, valueName, strEntry);
    } else {
        // No entry to delete is no error.
        Registry::DeleteRegistryValue(key, valueName);
    }
    Registry::CloseRegistryKey(key);
}

bool frmSettings::IsStartWithWindowsSwitchedOff() const {
    Registry::RegistryKey key;
    // A folder that cannot be opened for writing counts as not switched off, and the check box
    // then follows the stored setting alone.
    if (!Registry::OpenRegistryKey(m_autostartFolder, key))
        return false;
    const bool switchedOff = Registry::IsRegistryValueSwitchedOff(key, Registry::EntryFileName());
    Registry::CloseRegistryKey(key);
    return switchedOff;
}

} // namespace linetally

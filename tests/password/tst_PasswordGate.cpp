// The settings window behind its password gate, with the real password windows driven as a
// user drives them.
#include "ModalDriver.h"
#include "PasswordSteps.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/MemorySettingsStorage.h"
#include "password/PasswordWindows.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsStore.h"
#include "settings/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// The program's settings window and password windows over memory storage; the record is
// read at start-up, as the main window does.
struct GateFixture {
    // Members are built in this order and destroyed in reverse. The store, the password windows
    // and the settings window are constructed from members above them, so moving a line up would
    // hand out a reference to an object that does not exist yet.
    FakeMessageBox messages;
    MemorySettingsStorage storage;
    SettingsStore store{storage, messages};
    PasswordWindows passwords{store.record(), messages};
    QComboBox mainConnections;
    QTemporaryDir home;
    frmSettings window{store, messages, passwords, mainConnections};

    // A null password, the default, leaves the storage without a password. An empty but non-null
    // one would pass the isNull() test and be stored as the hash of the empty password.
    explicit GateFixture(const QString& password = QString()) {
        mainConnections.addItem(QStringLiteral("A"), QVariant::fromValue<qint32>(-1));
        window.setAutostartFolder(home.filePath(QStringLiteral("autostart")));
        window.setExecutablePath(QStringLiteral("/opt/linetally/bin/linetally"));
        store.setClearHistory([] {});
        // The callback reaches the window through this, so the fixture has to stay at the address
        // where it was built.
        store.setStartWithWindows([this](bool boolStart) { window.SetStartWithWindows(boolStart); });
        if (!password.isNull()) {
            storage.values.insert(QStringLiteral("RequirePassword"), QStringLiteral("1"));
            storage.values.insert(QStringLiteral("Password"), HashPassword(password));
        }
        // Comes last because it reads the record from the storage: values seeded after it would
        // not be in the record the gate looks at, and the callbacks above are in place before
        // anything is read.
        store.GetRegistrySettings();
    }

    // isLoaded() is asked first so that form() is only followed while the window is loaded.
    bool shown() const { return window.isLoaded() && window.form()->isVisible(); }

    // Runs action (a click that opens a password window, or the gate) with steps (see
    // RunSteps) run on the password window that opens. Returns whether one opened.
    bool withPasswordWindow(const std::function<void()>& action, const QString& steps) {
        // The driver has to exist before the action runs: a password window shown modally blocks
        // action() until it closes, and the steps run from the driver's timer inside that time. If
        // no window opens, the driver goes away at the return without having acted.
        ModalDriver driver([&steps](QDialog& dialog) { RunSteps(dialog, steps); });
        action();
        // False therefore stands for two outcomes, no window at all or one that the watchdog had
        // to close after its ten seconds; the warning tells them apart in the log.
        if (driver.leftOpen()) {
            qWarning("the password window was left open");
            return false;
        }
        return driver.ran();
    }

    // Opens the settings window through its gate; a login window that opens gets steps.
    bool open(const QString& loginSteps = QString()) {
        // Without steps a login window that does open is left to the watchdog, so callers that
        // pass none expect the gate to let them through.
        return withPasswordWindow([this] { window.OpenThroughGate(); }, loginSteps);
    }

    // The stored password and its requirement.
    QString stored(const QString& key) const { return storage.values.value(key); }
};

// LoginAs("Secret") gives "txtPassword=Secret;Enter". RunSteps cuts the script at each ";", so a
// password used here must not contain one; "=" is fine, as only the first one separates box and
// text.
QString LoginAs(const QString& password) { return "txtPassword=" + password + ";Enter"; }

} // namespace

class tst_PasswordGate : public QObject {
    Q_OBJECT
private slots:
    void noPasswordOpensAtOnce();
    void everyOpeningAsks();
    void wrongThenRightPassword();
    void openWindowIsOnlyRaised();
    void givingUpOpensNothing_data();
    void givingUpOpensNothing();
    void settingAPassword();
    void newPasswordGivenUpUnticksTheBox_data();
    void newPasswordGivenUpUnticksTheBox();
    void changingThePassword();
    void acceptedPasswordForgottenOnCancel_data();
    void acceptedPasswordForgottenOnCancel();
    void untickAndOKSwitchesItOff();
};

void tst_PasswordGate::noPasswordOpensAtOnce() {
    GateFixture f;
    // The Esc is for a login window that should not come: if one did, it would be closed, open()
    // would return true and the check would fail.
    QVERIFY(!f.open("Esc"));
    QVERIFY(f.shown());
    QVERIFY(f.passwords.LoginSucceeded());
}

void tst_PasswordGate::everyOpeningAsks() {
    GateFixture f(QStringLiteral("Secret"));
    // Cancel unloads the settings window, so each round has to pass the gate anew; a login
    // remembered from the round before would make open() return false in the second one.
    for (int opening = 0; opening < 3; ++opening) {
        QVERIFY(f.open(LoginAs("Secret")));
        QVERIFY(f.shown());
        f.window.cmdCancel->click();
        QVERIFY(!f.window.isLoaded());
    }
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_PasswordGate::wrongThenRightPassword() {
    GateFixture f(QStringLiteral("Secret"));
    QVERIFY(f.open("txtPassword=secret;Enter;txtPassword=Secret;Enter"));
    QVERIFY(f.shown());
    QCOMPARE(f.messages.texts(), QStringList{"Invalid Password, try again!"});
}

void tst_PasswordGate::openWindowIsOnlyRaised() {
    GateFixture f(QStringLiteral("Secret"));
    QVERIFY(f.open(LoginAs("Secret")));
    QDialog* form = f.window.form();
    // The settings window is still loaded here, so the gate is not asked although a password is
    // required. The unchanged form pointer shows that the window was not built a second time.
    QVERIFY(!f.open("Esc"));
    QVERIFY(f.shown());
    QCOMPARE(f.window.form(), form);
}

void tst_PasswordGate::givingUpOpensNothing_data() {
    QTest::addColumn<QString>("earlier"); // the earlier opening: no password, or the right one
    QTest::addColumn<QString>("end");
    for (const char* end : {"Esc", "Close"}) {
        QTest::addRow("%s, after a login", end) << "login" << end;
        QTest::addRow("%s, after an opening without password", end) << "none" << end;
    }
}

void tst_PasswordGate::givingUpOpensNothing() {
    QFETCH(QString, earlier);
    QFETCH(QString, end);
    GateFixture f(earlier == "login" ? QStringLiteral("Secret") : QString());
    // With "none" no window opens and the login steps go unused, so the result is true just for
    // the "login" rows.
    QCOMPARE(f.open(LoginAs("Secret")), earlier == "login");
    QVERIFY(f.shown());
    QVERIFY(f.passwords.LoginSucceeded());
    // Both branches arrive at the same state: "Secret" is stored, the settings window is unloaded
    // and LoginSucceeded is still true from the earlier opening. The checks after the give-up thus
    // show that the old success does not carry over.
    if (earlier == "none") {
        // The password was set and saved since.
        QVERIFY(f.withPasswordWindow([&f] { f.window.chkPassWord->click(); },
                                     "txtNewPassword=Secret;txtConfirm=Secret;Enter"));
        f.window.cmdOK->click();
    } else {
        f.window.cmdCancel->click();
    }
    QVERIFY(!f.window.isLoaded());

    // The right password is typed but not entered, so only the way of leaving decides the outcome.
    QVERIFY(f.open("txtPassword=Secret;" + end));
    QVERIFY(!f.window.isLoaded());
    QVERIFY(!f.passwords.LoginSucceeded());
    QVERIFY(f.messages.shown.isEmpty());
}

// A password set in the settings window is stored hashed at OK and asked for at the next
// opening, letter case and all.
void tst_PasswordGate::settingAPassword() {
    GateFixture f;
    QVERIFY(!f.open());
    QVERIFY(f.withPasswordWindow([&f] { f.window.chkPassWord->click(); },
                                 "txtNewPassword=Open Sesame;txtConfirm=Open Sesame;Enter"));
    QVERIFY(f.window.chkPassWord->isChecked());
    QVERIFY(f.window.cmdChangePassword->isEnabled());
    QVERIFY(!f.storage.values.contains("Password")); // nothing stored before OK
    f.window.cmdOK->click();

    QCOMPARE(f.stored("RequirePassword"), "1");
    QVERIFY(f.stored("Password").startsWith("$argon2id$"));
    // Looks through every stored value, not just Password, and ignores letter case, so a copy in
    // clear under another key or in other capitals would be found too.
    for (auto i = f.storage.values.cbegin(); i != f.storage.values.cend(); ++i) {
        QVERIFY2(!i.value().contains("Open Sesame", Qt::CaseInsensitive), qPrintable(i.key()));
    }
    QVERIFY(f.open("txtPassword=open sesame;Enter;txtPassword=Open Sesame;Enter"));
    QVERIFY(f.shown());
    QCOMPARE(f.messages.texts(), QStringList{"Invalid Password, try again!"});
}

void tst_PasswordGate::newPasswordGivenUpUnticksTheBox_data() {
    QTest::addColumn<QString>("steps");
    QTest::newRow("Esc") << QString("txtNewPassword=a;txtConfirm=a;Esc");
    QTest::newRow("close box") << QString("txtNewPassword=a;txtConfirm=a;Close");
    // Enter on "a" and "b" is refused and leaves the window open, so the close box comes after a
    // failed attempt instead of an untouched one.
    QTest::newRow("close box after differing entries") << QString("txtNewPassword=a;txtConfirm=b;Enter;Close");
}

void tst_PasswordGate::newPasswordGivenUpUnticksTheBox() {
    QFETCH(QString, steps);
    GateFixture f;
    QVERIFY(!f.open());
    QVERIFY(f.withPasswordWindow([&f] { f.window.chkPassWord->click(); }, steps));
    QVERIFY(!f.window.chkPassWord->isChecked());
    QVERIFY(!f.window.cmdChangePassword->isEnabled());
    // OK saves the settings with the box unticked again: the requirement is written as "0" and no
    // Password value appears.
    f.window.cmdOK->click();
    QCOMPARE(f.stored("RequirePassword"), "0");
    QVERIFY(!f.storage.values.contains("Password"));
    QVERIFY(!f.open("Esc"));
    QVERIFY(f.shown());
}

// The change window asks for the stored password; the new one counts from the next opening.
void tst_PasswordGate::changingThePassword() {
    GateFixture f(QStringLiteral("Old"));
    QVERIFY(f.open(LoginAs("Old")));
    const auto change = [&f] { f.window.cmdChangePassword->click(); };
    // The first Enter fails on "old" and keeps the window open with both new entries in place, so
    // only the old password is typed again before the second Enter.
    QVERIFY(f.withPasswordWindow(
        change, "txtOldPassword=old;txtNewPassword=New;txtConfirm=New;Enter;txtOldPassword=Old;Enter"));
    QCOMPARE(f.messages.texts(), QStringList{"Invalid Old Password, try again!"});
    f.window.cmdOK->click();

    // Drops the refusal from the change window, so that the last comparison counts only what the
    // login says about "Old".
    f.messages.clear();
    QVERIFY(f.open("txtPassword=Old;Enter;txtPassword=New;Enter"));
    QVERIFY(f.shown());
    QCOMPARE(f.messages.texts(), QStringList{"Invalid Password, try again!"});
}

void tst_PasswordGate::acceptedPasswordForgottenOnCancel_data() {
    QTest::addColumn<bool>("required");
    QTest::newRow("password set, then cancelled") << false;
    QTest::newRow("password changed, then cancelled") << true;
}

void tst_PasswordGate::acceptedPasswordForgottenOnCancel() {
    QFETCH(bool, required);
    GateFixture f(required ? QStringLiteral("Old") : QString());
    // A copy by value, taken before the settings window opens, so later writes to the storage do
    // not show in it.
    const QMap<QString, QString> before = f.storage.values;
    QCOMPARE(f.open(LoginAs("Old")), required);
    if (required) {
        QVERIFY(f.withPasswordWindow([&f] { f.window.cmdChangePassword->click(); },
                                     "txtOldPassword=Old;txtNewPassword=New;txtConfirm=New;Enter"));
    } else {
        QVERIFY(
            f.withPasswordWindow([&f] { f.window.chkPassWord->click(); }, "txtNewPassword=New;txtConfirm=New;Enter"));
    }
    f.window.cmdCancel->click();
    QCOMPARE(f.storage.values, before);

    // A later opening's OK does not store it either.
    QCOMPARE(f.open(LoginAs("Old")), required);
    // If Cancel had left the accepted "New" behind in the window or the store, this OK would write
    // it out.
    f.window.cmdOK->click();
    QCOMPARE(f.stored("RequirePassword"), required ? "1" : "0");
    QCOMPARE(f.stored("Password"), before.value("Password"));
    // With a password, "New" is refused with one message and Esc leaves the settings window
    // unloaded. Without one no login window opens, the steps go unused and the window is loaded,
    // hence !required in the next check.
    QCOMPARE(f.open("txtPassword=New;Enter;Esc"), required);
    QCOMPARE(f.window.isLoaded(), !required);
    QCOMPARE(f.messages.texts(), required ? QStringList{"Invalid Password, try again!"} : QStringList{});
}

void tst_PasswordGate::untickAndOKSwitchesItOff() {
    GateFixture f(QStringLiteral("Secret"));
    const QString hash = f.stored("Password");
    QVERIFY(f.open(LoginAs("Secret")));
    // Unticking asks for nothing, so no password window opens; ticking the same box is what opens
    // the new-password window in the tests above.
    QVERIFY(!f.withPasswordWindow([&f] { f.window.chkPassWord->click(); }, "Esc"));
    QVERIFY(!f.window.chkPassWord->isChecked());
    QVERIFY(!f.window.cmdChangePassword->isEnabled());
    f.window.cmdOK->click();
    QCOMPARE(f.stored("RequirePassword"), "0");
    // Switching the requirement off leaves the stored hash where it was. The next opening passes
    // the gate because of the "0", not because the password is gone.
    QCOMPARE(f.stored("Password"), hash);
    QVERIFY(!f.open("Esc"));
    QVERIFY(f.shown());
}

QTEST_MAIN(tst_PasswordGate)
#include "tst_PasswordGate.moc"

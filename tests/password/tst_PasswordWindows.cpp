// The login, new-password and change-password windows, shown modally and driven through
// their controls as a user would.
#include "ModalDriver.h"
#include "PasswordSteps.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/RecordingKeyDerivation.h"
#include "password/PasswordWindows.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsRecord.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QThread>
#include <QTimer>

using namespace linetally;
using namespace linetally::test;

namespace {

using AccessKeys = QList<QPair<char, QString>>;

// Chooses one of the three windows in the test data, so that one test body can run against each of
// them through Fixture::form() and Fixture::show().
enum class Window { Login, NewPassword, ChangePassword };

// Works on a bare SettingsRecord, with no store or storage behind it, so a test sets strPassword
// directly and the windows see it at once. The members windows is built from have to stay declared
// above it.
struct Fixture {
    SettingsRecord settings;
    FakeMessageBox messages;
    // Takes the place of the real key derivation: it records what it is asked, and a test can hold
    // it back or give it a fixed answer before showing a window.
    RecordingKeyDerivation derivation;
    PasswordWindows windows{settings, messages, derivation};

    // There is no default label, so a compiler can warn when an enumerator is added without a
    // case. ChangePassword breaks out to the last return, which gives the function a return on
    // every path.
    PasswordForm& form(Window window) {
        switch (window) {
        case Window::Login:
            return windows.login();
        case Window::NewPassword:
            return windows.newPassword();
        case Window::ChangePassword:
            break;
        }
        return windows.changePassword();
    }

    // Shows the window through the windows' interface; password is what it hands back.
    bool show(Window window, QString& password) {
        // ShowLogin() takes no password, so for the login window the caller's variable keeps
        // whatever it held.
        switch (window) {
        case Window::Login:
            return windows.ShowLogin();
        case Window::NewPassword:
            return windows.ShowNewPassword(password);
        case Window::ChangePassword:
            break;
        }
        return windows.ShowChangePassword(password);
    }

    // Joins caption and text into one string per box, such as "Login|Invalid Password, try
    // again!", so a single comparison checks the number, the order and the wording of the boxes.
    QStringList shownMessages() const {
        QStringList result;
        for (const FakeMessageBox::Shown& shown : messages.shown) {
            result.append(shown.caption + QLatin1Char('|') + shown.text);
        }
        return result;
    }
};

} // namespace

class tst_PasswordWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void entries_data();
    void entries();
    void starEcho_data();
    void starEcho();
    void controls_data();
    void controls();
    void accessKeys_data();
    void accessKeys();
    void freshControlsAtEachShowing();
    void oldPasswordIsTheRecordsAtOK();
    void storedFormChangedOutside_data();
    void storedFormChangedOutside();
    void checkRunsAwayFromTheWindows();
    void closedWhileTheCheckRuns();
};

// Lets the test data columns carry a Window as a QVariant value. The macro specialises a Qt
// template, so it stands at global scope, outside the namespaces above.
Q_DECLARE_METATYPE(Window)

// The desktop's font at the size the windows were designed for: their places in pixels are
// the designed twips at 15 to a pixel.
void tst_PasswordWindows::initTestCase() {
    // Qt Test calls initTestCase() once before the other tests, so the font is set before any
    // window is measured. At 96 dots per inch 8.25 points are 11 pixels, the same scale at which
    // 15 twips are one pixel; with another font the label widths and the pixel places would not
    // fit together.
    QFont design(QStringLiteral("DejaVu Sans"));
    design.setPointSizeF(8.25);
    QApplication::setFont(design);
}

// Each row gives its values in the order of the columns; a value out of place fails at run time
// when its type differs from the column's. A row's steps have to end with the window closed, or
// entries() reports it as left open.
void tst_PasswordWindows::entries_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("stored"); // the record's strPassword
    QTest::addColumn<bool>("before");    // LoginSucceeded before the showing
    QTest::addColumn<QString>("steps");
    QTest::addColumn<bool>("succeeded");
    QTest::addColumn<QString>("password"); // handed back by the new-password windows
    QTest::addColumn<QStringList>("messages");

    // Hashed once here and shared by the rows, as each hash costs a full key derivation.
    const QString secret = HashPassword(QStringLiteral("Secret"));
    const QString empty = HashPassword(QString());
    const QString invalid = QStringLiteral("Login|Invalid Password, try again!");
    const QString invalidOld = QStringLiteral("Login|Invalid Old Password, try again!");
    const QString differ = QStringLiteral("Linetally 1.0|Please Check that the two passwords are the same.");
    // Has to be the same text that entries() puts into its variable before the showing; a row that
    // expects it says that the window handed nothing back.
    const QString untouched = QStringLiteral("untouched");
    const auto L = Window::Login;
    const auto N = Window::NewPassword;
    const auto C = Window::ChangePassword;

    // Login.
    QTest::newRow("login: right password, Enter")
        << L << secret << false << "txtPassword=Secret;Enter" << true << untouched << QStringList{};
    QTest::newRow("login: right password, OK")
        << L << secret << false << "txtPassword=Secret;OK" << true << untouched << QStringList{};
    // After the refusal the box has the focus with "wrong" selected, so the user can type straight
    // over it; the second entry then succeeds with only one message shown.
    QTest::newRow("login: wrong, selected, then right")
        << L << secret << false << "txtPassword=wrong;OK;?txtPassword;txtPassword=Secret;Enter" << true << untouched
        << QStringList{invalid};
    // Three wrong entries bring three messages, and the window is still there for the check and
    // the Esc that follow.
    QTest::newRow("login: retries have no limit")
        << L << secret << false << "txtPassword=a;Enter;txtPassword=b;Enter;txtPassword=c;Enter;?txtPassword;Esc"
        << false << untouched << QStringList{invalid, invalid, invalid};
    QTest::newRow("login: letter case refused")
        << L << secret << false << "txtPassword=secret;Enter;?txtPassword;Cancel" << false << untouched
        << QStringList{invalid};
    QTest::newRow("login: empty entry refused for a password")
        << L << secret << false << "Enter;Cancel" << false << untouched << QStringList{invalid};
    // Here the hash of an empty password is stored, which is not the same as nothing stored;
    // pressing Enter in the untouched box matches it.
    QTest::newRow("login: empty password accepts the empty entry")
        << L << empty << false << "Enter" << true << untouched << QStringList{};
    QTest::newRow("login: empty password refuses any other entry")
        << L << empty << false << "txtPassword=x;Enter;?txtPassword;Esc" << false << untouched << QStringList{invalid};
    // A stored value that is not in the hashed form is compared with the entry as it stands. The
    // next row shows that letter case counts there too.
    QTest::newRow("login: password kept in clear, exact")
        << L << "Plain" << false << "txtPassword=Plain;Enter" << true << untouched << QStringList{};
    QTest::newRow("login: password kept in clear, letter case")
        << L << "Plain" << false << "txtPassword=plain;Enter;Esc" << false << untouched << QStringList{invalid};
    // Types the stored hash itself as the password. RunSteps splits box and text at the first "="
    // only, so the further "=" signs inside the hash are typed along with the rest.
    QTest::newRow("login: a stored form is not a password")
        << L << secret << false << "txtPassword=" + secret + ";Enter;Esc" << false << untouched << QStringList{invalid};
    // Enter on a focused button presses that button, elsewhere it presses OK.
    QTest::newRow("login: Enter on the focused Cancel")
        << L << secret << false << "txtPassword=Secret;@cmdCancel;Enter" << false << untouched << QStringList{};
    // The keypad's Enter is a key code of its own, Key_Enter instead of Key_Return, so it gets its
    // own rows to show that it follows the same rule.
    QTest::newRow("login: keypad Enter on the focused Cancel")
        << L << secret << false << "txtPassword=Secret;@cmdCancel;KeypadEnter" << false << untouched << QStringList{};
    QTest::newRow("login: Enter on the focused OK")
        << L << secret << false << "txtPassword=Secret;@cmdOK;Enter" << true << untouched << QStringList{};
    QTest::newRow("login: keypad Enter in the box")
        << L << secret << false << "txtPassword=Secret;KeypadEnter" << true << untouched << QStringList{};
    // The flag is true beforehand and the right password is already typed, so only a window that
    // clears the flag itself, and does not take leaving for OK, ends with false.
    for (const char* end : {"Cancel", "Esc", "Close"}) {
        QTest::addRow("login: %s after an earlier success", end)
            << L << secret << true << "txtPassword=Secret;" + QString::fromLatin1(end) << false << untouched
            << QStringList{};
    }

    // New password.
    QTest::newRow("new: same entries") << N << secret << false << "txtNewPassword=New1;txtConfirm=New1;Enter" << true
                                       << "New1" << QStringList{};
    // Typing "x" and then replacing it by nothing leaves both boxes empty. They match, so the
    // empty password is accepted and "" is handed back, as distinct from "untouched".
    QTest::newRow("new: both empty") << N << secret << false << "txtNewPassword=x;txtNewPassword=;OK" << true << ""
                                     << QStringList{};
    // The refusal selects the first box and keeps "New2" in the confirmation, so retyping only the
    // first box as "New2" is enough for the second attempt.
    QTest::newRow("new: differing entries, then corrected")
        << N << secret << false
        << "txtNewPassword=New1;txtConfirm=New2;OK;?txtNewPassword;?txtConfirm==New2;txtNewPassword=New2;Enter" << true
        << "New2" << QStringList{differ};
    QTest::newRow("new: differing letter case")
        << N << secret << false << "txtNewPassword=abc;txtConfirm=ABC;Enter;?txtNewPassword;?txtConfirm==ABC;Esc"
        << false << untouched << QStringList{differ};
    // The first box is empty and the confirmation is not; that counts as differing, so an empty
    // new password needs both boxes empty.
    QTest::newRow("new: only the confirmation typed")
        << N << secret << false << "txtConfirm=abc;Enter;Cancel" << false << untouched << QStringList{differ};
    QTest::newRow("new: Enter on the focused Cancel")
        << N << secret << false << "txtNewPassword=a;txtConfirm=a;@cmdCancel;Enter" << false << untouched
        << QStringList{};
    QTest::newRow("new: keypad Enter in the confirmation")
        << N << secret << false << "txtNewPassword=a;txtConfirm=a;KeypadEnter" << true << "a" << QStringList{};
    for (const char* end : {"Cancel", "Esc", "Close"}) {
        QTest::addRow("new: %s after an earlier success", end)
            << N << secret << true << "txtNewPassword=a;txtConfirm=a;" + QString::fromLatin1(end) << false << untouched
            << QStringList{};
    }

    // Change password.
    QTest::newRow("change: right old, same new")
        << C << secret << false << "txtOldPassword=Secret;txtNewPassword=Next;txtConfirm=Next;Enter" << true << "Next"
        << QStringList{};
    // Only the old password is typed. The two new boxes match by both being empty, so the change
    // goes through with "" as the new password.
    QTest::newRow("change: to the empty password")
        << C << secret << false << "txtOldPassword=Secret;OK" << true << "" << QStringList{};
    // Both checks would fail here: "secret" has the wrong letter case and "a" differs from "b".
    // One message appears, about the old password, and the new entry stays in its box.
    QTest::newRow("change: wrong old reported before differing new")
        << C << secret << false
        << "txtOldPassword=secret;txtNewPassword=a;txtConfirm=b;OK;?txtOldPassword;?txtNewPassword==a;Esc" << false
        << untouched << QStringList{invalidOld};
    // "Secre" is the start of the right password, so this also shows that a partial match is
    // refused.
    QTest::newRow("change: wrong old with same new")
        << C << secret << false << "txtOldPassword=Secre;txtNewPassword=a;txtConfirm=a;Enter;?txtOldPassword;Cancel"
        << false << untouched << QStringList{invalidOld};
    QTest::newRow("change: right old, differing new, then corrected")
        << C << secret << false
        << "txtOldPassword=Secret;txtNewPassword=a;txtConfirm=b;OK;?txtNewPassword;?txtConfirm==b;"
           "txtNewPassword=b;Enter"
        << true << "b" << QStringList{differ};
    // The first OK stops at the old password. Once that is right, the second OK gets as far as
    // comparing "a" with "b", which gives the two messages in this order.
    QTest::newRow("change: wrong old, then right old with differing new")
        << C << secret << false
        << "txtOldPassword=x;txtNewPassword=a;txtConfirm=b;OK;txtOldPassword=Secret;OK;?txtNewPassword;Close" << false
        << untouched << QStringList{invalidOld, differ};
    // With an empty strPassword there is no old password to know, and the untouched old box is
    // accepted.
    QTest::newRow("change: nothing stored, empty old")
        << C << "" << false << "txtNewPassword=n;txtConfirm=n;Enter" << true << "n" << QStringList{};
    QTest::newRow("change: keypad Enter on the focused Cancel")
        << C << secret << false << "txtOldPassword=Secret;txtNewPassword=a;txtConfirm=a;@cmdCancel;KeypadEnter" << false
        << untouched << QStringList{};
    for (const char* end : {"Cancel", "Esc", "Close"}) {
        QTest::addRow("change: %s after an earlier success", end)
            << C << secret << true << "txtOldPassword=Secret;txtNewPassword=a;txtConfirm=a;" + QString::fromLatin1(end)
            << false << untouched << QStringList{};
    }
}

void tst_PasswordWindows::entries() {
    QFETCH(Window, window);
    QFETCH(QString, stored);
    QFETCH(bool, before);
    QFETCH(QString, steps);
    QFETCH(bool, succeeded);
    QFETCH(QString, password);
    QFETCH(QStringList, messages);

    Fixture f;
    f.settings.strPassword = stored;
    // Set on the form itself, as if an earlier showing had ended that way, since the fixture is
    // new for each row.
    f.form(window).LoginSucceeded = before;
    // Has to be made before show(), which does not return until the window has closed; the steps
    // run from the driver's timer in between.
    ModalDriver driver([&](QDialog& dialog) { RunSteps(dialog, steps); });
    QString handedBack = QStringLiteral("untouched");
    const bool result = f.show(window, handedBack);

    QVERIFY(driver.ran());
    QVERIFY2(!driver.leftOpen(), "the steps left the window open");
    QCOMPARE(result, succeeded);
    QCOMPARE(f.form(window).LoginSucceeded, succeeded);
    // The collected LoginSucceeded() speaks for the login window alone. After a successful change
    // the form's own flag is true, but this one stays false.
    QCOMPARE(f.windows.LoginSucceeded(), window == Window::Login ? succeeded : false);
    QCOMPARE(handedBack, password);
    QCOMPARE(f.shownMessages(), messages);
    // The dialog is gone once the showing is over, while the form object and its flag can still be
    // read, as the lines above do.
    QVERIFY(f.form(window).form() == nullptr);
}

void tst_PasswordWindows::starEcho_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("login") << Window::Login << QStringList{"txtPassword"};
    QTest::newRow("new") << Window::NewPassword << QStringList{"txtNewPassword", "txtConfirm"};
    QTest::newRow("change") << Window::ChangePassword << QStringList{"txtOldPassword", "txtNewPassword", "txtConfirm"};
}

void tst_PasswordWindows::starEcho() {
    QFETCH(Window, window);
    QFETCH(QStringList, boxes);
    Fixture f;
    // A failing check inside the act returns from the act only, not from starEcho(). The window
    // then stays open until the watchdog closes it, and the test still counts as failed.
    ModalDriver driver([&](QDialog& dialog) {
        for (const QString& name : boxes) {
            QLineEdit* box = Box(dialog, name);
            QVERIFY(box != nullptr);
            // Five characters, among them a capital, a digit and a space, have to give five stars:
            // the box keeps the real text while displayText() gives what is drawn.
            QTest::keyClicks(box, QStringLiteral("aB1 #"));
            QCOMPARE(box->text(), "aB1 #");
            QCOMPARE(box->displayText(), "*****");
            QCOMPARE(box->echoMode(), QLineEdit::Password);
        }
        // The driver closes a window only after its ten seconds, so the act has to end the showing
        // itself.
        dialog.close();
    });
    QString unused;
    f.show(window, unused);
    QVERIFY(driver.ran());
}

// names, captions and places run in parallel: index i means the same control in all three. A label
// has to be followed directly by its box, because controls() takes names[i + 1] as the box its
// access key leads to.
void tst_PasswordWindows::controls_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("size");
    // name, caption (labels) or accessible name (boxes), place in pixels
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QList<QRect>>("places");

    QTest::newRow("login") << Window::Login << "Login" << QSize(250, 74)
                           << QStringList{"lblLabels(1)", "txtPassword", "cmdOK", "cmdCancel"}
                           << QStringList{"&Password:", "Password", "OK", "Cancel"}
                           << QList<QRect>{{7, 9, 72, 18}, {83, 8, 155, 19}, {33, 41, 76, 26}, {140, 41, 76, 26}};
    QTest::newRow("new")
        << Window::NewPassword << "New Password" << QSize(265, 103)
        << QStringList{"lblLabels(0)", "txtNewPassword", "lblLabels(1)", "txtConfirm", "cmdOK", "cmdCancel"}
        << QStringList{"&New Password :", "New Password", "&Confirm Password :", "Confirm Password", "OK", "Cancel"}
        << QList<QRect>{{7, 10, 78, 15},    {101, 9, 152, 19}, {7, 36, 90, 15},
                        {101, 35, 152, 19}, {33, 68, 76, 26},  {140, 68, 76, 26}};
    QTest::newRow("change")
        << Window::ChangePassword << "Change Password" << QSize(267, 119)
        << QStringList{"lblLabels(0)", "txtOldPassword", "lblLabels(1)", "txtNewPassword",
                       "lblLabels(2)", "txtConfirm",     "cmdOK",        "cmdCancel"}
        << QStringList{"&Old Password:",   "Old Password", "&New Password:", "New Password", "&Confirm Password:",
                       "Confirm Password", "OK",           "Cancel"}
        << QList<QRect>{{9, 9, 72, 15},  {107, 9, 149, 19},  {7, 32, 78, 15},  {107, 32, 149, 19},
                        {6, 57, 90, 18}, {107, 57, 149, 19}, {33, 89, 76, 26}, {140, 89, 76, 26}};
}

void tst_PasswordWindows::controls() {
    QFETCH(Window, window);
    QFETCH(QString, caption);
    QFETCH(QSize, size);
    QFETCH(QStringList, names);
    QFETCH(QStringList, captions);
    QFETCH(QList<QRect>, places);

    Fixture f;
    ModalDriver driver([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), caption);
        QCOMPARE(dialog.accessibleName(), caption);
        QVERIFY(dialog.isModal());
        // Labels wider than designed in the desktop's face move the boxes and the right edge
        // of the window to the right by the same amount.
        const int shift = dialog.width() - size.width();
        // The window may be wider than designed but not narrower. If it came out 256 pixels wide
        // instead of 250, shift would be 6 and the login box would be expected at x = 89 instead
        // of 83.
        QVERIFY(shift >= 0);
        QCOMPARE(dialog.height(), size.height());
        // Equal minimum, maximum and current sizes mean that the window cannot be resized.
        QCOMPARE(dialog.minimumSize(), dialog.size());
        QCOMPARE(dialog.maximumSize(), dialog.size());
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        // Centred as the window is placed, frame included.
        const QPointF offCentre =
            QRectF(dialog.frameGeometry()).center() - QRectF(dialog.screen()->availableGeometry()).center();
        // The centres are compared as floating-point values, since an odd width or height puts the
        // centre on half a pixel; two pixels are allowed for such rounding.
        QVERIFY2(qAbs(offCentre.x()) <= 2 && qAbs(offCentre.y()) <= 2, qPrintable(QDebug::toString(offCentre)));

        for (qsizetype i = 0; i < names.size(); ++i) {
            QWidget* control = dialog.findChild<QWidget*>(names[i]);
            QVERIFY2(control != nullptr, qPrintable(names[i]));
            const QRect place = control->geometry();
            // The label and button casts sort the controls by type. What is left for the last
            // branch are the text boxes, which have no caption of their own and are checked by
            // their accessible name.
            if (auto* label = qobject_cast<QLabel*>(control)) {
                QCOMPARE(label->text(), captions[i]);
                QCOMPARE(place.topLeft(), places[i].topLeft());
                QCOMPARE(place.height(), places[i].height());
                // A label keeps at least its designed width and grows when its caption needs more
                // in the current font, which is where the shift comes from.
                QVERIFY(place.width() >= std::max(places[i].width(), label->sizeHint().width()));
                // Each label's access key leads to the box placed beside it, clear of the label.
                QWidget* box = dialog.findChild<QWidget*>(names[i + 1]);
                QCOMPARE(label->buddy(), box);
                // QRect::right() is the last pixel inside the rectangle, x + width - 1. The login
                // label as designed ends at 7 + 72 - 1 = 78, clear of the box at 83.
                QVERIFY(place.right() < box->x());
            } else if (auto* button = qobject_cast<QPushButton*>(control)) {
                QCOMPARE(button->text(), captions[i]);
                QCOMPARE(button->isDefault(), names[i] == "cmdOK");
                // Buttons are compared without the shift: they keep their designed places even
                // when the labels push the boxes to the right.
                QCOMPARE(place, places[i]);
            } else {
                QCOMPARE(control->accessibleName(), captions[i]);
                QCOMPARE(place, places[i].translated(shift, 0));
                QVERIFY(place.right() < dialog.width());
            }
        }
        dialog.close();
    });
    QString unused;
    f.show(window, unused);
    QVERIFY(driver.ran());
}

void tst_PasswordWindows::accessKeys_data() {
    QTest::addColumn<Window>("window");
    // The window's first box comes last in the rows with several keys, so by then the focus has
    // been moved away and its key has to bring it back.
    QTest::addColumn<AccessKeys>("keys");
    QTest::newRow("login") << Window::Login << AccessKeys{{'P', "txtPassword"}};
    QTest::newRow("new") << Window::NewPassword << AccessKeys{{'C', "txtConfirm"}, {'N', "txtNewPassword"}};
    QTest::newRow("change") << Window::ChangePassword
                            << AccessKeys{{'N', "txtNewPassword"}, {'C', "txtConfirm"}, {'O', "txtOldPassword"}};
}

void tst_PasswordWindows::accessKeys() {
    QFETCH(Window, window);
    QFETCH(AccessKeys, keys);
    Fixture f;
    ModalDriver driver([&](QDialog& dialog) {
        // Access keys work as shortcuts, which Qt delivers only in the active window, and
        // QApplication::focusWidget() is null while no window of the program has the focus.
        // Without the wait the first key could come too early.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        for (const auto& [key, box] : keys) {
            QTest::keyClick(&dialog, key, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), dialog.findChild<QWidget*>(box));
        }
        dialog.close();
    });
    QString unused;
    f.show(window, unused);
    QVERIFY(driver.ran());
}

// A window shown again starts with empty boxes and no open window is left between
// showings, while its variables keep their values.
void tst_PasswordWindows::freshControlsAtEachShowing() {
    Fixture f;
    // The form object outlives its window, so this reference can be read before, between and after
    // the showings.
    frmNewPassword& window = f.windows.newPassword();
    QString password;
    {
        // The block ends this driver before the next showing. Its watchdog is already running and
        // closes whatever modal window is open when it fires, which could otherwise be the second
        // one.
        ModalDriver driver([](QDialog& dialog) { RunSteps(dialog, "txtNewPassword=first;txtConfirm=first;Enter"); });
        QVERIFY(f.windows.ShowNewPassword(password));
    }
    // The window and its control pointers go back to null after the showing, while the accepted
    // password and the flag stay behind.
    QCOMPARE(window.form(), nullptr);
    QCOMPARE(window.txtNewPassword, nullptr);
    QCOMPARE(window.NewPasssword, "first");
    QVERIFY(window.LoginSucceeded);
    {
        // "?txtNewPassword==" splits into the name and an empty text, so this step checks that the
        // box is empty; without the "==" it would ask for a selected, non-empty text.
        ModalDriver driver([](QDialog& dialog) { RunSteps(dialog, "?txtNewPassword==;?txtConfirm==;Esc"); });
        password = QStringLiteral("kept");
        QVERIFY(!f.windows.ShowNewPassword(password));
        QVERIFY(driver.ran());
    }
    QCOMPARE(password, "kept");
    // Still the entry of the first showing, although the second one was given up. The flag, not
    // this variable, says whether a showing succeeded.
    QCOMPARE(window.NewPasssword, "first");
    QVERIFY(!window.LoginSucceeded);
    QVERIFY(f.messages.shown.isEmpty());
}

// The windows read the stored password when OK is pressed, so a password saved since
// they were made is the one asked for.
void tst_PasswordWindows::oldPasswordIsTheRecordsAtOK() {
    Fixture f;
    f.settings.strPassword = QStringLiteral("One");
    {
        // The record changes while the window is already open. "One", right when the window was
        // made, is refused and "Two" is accepted, so the value is looked up at OK and not at the
        // showing.
        ModalDriver driver([&f](QDialog& dialog) {
            f.settings.strPassword = HashPassword(QStringLiteral("Two"));
            RunSteps(dialog, "txtOldPassword=One;Enter;txtOldPassword=Two;Enter");
        });
        QString password;
        QVERIFY(f.windows.ShowChangePassword(password));
        QVERIFY(driver.ran());
    }
    {
        ModalDriver driver([](QDialog& dialog) { RunSteps(dialog, "txtPassword=Two;Enter"); });
        // The change window only hands the new password back and leaves the record alone, so the
        // login still goes by "Two".
        QVERIFY(f.windows.ShowLogin());
        QVERIFY(driver.ran());
    }
    QCOMPARE(f.shownMessages(), QStringList{"Login|Invalid Old Password, try again!"});
}

// A stored form that asks for more than the program ever writes (4 GiB of memory here) was
// changed outside the program: it is refused with its error box before any key derivation,
// and the right password is then treated as a wrong one.
void tst_PasswordWindows::storedFormChangedOutside_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("steps");
    QTest::newRow("login") << Window::Login << "txtPassword=Secret;Enter;?txtPassword;Esc";
    QTest::newRow("change password") << Window::ChangePassword
                                     << "txtOldPassword=Secret;txtNewPassword=n;txtConfirm=n;OK;?txtOldPassword;Cancel";
}

void tst_PasswordWindows::storedFormChangedOutside() {
    QFETCH(Window, window);
    QFETCH(QString, steps);
    Fixture f;
    // Takes a genuine hash and edits only its memory cost, which Argon2 counts in KiB: 65536 is 64
    // MiB and 4194304 is 4 GiB. The password itself would still be the right one.
    f.settings.strPassword =
        HashPassword(QStringLiteral("Secret")).replace(QStringLiteral("m=65536,"), QStringLiteral("m=4194304,"));
    f.derivation.answer = true; // were it ever asked: never 4 GiB in a test
    ModalDriver driver([&](QDialog& dialog) { RunSteps(dialog, steps); });
    QString handedBack;
    QVERIFY(!f.show(window, handedBack));

    QVERIFY(driver.ran());
    QVERIFY(!driver.leftOpen());
    // Nothing was asked of the derivation, so the refusal came from reading the parameters and not
    // from a failed attempt to run with them.
    QVERIFY(f.derivation.asked().isEmpty());
    // The error box is the only one: the usual message about an invalid password does not follow
    // it.
    QCOMPARE(f.messages.shown.size(), 1);
    const FakeMessageBox::Shown& box = f.messages.shown.first();
    QCOMPARE(box.caption, "Linetally 1.0");
    QVERIFY2(box.text.startsWith("Error number: 321\r\nDescription: The stored password cannot be checked: "),
             qPrintable(box.text));
    QVERIFY2(box.text.contains("m=4194304") && box.text.contains("changed outside"), qPrintable(box.text));
}

// The key derivation runs on a thread of its own: while it runs, the window draws and timers
// fire; the answer is the same as ever.
void tst_PasswordWindows::checkRunsAwayFromTheWindows() {
    Fixture f;
    f.settings.strPassword = HashPassword(QStringLiteral("Secret"));
    // Set before the window is shown, so that the check started by Enter waits until release() is
    // called and the test can look in meanwhile.
    f.derivation.hold = true;
    int paints = 0;
    int ticks = 0;
    bool sawCheckRunning = false;
    QTimer other;
    QObject::connect(&other, &QTimer::timeout, [&] { ++ticks; });
    other.start(5);
    // Lives outside the act, so its ticks do not depend on whether the act is still running while
    // the check is held.
    QTimer watch;
    ModalDriver driver([&](QDialog& dialog) {
        struct PaintCounter : QObject {
            int& count;
            explicit PaintCounter(int& c) : count(c) {}
            // Counts paint events only and returns false, so each event still goes on to the
            // dialog.
            bool eventFilter(QObject*, QEvent* event) override {
                count += event->type() == QEvent::Paint ? 1 : 0;
                return false;
            }
        };
        auto* counter = new PaintCounter(paints);
        // The dialog owns the counter and deletes it together with itself, so nothing has to
        // remove the filter.
        counter->setParent(&dialog);
        dialog.installEventFilter(counter);
        // Looks in while the check is held, then lets it go on.
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // On the first tick that finds the check started, both counters go back to zero, so
            // that only paints and ticks during the check count. update() then asks for a repaint,
            // which needs a running event loop to arrive.
            if (!sawCheckRunning && f.derivation.tryStarted()) {
                sawCheckRunning = true;
                paints = 0;
                ticks = 0;
                dialog.update();
            }
            // The check is let go only after a paint and at least three ticks. If it blocked the
            // thread of the windows, these timers could not fire during it and the check would not
            // be released.
            if (sawCheckRunning && paints > 0 && ticks > 2) {
                watch.stop();
                f.derivation.release();
            }
        });
        // Started before the steps, because the Enter in them starts the check that the timer has
        // to notice.
        watch.start(5);
        RunSteps(dialog, "txtPassword=Secret;Enter");
    });
    QVERIFY(f.windows.ShowLogin());
    QVERIFY(driver.ran());
    QVERIFY(sawCheckRunning);
    // One Enter leads to one derivation, so threads().first() below is the thread of that check.
    QCOMPARE(f.derivation.asked().size(), 1);
    QVERIFY(f.derivation.threads().first() != QThread::currentThread());
    QVERIFY(f.messages.shown.isEmpty());
}

// The close box is served while the check runs: the showing ends without success, and nothing
// is said, even for the right password.
void tst_PasswordWindows::closedWhileTheCheckRuns() {
    Fixture f;
    f.settings.strPassword = HashPassword(QStringLiteral("Secret"));
    f.derivation.hold = true;
    QTimer watch;
    ModalDriver driver([&](QDialog& dialog) {
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (f.derivation.tryStarted()) {
                // Stopping the timer first keeps the close and the release to a single run.
                watch.stop();
                // The window is closed while the check is still held, and only then is the check
                // released. The answer for the right password thus arrives after the user has left
                // and must not turn the showing into a success.
                dialog.close();
                f.derivation.release();
            }
        });
        watch.start(5);
        RunSteps(dialog, "txtPassword=Secret;Enter");
    });
    QVERIFY(!f.windows.ShowLogin());
    QVERIFY(driver.ran());
    // The window was closed by the act and not by the watchdog, so the close was served during the
    // check.
    QVERIFY(!driver.leftOpen());
    QCOMPARE(f.derivation.asked().size(), 1);
    QVERIFY(!f.windows.LoginSucceeded());
    QVERIFY(f.messages.shown.isEmpty());
}

// Supplies main() with the application object and runs the slots. The include after it is needed
// because a class with Q_OBJECT is defined in this source file, and its generated code has to see
// that definition.
QTEST_MAIN(tst_PasswordWindows)
#include "tst_PasswordWindows.moc"

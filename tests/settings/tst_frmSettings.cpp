/*
 * Drives the real settings window through the fixture: stored values are put into memory storage,
 * the window is opened through its password gate, controls are worked as a user would, and then
 * the controls, the storage, the store's record and the fakes' call lists are checked. Each test
 * builds its own fixture, so no settings carry over from one test or data row to the next. Stored
 * values must be set before open(), because that is when the window reads them, and they change
 * again when OK is pressed. Cancel, Esc and the close box must leave them alone.
 */
#include "SettingsWindowFixture.h"
#include "common/widgets/LayoutScale.h"
#include "settings/PasswordHash.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace linetally;
using namespace linetally::test;

namespace {

// A designed place at the desktop's scale.
QRect Designed(int left, int top, int width, int height) {
    return LayoutScale::OfDesktop().Place({left, top, width, height});
}

// One key as the user types it: a character, or a key with modifiers and the text the
// window system gives it (X gives the Delete key the character 127).
struct Key {
    // With an empty text the press goes through QTest::keyClick, which works out the text itself;
    // otherwise the text given here is delivered as it stands.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QString text = {};
};
using Keys = QList<Key>;

// Qt's codes for letters are those of the capitals, so 'a' becomes Qt::Key_A (0x41), while '1'
// stays 0x31. Type turns the letter back into lower case.
Key Char(char c) { return {static_cast<Qt::Key>(QChar::fromLatin1(c).toUpper().unicode()), Qt::NoModifier}; }

// Sends each key by one of three routes: with its own text when it has one, as a typed character,
// or as a bare key with its modifiers. Char('a') takes the second route and Ctrl+V the third,
// because of its modifier.
void Type(QWidget* control, const Keys& keys) {
    for (const Key& k : keys) {
        // Qt gives keys that print a Latin-1 character that character's code, below 0x100, while
        // Backspace, Home and the arrows lie far above it.
        const bool character = k.key < 0x100 && k.modifiers == Qt::NoModifier;
        if (!k.text.isEmpty()) {
            QTest::sendKeyEvent(QTest::Press, control, k.key, k.text, k.modifiers);
            QTest::sendKeyEvent(QTest::Release, control, k.key, k.text, k.modifiers);
        } else if (character)
            QTest::keyClick(control, static_cast<char>(QChar(k.key).toLower().unicode()));
        else
            QTest::keyClick(control, k.key, k.modifiers);
    }
}

} // namespace

// Makes the key list usable as a test data column. The macro specializes a Qt template and so has
// to stand outside every namespace and before the first use of the column.
Q_DECLARE_METATYPE(Keys)

class tst_frmSettings : public QObject {
    Q_OBJECT
private slots:
    void windowAndControls();
    void controlsStayApart();
    void connectionChoice_data();
    void connectionChoice();
    void emptyMainListReportsAndLoadGoesOn();
    void costBox_data();
    void costBox();
    void costKeys_data();
    void costKeys();
    void pastedNonNumberStopsSavingWithConversionError();
    void okSavesEveryControl();
    void enterAndEscape_data();
    void enterAndEscape();
    void clearHistory_data();
    void clearHistory();
    void leavingWithoutSaving_data();
    void leavingWithoutSaving();
    void gate_data();
    void gate();
    void openWindowIsOnlyRaised();
    void unloadedDuringLoginStaysUnloaded_data();
    void unloadedDuringLoginStaysUnloaded();
    void passwordBox_data();
    void passwordBox();
    void acceptedPasswordForgottenOnCancel();
    void loadedUnloadedRecordSurvives();
};

// Checks the freshly opened window against its design: title, fixed size, captions, places, access
// keys and default button. Places are compared as lower bounds, since the fonts of the desktop
// decide how far captions grow.
void tst_frmSettings::windowAndControls() {
    SettingsWindowFixture f;
    f.open();
    QVERIFY(f.shown());
    QDialog* form = f.window.form();
    QCOMPARE(form->windowTitle(), QStringLiteral("Settings"));
    // The designed size at the desktop's scale, grown where a caption needs more room.
    const QSize designed = Designed(0, 0, 3090, 4275).size();
    QVERIFY(form->width() >= designed.width() && form->height() >= designed.height());
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Not modal: the other windows stay usable.
    QVERIFY(!form->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);

    // One row of the design. The caption includes the & that marks the access key; it is compared
    // for labels, check boxes and buttons, so the lists and the cost box leave it empty.
    struct Control {
        QWidget* widget;
        QString caption;
        QRect place;
    };
    const QList<Control> controls = {
        {f.window.lblConnections, "&Monitored Connection :", Designed(90, 45, 1725, 195)},
        {f.window.cboConnections, "", Designed(90, 315, 2715, 315)},
        {f.window.chkStartWindows, "&Start with windows", Designed(90, 765, 1815, 195)},
        {f.window.cmdChangePassword, "&Change...", Designed(1800, 963, 870, 375)},
        {f.window.chkPassWord, "&Require Password", Designed(90, 1053, 1725, 195)},
        {f.window.chkEnterCost, "&Enter Cost :", Designed(90, 1341, 1230, 195)},
        {f.window.txtCost, "", Designed(1485, 1545, 690, 285)},
        {f.window.lblCost, "Minute &cost :", Designed(450, 1590, 915, 195)},
        {f.window.chkClearHistory, "C&lear History", Designed(90, 1890, 1185, 195)},
        {f.window.chkEnableMonitorOnStart, "E&nable monitoring on start", Designed(90, 2205, 2400, 195)},
        {f.window.chkHideOnStart, "H&ide on start", Designed(90, 2520, 2400, 195)},
        {f.window.cboCheckInterval, "", Designed(1500, 2760, 690, 315)},
        {f.window.lblCheckInterval[0], "C&heck status every", Designed(90, 2820, 1365, 195)},
        {f.window.lblCheckInterval[1], "seconds", Designed(2265, 2820, 690, 195)},
        {f.window.lblNote, "Note: Some settings won't be active untill u restart the program",
         Designed(165, 3195, 2760, 420)},
        {f.window.cmdOK, "&OK", Designed(413, 3735, 960, 375)},
        {f.window.cmdCancel, "&Cancel", Designed(1718, 3735, 960, 375)},
    };
    for (const Control& c : controls) {
        const QString name = c.widget->objectName();
        if (auto* label = qobject_cast<QLabel*>(c.widget))
            QCOMPARE(label->text(), c.caption);
        // Check boxes and push buttons are both QAbstractButton, so this one cast covers them.
        if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
            QCOMPARE(button->text(), c.caption);
        QVERIFY2(!c.widget->accessibleName().isEmpty(), qPrintable(name));
        // Screen readers speak the accessible name, so the & of the caption must not be carried
        // over into it.
        QVERIFY2(!c.widget->accessibleName().contains('&'), qPrintable(name));
        // Placed as designed; moved right or down only as far as a caption before it grew.
        const QRect at = c.widget->geometry();
        const QRect& place = c.place;
        // Vertically the centres are compared, not the top edges: a control made taller about its
        // middle has its top edge higher than designed and still sits in its row. The 1 allows for
        // rounding to whole pixels.
        QVERIFY2(at.x() >= place.x() && at.center().y() >= place.center().y() - 1, qPrintable(name));
        // Every caption is shown whole.
        if (qobject_cast<QCheckBox*>(c.widget) || (qobject_cast<QLabel*>(c.widget) && c.widget != f.window.lblNote))
            QVERIFY2(c.widget->sizeHint().width() <= at.width(), qPrintable(name));
        QVERIFY2(at.height() >= place.height(), qPrintable(name));
        QVERIFY2(form->rect().contains(at), qPrintable(name));
    }
    // Each label takes its access key to the control it names.
    QCOMPARE(f.window.lblConnections->buddy(), f.window.cboConnections);
    QCOMPARE(f.window.lblCost->buddy(), f.window.txtCost);
    QCOMPARE(f.window.lblCheckInterval[0]->buddy(), f.window.cboCheckInterval);
    // The note is the one label left out of the width check above, because it wraps. For it the
    // height needed at its actual width has to fit instead.
    QVERIFY(f.window.lblNote->wordWrap());
    QVERIFY(f.window.lblNote->heightForWidth(f.window.lblNote->width()) <= f.window.lblNote->height());
    QVERIFY(f.window.cmdOK->isDefault());
    QVERIFY(!f.window.cmdCancel->isDefault());
    QVERIFY(!f.window.cboConnections->isEditable());
    QVERIFY(!f.window.cboCheckInterval->isEditable());
    QStringList intervals;
    for (int i = 0; i < f.window.cboCheckInterval->count(); ++i)
        intervals << f.window.cboCheckInterval->itemText(i);
    // The order matters as much as the values, since the setting stores the position in this list:
    // index 4 means 5 seconds and index 9 means 60.
    QCOMPARE(intervals, QStringList({"1", "2", "3", "4", "5", "10", "15", "20", "30", "60"}));
    QVERIFY(f.messages.shown.isEmpty());
}

// Captions that grew to their text must not run into their neighbours.
void tst_frmSettings::controlsStayApart() {
    SettingsWindowFixture f;
    f.open();
    // Direct children alone are compared. The inner parts of a combo box lie within it and would
    // count as overlaps.
    const QList<QWidget*> controls = f.window.form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls) {
        for (QWidget* b : controls) {
            // Hidden children may lie anywhere. Rectangles that merely touch do not intersect, so
            // neighbours may stand edge to edge.
            if (a != b && a->isVisible() && b->isVisible())
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

// An empty allConnections or monitored means that the key is not stored at all. The chosen column
// is the list index after opening, with -1 for no choice, and the last two columns are what OK
// must have stored.
void tst_frmSettings::connectionChoice_data() {
    QTest::addColumn<bool>("phonebook");
    QTest::addColumn<QString>("allConnections");
    QTest::addColumn<QString>("monitored");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("savedAll");
    QTest::addColumn<QString>("savedMonitored");

    // The window adds "All Connections" behind the main window's entries, which puts it at index 2
    // here.
    const QStringList ab{"A", "B", "All Connections"};
    // When the main window shows the marker instead of connections, it is copied alone and no "All
    // Connections" entry follows it.
    const QStringList marker{"No dial up connections detected !!"};
    // With all connections chosen, the stored single connection B is not selected but has to
    // survive the saving.
    QTest::newRow("all connections stored as 1") << true << "1"
                                                 << "B" << ab << 2 << "1"
                                                 << "B";
    // Without any stored value the window starts out with all connections, and OK then writes that
    // down as "1".
    QTest::newRow("nothing stored yet") << true << ""
                                        << "" << ab << 2 << "1"
                                        << "";
    QTest::newRow("stored connection chosen") << true << "0"
                                              << "B" << ab << 1 << "0"
                                              << "B";
    // A name that is no longer listed falls back to the first entry, so OK replaces "Gone" with
    // "A".
    QTest::newRow("connection no longer in the phonebook") << true << "0"
                                                           << "Gone" << ab << 0 << "0"
                                                           << "A";
    QTest::newRow("letter-case near match is no match") << true << "0"
                                                        << "b" << ab << 0 << "0"
                                                        << "A";
    QTest::newRow("marker alone, all connections") << false << "1"
                                                   << "" << marker << 0 << "1"
                                                   << "";
    // The stored "A" is not listed and the marker is no connection to fall back to, so nothing is
    // chosen and OK empties the stored name.
    QTest::newRow("marker alone, one connection") << false << "0"
                                                  << "A" << marker << -1 << "0"
                                                  << "";
}

// The window lists the main window's entries and chooses what is stored; OK stores the choice.
void tst_frmSettings::connectionChoice() {
    QFETCH(bool, phonebook);
    QFETCH(QString, allConnections);
    QFETCH(QString, monitored);
    QFETCH(QStringList, items);
    QFETCH(int, chosen);
    QFETCH(QString, savedAll);
    QFETCH(QString, savedMonitored);

    SettingsWindowFixture f;
    // Has to come before open(), as the window takes its entries from the main list while loading.
    if (!phonebook)
        f.noPhonebook();
    // Skipping empty values leaves the key out of the storage, so the window's own default is
    // tested and not the reading of an empty text.
    if (!allConnections.isEmpty())
        f.setting("AllConnections", allConnections);
    if (!monitored.isEmpty())
        f.setting("MonitoredConnection", monitored);
    f.open();
    QVERIFY(f.shown());
    QStringList listed;
    for (int i = 0; i < f.window.cboConnections->count(); ++i)
        listed << f.window.cboConnections->itemText(i);
    QCOMPARE(listed, items);
    QCOMPARE(f.window.cboConnections->currentIndex(), chosen);

    f.window.cmdOK->click();
    QVERIFY(!f.window.isLoaded());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.storage.values.value("AllConnections"), savedAll);
    QCOMPARE(f.storage.values.value("MonitoredConnection"), savedMonitored);
    // The record in memory has to follow the saving as well, because it is checked here without
    // another reading.
    QCOMPARE(f.store.record().boolAllConnections, savedAll == "1");
}

// A main window without any item: the list stays empty, the error box reports it, and
// the reading and the controls still follow.
void tst_frmSettings::emptyMainListReportsAndLoadGoesOn() {
    SettingsWindowFixture f;
    // A list without items differs from noPhonebook(), which still holds one marker entry: here
    // there is no first item to look at.
    f.mainConnections.clear();
    f.setting("HideOnStart", "1");
    f.open();
    QCOMPARE(f.messages.texts(), QStringList{"Error number: 381\r\nDescription: Invalid property array index"});
    QCOMPARE(f.window.cboConnections->count(), 0);
    // Ticked from the stored "1", which shows that the reading went on past the error.
    QVERIFY(f.window.chkHideOnStart->isChecked());
    QVERIFY(f.shown());
}

// The text column is what the box shows after opening. Without an entered cost the stored 25 is
// not shown and the box stays empty.
void tst_frmSettings::costBox_data() {
    QTest::addColumn<QString>("costEntered");
    QTest::addColumn<QString>("cost");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("text");

    QTest::newRow("no cost entered") << "0"
                                     << "25" << false << "";
    QTest::newRow("cost entered") << "1"
                                  << "25" << true << "25";
    // The fraction is cut off and not rounded: 7.9 shows as 7.
    QTest::newRow("cost entered as a decimal reads whole") << "1"
                                                           << "7.9" << true << "7";
}

// The cost box is enabled exactly while "Enter Cost" is ticked and keeps its text.
void tst_frmSettings::costBox() {
    QFETCH(QString, costEntered);
    QFETCH(QString, cost);
    QFETCH(bool, ticked);
    QFETCH(QString, text);

    SettingsWindowFixture f;
    f.setting("CostEntered", costEntered);
    f.setting("Cost", cost);
    f.open();
    QCOMPARE(f.window.chkEnterCost->isChecked(), ticked);
    QCOMPARE(f.window.txtCost->isEnabled(), ticked);
    QCOMPARE(f.window.txtCost->text(), text);

    // In the row that starts unticked the box is empty, so it is ticked and given 40 first;
    // otherwise there would be no text whose survival could be checked.
    if (!ticked) {
        f.click(f.window.chkEnterCost);
        QVERIFY(f.window.txtCost->isEnabled());
        f.window.txtCost->setText("40");
    }
    // Whichever way the row began, the box is ticked at this point, so this click unticks it and
    // the one further down ticks it again.
    f.click(f.window.chkEnterCost);
    QVERIFY(!f.window.txtCost->isEnabled());
    const QString kept = f.window.txtCost->text();
    QVERIFY(!kept.isEmpty());
    f.click(f.window.chkEnterCost);
    QVERIFY(f.window.txtCost->isEnabled());
    QCOMPARE(f.window.txtCost->text(), kept);
}

// Each row gives the text before, the keys pressed and the text expected after. Digits, Delete and
// the cursor keys get through the filter; letters, signs, blanks, points, Backspace and the Ctrl
// shortcuts are dropped.
void tst_frmSettings::costKeys_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("after");

    // The 'a' is dropped between the digits, and Backspace is dropped too, so 12 stays as it is.
    QTest::newRow("1, a, 2, Backspace") << "" << Keys{Char('1'), Char('a'), Char('2'), {Qt::Key_Backspace}} << "12";
    QTest::newRow("signs, blanks and points")
        << "" << Keys{Char('-'), Char(' '), Char('3'), Char('.'), Char('5')} << "35";
    // Had Ctrl+V come through, the 99 on the clipboard would appear; had Ctrl+A and Ctrl+X come
    // through, the box would be empty.
    QTest::newRow("paste, copy and cut keys")
        << "12"
        << Keys{{Qt::Key_A, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_X, Qt::ControlModifier}}
        << "12";
    // X gives Delete (also the keypad's) the character 127, arrows, Home and End none.
    const Key Delete{Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f")};
    // The keypad's Delete carries a modifier but also a text, and Type looks at the text first, so
    // both Delete keys are sent the same way.
    const Key KeypadDelete{Qt::Key_Delete, Qt::KeypadModifier, QStringLiteral("\x7f")};
    QTest::newRow("Home, Delete") << "123" << Keys{{Qt::Key_Home}, Delete} << "23";
    QTest::newRow("keypad Delete") << "123" << Keys{{Qt::Key_Home}, KeypadDelete} << "23";
    // Home and Delete make 23 of 123, End and Left put the cursor between 2 and 3, and the 9 typed
    // there gives 293.
    QTest::newRow("Delete and arrows pass")
        << "123" << Keys{{Qt::Key_Home}, Delete, {Qt::Key_End}, {Qt::Key_Left}, Char('9')} << "293";
}

// Real key presses through the cost box's filter.
void tst_frmSettings::costKeys() {
    QFETCH(QString, before);
    QFETCH(Keys, keys);
    QFETCH(QString, after);

    SettingsWindowFixture f;
    // The box takes keys just while it is enabled, so the cost has to count as entered.
    f.setting("CostEntered", "1");
    f.setting("Cost", before.isEmpty() ? "0" : before);
    f.open();
    // Sets the exact starting text, including the empty one for which "0" was stored. Setting text
    // from code raises no key events, so the filter has no part in it, and the cursor ends up
    // behind the text.
    f.window.txtCost->setText(before);
    f.window.txtCost->setFocus();
    // Gives Ctrl+V something to paste, without which the shortcut row would prove nothing.
    QApplication::clipboard()->setText("99");
    Type(f.window.txtCost, keys);
    QCOMPARE(f.window.txtCost->text(), after);
}

// Text pasted from the box's menu is not filtered; the saving reports it with the
// conversion error box, keeps what it wrote before and still unloads the window.
void tst_frmSettings::pastedNonNumberStopsSavingWithConversionError() {
    SettingsWindowFixture f;
    f.setting("CostEntered", "1");
    f.setting("Cost", "12");
    f.open();
    QApplication::clipboard()->setText("x");
    // Moves the cursor to the end without marking anything, so the paste adds to 12 and does not
    // replace it.
    f.window.txtCost->end(false);
    f.window.txtCost->paste();
    QCOMPARE(f.window.txtCost->text(), "12x");
    // Ticked so that the saving has a later setting to write; its absence below shows where the
    // saving stopped.
    f.click(f.window.chkHideOnStart);
    f.window.cmdOK->click();
    QCOMPARE(f.messages.texts(), QStringList{"Error number: 13\r\nDescription: Type mismatch"});
    // The text is stored before it is converted to a number, so the failing value itself is in the
    // storage while HideOnStart, which comes after it, is not.
    QCOMPARE(f.storage.values.value("Cost"), "12x");
    QVERIFY(!f.storage.values.contains("HideOnStart"));
    QVERIFY(!f.window.isLoaded());
}

// Every control reaches its key through OK.
void tst_frmSettings::okSavesEveryControl() {
    // Starts from empty storage, so every value found after OK was written by this one saving.
    SettingsWindowFixture f;
    f.open();
    f.window.cboConnections->setCurrentIndex(1);
    // The cost box must be enabled by this click before the digits are typed into it. It starts
    // out empty, so the result is 15.
    f.click(f.window.chkEnterCost);
    QTest::keyClicks(f.window.txtCost, "15");
    f.window.cboCheckInterval->setCurrentIndex(9);
    f.click(f.window.chkEnableMonitorOnStart);
    f.click(f.window.chkHideOnStart);
    f.click(f.window.chkStartWindows);
    f.window.cmdOK->click();

    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(!f.window.isLoaded());
    // There is no Password key, since no password is required or entered. The whole map is
    // compared, so an extra key fails the test just as a missing or wrong one does.
    const QMap<QString, QString> expected{
        {"AllConnections", "0"},     {"MonitoredConnection", "B"},
        {"CostEntered", "1"},        {"Cost", "15"},
        {"StartWithWindows", "1"},   {"RequirePassword", "0"},
        {"CheckIntervalIndex", "9"}, {"EnableMonitorOnStart", "1"},
        {"HideOnStart", "1"},
    };
    QCOMPARE(f.storage.values, expected);
    QCOMPARE(f.store.record().intCost, qint16(15));
    // The tick for starting with Windows ends in a real file, created in the fixture's temporary
    // autostart folder.
    QVERIFY(QFile::exists(f.entryPath()));
    QCOMPARE(f.clearHistoryCalls, 0);

    // The next opening shows what was saved.
    f.open();
    QCOMPARE(f.window.cboConnections->currentText(), "B");
    QCOMPARE(f.window.txtCost->text(), "15");
    // Index 9 was saved, and the tenth entry of the list is 60.
    QCOMPARE(f.window.cboCheckInterval->currentText(), "60");
    QVERIFY(f.window.chkStartWindows->isChecked());
    QVERIFY(f.window.chkEnableMonitorOnStart->isChecked());
    QVERIFY(f.window.chkHideOnStart->isChecked());
}

// Each row gives the object name of the focused control, the key, its modifiers and the outcome.
// Return and the keypad's Enter are different keys in Qt, the second with the keypad modifier, so
// both are tried.
void tst_frmSettings::enterAndEscape_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome"); // saved, left (nothing saved), change (the change window asked)

    const int Return = Qt::Key_Return;
    const int Enter = Qt::Key_Enter;
    const int Esc = Qt::Key_Escape;
    const int none = Qt::NoModifier;
    const int keypad = Qt::KeypadModifier;
    // A focused button takes Enter itself.
    QTest::newRow("Return on Cancel") << "cmdCancel" << Return << none << "left";
    QTest::newRow("keypad Enter on Cancel") << "cmdCancel" << Enter << keypad << "left";
    QTest::newRow("Return on Change...") << "cmdChangePassword" << Return << none << "change";
    QTest::newRow("keypad Enter on Change...") << "cmdChangePassword" << Enter << keypad << "change";
    QTest::newRow("Return on OK") << "cmdOK" << Return << none << "saved";
    // Anywhere else Enter presses OK.
    QTest::newRow("Return in the cost box") << "txtCost" << Return << none << "saved";
    QTest::newRow("keypad Enter in the cost box") << "txtCost" << Enter << keypad << "saved";
    // The box was ticked before the key is sent, and the saved value must be "1": Enter presses OK
    // and does not toggle the box that has the focus.
    QTest::newRow("Return on a check box") << "chkHideOnStart" << Return << none << "saved";
    QTest::newRow("keypad Enter on a check box") << "chkClearHistory" << Enter << keypad << "saved";
    QTest::newRow("Return on the connection list") << "cboConnections" << Return << none << "saved";
    QTest::newRow("Return on the interval list") << "cboCheckInterval" << Return << none << "saved";
    // Esc presses Cancel wherever the focus is.
    QTest::newRow("Esc on a check box") << "chkHideOnStart" << Esc << none << "left";
    QTest::newRow("Esc on OK") << "cmdOK" << Esc << none << "left";
    QTest::newRow("Esc in the cost box") << "txtCost" << Esc << none << "left";
}

// Enter on a focused button presses that button, elsewhere it presses OK; Esc presses
// Cancel. With Clear History ticked, a wrong OK would delete the whole history.
void tst_frmSettings::enterAndEscape() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);

    SettingsWindowFixture f;
    // A required password enables the Change... button, which could not take the focus otherwise.
    // The hash and the cost make the settings complete enough for OK to save without an error box.
    f.setting("RequirePassword", "1");
    f.setting("Password", HashPassword("old"));
    f.setting("CostEntered", "1");
    f.setting("Cost", "4");
    // Taken after the settings are in place and before the window opens, as the measure for the
    // outcomes that must save nothing.
    const QMap<QString, QString> stored = f.storage.values;
    f.open();
    QDialog* form = f.window.form();
    form->activateWindow();
    // Keyboard focus is given just to controls of the active window, so the test has to wait for
    // the window system here.
    QVERIFY(QTest::qWaitForWindowActive(form));
    // Both ticks leave a trace when OK is pressed: clearing the history is counted and HideOnStart
    // is stored as "1".
    f.click(f.window.chkClearHistory);
    f.click(f.window.chkHideOnStart);
    auto* control = form->findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());

    // Sent to whatever holds the focus, as a real key press would be, and not directly to the form
    // or to the expected button.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(f.messages.shown.isEmpty());
    if (outcome == "saved") {
        QVERIFY(!f.window.isLoaded());
        QCOMPARE(f.clearHistoryCalls, 1);
        QCOMPARE(f.storage.values.value("HideOnStart"), "1");
    } else {
        QCOMPARE(f.clearHistoryCalls, 0);
        QCOMPARE(f.storage.values, stored);
        // Cancel and Esc unload the window, while the change button leaves it open behind the
        // password window.
        QCOMPARE(f.window.isLoaded(), outcome == "change");
        QCOMPARE(f.passwords.calls.contains("ShowChangePassword"), outcome == "change");
    }
}

void tst_frmSettings::clearHistory_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

// Clear History clears only through OK, without a question, and starts unticked at every opening.
void tst_frmSettings::clearHistory() {
    // The same click on the box is followed by OK or by Cancel, and the count must be 1 or 0. The
    // second opening then has to show the box unticked in both cases, since it stands for an
    // action and not for a stored setting.
    QFETCH(bool, ok);
    SettingsWindowFixture f;
    f.open();
    QVERIFY(!f.window.chkClearHistory->isChecked());
    f.click(f.window.chkClearHistory);
    (ok ? f.window.cmdOK : f.window.cmdCancel)->click();
    QCOMPARE(f.clearHistoryCalls, ok ? 1 : 0);
    QVERIFY(f.messages.shown.isEmpty());
    f.open();
    QVERIFY(!f.window.chkClearHistory->isChecked());
}

void tst_frmSettings::leavingWithoutSaving_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close";
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Esc") << "escape";
}

// Leaving other than by OK saves nothing; the next opening shows the stored settings.
void tst_frmSettings::leavingWithoutSaving() {
    // The stored values differ from what is chosen below, so both an unwanted saving and a wrong
    // display at the next opening would show.
    QFETCH(QString, how);
    SettingsWindowFixture f;
    f.setting("AllConnections", "0");
    f.setting("MonitoredConnection", "A");
    f.setting("CheckIntervalIndex", "2");
    const QMap<QString, QString> stored = f.storage.values;
    f.open();
    f.window.cboConnections->setCurrentIndex(2);
    f.window.cboCheckInterval->setCurrentIndex(7);
    f.click(f.window.chkStartWindows);
    f.click(f.window.chkHideOnStart);
    f.click(f.window.chkClearHistory);
    // close() is expected to return false although the window is unloaded afterwards, so its
    // return value does not tell whether the window is gone.
    if (how == "close")
        QVERIFY(!f.window.form()->close());
    else if (how == "cancel")
        f.window.cmdCancel->click();
    else
        QTest::keyClick(f.window.form(), Qt::Key_Escape);
    QVERIFY(!f.window.isLoaded());
    QCOMPARE(f.storage.values, stored);
    QCOMPARE(f.clearHistoryCalls, 0);
    // Ticking the start box must not create the autostart entry by itself; that waits for OK.
    QVERIFY(!QFile::exists(f.entryPath()));

    f.open();
    QCOMPARE(f.window.cboConnections->currentText(), "A");
    QCOMPARE(f.window.cboCheckInterval->currentIndex(), 2);
    QVERIFY(!f.window.chkStartWindows->isChecked());
    QVERIFY(!f.window.chkHideOnStart->isChecked());
}

// earlierLogin is the login flag left over from a previous use, accepted is the answer of the fake
// login window, and opens is whether the settings window must come up.
void tst_frmSettings::gate_data() {
    QTest::addColumn<bool>("required");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("earlierLogin");
    QTest::addColumn<bool>("opens");

    QTest::newRow("no password required") << false << false << false << true;
    QTest::newRow("password accepted") << true << true << false << true;
    QTest::newRow("password refused") << true << false << false << false;
    // The leftover flag must not open the window: the refused login has to reset it.
    QTest::newRow("refused after an earlier success") << true << false << true << false;
}

// The password step asks exactly when a password is required; a refused login leaves the
// window unloaded and nothing shown.
void tst_frmSettings::gate() {
    QFETCH(bool, required);
    QFETCH(bool, accepted);
    QFETCH(bool, earlierLogin);
    QFETCH(bool, opens);

    SettingsWindowFixture f;
    f.setting("RequirePassword", required ? "1" : "0");
    f.passwords.loginAccepted = accepted;
    f.passwords.setLoginSucceeded(earlierLogin);
    f.open();
    // Compares the whole call list, so the login must be asked exactly once when it is required
    // and no password window may be asked otherwise.
    QCOMPARE(f.passwords.calls, required ? QStringList{"ShowLogin"} : QStringList{});
    // The flag must agree with the outcome in every row. In the first row no login takes place at
    // all, yet the flag has to be set once the gate has let the user through.
    QCOMPARE(f.passwords.LoginSucceeded(), opens);
    QCOMPARE(f.window.isLoaded(), opens);
    QCOMPARE(f.shown(), opens);
    QVERIFY(f.messages.shown.isEmpty());
    // Lets pending events run, so a window shown with a delay would be found by the search below.
    QTest::qWait(0);
    // Looks through the application's real windows by object name, which also finds one that the
    // window object itself no longer reports as loaded.
    const QWidgetList tops = QApplication::topLevelWidgets();
    const qsizetype visible = std::count_if(tops.begin(), tops.end(), [](QWidget* w) {
        return w->objectName() == QLatin1String("frmSettings") && w->isVisible();
    });
    QCOMPARE(visible, qsizetype(opens ? 1 : 0));
}

// Opening the settings while the window is open reads nothing and asks nothing.
void tst_frmSettings::openWindowIsOnlyRaised() {
    SettingsWindowFixture f;
    f.setting("RequirePassword", "1");
    f.open();
    QVERIFY(f.shown());
    QDialog* form = f.window.form();
    // An unsaved choice that a second loading would overwrite.
    f.window.cboCheckInterval->setCurrentIndex(9);
    // The storage is changed behind the open window. Neither the controls nor the record may pick
    // this up from the second open().
    f.setting("HideOnStart", "1");
    f.setting("CheckIntervalIndex", "0");
    f.open();
    QCOMPARE(f.window.form(), form);
    QVERIFY(f.shown());
    // One login, from the first opening; the second must not ask again although a password is
    // required.
    QCOMPARE(f.passwords.calls, QStringList{"ShowLogin"});
    QCOMPARE(f.window.cboCheckInterval->currentIndex(), 9);
    QVERIFY(!f.window.chkHideOnStart->isChecked());
    QVERIFY(!f.store.record().boolHideOnStart);
}

void tst_frmSettings::unloadedDuringLoginStaysUnloaded_data() {
    QTest::addColumn<bool>("accepted");
    QTest::newRow("right password") << true;
    QTest::newRow("login cancelled") << false;
}

// The window may be unloaded while the login is open (the program is closing): the gate
// then shows nothing, whatever the login's answer.
void tst_frmSettings::unloadedDuringLoginStaysUnloaded() {
    // Both answers are tried, because an accepted login is the case in which the gate would
    // normally go on to show the window.
    QFETCH(bool, accepted);
    SettingsWindowFixture f;
    f.setting("RequirePassword", "1");
    f.passwords.loginAccepted = accepted;
    // The fake runs this while its login counts as open, so the window disappears in the middle of
    // the gate's own call.
    f.passwords.whileLoginShown = [&f] { f.window.Unload(); };
    f.open();
    QCOMPARE(f.passwords.calls, QStringList{"ShowLogin"});
    QVERIFY(!f.window.isLoaded());
    QVERIFY(f.messages.shown.isEmpty());
    QTest::qWait(0);
    const QWidgetList tops = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(tops.begin(), tops.end(),
                         [](QWidget* w) { return w->objectName() == QLatin1String("frmSettings") && w->isVisible(); }));

    // The next opening loads the window afresh.
    f.passwords.whileLoginShown = nullptr;
    // The callback was removed first, since the next login would otherwise unload the window
    // again.
    f.passwords.loginAccepted = true;
    f.open();
    QVERIFY(f.shown());
}

// The asked column is the full list of password windows since the fixture was made, so rows with a
// required password begin with the login of the opening itself.
void tst_frmSettings::passwordBox_data() {
    QTest::addColumn<bool>("required");
    QTest::addColumn<QString>("action"); // tick, untick, change
    QTest::addColumn<bool>("dialogAccepts");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("changeEnabled");
    QTest::addColumn<QString>("storedRequire");
    QTest::addColumn<QString>("passwordAfter"); // the password the stored value accepts

    QTest::newRow("tick, new password accepted")
        << false << "tick" << true << QStringList{"ShowNewPassword"} << true << true << "1"
        << "new";
    // Refusing the new password takes the tick back, leaves the change button disabled and keeps
    // the old password stored.
    QTest::newRow("tick, new password refused")
        << false << "tick" << false << QStringList{"ShowNewPassword"} << false << false << "0"
        << "old";
    // Switching the requirement off does not delete the stored password; it remains in the storage
    // without being asked for.
    QTest::newRow("untick asks nothing") << true << "untick" << true << QStringList{"ShowLogin"} << false << false
                                         << "0"
                                         << "old";
    QTest::newRow("change accepted") << true << "change" << true << QStringList{"ShowLogin", "ShowChangePassword"}
                                     << true << true << "1"
                                     << "new";
    QTest::newRow("change refused") << true << "change" << false << QStringList{"ShowLogin", "ShowChangePassword"}
                                    << true << true << "1"
                                    << "old";
}

// The password box and the change button, with the password windows answering as scripted;
// nothing reaches the store before OK.
void tst_frmSettings::passwordBox() {
    QFETCH(bool, required);
    QFETCH(QString, action);
    QFETCH(bool, dialogAccepts);
    QFETCH(QStringList, asked);
    QFETCH(bool, ticked);
    QFETCH(bool, changeEnabled);
    QFETCH(QString, storedRequire);
    QFETCH(QString, passwordAfter);

    SettingsWindowFixture f;
    // Kept in a variable so that the storage can later be compared with this very text.
    const QString oldStored = HashPassword("old");
    f.setting("RequirePassword", required ? "1" : "0");
    f.setting("Password", oldStored);
    // Leaving both passwords unset is how the fake windows are made to refuse.
    if (dialogAccepts) {
        f.passwords.newPassword = "new";
        f.passwords.changedPassword = "new";
    }
    f.open();
    QVERIFY(f.shown());
    // Filling the controls ticks the box without asking for a password.
    QCOMPARE(f.window.chkPassWord->isChecked(), required);
    QCOMPARE(f.window.cmdChangePassword->isEnabled(), required);

    // The change button has to be enabled for its click to count, which the check just above has
    // made sure of for these rows.
    if (action == "change")
        f.window.cmdChangePassword->click();
    else
        f.click(f.window.chkPassWord);
    QCOMPARE(f.passwords.calls, asked);
    QCOMPARE(f.window.chkPassWord->isChecked(), ticked);
    QCOMPARE(f.window.cmdChangePassword->isEnabled(), changeEnabled);
    // Even an accepted new password must not have reached the storage yet; it waits in the record
    // until OK.
    QCOMPARE(f.storage.values.value("Password"), oldStored);

    f.window.cmdOK->click();
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.storage.values.value("RequirePassword"), storedRequire);
    const QString stored = f.storage.values.value("Password");
    // The new stored value cannot be written down in advance, so it is first checked for its form
    // and then tried with the password it should accept.
    QVERIFY(IsStoredPasswordForm(stored));
    QVERIFY(CheckPassword(passwordAfter, stored));
    // The waiting plain-text password must be gone from the record once the window has been left
    // by OK.
    QVERIFY(f.store.record().strTempPassword.isEmpty());
}

// A password accepted in an opening that is then cancelled is not stored, not even by the
// OK of a later opening.
void tst_frmSettings::acceptedPasswordForgottenOnCancel() {
    SettingsWindowFixture f;
    f.passwords.newPassword = "new";
    f.open();
    f.click(f.window.chkPassWord);
    // Shows that the password was really accepted and is waiting; without this the checks after
    // Cancel could pass for nothing.
    QCOMPARE(f.store.record().strTempPassword, "new");
    f.window.cmdCancel->click();
    QVERIFY(f.store.record().strTempPassword.isEmpty());
    QVERIFY(!f.storage.values.contains("Password"));

    f.open();
    // The tick was never stored, so the box is clear again and OK writes "0" without any Password
    // key.
    QVERIFY(!f.window.chkPassWord->isChecked());
    f.window.cmdOK->click();
    QCOMPARE(f.storage.values.value("RequirePassword"), "0");
    QVERIFY(!f.storage.values.contains("Password"));
}

// Unloading destroys the window and its controls; the record lives on.
void tst_frmSettings::loadedUnloadedRecordSurvives() {
    SettingsWindowFixture f;
    f.setting("CheckIntervalIndex", "9");
    f.open();
    // A QPointer becomes null when its object is destroyed, which makes the end of the dialog
    // visible from outside.
    QPointer<QDialog> form = f.window.form();
    f.window.Unload();
    QVERIFY(!f.window.isLoaded());
    // The pointers to the controls must be cleared along with the window, so a later use cannot
    // reach a destroyed button.
    QCOMPARE(f.window.cmdOK, nullptr);
    // Waits with the event loop running, as the dialog may be destroyed a little after Unload()
    // returns.
    QTRY_VERIFY(form.isNull());
    // The record holds the seconds and not the list position: stored index 9 reads as 60.
    QCOMPARE(f.store.record().intCheckInterval, qint16(60));
    f.window.Unload(); // unloading a window that is not loaded does nothing
    QVERIFY(f.messages.shown.isEmpty());
}

// Creates the full QApplication that widgets, focus and the clipboard need.
QTEST_MAIN(tst_frmSettings)
#include "tst_frmSettings.moc"

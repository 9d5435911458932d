// The main window's start-up, connection list, dialling, hang-up and tray icon.
#include "MonitorFixture.h"
#include "common/widgets/LayoutScale.h"
#include "common/widgets/ReadableBlue.h"
#include "monitor/TrayMenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace linetally;
using namespace linetally::test;

class tst_MainWindow : public QObject {
    Q_OBJECT
private slots:
    void startUp();
    void monitoringOnStart();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row, so the two names must change together.
    void firstActivation_data();
    void firstActivation();
    void laterActivationsNeverHide();
    void connectionList_data();
    void connectionList();
    void unreadablePhonebookIsExplainedOnce_data();
    void unreadablePhonebookIsExplainedOnce();
    void dialling_data();
    void dialling();
    void diallerFailure();
    void diallerEndsWithFailure();
    void hangUp_data();
    void hangUp();
    void trayMenuFollowsCaptions();
    void trayItemsRunTheirHandlers_data();
    void trayItemsRunTheirHandlers();
    void doubleClickShowsWithoutChangingItem40();
    void hideRefusedWithoutTray();
    void longToolTipIsCut();
    void lockedListIgnoresTheUser();
    void enterAndEscape_data();
    void enterAndEscape();
    void controls_data();
    void controls();
    void valuesReadableOnLightAndDarkThemes();
};

void tst_MainWindow::startUp() {
    MonitorFixture f;
    // Set before start(), because the window fills its total label while starting. 61 minutes is
    // one hour and one minute, which the label check below expects.
    f.usage.initialTotal = 61;
    frmMain& main = f.start();
    QCOMPARE(main.windowTitle(), "Linetally");
    // The designed size at the desktop's scale, or larger where a caption needs more room.
    const QSize designed = LayoutScale::OfDesktop().Size(4305, 2355);
    QVERIFY(main.width() >= designed.width() && main.height() >= designed.height());
    QVERIFY(!main.windowIcon().pixmap(32).isNull());
    // The calls are kept in order, so first() proves that the icon was added before anything else
    // was asked of the tray.
    QCOMPARE(f.tray.calls.first(), "add");
    QVERIFY(f.tray.iconAdded);
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Inactive Offline");
    QCOMPARE(main.intIntervalTime(), qint16(5)); // nothing stored: 5 seconds
    // The clock is set up but not running: it would tick once a second, and the interval above is
    // counted in these ticks.
    QVERIFY(!main.tmrClock->isActive());
    QCOMPARE(main.tmrClock->interval(), 1000);
    QCOMPARE(main.cmdMonitor->text(), "&Start");
    QCOMPARE(main.lblMonitorStatus->text(), "Inactive");
    QCOMPARE(main.lblStatus->text(), "Offline");
    QCOMPARE(main.lblCurrentDuration->text(), "0 Hours,0 Minutes.");
    QCOMPARE(main.lblTotalDuration->text(), "1 Hours,1 Minutes.");
    // The same menu object is compared, not its contents, so a caption changed through TrayMenu is
    // at once the caption the tray shows.
    QVERIFY(f.tray.menu == f.main().trayMenu().mnuTaskBar());
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindow::monitoringOnStart() {
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    // The stored value is an index, not a number of seconds: index 0 gives an interval of 1.
    f.setting("CheckIntervalIndex", "0");
    frmMain& main = f.start();
    QCOMPARE(main.intIntervalTime(), qint16(1));
    QVERIFY(main.tmrClock->isActive());
    QCOMPARE(main.cmdMonitor->text(), "&Stop");
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Monitor), "&Stop");
    QCOMPARE(main.lblMonitorStatus->text(), "Active");
    // Monitoring and being online are separate states. The monitor is active here, yet no poll has
    // found a connection, so the window and the tool tip both say Active and Offline.
    QCOMPARE(main.lblStatus->text(), "Offline");
    QCOMPARE(f.tray.currentToolTip, "[Linetally 1.0] Active Offline");
}

// The window hides when the argument is exactly "startup" or hiding on start is set, provided that
// a notification area exists. With "Startup" and "0" neither condition holds, so that row stays
// visible.
void tst_MainWindow::firstActivation_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("hideOnStart");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("hidden");
    QTest::newRow("startup") << "startup"
                             << "0" << true << true;
    QTest::newRow("Startup: other letter case") << "Startup"
                                                << "0" << true << false;
    QTest::newRow("Startup, hide on start") << "Startup"
                                            << "1" << true << true;
    QTest::newRow("hide on start") << ""
                                   << "1" << true << true;
    QTest::newRow("neither") << ""
                             << "0" << true << false;
    // Without a notification area a hidden window could not be brought back, so the wish to hide
    // is dropped, and without a message, as the test body checks for every row.
    QTest::newRow("startup without a notification area") << "startup"
                                                         << "0" << false << false;
}

void tst_MainWindow::firstActivation() {
    QFETCH(QString, argument);
    QFETCH(QString, hideOnStart);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, hidden);

    MonitorFixture f;
    f.setting("HideOnStart", hideOnStart);
    f.tray.available = trayAvailable;
    frmMain& main = f.start(argument);
    // Checked before any waiting: even a window that is about to hide is shown first, since hiding
    // is the work of the first activation.
    QVERIFY(main.isVisible());
    // A fixed wait is needed for the rows that stay visible. A retrying check would pass at once
    // there and miss a window that hides a moment later.
    QTest::qWait(50); // the first activation follows the showing
    QCOMPARE(main.isVisible(), !hidden);
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Hide), hidden ? "Sh&ow" : "H&ide");
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindow::laterActivationsNeverHide() {
    MonitorFixture f;
    frmMain& main = f.start("startup");
    // The first activation has to be over before the double-click, or the window could be hidden
    // by it afterwards and the test would fail for the wrong reason.
    QTRY_VERIFY(!main.isVisible());
    f.tray.doubleClick();
    QVERIFY(main.isVisible());
    // Called directly, so the test does not depend on the desktop activating the window again. The
    // "startup" argument still holds, so only the memory of the first activation keeps the window
    // open.
    main.Form_Activate();
    QTest::qWait(50);
    QVERIFY(main.isVisible());
}

// An absent list means that the phonebook could not be listed, an empty one that it was read and
// holds nothing. The first gives a marker item, the second no item at all.
void tst_MainWindow::connectionList_data() {
    QTest::addColumn<std::optional<QStringList>>("entries");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("itemData");
    QTest::addColumn<int>("selected");
    // An item data value of -1 means that the entry has no connection handle yet, and the first
    // entry is selected.
    QTest::newRow("A, B") << std::optional<QStringList>(QStringList{"A", "B"}) << QStringList{"A", "B"}
                          << QList<int>{-1, -1} << 0;
    QTest::newRow("listing failed") << std::optional<QStringList>() << QStringList{"No dial up connections detected !!"}
                                    << QList<int>{-5} << -1;
    QTest::newRow("empty phonebook") << std::optional<QStringList>(QStringList{}) << QStringList{} << QList<int>{}
                                     << -1;
}

void tst_MainWindow::connectionList() {
    QFETCH(std::optional<QStringList>, entries);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, itemData);
    QFETCH(int, selected);

    MonitorFixture f;
    f.dialup.entries = entries;
    frmMain& main = f.start();
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < main.cboConnections->count(); ++i) {
        texts.append(main.cboConnections->itemText(i));
        // The item data is where a poll leaves the handle of an active connection and where
        // hanging up looks for it, so its starting value matters as much as the text.
        data.append(main.ItemData(i));
    }
    QCOMPARE(texts, items);
    QCOMPARE(data, itemData);
    QCOMPARE(main.cboConnections->currentIndex(), selected);
    // The list and the button stay usable even with only the marker or nothing in the list, so
    // Connect has to cope with both. The dialling rows cover that.
    QVERIFY(main.cboConnections->isEnabled());
    QVERIFY(main.cmdConnect->isEnabled());
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindow::dialling_data() {
    QTest::addColumn<std::optional<QStringList>>("entries");
    QTest::addColumn<int>("started");
    QTest::addColumn<QString>("argument");
    // The name under test comes second, after "other", so a dialler that took the first entry
    // instead of the selected one would be caught.
    const auto entries = [](const QString& name) { return std::optional<QStringList>(QStringList{"other", name}); };
    QTest::newRow("plain name") << entries("A") << 1 << "A";
    // The double blank inside and the blank at the end must both arrive, since the name is the key
    // under which the dialler looks up the connection.
    QTest::newRow("name with blanks") << entries("My  ISP ") << 1 << "My  ISP ";
    // The name travels as one element of an argument list and not as part of a command line, so
    // these characters stay plain text.
    QTest::newRow("shell characters") << entries("a; rm -rf ~ $(x)") << 1 << "a; rm -rf ~ $(x)";
    // The marker item is in the list but not selected, so its text is not dialled. The program is
    // still started, with one empty argument.
    QTest::newRow("listing failed: nothing after the command") << std::optional<QStringList>() << 1 << "";
    QTest::newRow("empty phonebook: nothing to dial") << std::optional<QStringList>(QStringList{}) << 0 << "";
}

void tst_MainWindow::dialling() {
    QFETCH(std::optional<QStringList>, entries);
    QFETCH(int, started);
    QFETCH(QString, argument);

    MonitorFixture f;
    f.dialup.entries = entries;
    frmMain& main = f.start();
    // Only the rows with two entries pick the second one. With the marker or an empty list the
    // selection stays at -1, as start() left it.
    if (main.cboConnections->count() == 2) {
        main.cboConnections->setCurrentIndex(1);
    }
    main.cmdConnect->click();
    QCOMPARE(f.starter.started.size(), started);
    if (started > 0) {
        QCOMPARE(f.starter.started.first().program, "pon");
        QCOMPARE(f.starter.started.first().arguments, QStringList{argument});
    }
    // Starting the dialler does not make a connection. The caption waits for a poll that sees the
    // line up.
    QCOMPARE(main.cmdConnect->text(), "C&onnect");
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_MainWindow::diallerFailure() {
    MonitorFixture f;
    // The program cannot be started at all, which is reported inside the click. A dialler that
    // starts and fails later takes the other path, tested next.
    f.starter.fail = true;
    frmMain& main = f.start();
    main.cmdConnect->click();
    // The line break inside the text is a carriage return with a line feed, and a comparison with
    // a plain line feed would fail.
    QCOMPARE(f.messages.texts(), QStringList({"Error number: 53\r\nDescription: File not found: pon"}));
    QCOMPARE(f.messages.shown.first().caption, "Linetally 1.0");
}

void tst_MainWindow::diallerEndsWithFailure() {
    // The dialler fails after Connect has returned: its own message is shown, and the monitor
    // does not wait for the box.
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    main.cmdConnect->click();
    QCOMPARE(f.starter.started.size(), 1);
    QVERIFY(f.messages.shown.isEmpty());
    // The starter keeps the callback it was given, and calling it here plays the part of the
    // process ending some time after the click.
    f.starter.started.first().onFailure(QStringLiteral("Error: Connection activation failed: no modem found."));
    QCOMPARE(f.messages.texts(), QStringList({"Error: Connection activation failed: no modem found."}));
    QCOMPARE(f.messages.shown.first().caption, "Linetally 1.0");
    // Nothing may wait for the box to be closed, because the poll that follows has to run while
    // the message is still open.
    QCOMPARE(f.messages.waitedOn(), 0);
    f.online({{"A", 2}});
    f.poll();
    QVERIFY(main.boolConnected);

    // A dialler that ends after the window has gone reports to nobody.
    f.crash();
    // The callback is still held by the starter after its window is gone, so it must check that
    // before it reports.
    f.starter.started.first().onFailure(QStringLiteral("Error: too late"));
    // The one message is the earlier failure; the late call has added none.
    QCOMPARE(f.messages.shown.size(), 1);
}

// The last column lists the handles passed to the hang-up call. It tells a call that failed, which
// has handle 9 in it, from a call that was never made.
void tst_MainWindow::hangUp_data() {
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<bool>("handleKept");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QList<qint32>>("hungUp");
    QTest::newRow("succeeds") << true << true << QStringList{} << QList<qint32>{9};
    QTest::newRow("fails") << false << true << QStringList{"Can't hangup connection!!"} << QList<qint32>{9};
    // Without a handle there is nothing to hang up, so the user gets the same message but the list
    // of handles stays empty, although the call would have succeeded.
    QTest::newRow("item without handle") << true << false << QStringList{"Can't hangup connection!!"}
                                         << QList<qint32>{};
}

void tst_MainWindow::hangUp() {
    QFETCH(bool, succeeds);
    QFETCH(bool, handleKept);
    QFETCH(QStringList, messages);
    QFETCH(QList<qint32>, hungUp);

    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    f.dialup.hangUpSucceeds = succeeds;
    frmMain& main = f.start();
    f.online({{"B", 9}});
    // The poll finds "B" active and stores its handle 9 with the list item, which is what the
    // click below reads.
    f.poll();
    if (!handleKept) {
        // Puts back the value for "no handle" after the poll, since the poll would otherwise
        // overwrite it. Item 1 is "B".
        main.SetItemData(1, -1);
    }
    main.cmdConnect->click();
    QCOMPARE(f.dialup.hungUp, hungUp);
    QCOMPARE(f.messages.texts(), messages);
    // The same button dials and hangs up. While connected a click must not start the dialler, even
    // when hanging up fails.
    QVERIFY(f.starter.started.isEmpty());
    // The caption changes only when a poll sees the line down.
    QCOMPARE(main.cmdConnect->text(), "Disc&onnect");
    f.offline();
    f.poll();
    QCOMPARE(main.cmdConnect->text(), "C&onnect");
}

void tst_MainWindow::trayMenuFollowsCaptions() {
    MonitorFixture f;
    frmMain& main = f.start();
    TrayMenu& menu = f.main().trayMenu();
    QMenu* mnuTaskBar = menu.mnuTaskBar();
    QStringList captions;
    for (QAction* action : mnuTaskBar->actions())
        captions.append(action->text());
    // This is the order in the menu, and the ampersands mark the access keys. Both are part of
    // what is compared.
    QCOMPARE(captions, QStringList({"C&onnect", "&Start", "&History", "Se&ttings...", "H&ide", "E&xit"}));
    // The default action, which menus show in bold, is Exit and not the item that shows the
    // window.
    QCOMPARE(mnuTaskBar->defaultAction(), menu.item(TrayMenu::Exit));
    // Each action carries its item number as data. Exit is 50, the same number that item() takes
    // in the next test.
    QCOMPARE(menu.item(TrayMenu::Exit)->data().toInt(), 50);

    // Monitoring is switched on with the button and not by a setting, so the tray captions are
    // seen to change at run time and not only at start.
    main.cmdMonitor->click();
    f.online({{"A", 3}});
    f.poll();
    QCOMPARE(menu.caption(TrayMenu::Connect), main.cmdConnect->text());
    QCOMPARE(menu.caption(TrayMenu::Connect), "Disc&onnect");
    QCOMPARE(menu.caption(TrayMenu::Monitor), "&Stop");
}

// The item numbers go up in tens from 0 to 50 and are not positions in the menu.
void tst_MainWindow::trayItemsRunTheirHandlers_data() {
    QTest::addColumn<int>("index");
    QTest::newRow("0 Connect") << 0;
    QTest::newRow("10 Start") << 10;
    QTest::newRow("20 History") << 20;
    QTest::newRow("30 Settings") << 30;
    QTest::newRow("40 Hide") << 40;
    QTest::newRow("50 Exit") << 50;
}

// Every effect is compared in every row, so a row also fails when its item runs the handler of
// another one as well.
void tst_MainWindow::trayItemsRunTheirHandlers() {
    QFETCH(int, index);
    MonitorFixture f;
    frmMain& main = f.start();
    // The spy has to exist before the item is triggered, as it records only the signals sent after
    // its creation.
    QSignalSpy ended(f.program.get(), &Program::ended);
    f.main().trayMenu().item(index)->trigger();

    QCOMPARE(f.starter.started.size(), index == 0 ? 1 : 0);
    QCOMPARE(main.tmrClock->isActive(), index == 10);
    QCOMPARE(f.hooks.calls.contains("ShowHistory"), index == 20);
    QCOMPARE(f.hooks.calls.contains("ShowSettings"), index == 30);
    // Hiding and leaving both take the window off the screen. The two checks that follow tell them
    // apart, as only Exit unloads the form and ends the program.
    QCOMPARE(main.isVisible(), index != 40 && index != 50);
    QCOMPARE(main.isUnloaded(), index == 50);
    QCOMPARE(ended.size(), index == 50 ? 1 : 0);
    // Hiding must leave the icon in place, since it is the way back to the window. Exit takes it
    // away.
    QCOMPARE(f.tray.shown, index != 50);
}

void tst_MainWindow::doubleClickShowsWithoutChangingItem40() {
    MonitorFixture f;
    frmMain& main = f.start();
    TrayMenu& menu = f.main().trayMenu();
    main.cmdHide->click();
    QVERIFY(!main.isVisible());
    QCOMPARE(menu.caption(TrayMenu::Hide), "Sh&ow");
    // Only the tray item turns into Show. The button in the window keeps its text, as it cannot be
    // pressed while the window is hidden.
    QCOMPARE(main.cmdHide->text(), "H&ide");

    f.tray.doubleClick();
    QVERIFY(main.isVisible());
    // The window is visible again while the item still says Show, so the caption is not a reliable
    // sign of the window's state after a double-click.
    QCOMPARE(menu.caption(TrayMenu::Hide), "Sh&ow");

    // The item goes by whether the window is visible and not by its own caption: it says Show
    // here, but it hides.
    menu.item(TrayMenu::Hide)->trigger();
    QVERIFY(!main.isVisible());
    menu.item(TrayMenu::Hide)->trigger();
    QVERIFY(main.isVisible());
    // The next trigger shows the window and sets the caption too, so the two agree again.
    QCOMPARE(menu.caption(TrayMenu::Hide), "H&ide");
}

void tst_MainWindow::hideRefusedWithoutTray() {
    MonitorFixture f;
    frmMain& main = f.start();
    // The notification area goes away after the start, so it has to be looked for at the moment of
    // hiding and not once at start-up.
    f.tray.available = false;
    main.cmdHide->click();
    QVERIFY(main.isVisible());
    // Here the user asked for the window to hide, so the refusal is explained, while a refused
    // hiding at start-up stays silent.
    QCOMPARE(f.messages.texts(),
             QStringList({"Linetally cannot hide: there is no notification area to show it again from."}));
    QCOMPARE(f.main().trayMenu().caption(TrayMenu::Hide), "H&ide");
}

void tst_MainWindow::longToolTipIsCut() {
    MonitorFixture f;
    frmMain& main = f.start();
    // 70 characters are seven more than the limit of 63. The exact border is tested with the
    // monitor's rules.
    const QString text = QString(70, QChar(u'x'));
    main.ChangeTaskBarToolTip(text);
    QCOMPARE(f.tray.currentToolTip, QString(63, QChar(u'x')));
}

void tst_MainWindow::lockedListIgnoresTheUser() {
    MonitorFixture f;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"A", 3}});
    // This poll sees "A" online and locks the list, so the selection stays on the monitored
    // connection.
    f.poll();
    ConnectionComboBox* list = main.cboConnections;
    QVERIFY(list->isLocked());
    // Locked is not the same as disabled: the list keeps its normal look and can take the focus,
    // but drops the input.
    QVERIFY(list->isEnabled());
    list->setFocus();
    // Either key would move the selection from "A" to the second entry, and the click would open
    // the list. The index and the popup are checked after all three.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_End);
    QTest::mouseClick(list, Qt::LeftButton);
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!list->view()->isVisible());

    f.offline();
    f.poll();
    QVERIFY(!list->isLocked());
    // The same key now moves the selection from 0 to 1. This also proves that the keys above did
    // reach the list and were ignored there.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 1);
}

void tst_MainWindow::enterAndEscape_data() {
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("outcome"); // dial, history, settings, monitor, hide

    // The main Enter key and the one on the keypad have different key codes, and the keypad one
    // also comes with a modifier. They are held as int to fit the columns.
    const int Return = Qt::Key_Return;
    const int Enter = Qt::Key_Enter;
    const int keypad = Qt::KeypadModifier;
    const int none = Qt::NoModifier;
    // A focused button takes Enter itself.
    QTest::newRow("Return on History") << "cmdHistory" << Return << none << "history";
    QTest::newRow("keypad Enter on History") << "cmdHistory" << Enter << keypad << "history";
    QTest::newRow("Return on Settings...") << "cmdSettings" << Return << none << "settings";
    QTest::newRow("keypad Enter on Start") << "cmdMonitor" << Enter << keypad << "monitor";
    QTest::newRow("Return on Hide") << "cmdHide" << Return << none << "hide";
    QTest::newRow("Return on Connect") << "cmdConnect" << Return << none << "dial";
    // On the list Enter presses Connect, the default button.
    QTest::newRow("Return on the list") << "cboConnections" << Return << none << "dial";
    QTest::newRow("keypad Enter on the list") << "cboConnections" << Enter << keypad << "dial";
    // Esc presses Hide, the cancel button, wherever the focus is.
    QTest::newRow("Esc on History") << "cmdHistory" << int(Qt::Key_Escape) << none << "hide";
    QTest::newRow("Esc on the list") << "cboConnections" << int(Qt::Key_Escape) << none << "hide";
}

void tst_MainWindow::enterAndEscape() {
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, outcome);

    MonitorFixture f;
    frmMain& main = f.start();
    main.activateWindow();
    // A widget gets the keyboard focus only in the active window, so the focus check below would
    // time out without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&main));
    auto* control = main.findChild<QWidget*>(focused);
    QVERIFY(control);
    control->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(control->hasFocus());

    // The key goes to whichever widget has the focus, as a real key would, and not directly to the
    // named control.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers));

    // The five comparisons together also show that no second action ran, for example that Return
    // on History did not dial through the default button.
    QCOMPARE(f.starter.started.size(), outcome == "dial" ? 1 : 0);
    QCOMPARE(f.hooks.calls.contains("ShowHistory"), outcome == "history");
    QCOMPARE(f.hooks.calls.contains("ShowSettings"), outcome == "settings");
    // There is no record of calls for the monitor, so its start is read from the caption of its
    // button.
    QCOMPARE(main.cmdMonitor->text() == "&Stop", outcome == "monitor");
    QCOMPARE(main.isVisible(), outcome != "hide");
}

void tst_MainWindow::controls_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("accessibleName");
    QTest::addColumn<QRect>("place"); // in twips; null: the label may widen to fit its text
    QTest::newRow("lblConnections") << "lblConnections"
                                    << "Connections:" << QRect();
    QTest::newRow("cboConnections") << "cboConnections"
                                    << "Connections" << QRect(45, 360, 2850, 315);
    // The accessible name is the caption without its ampersand. A twip is 1/1440 inch, so at 96
    // dots an inch 960 by 330 twips make 64 by 22 pixels.
    QTest::newRow("cmdConnect") << "cmdConnect"
                                << "Connect" << QRect(3236, 360, 960, 330);
    QTest::newRow("cmdMonitor") << "cmdMonitor"
                                << "Start" << QRect(109, 765, 960, 330);
    QTest::newRow("cmdHistory") << "cmdHistory"
                                << "History" << QRect(1151, 765, 960, 330);
    QTest::newRow("cmdSettings") << "cmdSettings"
                                 << "Settings..." << QRect(2205, 765, 960, 330);
    QTest::newRow("cmdHide") << "cmdHide"
                             << "Hide" << QRect(3236, 765, 960, 330);
    QTest::newRow("lblMonitorStatusLabel") << "lblMonitorStatusLabel"
                                           << "Monitor Status :" << QRect();
    QTest::newRow("lblMonitorStatus") << "lblMonitorStatus"
                                      << "Inactive" << QRect();
    // The blank at the end belongs to the name and is compared too.
    QTest::newRow("lblStatusLabel") << "lblStatusLabel"
                                    << "Status: " << QRect();
    QTest::newRow("lblStatus") << "lblStatus"
                               << "Offline" << QRect();
    QTest::newRow("lblCurrentDurationLabel") << "lblCurrentDurationLabel"
                                             << "Current Duration: " << QRect();
    QTest::newRow("lblCurrentDuration") << "lblCurrentDuration"
                                        << "0 Hours,0 Minutes." << QRect();
    // The name is looked up exactly as written, including the capital A, so renaming the object
    // breaks this row.
    QTest::newRow("lblTotalDurationLAbel") << "lblTotalDurationLAbel"
                                           << "Total Duration:" << QRect();
    QTest::newRow("lblTotalDuration") << "lblTotalDuration"
                                      << "0 Hours,0 Minutes." << QRect();
}

void tst_MainWindow::controls() {
    QFETCH(QString, name);
    QFETCH(QString, accessibleName);
    QFETCH(QRect, place);

    MonitorFixture f;
    frmMain& main = f.start();
    auto* control = main.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->accessibleName(), accessibleName);
    QVERIFY(control->isVisible());
    // No control may stick out of the window, which is why the window has to grow along with
    // controls that need more room.
    QVERIFY(main.rect().contains(control->geometry()));
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QVERIFY2(label->width() >= label->sizeHint().width(), "the text fits its label");
        // Every label in the rows is bold except the heading of the list.
        QCOMPARE(label->font().bold(), name != "lblConnections");
    }
    if (!place.isNull()) {
        // At its designed place, or moved right and grown as far as a caption needed.
        const QRect designed = LayoutScale::OfDesktop().Place({place.x(), place.y(), place.width(), place.height()});
        const QRect at = control->geometry();
        // A control may start further right and be larger than designed, but not further left or
        // smaller.
        QVERIFY2(at.x() >= designed.x() && at.width() >= designed.width() && at.height() >= designed.height(),
                 qPrintable(QDebug::toString(at) + " designed " + QDebug::toString(designed)));
        // The centre is compared and not the top edge, because a control that grew in height
        // reaches both up and down from its designed place. Two pixels are left for rounding.
        QVERIFY(qAbs(at.center().y() - designed.center().y()) <= 2);
    }
}

// The four values stay blue and readable on a light theme, on a dark one, and when the desktop
// switches from one to the other while the window is open.
void tst_MainWindow::valuesReadableOnLightAndDarkThemes() {
    QPalette light = QApplication::palette();
    light.setColor(QPalette::Window, QColor(0xef, 0xf0, 0xf1));
    light.setColor(QPalette::Link, QColor(0x29, 0x80, 0xb9));
    // Starts as a copy of the light palette, so the two differ only in the three colours set
    // below.
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x31, 0x36, 0x3b));
    dark.setColor(QPalette::WindowText, QColor(0xef, 0xf0, 0xf1));
    dark.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    // Must be taken before the first setPalette(), or the run would end with one of the test
    // palettes.
    const QPalette before = QApplication::palette();

    // A failed QVERIFY returns from the lambda only, so the test goes on and still reaches the
    // line that restores the palette.
    const auto check = [](frmMain& main, const char* theme) {
        for (QLabel* value : {main.lblMonitorStatus, main.lblStatus, main.lblCurrentDuration, main.lblTotalDuration}) {
            const QColor text = value->palette().color(QPalette::WindowText);
            const QColor window = main.palette().color(QPalette::Window);
            QVERIFY2(ContrastRatio(text, window) >= ReadableContrast,
                     qPrintable(QStringLiteral("%1 on the %2 theme: %3 on %4")
                                    .arg(value->objectName(), theme, text.name(), window.name())));
            // Contrast alone would accept black or white text. Blue has to be the strongest of the
            // three parts, so the values keep their colour.
            QVERIFY(text.blue() > text.red() && text.blue() > text.green());
        }
    };
    for (const auto& [theme, palette] : {std::pair("light", light), std::pair("dark", dark)}) {
        // Set before the fixture is built, so the window works out its colours from this palette
        // while it starts.
        QApplication::setPalette(palette);
        MonitorFixture f;
        check(f.start(), theme);
    }
    QApplication::setPalette(light);
    MonitorFixture f;
    frmMain& main = f.start();
    QApplication::setPalette(dark);
    // Lets waiting events run, so that the window has handled the change of palette before its
    // colours are read.
    QCoreApplication::processEvents();
    check(main, "switched to dark");
    QApplication::setPalette(before);
}

void tst_MainWindow::unreadablePhonebookIsExplainedOnce_data() {
    QTest::addColumn<QString>("problem");
    QTest::newRow("folder kept from the user") << "The folder /etc/ppp/peers cannot be read.";
    // An empty problem means that there is no reason to tell, although the listing failed in both
    // rows.
    QTest::newRow("no phonebook at all: silent") << QString();
}

// The list keeps its marker; the reason, when there is one to tell, is shown once at start and
// without stopping the start.
void tst_MainWindow::unreadablePhonebookIsExplainedOnce() {
    QFETCH(QString, problem);
    MonitorFixture f;
    f.dialup.entries = std::nullopt;
    f.dialup.problem = problem;
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    QCOMPARE(main.cboConnections->count(), 1);
    QCOMPARE(main.cboConnections->itemText(0), "No dial up connections detected !!");
    QCOMPARE(main.ItemData(0), -5);
    // The message must not hold up the start: the clock is already running although nobody has
    // closed the box.
    QVERIFY(main.tmrClock->isActive());
    // Several polls follow, since a message repeated by each poll would show only now.
    f.polls(3);
    if (problem.isEmpty()) {
        QVERIFY(f.messages.shown.isEmpty());
        // Leaves here because first() below needs at least one message.
        return;
    }
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown.first().text, problem);
    QCOMPARE(f.messages.shown.first().caption, "Linetally 1.0");
    QVERIFY(!f.messages.shown.first().waited);
}

// Creates a QApplication before the tests run, which widgets need. The moc file included after it
// is needed because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_MainWindow)
#include "tst_MainWindow.moc"

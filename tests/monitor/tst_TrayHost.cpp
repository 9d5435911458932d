// The notification area as desktops host it: what brings the window back, and a hide at
// start that waits for a panel that comes up late.

#include "MonitorFixture.h"
#include "monitor/LateStartHide.h"
#include "monitor/TrayActivation.h"

#include <QTimer>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

// Checks the tray rules on their own first, then in a running main window. A click's reason and
// the kind of host decide whether the window shows, and a wait of up to two minutes decides
// whether a late panel still hides it. Time comes from a fake clock, so minutes pass at once, but
// the window's watch timer is real and needs the event loop to run. The enums are registered as
// metatypes because the data tables carry them as columns.
Q_DECLARE_METATYPE(QSystemTrayIcon::ActivationReason)
Q_DECLARE_METATYPE(linetally::TrayHost)

class tst_TrayHost : public QObject {
    Q_OBJECT

private slots:
    void activation_data();
    void activation();
    void lateStartHide_data();
    void lateStartHide();
    void windowHidesWhenTheTrayAppearsInTime_data();
    void windowHidesWhenTheTrayAppearsInTime();
    void nothingWaitsWhenTheWindowNeedNotHide();
};

void tst_TrayHost::activation_data() {
    QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
    QTest::addColumn<TrayHost>("host");
    QTest::addColumn<bool>("shows");

    QTest::newRow("XEmbed double-click") << QSystemTrayIcon::DoubleClick << TrayHost::XEmbed << true;
    // The same Trigger reason gives opposite answers: nothing on XEmbed, where a double-click is
    // needed, but the window on a StatusNotifierItem host.
    QTest::newRow("XEmbed single click: nothing") << QSystemTrayIcon::Trigger << TrayHost::XEmbed << false;
    QTest::newRow("XEmbed context") << QSystemTrayIcon::Context << TrayHost::XEmbed << false;
    QTest::newRow("XEmbed middle click") << QSystemTrayIcon::MiddleClick << TrayHost::XEmbed << false;
    QTest::newRow("StatusNotifierItem activation") << QSystemTrayIcon::Trigger << TrayHost::StatusNotifierItem << true;
    QTest::newRow("StatusNotifierItem context menu")
        << QSystemTrayIcon::Context << TrayHost::StatusNotifierItem << false;
    QTest::newRow("StatusNotifierItem secondary activation")
        << QSystemTrayIcon::MiddleClick << TrayHost::StatusNotifierItem << false;
    QTest::newRow("StatusNotifierItem unknown") << QSystemTrayIcon::Unknown << TrayHost::StatusNotifierItem << false;
}

void tst_TrayHost::activation() {
    QFETCH(QSystemTrayIcon::ActivationReason, reason);
    QFETCH(TrayHost, host);
    QFETCH(bool, shows);
    QCOMPARE(ActivationShowsWindow(reason, host), shows);
}

void tst_TrayHost::lateStartHide_data() {
    // Each step: seconds since the wait began, and whether a notification area is there.
    QTest::addColumn<QList<int>>("seconds");
    // The three lists run in parallel and must be equally long: entry i gives the time, the tray's
    // presence and the expected answer of one poll.
    QTest::addColumn<QList<bool>>("tray");
    QTest::addColumn<QList<bool>>("hide");
    QTest::addColumn<bool>("waitingAfter");

    QTest::newRow("tray appears at once") << QList<int>{1} << QList<bool>{true} << QList<bool>{true} << false;
    QTest::newRow("tray appears after a minute")
        << QList<int>{1, 30, 60} << QList<bool>{false, false, true} << QList<bool>{false, false, true} << false;
    // The limit is inclusive: a tray found at 120 seconds still hides the window, one found at 121
    // in the next row does not.
    QTest::newRow("tray appears at exactly two minutes")
        << QList<int>{119, 120} << QList<bool>{false, true} << QList<bool>{false, true} << false;
    QTest::newRow("too late: after two minutes the window stays")
        << QList<int>{60, 121, 130} << QList<bool>{false, true, true} << QList<bool>{false, false, false} << false;
    // The first hide ends the wait, so later polls answer false although the tray is still there.
    QTest::newRow("hides once only") << QList<int>{5, 6, 7} << QList<bool>{true, true, true}
                                     << QList<bool>{true, false, false} << false;
    // At 100 seconds the limit is not reached, so only this row ends with the wait still on.
    QTest::newRow("still waiting without a tray")
        << QList<int>{1, 2, 100} << QList<bool>{false, false, false} << QList<bool>{false, false, false} << true;
    // At -5 the clock stands before the moment the wait began. That ends the wait, so the tray
    // found at 20 seconds, well within the limit, no longer hides anything.
    QTest::newRow("clock set back: the wait ends")
        << QList<int>{10, -5, 20} << QList<bool>{false, false, true} << QList<bool>{false, false, false} << false;
}

void tst_TrayHost::lateStartHide() {
    QFETCH(QList<int>, seconds);
    QFETCH(QList<bool>, tray);
    QFETCH(QList<bool>, hide);
    QFETCH(bool, waitingAfter);

    FakeClock clock;
    LateStartHide rule(clock);
    QVERIFY(!rule.Poll(true)); // nothing to wait for before it begins
    // The clock does not move between here and Begin, so this is the moment the wait starts. Each
    // step is set from it and not from the step before: 119 and 120 are one second apart.
    const QDateTime begun = clock.current;
    rule.Begin();
    QVERIFY(rule.isWaiting());
    for (int i = 0; i < seconds.size(); ++i) {
        clock.current = begun.addSecs(seconds[i]);
        QCOMPARE(rule.Poll(tray[i]), hide[i]);
    }
    QCOMPARE(rule.isWaiting(), waitingAfter);
}

void tst_TrayHost::windowHidesWhenTheTrayAppearsInTime_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("hideOnStart");
    QTest::addColumn<int>("trayAfterSeconds");
    QTest::addColumn<bool>("hidden");

    // Either the startup argument or the stored setting asks for the hide; the first two rows use
    // one each.
    QTest::newRow("startup, panel after 40 s") << "startup"
                                               << "0" << 40 << true;
    QTest::newRow("hide on start, panel after 90 s") << ""
                                                     << "1" << 90 << true;
    // 180 seconds is past the limit of 120, so the watch stops and the window stays visible.
    QTest::newRow("startup, panel after three minutes") << "startup"
                                                        << "0" << 180 << false;
}

void tst_TrayHost::windowHidesWhenTheTrayAppearsInTime() {
    QFETCH(QString, argument);
    QFETCH(QString, hideOnStart);
    QFETCH(int, trayAfterSeconds);
    QFETCH(bool, hidden);

    MonitorFixture f;
    f.setting("HideOnStart", hideOnStart);
    // The tray has to be missing before the start, or the window would have no reason to wait.
    f.tray.available = false;
    frmMain& main = f.start(argument);
    auto* watch = main.findChild<QTimer*>(QStringLiteral("tmrTrayWatch"));
    QVERIFY(watch);
    QTRY_VERIFY(watch->isActive()); // the first activation found no notification area
    QVERIFY(main.isVisible());

    f.clock.advanceSeconds(trayAfterSeconds);
    f.tray.available = true;
    // The real timer takes its next look within a second.
    QTRY_VERIFY_WITH_TIMEOUT(!watch->isActive(), 5000);
    // The watch stops in every row, whether the window was hidden or the time ran out; only the
    // visibility tells the two apart.
    QCOMPARE(main.isVisible(), !hidden);
    // The menu item offers the opposite of the current state, so its caption must change along
    // with the window.
    QCOMPARE(main.trayMenu().caption(TrayMenu::Hide), hidden ? "Sh&ow" : "H&ide");
    QVERIFY(f.messages.shown.isEmpty());

    // From then on the window stays as the user leaves it.
    f.tray.doubleClick();
    QVERIFY(main.isVisible());
    // This is longer than the timer's one-second interval, so a watch that was still running would
    // get a chance to hide the window again.
    QTest::qWait(1500);
    QVERIFY(main.isVisible());
}

void tst_TrayHost::nothingWaitsWhenTheWindowNeedNotHide() {
    MonitorFixture f;
    f.tray.available = false;
    // There is no startup argument and no HideOnStart setting, so nothing asks for a hide and the
    // watch must not start.
    frmMain& main = f.start();
    QTest::qWait(50); // the first activation follows the showing
    QVERIFY(!main.findChild<QTimer*>(QStringLiteral("tmrTrayWatch"))->isActive());
    f.tray.available = true;
    // Even a direct call with the tray now present must leave the window alone, because no wait
    // was begun.
    main.HideWhenTrayAppears();
    QVERIFY(main.isVisible());
}

QTEST_MAIN(tst_TrayHost)
#include "tst_TrayHost.moc"

// The login window checks the password with its key derivation on a thread of its own: the
// main window's timer goes on meanwhile, and so do the monitor's polls.
#include "../password/ModalDriver.h"
#include "../password/PasswordSteps.h"
#include "MonitorFixture.h"
#include "fakes/RecordingKeyDerivation.h"
#include "password/PasswordWindows.h"
#include "settings/PasswordHash.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace linetally;
using namespace linetally::test;

// Runs the login dialog beside a monitoring main window and proves that a slow password check does
// not freeze that window. The fake key derivation is held back as soon as it starts, a short watch
// timer then waits for two ticks of the main window's clock and lets the derivation go. The dialog
// blocks the test's own flow, so everything in between happens in callbacks that run inside its
// event loop.
class tst_LoginWhileMonitoring : public QObject {
    Q_OBJECT
private slots:
    void pollsGoOnWhileThePasswordIsChecked();
};

void tst_LoginWhileMonitoring::pollsGoOnWhileThePasswordIsChecked() {
    MonitorFixture f;
    f.setting("CheckIntervalIndex", "0"); // a poll every second
    f.setting("EnableMonitorOnStart", "1");
    frmMain& main = f.start();
    f.online({{"A", 7}});
    QTRY_VERIFY(main.boolConnected);
    RecordingKeyDerivation derivation;
    // Has to be set before the dialog opens, or the check could finish before a single tick is
    // counted.
    derivation.hold = true;
    SettingsRecord record;
    record.strPassword = HashPassword(QStringLiteral("Secret"));
    PasswordWindows windows(record, f.messages, derivation);

    QSignalSpy ticks(main.tmrClock, &QTimer::timeout);
    // A negative value means the derivation has not been seen to start yet; the watch below uses
    // it to tell its two stages apart.
    qint16 secondsWhenHeld = -1;
    bool polledWhileHeld = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (secondsWhenHeld < 0 && derivation.tryStarted()) {
            // Ticks from before the check prove nothing, so counting starts again from here.
            ticks.clear();
            secondsWhenHeld = main.counter().secondCounter();
        }
        if (secondsWhenHeld >= 0 && ticks.size() >= 2) {
            polledWhileHeld = main.counter().secondCounter() != secondsWhenHeld;
            watch.stop();
            derivation.release();
        }
    });
    ModalDriver driver([&](QDialog& dialog) {
        // Started only once the dialog is up, because the Enter that follows sets off the check
        // the watch is looking for.
        watch.start(10);
        RunSteps(dialog, "txtPassword=Secret;Enter");
    });

    QVERIFY(windows.ShowLogin());
    QVERIFY(driver.ran());
    QVERIFY2(secondsWhenHeld >= 0, "the check never ran");
    QVERIFY2(ticks.size() >= 2, "the main window's timer stood still while the password was checked");
    QVERIFY(polledWhileHeld);
    QVERIFY(derivation.threads().first() != QThread::currentThread());
    QVERIFY(main.boolConnected);
}

QTEST_MAIN(tst_LoginWhileMonitoring)
#include "tst_LoginWhileMonitoring.moc"

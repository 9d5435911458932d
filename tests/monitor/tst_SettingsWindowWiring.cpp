// The settings window as the program wires it: opened from the main window and its tray
// menu, listing the main window's connections, clearing the real usage database and
// writing the autostart entry of this executable.
#include "MonitorFixture.h"
#include "UsageDatabaseFixture.h"
#include "app/ProgramWindows.h"
#include "fakes/FakePasswordDialogs.h"
#include "history/frmQueries.h"
#include "settings/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// The program with the real history window (over a fresh usage database), settings
// window and window hooks; password windows and platform services are fakes.
struct WiredProgram {
    // Declared first and so destroyed last: the program, the main window and the fakes in here are
    // what the members below are built on.
    MonitorFixture fakes;
    TempUsageDatabase database;
    FakePasswordDialogs passwords;
    std::unique_ptr<frmQueries> queries;
    std::unique_ptr<frmSettings> settingsWindow;
    std::unique_ptr<ProgramWindows> windows;

    // The order matters. The program comes first, as the settings window takes its settings record
    // and the main window's connection list; the hooks come last, as they hold both windows. They
    // are set before Start, so the program never runs without them.
    WiredProgram() {
        MonitorFixture& f = fakes;
        f.program = std::make_unique<Program>(
            ProgramServices{f.messages, f.clock, f.starter, f.dialup, f.tray, f.storage, f.usage});
        queries = std::make_unique<frmQueries>(database.path());
        settingsWindow = std::make_unique<frmSettings>(f.program->settings(), f.messages, passwords,
                                                       *f.main().cboConnections, &f.main());
        windows = std::make_unique<ProgramWindows>(*queries, f.program->settings(), *settingsWindow);
        f.program->setWindowHooks(*windows);
        f.program->Start(QString());
    }
    // Unloads the main window while the hooks and the settings window still exist, then drops the
    // hooks before the window they refer to. After closingTheMainWindowUnloadsTheSettingsWindow
    // this is the second Unload of the same window.
    ~WiredProgram() {
        fakes.main().Unload();
        windows.reset();
        settingsWindow.reset();
    }

    frmSettings& settings() { return *settingsWindow; }
    // isLoaded() is asked first, so form() is not touched while the window is unloaded.
    bool settingsShown() const { return settingsWindow->isLoaded() && settingsWindow->form()->isVisible(); }
};

} // namespace

class tst_SettingsWindowWiring : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void opensFromButtonAndTray_data();
    void opensFromButtonAndTray();
    void clearHistoryEmptiesTheUsageDatabase();
    void startWithWindowsWritesThisProgramsEntry();
    void closingTheMainWindowUnloadsTheSettingsWindow();

private:
    // One folder for the whole run, deleted with the test object; a file that one test leaves here
    // is seen by the next.
    QTemporaryDir m_config;
};

void tst_SettingsWindowWiring::initTestCase() {
    QVERIFY(m_config.isValid());
    // Set before any WiredProgram exists, so the autostart entry lands in the temporary folder and
    // not in the user's own configuration.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_SettingsWindowWiring::opensFromButtonAndTray_data() {
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("Settings button") << false;
    QTest::newRow("tray menu item") << true;
}

// Both routes must end in the same window: click() and trigger() run their slots before returning,
// so the result can be checked straight away.
void tst_SettingsWindowWiring::opensFromButtonAndTray() {
    QFETCH(bool, fromTray);
    WiredProgram p;
    const auto openSettings = [&] {
        if (fromTray)
            p.fakes.main().trayMenu().item(TrayMenu::Settings)->trigger();
        else
            p.fakes.main().cmdSettings->click();
    };
    openSettings();
    QVERIFY(p.settingsShown());
    QCOMPARE(p.passwords.LoginSucceeded(), true);
    QComboBox* list = p.settings().cboConnections;
    // The main window's two connections in their order, then the entry for all of them, which is
    // the one selected at index 2.
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), "A");
    QCOMPARE(list->itemText(1), "B");
    QCOMPARE(list->itemText(2), "All Connections");
    QCOMPARE(list->currentIndex(), 2);
    // The main window stays usable meanwhile.
    QVERIFY(p.fakes.main().isEnabled());
    QVERIFY(!p.settings().form()->isModal());

    QDialog* form = p.settings().form();
    openSettings();
    // Opening again while the window is shown keeps the same form instead of building another.
    QCOMPARE(p.settings().form(), form);
    QVERIFY(p.fakes.messages.shown.isEmpty());
}

void tst_SettingsWindowWiring::clearHistoryEmptiesTheUsageDatabase() {
    WiredProgram p;
    QVERIFY(p.database.isValid());
    QVERIFY(RunStatements(p.database.path(), {"INSERT INTO days VALUES (0, '2024-03-01')",
                                              "INSERT INTO durations VALUES (1, 0, '08:00:00', '08:30:00', 31, 'A')"}));
    p.fakes.main().cmdSettings->click();
    p.settings().chkClearHistory->click();
    // Ticking the box deletes nothing by itself: after Cancel the one inserted row is still
    // counted.
    p.settings().cmdCancel->click();
    QCOMPARE(QueryRows(p.database.path(), "SELECT COUNT(*) FROM durations"), QStringList{"1"});

    p.fakes.main().cmdSettings->click();
    // A click toggles, so this ticks the box only because the reopened window shows it clear again
    // after Cancel.
    p.settings().chkClearHistory->click();
    p.settings().cmdOK->click();
    QVERIFY(p.fakes.messages.shown.isEmpty());
    QCOMPARE(QueryRows(p.database.path(), "SELECT COUNT(*) FROM durations"), QStringList{"0"});
}

void tst_SettingsWindowWiring::startWithWindowsWritesThisProgramsEntry() {
    WiredProgram p;
    const QString entry = m_config.filePath("autostart/linetally.desktop");
    p.fakes.main().cmdSettings->click();
    p.settings().chkStartWindows->click();
    p.settings().cmdOK->click();
    QVERIFY(p.fakes.messages.shown.isEmpty());
    QCOMPARE(p.fakes.storage.values.value("StartWithWindows"), "1");
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The running executable is this test, so its own path is expected, in quotes and followed by
    // the startup argument.
    QVERIFY(file.readAll().contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                                    "\" startup\n"));
    file.close();

    p.fakes.main().cmdSettings->click();
    // The reopened window must show the box ticked, or the next click would tick it rather than
    // clear it and the entry would stay.
    QVERIFY(p.settings().chkStartWindows->isChecked());
    p.settings().chkStartWindows->click();
    p.settings().cmdOK->click();
    QVERIFY(!QFile::exists(entry));
}

void tst_SettingsWindowWiring::closingTheMainWindowUnloadsTheSettingsWindow() {
    WiredProgram p;
    p.fakes.main().cmdSettings->click();
    p.settings().chkHideOnStart->click();
    QVERIFY(p.fakes.main().Unload());
    QVERIFY(!p.settings().isLoaded());
    // The ticked box was never confirmed with OK, so closing the main window must discard it and
    // not store it.
    QVERIFY(!p.fakes.storage.values.contains("HideOnStart"));
}

QTEST_MAIN(tst_SettingsWindowWiring)
#include "tst_SettingsWindowWiring.moc"

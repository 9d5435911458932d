// The settings window as the program wires it: opened from the main window and its tray
// menu, listing the main window's connections, clearing the real usage database and
// writing the autostart entry of this executable.
#include "UsageDatabaseFixture.h"
#include "app/ProgramOnFakes.h"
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

// The program on fakes over a fresh usage database.
struct StartedProgram : ProgramOnFakes {
    TempUsageDatabase database;
    QTemporaryDir state;

    StartedProgram() { start({database.path(), state.path()}); }
    ~StartedProgram() {
        main().Unload();
        assembly.reset();
    }

    frmSettings& settings() { return assembly->settingsWindow(); }
    bool settingsShown() { return settings().isLoaded() && settings().form()->isVisible(); }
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
    QTemporaryDir m_config;
};

void tst_SettingsWindowWiring::initTestCase() {
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void tst_SettingsWindowWiring::opensFromButtonAndTray_data() {
    QTest::addColumn<bool>("fromTray");
    QTest::newRow("Settings button") << false;
    QTest::newRow("tray menu item") << true;
}

void tst_SettingsWindowWiring::opensFromButtonAndTray() {
    QFETCH(bool, fromTray);
    StartedProgram p;
    const auto openSettings = [&] {
        if (fromTray)
            p.main().trayMenu().item(TrayMenu::Settings)->trigger();
        else
            p.main().cmdSettings->click();
    };
    openSettings();
    QVERIFY(p.settingsShown());
    QCOMPARE(p.passwords.LoginSucceeded(), true);
    QComboBox* list = p.settings().cboConnections;
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->itemText(0), "A");
    QCOMPARE(list->itemText(1), "B");
    QCOMPARE(list->itemText(2), "All Connections");
    QCOMPARE(list->currentIndex(), 2);
    // The main window stays usable meanwhile.
    QVERIFY(p.main().isEnabled());
    QVERIFY(!p.settings().form()->isModal());

    QDialog* form = p.settings().form();
    openSettings();
    QCOMPARE(p.settings().form(), form);
    QVERIFY(p.messages.shown.isEmpty());
}

void tst_SettingsWindowWiring::clearHistoryEmptiesTheUsageDatabase() {
    StartedProgram p;
    QVERIFY(p.database.isValid());
    QVERIFY(RunStatements(p.database.path(), {"INSERT INTO days VALUES (0, '2024-03-01')",
                                              "INSERT INTO durations VALUES (1, 0, '08:00:00', '08:30:00', 31, 'A')"}));
    p.main().cmdSettings->click();
    p.settings().chkClearHistory->click();
    p.settings().cmdCancel->click();
    QCOMPARE(QueryRows(p.database.path(), "SELECT COUNT(*) FROM durations"), QStringList{"1"});

    p.main().cmdSettings->click();
    p.settings().chkClearHistory->click();
    p.settings().cmdOK->click();
    QVERIFY(p.messages.shown.isEmpty());
    QCOMPARE(QueryRows(p.database.path(), "SELECT COUNT(*) FROM durations"), QStringList{"0"});
}

void tst_SettingsWindowWiring::startWithWindowsWritesThisProgramsEntry() {
    StartedProgram p;
    const QString entry = m_config.filePath("autostart/linetally.desktop");
    p.main().cmdSettings->click();
    p.settings().chkStartWindows->click();
    p.settings().cmdOK->click();
    QVERIFY(p.messages.shown.isEmpty());
    QCOMPARE(p.storage.values.value("StartWithWindows"), "1");
    QFile file(entry);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("Exec=\"" + QFile::encodeName(QCoreApplication::applicationFilePath()) +
                                    "\" startup\n"));
    file.close();

    p.main().cmdSettings->click();
    QVERIFY(p.settings().chkStartWindows->isChecked());
    p.settings().chkStartWindows->click();
    p.settings().cmdOK->click();
    QVERIFY(!QFile::exists(entry));
}

void tst_SettingsWindowWiring::closingTheMainWindowUnloadsTheSettingsWindow() {
    StartedProgram p;
    p.main().cmdSettings->click();
    p.settings().chkHideOnStart->click();
    QVERIFY(p.main().Unload());
    QVERIFY(!p.settings().isLoaded());
    QVERIFY(!p.storage.values.contains("HideOnStart"));
}

QTEST_MAIN(tst_SettingsWindowWiring)
#include "tst_SettingsWindowWiring.moc"

#pragma once

#include "fakes/FakeMessageBox.h"
#include "fakes/FakePasswordDialogs.h"
#include "fakes/MemorySettingsStorage.h"
#include "settings/SettingsStore.h"
#include "settings/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTemporaryDir>

namespace linetally::test {

// The settings window over memory storage, fake password windows and a connection list
// filled as the main window fills its own. Clearing the history is counted, and the
// start-at-log-in entry goes to a temporary autostart folder.
struct SettingsWindowFixture {
    FakeMessageBox messages;
    MemorySettingsStorage storage;
    FakePasswordDialogs passwords;
    QComboBox mainConnections;
    SettingsStore store{storage, messages};
    QTemporaryDir home;
    frmSettings window{store, messages, passwords, mainConnections};
    int clearHistoryCalls = 0;

    SettingsWindowFixture() {
        phonebook({QStringLiteral("A"), QStringLiteral("B")});
        window.setAutostartFolder(autostartFolder());
        window.setExecutablePath(QStringLiteral("/opt/linetally/bin/linetally"));
        store.setClearHistory([this] { ++clearHistoryCalls; });
        store.setStartWithWindows([this](bool boolStart) { window.SetStartWithWindows(boolStart); });
    }

    QString autostartFolder() const { return home.filePath(QStringLiteral("autostart")); }
    QString entryPath() const { return autostartFolder() + QStringLiteral("/linetally.desktop"); }

    // The main window's list: the entries with item data -1 each.
    void phonebook(const QStringList& names) {
        mainConnections.clear();
        for (const QString& name : names)
            mainConnections.addItem(name, QVariant::fromValue<qint32>(-1));
    }
    // The main window's list when the phonebook could not be read.
    void noPhonebook() {
        mainConnections.clear();
        mainConnections.addItem(QStringLiteral("No dial up connections detected !!"), QVariant::fromValue<qint32>(-5));
    }

    void setting(const QString& key, const QString& value) { storage.values.insert(key, value); }

    // Opens the window through its gate, as the Settings button does.
    void open() { window.OpenThroughGate(); }
    bool shown() const { return window.isLoaded() && window.form()->isVisible(); }

    // Clicks a check box as the user does.
    static void click(QAbstractButton* control) { control->click(); }
};

} // namespace linetally::test

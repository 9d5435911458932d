#pragma once

#include "app/Assembly.h"
#include "app/ProgramIcon.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialupService.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakePasswordDialogs.h"
#include "fakes/FakeProcessStarter.h"
#include "fakes/FakeSysTray.h"
#include "fakes/MemorySettingsStorage.h"
#include "traffic/SysfsInterfaceCounters.h"

#include <QApplication>
#include <memory>

namespace linetally::test {

// The program as main() puts it together (Assembly), on fakes of the platform's services and
// of the password windows: phonebook "A", "B"; the links' counters in the folder
// SysfsInterfaceCounters::DefaultFolder() names (LINETALLY_SYS_CLASS_NET in a test).
struct ProgramOnFakes {
    // The files and folders the program keeps its data in.
    struct Files {
        QString usageDatabase;
        // Where the current period is kept, and the plan's record of its notices unless given.
        QString stateFolder;
        // The plan's settings ([Plan]); none there unless given.
        QString settingsFile = QString();
        QString planWarningsFile = QString();
    };

    FakeMessageBox messages;
    FakeClock clock;
    FakeProcessStarter starter;
    FakeDialupService dialup;
    FakeSysTray tray;
    MemorySettingsStorage storage;
    SysfsInterfaceCounters counters{SysfsInterfaceCounters::DefaultFolder()};
    FakePasswordDialogs passwords;
    std::unique_ptr<Assembly> assembly;

    ProgramOnFakes() { dialup.entries = QStringList{"A", "B"}; }

    // Monitoring on from the start with one poll a minute: every poll that sees the line
    // counts a whole minute.
    void monitorEveryMinute() {
        storage.values.insert("CheckIntervalIndex", "9");
        storage.values.insert("EnableMonitorOnStart", "1");
    }

    // Puts the program together and starts it, as main() does; the plan's notices go to
    // `notifier` when one is given.
    Assembly& start(const Files& files, plan::PlanNotifier* notifier = nullptr,
                    const QString& argumentText = QString()) {
        QApplication::setWindowIcon(ProgramIcon());
        AssemblyServices services{
            .messages = messages,
            .clock = clock,
            .starter = starter,
            .dialup = dialup,
            .tray = tray,
            .settingsStorage = storage,
            .interfaceCounters = counters,
            .sessionBus = std::nullopt,
            .usageDatabase = files.usageDatabase,
            .checkpointFolder = files.stateFolder,
            .settingsFile = files.settingsFile.isEmpty() ? files.stateFolder + "/Linetally.conf" : files.settingsFile,
            .planWarningsFile =
                files.planWarningsFile.isEmpty() ? files.stateFolder + "/plan-warnings.json" : files.planWarningsFile,
            .passwordDialogs = &passwords,
            .planNotifier = notifier,
        };
        assembly = std::make_unique<Assembly>(services);
        assembly->Start(argumentText);
        return *assembly;
    }

    frmMain& main() { return assembly->mainWindow(); }

    // Runs the timer up to and including the next poll, one second per tick.
    void poll() {
        for (int i = 0; i < main().intIntervalTime(); ++i) {
            clock.advanceSeconds(1);
            main().tmrClock_Timer();
        }
    }
};

} // namespace linetally::test

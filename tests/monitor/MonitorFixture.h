#pragma once

#include "app/Program.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialupService.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/FakeProcessStarter.h"
#include "fakes/FakeSysTray.h"
#include "fakes/MemorySettingsStorage.h"
#include "fakes/RecordingUsageStore.h"
#include "fakes/RecordingWindowHooks.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/PeriodCheckpoint.h"
#include "monitor/frmMain.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <utility>

namespace linetally::test {

// A message box that runs something while it is open, as the timer or a shut-down signal does
// meanwhile: inside show(), which waits for the box, or after open() has returned, as soon as
// the event loop runs (runWhileOpen()).
class TickingMessageBox : public FakeMessageBox {
public:
    void show(const QString& text, const QString& caption) override {
        FakeMessageBox::show(text, caption);
        if (whileOpen) {
            const std::function<void()> run = std::exchange(whileOpen, nullptr);
            run();
        }
    }
    void open(const QString& text, const QString& caption) override {
        FakeMessageBox::open(text, caption);
        if (whileOpen) {
            QTimer::singleShot(0, [run = std::exchange(whileOpen, nullptr)] { run(); });
        }
    }
    // Lets the event loop run what open() left for it.
    static void runWhileOpen() { QCoreApplication::processEvents(); }
    std::function<void()> whileOpen;
};

// The program on fakes: phonebook "A", "B"; every connection monitored; 5-second polls.
struct MonitorFixture {
    TickingMessageBox messages;
    FakeClock clock;
    FakeProcessStarter starter;
    FakeDialupService dialup;
    FakeSysTray tray;
    MemorySettingsStorage storage;
    RecordingUsageStore usage;
    RecordingWindowHooks hooks;
    QTemporaryDir stateFolder;
    PeriodCheckpoint checkpoint{stateFolder.path() + QStringLiteral("/Linetally")};
    std::unique_ptr<Program> program;

    MonitorFixture() { dialup.entries = QStringList{"A", "B"}; }

    // CheckIntervalIndex: 0 is 1 s, 4 is 5 s, 9 is 60 s.
    void setting(const QString& key, const QString& value) { storage.values.insert(key, value); }

    // The program, not started yet.
    Program& create() {
        program = std::make_unique<Program>(ProgramServices{messages, clock, starter, dialup, tray, storage, usage});
        program->setWindowHooks(hooks);
        program->setPeriodCheckpoint(checkpoint);
        return *program;
    }
    frmMain& start(const QString& argumentText = QString()) {
        create().Start(argumentText);
        return program->mainWindow();
    }
    // The program stops dead, as under kill -9 or a power cut: nothing of its shut-down runs.
    void crash() { program.reset(); }
    frmMain& main() { return program->mainWindow(); }

    // Monitoring on from the start with one poll a minute: every poll that sees the line
    // counts a whole minute.
    frmMain& startMonitoringEveryMinute() {
        setting("CheckIntervalIndex", "9");
        setting("EnableMonitorOnStart", "1");
        return start();
    }

    // The active connections the next poll finds.
    void online(const QList<ActiveConnection>& connections) { dialup.active = connections; }
    void offline() { dialup.active = QList<ActiveConnection>{}; }

    // Runs the timer up to and including the next poll, one second per tick.
    void poll() {
        for (int i = 0; i < main().intIntervalTime(); ++i) {
            clock.advanceSeconds(1);
            main().tmrClock_Timer();
        }
    }
    void polls(int count) {
        for (int i = 0; i < count; ++i)
            poll();
    }
};

} // namespace linetally::test

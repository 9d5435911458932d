#pragma once

#include "Program.h"
#include "ProgramHost.h"
#include "ProgramWindows.h"
#include "monitor/PeriodCheckpoint.h"
#include "plan/PlanFeature.h"
#include "settings/frmSettings.h"
#include "store/DatabaseUsageStore.h"
#include "store/UsageDatabaseHolder.h"
#include "traffic/TrafficFeature.h"

#include <QDBusConnection>
#include <QString>
#include <memory>
#include <optional>

namespace linetally {

class Clock;
class DialupService;
class InterfaceCounters;
class MessageBox;
class PasswordDialogs;
class PasswordWindows;
class ProcessStarter;
class SettingsStorage;
class SysTray;
class frmQueries;

// What the program runs on: the platform's services, and the files and folders it keeps its
// data in. main() hands over the real ones; the wiring tests hand over fakes and folders of
// their own.
struct AssemblyServices {
    MessageBox& messages;
    Clock& clock;
    ProcessStarter& starter;
    DialupService& dialup;
    SysTray& tray;
    SettingsStorage& settingsStorage;
    // The links' byte counters, for the traffic of each period.
    InterfaceCounters& interfaceCounters;
    // The desktop session's bus, for the plan's notices; without one they show beside the tray
    // icon.
    std::optional<QDBusConnection> sessionBus;
    // The usage file (UsageDatabaseLocation::Prepare()).
    QString usageDatabase;
    // Where the current online period is kept while it runs (PeriodCheckpoint::DefaultFolder()).
    QString checkpointFolder;
    // The file the settings storage keeps the settings in: the plan keeps its own there.
    QString settingsFile;
    // The plan's record of the notices sent in a cycle (plan::WarningState::DefaultPath()).
    QString planWarningsFile;
    // Stand-ins for the password windows and for the plan's notices (tests); none: the
    // program's own password windows, and the desktop's notifications.
    PasswordDialogs* passwordDialogs = nullptr;
    plan::PlanNotifier* planNotifier = nullptr;
};

// The whole program put together from its services: the main window with the settings
// record, the holder of the usage file and the store on it, the history window (made when it
// is first shown), the settings window and the password windows in front of it, the current
// period's checkpoint, and the features plugged into the program's seams. main() builds it
// with the real services and starts it; the wiring tests build the same with fakes.
class Assembly {
public:
    explicit Assembly(const AssemblyServices& services);
    ~Assembly();
    Assembly(const Assembly&) = delete;
    Assembly& operator=(const Assembly&) = delete;

    // Loads and shows the main window: the program's start (Program::Start).
    void Start(const QString& argumentText);

    Program& program() { return m_program; }
    frmMain& mainWindow() { return m_program.mainWindow(); }
    // The history window; null until it is first shown.
    frmQueries* historyWindow() const { return m_windows.history(); }
    // The one holder of the open usage file.
    UsageDatabaseHolder& usageFile() { return m_usageFile; }
    frmSettings& settingsWindow() { return m_settingsWindow; }
    PeriodCheckpoint& checkpoint() { return m_checkpoint; }
    // The program as its features see it.
    FeatureHost& host() { return m_host; }
    TrafficFeature& traffic() { return m_traffic; }
    plan::PlanFeature& plan() { return m_plan; }

private:
    // The bytes of each period; it outlives the windows it plugs into.
    TrafficFeature m_traffic;
    UsageDatabaseHolder m_usageFile;
    // The main window's total and recordings.
    DatabaseUsageStore m_usage;
    Program m_program;
    PeriodCheckpoint m_checkpoint;
    std::unique_ptr<PasswordWindows> m_passwordWindows;
    frmSettings m_settingsWindow;
    ProgramWindows m_windows;
    ProgramHost m_host;
    plan::PlanFeature m_plan;
};

} // namespace linetally

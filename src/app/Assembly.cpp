#include "Assembly.h"

#include "ProgramSchema.h"
#include "monitor/ConnectionComboBox.h"
#include "password/PasswordWindows.h"

namespace linetally {

namespace {

// The program's own password windows, unless a stand-in is given.
std::unique_ptr<PasswordWindows> OwnPasswordWindows(const AssemblyServices& services, const SettingsStore& settings) {
    if (services.passwordDialogs)
        return nullptr;
    return std::make_unique<PasswordWindows>(settings.record(), services.messages);
}

} // namespace

Assembly::Assembly(const AssemblyServices& services)
    : m_traffic(services.dialup, services.interfaceCounters),
      // Every opening brings the usage file up to the program's schema, the features' steps
      // included.
      m_usageFile(services.usageDatabase, ProgramUsageSchema()), m_usage(m_usageFile),
      m_program(ProgramServices{services.messages, services.clock, services.starter, services.dialup, services.tray,
                                services.settingsStorage, m_usage}),
      m_checkpoint(services.checkpointFolder), m_passwordWindows(OwnPasswordWindows(services, m_program.settings())),
      // The settings window copies the main window's connection list and belongs to the main
      // window; the password windows check against the settings record.
      m_settingsWindow(m_program.settings(), services.messages,
                       services.passwordDialogs ? *services.passwordDialogs : *m_passwordWindows,
                       *mainWindow().cboConnections, &mainWindow()),
      m_windows(m_program, services.messages, services.clock, m_usageFile, m_settingsWindow),
      m_host(mainWindow(), m_windows, m_usageFile),
      // The plan: the billing cycle's use against its limits, warnings and the usage window.
      m_plan({services.settingsFile, services.planWarningsFile, services.messages, services.clock, services.tray,
              services.sessionBus, services.planNotifier}) {
    m_program.setWindowHooks(m_windows);
    m_program.setPeriodCheckpoint(m_checkpoint);
    m_traffic.Install(m_host);
    m_plan.Install(m_host, m_traffic);
}

Assembly::~Assembly() = default;

void Assembly::Start(const QString& argumentText) { m_program.Start(argumentText); }

} // namespace linetally

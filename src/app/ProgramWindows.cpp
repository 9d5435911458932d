#include "ProgramWindows.h"

#include "Program.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "settings/SettingsStore.h"
#include "settings/frmSettings.h"
#include "store/UsageDatabase.h"
#include "store/UsageDatabaseHolder.h"

namespace linetally {

ProgramWindows::ProgramWindows(Program& program, MessageBox& messages, const Clock& clock,
                               UsageDatabaseHolder& usageFile, frmSettings& settingsWindow)
    : m_program(program), m_messages(messages), m_clock(clock), m_usageFile(usageFile),
      m_settingsWindow(settingsWindow) {
    SettingsStore& settings = program.settings();
    // Saving the settings with "Clear History" ticked empties the usage database.
    settings.setClearHistory([this] { ClearHistory(m_usageFile.OpenDatabase(), m_alsoCleared); });
    // Saving them writes or deletes the entry that starts the program at log-in.
    settings.setStartWithWindows([this](bool boolStart) { m_settingsWindow.SetStartWithWindows(boolStart); });
}

ProgramWindows::~ProgramWindows() = default;

// Modal: the main window takes no input until it is hidden or unloaded, while its timer
// keeps polling and recording.
void ProgramWindows::ShowHistory() {
    if (!m_history) {
        frmMain& main = m_program.mainWindow();
        m_history = std::make_unique<frmQueries>(m_usageFile);
        m_history->attach(m_messages, m_clock, m_program.settings().record(), main.cboConnections, &main);
        if (m_extraColumns)
            m_history->setExtraColumns(*m_extraColumns);
    }
    m_history->ShowModal();
}

void ProgramWindows::ShowSettings() { m_settingsWindow.OpenThroughGate(); }

void ProgramWindows::UnloadSettings() { m_settingsWindow.Unload(); }

// The usage file closes with the history window, also when the window was never shown.
void ProgramWindows::UnloadHistory() {
    if (m_history)
        m_history->Unload();
    m_usageFile.Close();
}

} // namespace linetally

#include "ProgramWindows.h"

#include "history/frmQueries.h"
#include "settings/SettingsStore.h"
#include "settings/frmSettings.h"
#include "store/UsageDatabase.h"

namespace linetally {

ProgramWindows::ProgramWindows(frmQueries& queries, SettingsStore& settings, frmSettings& settingsWindow)
    : m_queries(queries), m_settingsWindow(settingsWindow) {
    // Saving the settings with "Clear History" ticked empties the usage database.
    settings.setClearHistory([this] { ClearHistory(m_queries.OpenDatabase(), m_alsoCleared); });
    // Saving them writes or deletes the entry that starts the program at log-in.
    settings.setStartWithWindows([this](bool boolStart) { m_settingsWindow.SetStartWithWindows(boolStart); });
}

// Modal: the main window takes no input until it is hidden or unloaded, while its timer
// keeps polling and recording.
void ProgramWindows::ShowHistory() { m_queries.ShowModal(); }

void ProgramWindows::ShowSettings() { m_settingsWindow.OpenThroughGate(); }

void ProgramWindows::UnloadSettings() { m_settingsWindow.Unload(); }

void ProgramWindows::UnloadHistory() { m_queries.Unload(); }

} // namespace linetally

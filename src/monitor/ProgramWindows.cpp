#include "ProgramWindows.h"

#include "history/frmQueries.h"
#include "settings/SettingsStore.h"
#include "store/UsageDatabase.h"

namespace linetally {

ProgramWindows::ProgramWindows(frmQueries& queries, SettingsStore& settings) : m_queries(queries) {
    // Saving the settings with "Clear History" ticked empties the usage database.
    settings.setClearHistory([this] { ClearHistory(m_queries.OpenDatabase()); });
}

// Modal: the main window takes no input until it is hidden or unloaded, while its timer
// keeps polling and recording.
void ProgramWindows::ShowHistory() { m_queries.ShowModal(); }

void ProgramWindows::UnloadHistory() { m_queries.Unload(); }

} // namespace linetally

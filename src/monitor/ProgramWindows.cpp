#include "ProgramWindows.h"

#include "history/frmQueries.h"
#include "settings/SettingsStore.h"
#include "store/UsageDatabase.h"

namespace linetally {

ProgramWindows::ProgramWindows(frmQueries& queries, SettingsStore& settings) : m_queries(queries) {
    // Saving the settings with "Clear History" ticked empties the usage database.
    settings.setClearHistory([this] { ClearHistory(m_queries.OpenDatabase()); });
}

void ProgramWindows::UnloadHistory() { m_queries.Unload(); }

} // namespace linetally

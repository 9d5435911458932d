#pragma once

#include "monitor/WindowHooks.h"
#include "store/UsageDatabase.h"

namespace linetally {

class frmQueries;
class frmSettings;
class SettingsStore;

// The other windows of the program as the main window reaches them. The history window
// holds the open usage database and is shown modally from the main window; the settings
// window opens through its password gate.
class ProgramWindows : public WindowHooks {
public:
    ProgramWindows(frmQueries& queries, SettingsStore& settings, frmSettings& settingsWindow);

    // What Clear History empties with the periods, in the same transaction (a feature's side
    // table); nothing by default.
    void setAlsoClearedWithHistory(ClearingStep step) { m_alsoCleared = std::move(step); }

    void ShowHistory() override;
    void ShowSettings() override;
    void UnloadSettings() override;
    void UnloadHistory() override;

private:
    frmQueries& m_queries;
    frmSettings& m_settingsWindow;
    ClearingStep m_alsoCleared;
};

} // namespace linetally

#pragma once

#include "WindowHooks.h"

namespace linetally {

class frmQueries;
class SettingsStore;

// The other windows of the program as the main window reaches them. The history window
// holds the open usage database and is shown modally from the main window; the settings
// window attaches here as it comes.
class ProgramWindows : public WindowHooks {
public:
    ProgramWindows(frmQueries& queries, SettingsStore& settings);

    void ShowHistory() override;
    void ShowSettings() override {}
    void UnloadSettings() override {}
    void UnloadHistory() override;

private:
    frmQueries& m_queries;
};

} // namespace linetally

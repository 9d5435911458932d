#pragma once

#include "monitor/WindowHooks.h"
#include "store/UsageDatabase.h"

#include <memory>

namespace linetally {

class Clock;
class ExtraColumns;
class MessageBox;
class Program;
class UsageDatabaseHolder;
class frmQueries;
class frmSettings;

// The other windows of the program as the main window reaches them. The history window is
// made when it is first shown, then kept, and shown modally from the main window; the
// settings window opens through its password gate.
class ProgramWindows : public WindowHooks {
public:
    // The history window copies the main window's connection list, reads the cost per minute
    // from the settings record and belongs to the main window; Clear History empties the usage
    // file of `usageFile`.
    ProgramWindows(Program& program, MessageBox& messages, const Clock& clock, UsageDatabaseHolder& usageFile,
                   frmSettings& settingsWindow);
    ~ProgramWindows() override;

    // What Clear History empties with the periods, in the same transaction (a feature's side
    // table); nothing by default.
    void setAlsoClearedWithHistory(ClearingStep step) { m_alsoCleared = std::move(step); }
    // Columns the history window adds to its results (a feature's); none by default. Set
    // before the window is first shown.
    void setExtraColumns(ExtraColumns& columns) { m_extraColumns = &columns; }

    // The history window; null until it is first shown.
    frmQueries* history() const { return m_history.get(); }

    void ShowHistory() override;
    void ShowSettings() override;
    void UnloadSettings() override;
    void UnloadHistory() override;

private:
    Program& m_program;
    MessageBox& m_messages;
    const Clock& m_clock;
    UsageDatabaseHolder& m_usageFile;
    frmSettings& m_settingsWindow;
    ClearingStep m_alsoCleared;
    ExtraColumns* m_extraColumns = nullptr;
    std::unique_ptr<frmQueries> m_history;
};

} // namespace linetally

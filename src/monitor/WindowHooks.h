#pragma once

namespace linetally {

// The program's other windows as the main window reaches them: it opens the history and
// settings windows from its buttons and tray items, and unloads both when it closes.
class WindowHooks {
public:
    virtual ~WindowHooks() = default;
    // The history window, shown modally.
    virtual void ShowHistory() = 0;
    // The password gate in front of the settings window, then that window.
    virtual void ShowSettings() = 0;
    // Unloads the settings window whether it is shown, hidden or was never loaded.
    virtual void UnloadSettings() = 0;
    // Unloads the history window, which closes the usage database.
    virtual void UnloadHistory() = 0;
};

// A program without history and settings windows: every hook does nothing.
class NoWindowHooks : public WindowHooks {
public:
    void ShowHistory() override {}
    void ShowSettings() override {}
    void UnloadSettings() override {}
    void UnloadHistory() override {}
};

} // namespace linetally

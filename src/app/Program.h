#pragma once

#include "dialup/Ras.h"
#include "monitor/WindowHooks.h"
#include "monitor/frmMain.h"
#include "settings/SettingsStore.h"

#include <QObject>
#include <QStringList>
#include <memory>

namespace linetally {

class Clock;
class DialupService;
class MessageBox;
class ProcessStarter;
class SettingsStorage;
class ShutdownSignals;
class SysTray;
class UsageStore;

// The platform services the program runs on; the real ones come from main(), fakes from tests.
struct ProgramServices {
    MessageBox& messages;
    Clock& clock;
    ProcessStarter& starter;
    DialupService& dialup;
    SysTray& tray;
    SettingsStorage& settingsStorage;
    UsageStore& usage;
};

// The running program: its settings record and its main window, which live until the
// program ends.
class Program : public QObject {
    Q_OBJECT
public:
    explicit Program(const ProgramServices& services, QObject* parent = nullptr);
    ~Program() override;

    // The history and settings windows, once they exist.
    void setWindowHooks(WindowHooks& hooks) { m_main.setWindowHooks(hooks); }
    // Keeps the current online period there, and records at start the one a crashed run left.
    void setPeriodCheckpoint(PeriodCheckpoint& checkpoint) { m_main.setPeriodCheckpoint(checkpoint); }
    // Follows every online period beside its minutes, and has what it measured recorded.
    void setPeriodObserver(PeriodObserver& observer) { m_main.setPeriodObserver(observer); }

    SettingsStore& settings() { return m_settings; }
    Ras& ras() { return m_ras; }
    frmMain& mainWindow() { return m_main; }

    // Loads and shows the main window.
    void Start(const QString& argumentText);

    // Another start of the program asked for it: brings the main window to the front,
    // showing it as the tray does when it is hidden.
    void BringToFront();

    // Ends the program as closing the main window does, also when the desktop session ends
    // or on SIGTERM, SIGINT and SIGHUP. Such a request may come while a box waits for the
    // user (the event loop runs inside it): the box is answered, and the program ends once
    // what waited has returned, after the rest of the start-up when it came during the
    // start-up, so that nothing runs on in windows that have already closed.
    void WatchShutdownRequests();

signals:
    // The main window has unloaded, or a shut-down signal was handled: the program ends.
    void ended();
    // The program is ending without a user to answer a message box (a shut-down signal or
    // the end of the desktop session): messages from here on must not wait for one.
    void endingUnattended();

private:
    // How the desktop or a signal asked the program to end: a signal ends it even when the main
    // window cannot close cleanly; the end of the session only closes the window.
    enum class EndRequest { None, Unload, Forced };

    void End();
    void OnShutdownSignal();
    void RequestEnd(EndRequest request);
    void RunEndRequest();

    Ras m_ras;
    SettingsStore m_settings;
    frmMain m_main;
    std::unique_ptr<ShutdownSignals> m_signals;
    bool m_starting = false;
    EndRequest m_endRequest = EndRequest::None;
    bool m_ended = false;
};

} // namespace linetally

/*
 * Gives features one interface to the main window, its tray menu and the other windows, by
 * forwarding each call to the object that does the work. It holds references only, so those
 * objects must outlive it. Minutes counted by the main window are passed on as the host's own
 * signal, and the state of the current period is read from the window at each call.
 */
#include "ProgramHost.h"

#include "ProgramWindows.h"
#include "dialup/ConnectionList.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/TrayMenu.h"
#include "monitor/frmMain.h"

#include <QShortcut>
#include <QTimer>

namespace linetally {

namespace {

// Exit leaves the switch to share the final return, so every path yields a menu index.
int TrayMenuIndex(FeatureHost::TrayItem item) {
    switch (item) {
    case FeatureHost::TrayItem::Connect:
        return TrayMenu::Connect;
    case FeatureHost::TrayItem::Monitor:
        return TrayMenu::Monitor;
    case FeatureHost::TrayItem::History:
        return TrayMenu::History;
    case FeatureHost::TrayItem::Settings:
        return TrayMenu::Settings;
    case FeatureHost::TrayItem::Hide:
        return TrayMenu::Hide;
    case FeatureHost::TrayItem::Exit:
        break;
    }
    return TrayMenu::Exit;
}

} // namespace

ProgramHost::ProgramHost(frmMain& main, ProgramWindows& windows, DatabaseHolder& usageDatabase)
    : m_main(main), m_windows(windows), m_usageDatabase(usageDatabase) {
    // Signal to signal: whatever listens to the host needs no access to the main window.
    connect(&m_main, &frmMain::minuteCounted, this, &FeatureHost::minuteCounted);
}

void ProgramHost::setPeriodObserver(PeriodObserver& observer) { m_main.setPeriodObserver(observer); }

void ProgramHost::setExtraColumns(ExtraColumns& columns) { m_windows.setExtraColumns(columns); }

void ProgramHost::setAlsoClearedWithHistory(ClearingStep step) { m_windows.setAlsoClearedWithHistory(std::move(step)); }

FeatureHost::OnlinePeriod ProgramHost::onlinePeriod() const {
    OnlinePeriod period;
    // A period being ended is recorded by then: counted once, as recorded.
    period.online = m_main.boolConnected && !m_main.isEndingPeriod();
    // While offline, or while a period is being ended, the connection and minutes keep their
    // defaults, so callers should look at online first.
    if (period.online) {
        period.connection = m_main.cboConnections->currentText();
        period.minutes = m_main.lMinutes();
    }
    return period;
}

QStringList ProgramHost::connectionNames() const {
    return ConnectionList::CopyOf(*m_main.cboConnections->model(), ConnectionList::WhenEmpty::NoEntries).names();
}

// After the poll that asked for it: the next poll then finds the line down and records the
// period as usual.
void ProgramHost::hangUp() {
    // The zero timer runs the call from the event loop, once the current handler has returned.
    // With the main window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, &m_main, [this] { m_main.HangUpCurrentPeriod(); });
}

QAction* ProgramHost::addTrayItem(TrayItem after, const QString& caption) {
    return m_main.trayMenu().addItemAfter(TrayMenuIndex(after), caption);
}

void ProgramHost::setTrayNote(std::function<TrayNote()> note) { m_main.setTrayNote(std::move(note)); }

void ProgramHost::refreshTrayNote() { m_main.ShowTrayNote(); }

// The main window is the parent and deletes the shortcut with itself; callers must not keep the
// pointer longer.
QShortcut* ProgramHost::addShortcut(const QKeySequence& keys) { return new QShortcut(keys, &m_main); }

QWidget* ProgramHost::windowOwner() const { return &m_main; }

} // namespace linetally

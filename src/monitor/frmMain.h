#pragma once

#include "LateStartHide.h"
#include "MinuteCounter.h"
#include "TrayMenu.h"
#include "TrayNote.h"
#include "TrayStatePicture.h"
#include "common/MessageBox.h"
#include "store/UsageStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <QTime>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class QTimer;

namespace linetally {

class Clock;
class ConnectionComboBox;
class PeriodCheckpoint;
struct CurrentPeriod;
class PeriodObserver;
class ProcessStarter;
class Ras;
class SettingsStore;
class SysTray;
class UsageStore;
class WindowHooks;
class WindowLayout;

// What the main window works with.
struct MainWindowServices {
    MessageBox& messages;
    Clock& clock;
    ProcessStarter& starter;
    Ras& ras;
    SysTray& tray;
    SettingsStore& settings;
    UsageStore& usage;
};

// The main window: connection list, Connect/Start/History/Settings/Hide buttons, the
// monitor's status labels and its one-second timer, and the notification-area icon with
// its menu. Every procedure ends on a run-time error with the error box and returns.
class frmMain : public QWidget {
    Q_OBJECT
public:
    explicit frmMain(const MainWindowServices& services, QWidget* parent = nullptr);
    ~frmMain() override;

    void setWindowHooks(WindowHooks& hooks);
    // Where the current period is kept while it runs; without one, nothing is kept.
    void setPeriodCheckpoint(PeriodCheckpoint& checkpoint) { m_checkpoint = &checkpoint; }
    // What follows each period beside the minutes (the traffic recorder); none by default.
    void setPeriodObserver(PeriodObserver& observer) { m_periodObserver = &observer; }
    // The program's argument text: what follows the program's own path.
    void setCommandLine(const QString& commandLine) { m_commandLine = commandLine; }
    TrayMenu& trayMenu() { return m_trayMenu; }
    // What a feature adds to the notification-area icon (TrayNote), asked for at each refresh of
    // the tooltip; none by default. It must not raise.
    void setTrayNote(std::function<TrayNote()> note) { m_trayNote = std::move(note); }
    bool isUnloaded() const { return m_unloaded; }
    // The current period is being ended and recorded: it is no longer counted as going on.
    bool isEndingPeriod() const { return m_endingPeriod; }

    // Controls.
    QLabel* lblConnections;
    ConnectionComboBox* cboConnections;
    QPushButton* cmdConnect;
    QPushButton* cmdMonitor;
    QPushButton* cmdHistory;
    QPushButton* cmdSettings;
    QPushButton* cmdHide;
    QLabel* lblMonitorStatusLabel;
    QLabel* lblMonitorStatus;
    QLabel* lblStatusLabel;
    QLabel* lblStatus;
    QLabel* lblCurrentDurationLabel;
    QLabel* lblCurrentDuration;
    QLabel* lblTotalDurationLAbel;
    QLabel* lblTotalDuration;
    QTimer* tmrClock;

    // Monitor state.
    qint16 intCurrentConnection = -1;
    bool boolConnected = false;
    QTime dtFromTime{0, 0};
    QTime dtToTime{0, 0};
    qint32 lMinutes() const { return m_counter.minutes(); }
    qint16 intIntervalTime() const { return m_counter.intervalTime(); }
    const MinuteCounter& counter() const { return m_counter; }

    // Start-up and shut-down.
    void Form_Load();
    void Initialize();
    void Form_Activate();
    void CheckIfHideOnStart();
    void Form_QueryUnload(bool& Cancel);
    bool QueryUnload();
    // Asks the window to close, as its close box does; true when it unloaded.
    bool Unload();

    // Buttons (and their tray items).
    void cmdConnect_Click();
    void cmdMonitor_Click();
    void cmdHistory_Click();
    void cmdSettings_Click();
    void cmdHide_Click();

    // Connection list, dialling and hang-up.
    void EnumerateConnectionEntries();
    void TogglecmdConnect();
    bool HangUpConnection();
    // Hangs up the current period's line as a click on the Connect button does, with its
    // checks and its message; does nothing while no period is current or once the window has
    // unloaded.
    void HangUpCurrentPeriod();
    void ToggleCaptionConnect(bool boolConnect);
    qint32 ItemData(int index) const;
    void SetItemData(int index, qint32 value);

    // Connection monitor.
    void tmrClock_Timer();
    void TimerClockTrigger();
    bool CheckActiveConnection(qint16& intConnectionIndex, qint32& lHandle);
    void StartOfConnection(bool boolStart, qint16 intConnection, qint32 lHandle);
    void ResetVariables();
    void UpdateLabels(bool boolConnected, qint32 lMinutes);
    void TogglecmdMonitor();
    // Records the period that ends; false when that failed (the error box says so).
    bool SaveDuration();
    // Records the periods an earlier run left unended (as their end would have) or could not
    // record; start-up runs it before monitoring starts.
    void RecoverInterruptedPeriod();

    // Notification-area icon and its menu.
    void ShowTaskBarIcon(bool boolShow);
    void ChangeTaskBarToolTip(const QString& strToolTip);
    // The icon's picture follows the monitor and the line, and the note's gauge; UpdateLabels
    // calls it.
    void ShowTrayState(bool monitoring, bool online);
    // Asks for the tray's note anew and shows what changed of it, between two refreshes of the
    // tooltip.
    void ShowTrayNote();
    void ToggleShowForm();
    void mnuTaskBarComponents_Click(int Index);
    void TrayIcon_DoubleClick();
    // While a hide at start waits for a notification area: one look at it (once a second).
    void HideWhenTrayAppears();

signals:
    // The window has closed for good: the program ends.
    void unloaded();
    // A poll counted another whole minute of the current online period; the labels show it.
    void minuteCounted();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls(WindowLayout& layout);
    void ColourValueLabels();
    void FinishUnload();
    CurrentPeriod PeriodNow(bool ended) const;
    void BeginCheckpoint();
    void SaveCheckpoint(bool ended);
    void RemoveCheckpoint();
    void RecordLeftOverPeriods();
    // The icon's tooltip and picture with the note as it is now.
    void ShowNotedToolTip();
    void ShowTrayPicture();
    RecordingStep ObservedRecordingStep(const QJsonObject& checkpointFields) const;

    MessageBox& m_messages;
    // The monitor's procedures run from the timer: their messages never wait for the user.
    NonBlockingMessageBox m_monitorMessages;
    Clock& m_clock;
    ProcessStarter& m_starter;
    Ras& m_ras;
    SysTray& m_tray;
    SettingsStore& m_settings;
    UsageStore& m_usage;
    WindowHooks* m_hooks;
    PeriodCheckpoint* m_checkpoint = nullptr;
    PeriodObserver* m_periodObserver = nullptr;

    TrayMenu m_trayMenu;
    MinuteCounter m_counter;
    LateStartHide m_lateStartHide;
    QTimer* m_trayWatch;
    QString m_commandLine;
    QDate m_periodBeganOn;
    QDateTime m_lastMinute; // when the current period's last whole minute was counted
    qint16 m_firstActivation = 0;
    bool m_shownOnce = false;
    bool m_inTimer = false;
    bool m_endingPeriod = false;
    // The checkpoint file is the current period's own: the checkpoint of an earlier period
    // that was not recorded has been moved out of its way.
    bool m_ownsCheckpoint = false;
    bool m_unloaded = false;
    TrayState m_trayState = TrayState::MonitoringOff;
    bool m_trayIconShown = false;
    std::function<TrayNote()> m_trayNote;
    QString m_ownToolTip; // the tooltip's own text, as last given to the icon
    TrayNote m_shownNote;
    // The picture last given to the icon: its state and gauge.
    TrayState m_shownState = TrayState::MonitoringOff;
    std::optional<TrayGauge> m_shownGauge;
};

} // namespace linetally

// The main window's connection monitor: the timer's polls, the online periods and the labels.
#include "ConnectionComboBox.h"
#include "DurationText.h"
#include "LeftOverPeriods.h"
#include "MainWindowTexts.h"
#include "MatchActiveConnection.h"
#include "PeriodCheckpoint.h"
#include "PeriodObserver.h"
#include "TrayToolTip.h"
#include "common/AppError.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "common/widgets/Caption.h"
#include "dialup/ConnectionList.h"
#include "dialup/Ras.h"
#include "frmMain.h"
#include "settings/SettingsStore.h"
#include "store/UsageStore.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace linetally {

using namespace MainWindowTexts;

void frmMain::tmrClock_Timer() {
    // The monitor's own messages never wait (m_monitorMessages), so polls go on while they
    // are open. A tick that still comes inside a poll or inside the end of a period (a dialog
    // of another window waiting there) is dropped: a poll never starts inside another one and
    // a period is never ended twice.
    if (m_inTimer || m_endingPeriod) {
        return;
    }
    m_inTimer = true;
    RunGuarded(m_monitorMessages, [this] {
        // Ticks come once a second, but the lines are polled only on those for which the counter
        // returns true.
        if (m_counter.tick()) {
            TimerClockTrigger();
        }
    });
    // RunGuarded turns an error in the poll into a message and returns, so the flag is cleared
    // then too and later ticks are not dropped.
    m_inTimer = false;
}

// Compares the line found with the current period and begins, changes, continues or ends it. With
// entry 0 current and entry 2 found, the period of 0 is ended and recorded before that of 2
// begins, because both use the same fields and counter.
void frmMain::TimerClockTrigger() {
    RunGuarded(m_monitorMessages, [this] {
        qint16 index = 0;
        qint32 handle = 0;
        // False means no matching line or a query that failed; either one ends a current period
        // below.
        if (CheckActiveConnection(index, handle)) {
            if (!boolConnected) {
                StartOfConnection(true, index, handle);
            } else if (index != intCurrentConnection) {
                StartOfConnection(false, 0, 0);
                StartOfConnection(true, index, handle);
            }
            // boolConnected is tested again because a start that failed in PeriodBegan leaves no
            // period to report on.
            if (m_periodObserver != nullptr && boolConnected) {
                m_periodObserver->LinePolled(handle);
            }
            if (m_counter.addPolledSeconds()) {
                // The time must be set before the checkpoint is saved, since PeriodNow copies it.
                // The labels follow before the signal, so its receivers find them up to date.
                m_lastMinute = m_clock.now();
                SaveCheckpoint(false);
                UpdateLabels(boolConnected, lMinutes());
                emit minuteCounted();
            }
        } else if (boolConnected) {
            StartOfConnection(false, 0, 0);
        }
    });
}

// The two output values count only when the result is true. An error leaves the result false.
bool frmMain::CheckActiveConnection(qint16& intConnectionIndex, qint32& lHandle) {
    bool found = false;
    RunGuarded(m_monitorMessages, [&] {
        QStringList names;
        QList<qint32> handles;
        qint32 count = 0;
        if (!m_ras.GetActiveConnections(names, handles, count)) {
            return;
        }
        // The matching reads the combo box through these two functions, so the index it returns is
        // a row of that list.
        const ConnectionListItems items{[this] { return cboConnections->count(); },
                                        [this](int j) { return cboConnections->itemText(j); }};
        const SettingsRecord& settings = m_settings.record();
        found = MatchActiveConnection(names, handles, count, items, settings.boolAllConnections,
                                      settings.strMonitoredConnection, intConnectionIndex, lHandle);
    });
    return found;
}

// Begins or ends a period. For an end the other two arguments are ignored: callers pass 0, 0, and
// the row to clear comes from intCurrentConnection.
void frmMain::StartOfConnection(bool boolStart, qint16 intConnection, qint32 lHandle) {
    RunGuarded(m_monitorMessages, [=, this] {
        if (boolStart) {
            if (m_periodObserver != nullptr) {
                // Told before boolConnected is set: if the observer raises, no period exists and
                // the next poll tries again.
                m_periodObserver->PeriodBegan(lHandle);
            }
            boolConnected = true;
            dtFromTime = m_clock.timeOfDay();
            ToggleCaptionConnect(true);
            if (intConnection < 0 || intConnection >= cboConnections->count()) {
                throw AppError::invalidPropertyArrayIndex();
            }
            // The checkpoint and the final record take the entry's name from the current text, so
            // the row is selected first and the list stays locked until the period ends.
            cboConnections->setCurrentIndex(intConnection);
            cboConnections->setLocked(true);
            // HangUpConnection reads the handle from this row; with NoHandle there it refuses.
            SetItemData(intConnection, lHandle);
            intCurrentConnection = intConnection;
            m_periodBeganOn = m_clock.today();
            m_lastMinute = QDateTime();
            BeginCheckpoint();
            UpdateLabels(boolConnected, lMinutes());
            return;
        }
        if (m_endingPeriod) {
            return; // asked again while this period is being ended (shut-down meanwhile)
        }
        // Restored on leaving the block, also by an error. Meanwhile ticks are dropped and a
        // second request to end returns above.
        const QScopedValueRollback<bool> ending(m_endingPeriod, true);
        dtToTime = m_clock.timeOfDay();
        // Stopping the monitor comes here even when offline. The observer and the checkpoint are
        // then left alone.
        const bool periodWasCurrent = boolConnected;
        if (periodWasCurrent && m_periodObserver != nullptr) {
            m_periodObserver->PeriodEnding();
        }
        // A period that ends with 0 counted minutes is not recorded and its checkpoint is simply
        // removed; from 1 minute on it goes to the store.
        const bool toRecord = m_counter.minutes() > 0;
        bool recorded = false;
        if (toRecord) {
            m_counter.finish();
            if (periodWasCurrent) {
                // Until it is recorded, the checkpoint holds the final record: a crash now
                // leaves it for the next start, which records it once.
                m_lastMinute = QDateTime(m_clock.today(), dtToTime);
                SaveCheckpoint(true);
            }
            recorded = SaveDuration();
        }
        if (periodWasCurrent && (recorded || !toRecord)) {
            RemoveCheckpoint();
        }
        // A period whose recording failed stays in the checkpoint, marked as ended, until the
        // next start or the next period that is recorded.
        m_ownsCheckpoint = false;
        // Periods left over from earlier failures are retried only when the store has just
        // accepted a record.
        if (recorded) {
            RecordLeftOverPeriods();
        }
        UpdateLabels(false, 0);
        ToggleCaptionConnect(false);
        cboConnections->setLocked(false);
        // Still -1 when the start failed before it chose a row; there is no handle to clear then.
        if (intCurrentConnection != -1) {
            SetItemData(intCurrentConnection, ConnectionList::NoHandle);
        }
        // Comes last: recording needs the minutes, and clearing the handle needs
        // intCurrentConnection.
        ResetVariables();
    });
}

void frmMain::ResetVariables() {
    RunGuarded(m_monitorMessages, [this] {
        boolConnected = false;
        m_counter.reset();
        intCurrentConnection = -1;
    });
}

// The parameter hides the member boolConnected, so the end of a period can show Offline before
// ResetVariables has cleared the member.
void frmMain::UpdateLabels(bool boolConnected, qint32 lMinutes) {
    RunGuarded(m_monitorMessages, [=, this] {
        if (boolConnected) {
            SetCaption(lblStatus, Online());
            SetCaption(lblCurrentDuration, DurationText(lMinutes));
            // The tooltip is built from the label texts, so the captions above must be set first.
            ChangeTaskBarToolTip(TrayToolTip::Online(lblMonitorStatus->text(), lblCurrentDuration->text()));
        } else {
            SetCaption(lblStatus, Offline());
            SetCaption(lblCurrentDuration, NoDuration());
            ChangeTaskBarToolTip(TrayToolTip::Offline(lblMonitorStatus->text()));
        }
        ShowTrayState(cmdMonitor->text() == Stop(), boolConnected);
        SetCaption(lblTotalDuration, DurationText(m_usage.TotalMinutes()));
    });
}

void frmMain::TogglecmdMonitor() {
    RunGuarded(m_messages, [this] {
        if (cmdMonitor->text() == Start()) {
            tmrClock->start();
            SetCaption(cmdMonitor, Stop());
            m_trayMenu.setCaption(TrayMenu::Monitor, Stop());
            SetCaption(lblMonitorStatus, Active());
        } else {
            // Stopped before the period is ended, so no further poll can begin a new one.
            tmrClock->stop();
            StartOfConnection(false, 0, 0);
            SetCaption(cmdMonitor, Start());
            m_trayMenu.setCaption(TrayMenu::Monitor, Start());
            SetCaption(lblMonitorStatus, Inactive());
            if (cmdConnect->text() == Disconnect()) {
                // The end of the period failed part-way.
                ToggleCaptionConnect(false);
                cboConnections->setLocked(false);
            }
        }
        // The refresh made while ending the period still saw the captions of a running monitor.
        // This one gives the tooltip and the icon the new state.
        UpdateLabels(false, 0);
    });
}

bool frmMain::SaveDuration() {
    return RunGuarded(m_monitorMessages, [this] {
        const DurationRecord record{dtFromTime, dtToTime, lMinutes(), cboConnections->currentText()};
        try {
            const QJsonObject observed =
                m_periodObserver != nullptr ? m_periodObserver->CheckpointFields() : QJsonObject();
            m_usage.SaveDuration(record, m_clock.today(), ObservedRecordingStep(observed));
        } catch (const AppError& error) {
            // The path is added to the message only if the file there belongs to this period;
            // otherwise the user would be pointed to another period's data or to nothing.
            if (m_checkpoint != nullptr && m_ownsCheckpoint && QFileInfo::exists(m_checkpoint->filePath())) {
                throw AppError(error.number(),
                               error.description() + LeftOverPeriods::KeptText(m_checkpoint->filePath()));
            }
            throw;
        }
    });
}

// Copies the fields as they stand, so the entry, start time, date and last minute must be set
// before a checkpoint is saved.
CurrentPeriod frmMain::PeriodNow(bool ended) const {
    CurrentPeriod period{cboConnections->currentText(), dtFromTime, m_periodBeganOn, lMinutes(), m_lastMinute, ended};
    if (m_periodObserver != nullptr) {
        period.extra = m_periodObserver->CheckpointFields();
    }
    return period;
}

void frmMain::BeginCheckpoint() {
    m_ownsCheckpoint = false;
    if (m_checkpoint == nullptr) {
        return;
    }
    RunGuarded(m_monitorMessages, [this] {
        // A period still in the checkpoint was not recorded: it waits beside it.
        m_checkpoint->KeepUnrecorded();
        // Set only after the older period has been moved away: if that fails, later saves are
        // skipped and do not overwrite it. Set before the first save, so a failed save is tried
        // again at the next counted minute.
        m_ownsCheckpoint = true;
        m_checkpoint->Save(PeriodNow(false));
    });
}

void frmMain::SaveCheckpoint(bool ended) {
    if (m_checkpoint == nullptr || !m_ownsCheckpoint) {
        return;
    }
    RunGuarded(m_monitorMessages, [this, ended] { m_checkpoint->Save(PeriodNow(ended)); });
}

// The fields are passed in because they may come from a left-over period's checkpoint as well as
// from the observer's present state.
RecordingStep frmMain::ObservedRecordingStep(const QJsonObject& checkpointFields) const {
    return m_periodObserver != nullptr ? m_periodObserver->RecordingStepFor(checkpointFields) : RecordingStep();
}

// Without the ownership test this could delete the checkpoint of an earlier period still waiting
// to be recorded.
void frmMain::RemoveCheckpoint() {
    if (m_checkpoint == nullptr || !m_ownsCheckpoint) {
        return;
    }
    RunGuarded(m_monitorMessages, [this] { m_checkpoint->Remove(); });
}

void frmMain::RecordLeftOverPeriods() {
    if (m_checkpoint == nullptr) {
        return;
    }
    RunGuarded(m_monitorMessages, [this] {
        // RecordAll hands back its problems as a list, and each gets a box of its own.
        for (const AppError& problem : LeftOverPeriods(*m_checkpoint, m_usage, [this](const QJsonObject& observed) {
                                           return ObservedRecordingStep(observed);
                                       }).RecordAll(m_clock.now())) {
            ShowErrorBox(m_monitorMessages, problem);
        }
    });
}

void frmMain::RecoverInterruptedPeriod() { RecordLeftOverPeriods(); }

} // namespace linetally

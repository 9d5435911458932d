// The main window's connection monitor: the timer's polls, the online periods and the labels.
#include "Caption.h"
#include "ConnectionComboBox.h"
#include "DurationText.h"
#include "MainWindowTexts.h"
#include "MatchActiveConnection.h"
#include "TrayToolTip.h"
#include "common/AppError.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "dialup/Ras.h"
#include "frmMain.h"
#include "settings/SettingsStore.h"
#include "store/UsageStore.h"

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace linetally {

using namespace MainWindowTexts;

void frmMain::tmrClock_Timer() {
    // A message box opened by a poll, or by the end of a period (closing the window ends one
    // with the timer running), keeps the timer running; the ticks that come meanwhile are
    // dropped, so a poll never starts inside another one and a period is never ended twice.
    if (m_inTimer || m_endingPeriod) {
        return;
    }
    m_inTimer = true;
    RunGuarded(m_messages, [this] {
        if (m_counter.tick()) {
            TimerClockTrigger();
        }
    });
    m_inTimer = false;
}

void frmMain::TimerClockTrigger() {
    RunGuarded(m_messages, [this] {
        qint16 index = 0;
        qint32 handle = 0;
        if (CheckActiveConnection(index, handle)) {
            if (!boolConnected) {
                StartOfConnection(true, index, handle);
            } else if (index != intCurrentConnection) {
                StartOfConnection(false, 0, 0);
                StartOfConnection(true, index, handle);
            }
            if (m_counter.addPolledSeconds()) {
                UpdateLabels(boolConnected, lMinutes());
            }
        } else if (boolConnected) {
            StartOfConnection(false, 0, 0);
        }
    });
}

bool frmMain::CheckActiveConnection(qint16& intConnectionIndex, qint32& lHandle) {
    bool found = false;
    RunGuarded(m_messages, [&] {
        QStringList names;
        QList<qint32> handles;
        qint32 count = 0;
        if (!m_ras.GetActiveConnections(names, handles, count)) {
            return;
        }
        const ConnectionListItems items{[this] { return cboConnections->count(); },
                                        [this](int j) { return cboConnections->itemText(j); }};
        const SettingsRecord& settings = m_settings.record();
        found = MatchActiveConnection(names, handles, count, items, settings.boolAllConnections,
                                      settings.strMonitoredConnection, intConnectionIndex, lHandle);
    });
    return found;
}

void frmMain::StartOfConnection(bool boolStart, qint16 intConnection, qint32 lHandle) {
    RunGuarded(m_messages, [=, this] {
        if (boolStart) {
            boolConnected = true;
            dtFromTime = m_clock.timeOfDay();
            ToggleCaptionConnect(true);
            if (intConnection < 0 || intConnection >= cboConnections->count()) {
                throw AppError::invalidPropertyArrayIndex();
            }
            cboConnections->setCurrentIndex(intConnection);
            cboConnections->setLocked(true);
            SetItemData(intConnection, lHandle);
            intCurrentConnection = intConnection;
            UpdateLabels(boolConnected, lMinutes());
            return;
        }
        const QScopedValueRollback<bool> ending(m_endingPeriod, true);
        dtToTime = m_clock.timeOfDay();
        if (m_counter.minutes() > 0) {
            m_counter.finish();
            SaveDuration();
        }
        UpdateLabels(false, 0);
        ToggleCaptionConnect(false);
        cboConnections->setLocked(false);
        if (intCurrentConnection != -1) {
            SetItemData(intCurrentConnection, NoHandle);
        }
        ResetVariables();
    });
}

void frmMain::ResetVariables() {
    RunGuarded(m_messages, [this] {
        boolConnected = false;
        m_counter.reset();
        intCurrentConnection = -1;
    });
}

void frmMain::UpdateLabels(bool boolConnected, qint32 lMinutes) {
    RunGuarded(m_messages, [=, this] {
        if (boolConnected) {
            SetCaption(lblStatus, Online());
            SetCaption(lblCurrentDuration, DurationText(lMinutes));
            ChangeTaskBarToolTip(TrayToolTip::Online(lblMonitorStatus->text(), lblCurrentDuration->text()));
        } else {
            SetCaption(lblStatus, Offline());
            SetCaption(lblCurrentDuration, NoDuration());
            ChangeTaskBarToolTip(TrayToolTip::Offline(lblMonitorStatus->text()));
        }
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
        UpdateLabels(false, 0);
    });
}

void frmMain::SaveDuration() {
    RunGuarded(m_messages, [this] {
        const DurationRecord record{dtFromTime, dtToTime, lMinutes(), cboConnections->currentText()};
        m_usage.SaveDuration(record, m_clock.today());
    });
}

} // namespace linetally

// The main window's notification-area icon, its menu, and hiding and showing the window.
#include "MainWindowTexts.h"
#include "SysTray.h"
#include "TrayStatePicture.h"
#include "TrayToolTip.h"
#include "common/MessageBox.h"
#include "frmMain.h"

#include <QLabel>
#include <QTimer>

namespace linetally {

using namespace MainWindowTexts;

void frmMain::ShowTaskBarIcon(bool boolShow) {
    RunGuarded(m_messages, [this, boolShow] {
        if (boolShow) {
            m_ownToolTip = TrayToolTip::Fit(TrayToolTip::Offline(lblMonitorStatus->text()));
            m_tray.add(TrayToolTip::WithNote(m_ownToolTip, m_shownNote.line),
                       TrayStateIcon(windowIcon(), m_trayState, m_shownNote.gauge));
            m_shownState = m_trayState;
            m_shownGauge = m_shownNote.gauge;
        } else {
            m_tray.remove();
        }
        m_trayIconShown = boolShow;
    });
}

void frmMain::ShowTrayState(bool monitoring, bool online) {
    m_trayState = TrayStateOf(monitoring, online);
    ShowTrayPicture();
}

void frmMain::ShowTrayPicture() {
    if (m_trayState == m_shownState && m_shownNote.gauge == m_shownGauge) {
        return;
    }
    // A removed icon takes the picture with it when it is added again.
    if (m_trayIconShown) {
        m_tray.setIcon(TrayStateIcon(windowIcon(), m_trayState, m_shownNote.gauge));
        m_shownState = m_trayState;
        m_shownGauge = m_shownNote.gauge;
    }
}

void frmMain::ChangeTaskBarToolTip(const QString& strToolTip) {
    RunGuarded(m_messages, [this, &strToolTip] {
        m_ownToolTip = TrayToolTip::Fit(strToolTip);
        ShowNotedToolTip();
    });
}

void frmMain::ShowNotedToolTip() {
    if (m_trayNote) {
        m_shownNote = m_trayNote();
    }
    m_tray.modify(TrayToolTip::WithNote(m_ownToolTip, m_shownNote.line));
}

void frmMain::ShowTrayNote() {
    RunGuarded(m_monitorMessages, [this] {
        if (!m_trayIconShown || !m_trayNote) {
            return;
        }
        TrayNote note = m_trayNote();
        if (note == m_shownNote) {
            return;
        }
        m_shownNote = std::move(note);
        m_tray.modify(TrayToolTip::WithNote(m_ownToolTip, m_shownNote.line));
        ShowTrayPicture();
    });
}

void frmMain::ToggleShowForm() {
    RunGuarded(m_messages, [this] {
        if (isVisible()) {
            // Without a notification area there would be no icon to bring the window back with, so
            // it stays visible.
            if (!m_tray.isAvailable()) {
                ShowMessage(m_messages, CannotHide());
                return;
            }
            hide();
            // The caption names what the next click does: Show() once hidden, Hide() once shown.
            m_trayMenu.setCaption(TrayMenu::Hide, Show());
        } else {
            show();
            raise();
            activateWindow();
            m_trayMenu.setCaption(TrayMenu::Hide, Hide());
        }
    });
}

// Unlike ToggleShowForm, this never hides: on a visible window it only brings it to the front.
void frmMain::TrayIcon_DoubleClick() {
    RunGuarded(m_messages, [this] {
        show();
        raise();
        activateWindow();
    });
}

void frmMain::HideWhenTrayAppears() {
    RunGuarded(m_messages, [this] {
        // A window the user has hidden meanwhile is not shown again by the toggle.
        if (m_lateStartHide.Poll(m_tray.isAvailable()) && isVisible()) {
            cmdHide_Click();
        }
        // Asked after Poll, which may have ended the wait; the one-second watch then has nothing
        // left to do.
        if (!m_lateStartHide.isWaiting()) {
            m_trayWatch->stop();
        }
    });
}

void frmMain::mnuTaskBarComponents_Click(int Index) {
    RunGuarded(m_messages, [this, Index] {
        switch (Index) {
        case TrayMenu::Connect:
            cmdConnect_Click();
            break;
        case TrayMenu::Monitor:
            cmdMonitor_Click();
            break;
        case TrayMenu::History:
            cmdHistory_Click();
            break;
        case TrayMenu::Settings:
            cmdSettings_Click();
            break;
        case TrayMenu::Hide:
            cmdHide_Click();
            break;
        case TrayMenu::Exit:
            Unload();
            break;
        // An index without a menu item is ignored.
        default:
            break;
        }
    });
}

} // namespace linetally

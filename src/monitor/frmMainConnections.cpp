// The main window's connection list, dialling and hang-up.
#include "ConnectionComboBox.h"
#include "MainWindowTexts.h"
#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/ProcessStarter.h"
#include "common/widgets/Caption.h"
#include "dialup/ConnectionList.h"
#include "dialup/Ras.h"
#include "frmMain.h"

#include <QPointer>
#include <QPushButton>

namespace linetally {

using namespace MainWindowTexts;

qint32 frmMain::ItemData(int index) const {
    if (index < 0 || index >= cboConnections->count()) {
        throw AppError::invalidPropertyArrayIndex();
    }
    return cboConnections->itemData(index).value<qint32>();
}

void frmMain::SetItemData(int index, qint32 value) {
    if (index < 0 || index >= cboConnections->count()) {
        throw AppError::invalidPropertyArrayIndex();
    }
    cboConnections->setItemData(index, QVariant::fromValue<qint32>(value));
}

void frmMain::EnumerateConnectionEntries() {
    RunGuarded(m_messages, [this] {
        QStringList names;
        qint32 count = 0;
        if (!m_ras.GetEntryNames(names, count)) {
            cboConnections->addItem(ConnectionList::NoEntries());
            SetItemData(cboConnections->count() - 1, ConnectionList::NoEntriesMarker);
            cboConnections->setCurrentIndex(-1);
            // Why, when the user can mend it (pppd's peers kept from them): said once, at start,
            // without holding up the start.
            if (const QString problem = m_ras.service().listEntriesProblem(); !problem.isEmpty()) {
                ShowMessage(m_monitorMessages, problem);
            }
            return;
        }
        for (qint32 i = 0; i < count; ++i) {
            cboConnections->addItem(names.at(i));
            SetItemData(cboConnections->count() - 1, ConnectionList::NoHandle);
        }
        // An empty phonebook leaves nothing to select.
        cboConnections->setCurrentIndex(cboConnections->count() > 0 ? 0 : -1);
    });
}

void frmMain::TogglecmdConnect() {
    RunGuarded(m_messages, [this] {
        if (cmdConnect->text() == Connect()) {
            if (cboConnections->count() == 0) {
                return; // nothing in the phonebook to dial
            }
            // The entry name travels as an argument of its own: no shell ever reads it.
            const DialCommand command = m_ras.service().dialCommand(cboConnections->currentText());
            // The dialler runs on its own; when it fails, its own message is shown without
            // holding up the monitor.
            m_starter.start(command.program, command.arguments,
                            [window = QPointer<frmMain>(this)](const QString& message) {
                                if (window) {
                                    ShowMessage(window->m_monitorMessages, message);
                                }
                            });
        } else if (!HangUpConnection()) {
            ShowMessage(m_messages, CannotHangUp());
        }
    });
}

bool frmMain::HangUpConnection() {
    bool hungUp = false;
    RunGuarded(m_messages, [this, &hungUp] {
        const qint32 handle = ItemData(cboConnections->currentIndex());
        hungUp = handle != ConnectionList::NoHandle && m_ras.HangUpHandle(handle);
    });
    return hungUp;
}

void frmMain::ToggleCaptionConnect(bool boolConnect) {
    RunGuarded(m_messages, [this, boolConnect] {
        const QString caption = boolConnect ? Disconnect() : Connect();
        SetCaption(cmdConnect, caption);
        m_trayMenu.setCaption(TrayMenu::Connect, caption);
    });
}

} // namespace linetally

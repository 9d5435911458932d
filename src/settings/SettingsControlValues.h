#pragma once

#include <QString>

namespace linetally {

// What the settings window's controls show when OK is pressed; the input of
// SettingsStore::SaveRegistrySettings. A check box counts as ticked only when checked.
struct SettingsControlValues {
    // cboConnections: the chosen item's index (-1 for none), the number of items and
    // the list's text (the chosen entry name). The last item means all connections.
    int cboConnectionsListIndex = -1;
    int cboConnectionsListCount = 0;
    QString cboConnectionsText;

    bool chkEnterCost = false;
    QString txtCost;

    bool chkStartWindows = false;

    bool chkPassWord = false;
    // A new password was accepted since the window was loaded; it waits in the
    // record's strTempPassword.
    bool newPasswordAccepted = false;

    bool chkClearHistory = false;

    int cboCheckIntervalListIndex = 4;

    bool chkEnableMonitorOnStart = false;
    bool chkHideOnStart = false;
};

} // namespace linetally

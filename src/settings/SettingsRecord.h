#pragma once

#include <QString>

namespace linetally {

// The current settings, read by every window. Before the first reading every flag is
// false, every number 0 and every text empty.
struct SettingsRecord {
    bool boolStartWithWindows = false;
    bool boolAllConnections = false;
    bool boolRequirePassword = false;
    bool boolCostEntered = false;
    bool boolEnableMonitorOnStart = false;
    bool boolHideOnStart = false;
    QString strMonitoredConnection;
    QString strPassword; // the stored form, or a legacy value not yet in it
    qint16 intCost = 0;
    qint16 intCheckInterval = 0;      // seconds
    qint16 intCheckIntervalIndex = 0; // 0..9 into the interval table
    QString strTempPassword;          // a new password waiting for the next saving; memory only
};

} // namespace linetally

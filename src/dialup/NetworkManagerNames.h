/*
 * Holds the D-Bus service, path and interface names that calls to NetworkManager are built from,
 * as inline constants so that including files share one definition.
 */
#pragma once

#include <QString>

namespace linetally::NetworkManagerNames {

// NetworkManager's names on the system bus.
inline const QString Service = QStringLiteral("org.freedesktop.NetworkManager");
inline const QString ManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
// Same text as Service but a different role: this one selects the interface on the manager object,
// Service the bus name that receives the call.
inline const QString ManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
inline const QString SettingsPath = QStringLiteral("/org/freedesktop/NetworkManager/Settings");
inline const QString SettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings");
inline const QString ProfileInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
inline const QString ActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
inline const QString DeviceInterface = QStringLiteral("org.freedesktop.NetworkManager.Device");
inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The closing slash is needed: handle 12 is appended right after it, and HandleOfPath reads the
// digits from there.
inline const QString ActivePathPrefix = QStringLiteral("/org/freedesktop/NetworkManager/ActiveConnection/");

} // namespace linetally::NetworkManagerNames

#pragma once

#include <QDBusConnection>
#include <QString>
#include <functional>
#include <optional>

namespace linetally {

enum class Bus { Session, System };

// Whether a D-Bus bus can be connected to at all, judged the way the D-Bus library finds
// one, without connecting: the address in the environment (DBUS_SESSION_BUS_ADDRESS,
// DBUS_SYSTEM_BUS_ADDRESS), or else the bus's socket in its usual place
// ($XDG_RUNTIME_DIR/bus for the session, systemSocket for the system).
//
// Asked first because Qt starts a worker thread at the first connection it is asked for,
// even when there is no bus to talk to; without a bus the program does without one.
// variable: the value of an environment variable, empty when it is not set.
using EnvironmentVariable = std::function<QString(const char* name)>;
bool BusAddressKnown(Bus bus, const EnvironmentVariable& variable, const QString& systemSocket);
// The same for this process's environment and the system bus's usual socket.
bool BusAddressKnown(Bus bus);
// Qt's connection to the bus when BusAddressKnown(bus), else none (and no worker thread).
std::optional<QDBusConnection> ReachableBus(Bus bus);

// Where the system bus listens when its address is not in the environment.
inline const QString SystemBusSocket = QStringLiteral("/var/run/dbus/system_bus_socket");

} // namespace linetally

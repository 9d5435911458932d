/*
 * Looks at the environment first and the file system second; ReachableBus touches Qt's D-Bus
 * connections only after that test passes.
 */
#include "BusAddress.h"

#include <QFile>
#include <sys/stat.h>

namespace linetally {

namespace {

bool IsSocket(const QString& path) {
    // stat follows symbolic links, so a link to a socket counts; the socket file does not prove
    // that anything listens.
    struct stat status {};
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode);
}

} // namespace

bool BusAddressKnown(Bus bus, const EnvironmentVariable& variable, const QString& systemSocket) {
    if (bus == Bus::System) {
        return !variable("DBUS_SYSTEM_BUS_ADDRESS").isEmpty() || IsSocket(systemSocket);
    }
    if (!variable("DBUS_SESSION_BUS_ADDRESS").isEmpty()) {
        return true;
    }
    const QString runtime = variable("XDG_RUNTIME_DIR");
    // With XDG_RUNTIME_DIR unset, the path would become /bus at the file system root.
    return !runtime.isEmpty() && IsSocket(runtime + QStringLiteral("/bus"));
}

bool BusAddressKnown(Bus bus) {
    return BusAddressKnown(
        bus, [](const char* name) { return qEnvironmentVariable(name); }, SystemBusSocket);
}

std::optional<QDBusConnection> ReachableBus(Bus bus) {
    if (!BusAddressKnown(bus)) {
        return std::nullopt;
    }
    return bus == Bus::Session ? QDBusConnection::sessionBus() : QDBusConnection::systemBus();
}

} // namespace linetally

/*
 * Chooses the dial-up backend: a recognised LINETALLY_DIALUP wins, then NetworkManager if it is
 * running on a reachable system bus, then pppd.
 */
#include "DialupService.h"

#include "NetworkManagerDialup.h"
#include "PppdDialup.h"
#include "common/BusAddress.h"

#include <QDBusConnection>

namespace linetally {

namespace {

// A variable that is set but empty counts as unset.
QString FolderFromEnvironment(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return value.isEmpty() ? fallback : value;
}

std::unique_ptr<DialupService> CreatePppdDialup() {
    return std::make_unique<PppdDialup>(FolderFromEnvironment("LINETALLY_PPP_PEERS", QStringLiteral("/etc/ppp/peers")),
                                        FolderFromEnvironment("LINETALLY_PPP_RUN", QStringLiteral("/var/run")));
}

} // namespace

std::unique_ptr<DialupService> CreateDialupService() {
    // " PPPD " works like "pppd"; an unrecognised value falls through to detection. A forced
    // NetworkManager is not checked for running.
    const QString forced = qEnvironmentVariable("LINETALLY_DIALUP").trimmed().toLower();
    if (forced == u"networkmanager") {
        return std::make_unique<NetworkManagerDialup>(QDBusConnection::systemBus());
    }
    if (forced == u"pppd") {
        return CreatePppdDialup();
    }
    // The bus is tested first, and && keeps IsRunningOn() from being called without one.
    if (const std::optional<QDBusConnection> bus = ReachableBus(Bus::System);
        bus && NetworkManagerDialup::IsRunningOn(*bus)) {
        return std::make_unique<NetworkManagerDialup>(*bus);
    }
    return CreatePppdDialup();
}

} // namespace linetally

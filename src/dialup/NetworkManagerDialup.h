#pragma once

#include "DialupService.h"

#include <QDBusConnection>
#include <QMap>
#include <QVariantMap>
#include <memory>

namespace linetally {

class ActiveConnectionWatch;

// The dial-up service of a desktop run by NetworkManager, reached over D-Bus.
// Phonebook: the saved profiles of dial-up kinds (mobile broadband, PPPoE, ADSL,
// Bluetooth dial-up) and every profile marked as metered, named by their id.
// Active connections: the activated ones among NetworkManager's active connections;
// the handle is the number that ends the active connection's object path. From the first
// listing on they are followed through what NetworkManager announces on the bus
// (ActiveConnectionWatch), so that a poll reads them from memory; until that list is known,
// or when its signals cannot be subscribed, a listing asks NetworkManager.
class NetworkManagerDialup : public DialupService {
public:
    // A profile's settings as GetSettings returns them: setting name -> key -> value.
    using ProfileSettings = QMap<QString, QVariantMap>;

    explicit NetworkManagerDialup(const QDBusConnection& bus);
    ~NetworkManagerDialup() override;

    std::optional<QStringList> listEntries() override;
    std::optional<QList<ActiveConnection>> listActiveConnections() override;
    bool hangUp(qint32 handle) override;
    DialCommand dialCommand(const QString& entryName) const override;
    // The IP interface of the active connection's first device (its data interface, such as
    // ppp0 or wwan0), or the device's interface when it names no IP interface.
    std::optional<QString> linkInterface(qint32 handle) override;

    // True when NetworkManager owns its name on that bus.
    static bool IsRunningOn(const QDBusConnection& bus);
    // True for the profiles this program offers as phonebook entries.
    static bool IsDialupProfile(const ProfileSettings& settings);
    // The handle of an active connection's object path; nothing for any other path.
    static std::optional<qint32> HandleOfPath(const QString& path);

    // Whether listActiveConnections answers from the followed list (no call on the bus).
    bool followsActiveConnections() const;

private:
    // Asks NetworkManager for its active connections and each one's name and state.
    std::optional<QList<ActiveConnection>> queryActiveConnections();

    QDBusConnection m_bus;
    std::unique_ptr<ActiveConnectionWatch> m_watch;
    bool m_watchStarted = false;
};

} // namespace linetally

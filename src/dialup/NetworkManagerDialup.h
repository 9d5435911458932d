#pragma once

#include "DialupService.h"

#include <QDBusConnection>
#include <QMap>
#include <QVariantMap>

namespace linetally {

// The dial-up service of a desktop run by NetworkManager, reached over D-Bus.
// Phonebook: the saved profiles of dial-up kinds (mobile broadband, PPPoE, ADSL,
// Bluetooth dial-up) and every profile marked as metered, named by their id.
// Active connections: the activated ones among NetworkManager's active connections;
// the handle is the number that ends the active connection's object path.
class NetworkManagerDialup : public DialupService {
public:
    // A profile's settings as GetSettings returns them: setting name -> key -> value.
    using ProfileSettings = QMap<QString, QVariantMap>;

    explicit NetworkManagerDialup(const QDBusConnection& bus);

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

private:
    QDBusConnection m_bus;
};

} // namespace linetally

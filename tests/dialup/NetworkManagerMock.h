#pragma once

#include <QDBusConnection>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace linetally {

// A private D-Bus daemon with python-dbusmock's NetworkManager template on it, for
// driving NetworkManagerDialup against a real bus. Nothing touches the machine's own
// buses; both processes end with this object.
class NetworkManagerMock {
public:
    using ProfileSettings = QMap<QString, QVariantMap>;

    NetworkManagerMock();
    ~NetworkManagerMock();
    NetworkManagerMock(const NetworkManagerMock&) = delete;
    NetworkManagerMock& operator=(const NetworkManagerMock&) = delete;

    // Why the mock cannot run here (dbus-daemon or python3-dbusmock missing); empty when it can.
    static QString missingTools();

    // Starts the private bus; false with a reason in error() when it does not come up.
    bool startBus();
    // Starts NetworkManager's stand-in on the bus and waits until it owns its name.
    bool startNetworkManager();
    void stopNetworkManager();
    QString error() const { return m_error; }

    QString busAddress() const { return m_address; }
    // A client connection to the private bus, as the code under test gets it.
    QDBusConnection connection() const;

    // Saves a profile through Settings.AddConnection; returns its object path.
    QString addProfile(const ProfileSettings& settings);
    // A profile with just a connection setting of that id and type (metered when asked).
    QString addProfile(const QString& id, const QString& type, int metered = 0);
    // The device DeactivateConnection needs to find active connections on.
    QString addEthernetDevice(const QString& name);
    // A device with that interface and IP (data) interface, which may be empty; returns its path.
    QString addDevice(const QString& name, const QString& interface, const QString& ipInterface);
    // Activates a profile as NetworkManager does (state: activated); returns the active path.
    QString activate(const QString& profilePath);
    // Adds an active connection in any state, e.g. still activating, on those devices.
    QString addActiveConnection(const QString& profilePath, const QString& number, uint state,
                                const QStringList& devicePaths = {});
    QStringList activeConnectionPaths() const;
    // Sends an active connection's StateChanged signal as NetworkManager does, and nothing else.
    bool emitStateChanged(const QString& activePath, uint state);
    // How many calls the stand-in logged whose line ends with `call`, such as
    // "Get /org/freedesktop/NetworkManager org.freedesktop.NetworkManager.ActiveConnections".
    // The stand-in logs its own internal reads the same way.
    int loggedCalls(const QString& call) const;

private:
    QDBusMessage call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments) const;

    QTemporaryDir m_dir;
    std::unique_ptr<QProcess> m_bus;
    std::unique_ptr<QProcess> m_networkManager;
    QString m_address;
    QString m_connectionName;
    QString m_error;
};

} // namespace linetally

#pragma once

#include "ActiveConnectionList.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class QDBusServiceWatcher;

namespace linetally {

// Follows NetworkManager's active connections on a bus from what it announces, so that a
// poll reads them from memory instead of asking NetworkManager:
// - the manager's property ActiveConnections (org.freedesktop.DBus.Properties.PropertiesChanged
//   of /org/freedesktop/NetworkManager): connections appear and go;
// - each active connection's StateChanged signal and the changes of its properties State and
//   Id (org.freedesktop.NetworkManager.Connection.Active);
// - the owner of NetworkManager's bus name: when NetworkManager stops, restarts or is
//   replaced, nothing is known until the list has been read again from the new owner.
// The list is read once when the watch starts and again after every change of owner, and
// after a connection that is listed could not be read; each connection's properties are
// read once when it appears. Every read is asynchronous: replies and signals are applied in
// the order they arrive, as NetworkManager sent them.
class ActiveConnectionWatch : public QObject {
    Q_OBJECT

public:
    explicit ActiveConnectionWatch(const QDBusConnection& bus, QObject* parent = nullptr);
    ~ActiveConnectionWatch() override;

    // Subscribes to the signals and starts reading the list. False when the signals cannot
    // be subscribed (no bus): then nothing is ever known and the caller keeps asking.
    bool Start();

    // The connections that are up, as far as what has arrived tells; nothing while the list
    // is not known.
    std::optional<QList<ActiveConnection>> Active() const { return m_list.Active(); }
    bool IsKnown() const { return m_list.IsKnown(); }

private slots:
    void OnManagerProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void OnConnectionProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated,
                                const QDBusMessage& message);
    void OnStateChanged(uint state, uint reason, const QDBusMessage& message);
    void OnOwnerChanged(const QString& service, const QString& oldOwner, const QString& newOwner);

private:
    // Reads the whole list again: what is known is forgotten until the new reading is in.
    void ReadAgain();
    void ReadProperties(const QStringList& paths);
    void ApplyList(const QStringList& paths);

    QDBusConnection m_bus;
    QDBusServiceWatcher* m_owner = nullptr;
    ActiveConnectionList m_list;
    // Counts the readings of the whole list: replies to an earlier one are dropped.
    quint64 m_reading = 0;
    bool m_started = false;
};

} // namespace linetally

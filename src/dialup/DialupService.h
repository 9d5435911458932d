#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace linetally {

struct ActiveConnection {
    QString name;  // the phonebook entry name the connection was made from
    qint32 handle; // opaque, stable for the life of the connection
};

// The program a user dials an entry with, and its arguments (no shell in between).
struct DialCommand {
    QString program;
    QStringList arguments;
};

// The platform's dial-up service: its phonebook, its live connections and hang-up.
// A listing that cannot be made is std::nullopt; nothing here shows a message.
class DialupService {
public:
    virtual ~DialupService() = default;

    // Phonebook entry names in a stable order.
    virtual std::optional<QStringList> listEntries() = 0;
    // Active (fully up) connections, in the service's order.
    virtual std::optional<QList<ActiveConnection>> listActiveConnections() = 0;
    // Ends the connection with that handle; true when the request was accepted.
    virtual bool hangUp(qint32 handle) = 0;
    // How the platform dials a named entry.
    virtual DialCommand dialCommand(const QString& entryName) const = 0;
    // When the last listEntries() failed for a reason the user can mend: what happened and
    // what to do, in a sentence or two for a message box. Empty otherwise.
    virtual QString listEntriesProblem() const { return {}; }

    // The name of the network interface that carries the active connection with that
    // handle (as in /sys/class/net); nothing when it cannot be told.
    virtual std::optional<QString> linkInterface(qint32 handle) {
        Q_UNUSED(handle);
        return std::nullopt;
    }
};

// The service of this machine: LINETALLY_DIALUP=networkmanager|pppd forces one;
// otherwise NetworkManager when it answers on the system bus, else pppd peers.
std::unique_ptr<DialupService> CreateDialupService();

} // namespace linetally

/*
 * Keeps an ActiveConnectionList current from D-Bus signals and asynchronous reads. Start()
 * subscribes and calls ReadAgain(), whose reply goes through ApplyList() to the list; the paths
 * that are new there go to ReadProperties(), and each of those replies fills in one name and
 * state. m_reading ties the replies together: a callback keeps the number that was current when
 * its call was sent and does nothing once that has moved on. A failed property read or an
 * invalidated value starts the whole round again.
 */
#include "ActiveConnectionWatch.h"

#include "NetworkManagerNames.h"

#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

namespace linetally {

namespace {

using namespace NetworkManagerNames;

// A call unanswered for this long finishes with an error message, so the finished handlers run in
// that case too.
constexpr int CallTimeoutMs = 3000;

const QString PropertiesChanged = QStringLiteral("PropertiesChanged");

QStringList Paths(const QVariant& value) {
    QStringList paths;
    // qdbus_cast accepts the value both as a raw QDBusArgument and as a ready list.
    for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(value)) {
        paths.append(path.path());
    }
    return paths;
}

bool IsActiveConnectionPath(const QString& path) { return path.startsWith(ActivePathPrefix); }

// A missing State and one that is no number both give nothing, so the caller leaves the stored
// state alone.
std::optional<uint> StateOf(const QVariantMap& properties) {
    const auto found = properties.constFind(QStringLiteral("State"));
    if (found == properties.constEnd()) {
        return std::nullopt;
    }
    bool ok = false;
    const uint state = found->toUInt(&ok);
    return ok ? std::optional<uint>(state) : std::nullopt;
}

// A present but empty Id counts as a known name; only an absent one gives nothing.
std::optional<QString> NameOf(const QVariantMap& properties) {
    const auto found = properties.constFind(QStringLiteral("Id"));
    return found == properties.constEnd() ? std::nullopt : std::optional<QString>(found->toString());
}

} // namespace

ActiveConnectionWatch::ActiveConnectionWatch(const QDBusConnection& bus, QObject* parent)
    : QObject(parent), m_bus(bus) {}

ActiveConnectionWatch::~ActiveConnectionWatch() {
    // The arguments repeat those of Start() exactly, since QtDBus finds a subscription by
    // comparing them.
    if (m_started) {
        m_bus.disconnect(Service, ManagerPath, PropertiesInterface, PropertiesChanged, this,
                         SLOT(OnManagerProperties(QString, QVariantMap, QStringList)));
        m_bus.disconnect(Service, QString(), PropertiesInterface, PropertiesChanged, {ActiveInterface}, QString(), this,
                         SLOT(OnConnectionProperties(QString, QVariantMap, QStringList, QDBusMessage)));
        m_bus.disconnect(Service, QString(), ActiveInterface, QStringLiteral("StateChanged"), this,
                         SLOT(OnStateChanged(uint, uint, QDBusMessage)));
    }
}

bool ActiveConnectionWatch::Start() {
    if (m_started) {
        return true;
    }
    if (!m_bus.isConnected()) {
        return false;
    }
    // Subscribed before the list is read: what changes after NetworkManager answered is
    // announced, since the bus handles this connection's requests in order.
    const bool manager = m_bus.connect(Service, ManagerPath, PropertiesInterface, PropertiesChanged, this,
                                       SLOT(OnManagerProperties(QString, QVariantMap, QStringList)));
    // The empty path matches every object of the service, so new connections need no subscription
    // of their own. The match on the first argument lets through only changes of ActiveInterface.
    const bool properties =
        m_bus.connect(Service, QString(), PropertiesInterface, PropertiesChanged, {ActiveInterface}, QString(), this,
                      SLOT(OnConnectionProperties(QString, QVariantMap, QStringList, QDBusMessage)));
    const bool states = m_bus.connect(Service, QString(), ActiveInterface, QStringLiteral("StateChanged"), this,
                                      SLOT(OnStateChanged(uint, uint, QDBusMessage)));
    m_started = true; // what did connect is disconnected again on destruction
    if (!manager || !properties || !states) {
        return false;
    }
    m_owner = new QDBusServiceWatcher(Service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &ActiveConnectionWatch::OnOwnerChanged);
    ReadAgain();
    return true;
}

void ActiveConnectionWatch::ReadAgain() {
    m_list.Forget();
    // If reading 4 is still out, this makes it 5; the reply that captured 4 then returns without
    // touching the list.
    const quint64 reading = ++m_reading;
    QDBusMessage get = QDBusMessage::createMethodCall(Service, ManagerPath, PropertiesInterface, QStringLiteral("Get"));
    get.setArguments({ManagerInterface, QStringLiteral("ActiveConnections")});
    auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(get, CallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, reading](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        if (reading != m_reading) {
            return; // an earlier reading, from an owner that is gone
        }
        const QDBusMessage reply = finished->reply();
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
            return; // NetworkManager is not there: read when it appears
        }
        // Get wraps the property in a variant, which has to be opened before the paths can be
        // read.
        ApplyList(Paths(qdbus_cast<QDBusVariant>(reply.arguments().constFirst()).variant()));
    });
}

// Only paths the list did not have yet are read; the others keep the name and state known so far.
void ActiveConnectionWatch::ApplyList(const QStringList& paths) { ReadProperties(m_list.Listed(paths)); }

void ActiveConnectionWatch::ReadProperties(const QStringList& paths) {
    // The number is not raised here: these reads belong to the listing that caused them, and
    // several batches may be out under one reading.
    const quint64 reading = m_reading;
    for (const QString& path : paths) {
        QDBusMessage getAll =
            QDBusMessage::createMethodCall(Service, path, PropertiesInterface, QStringLiteral("GetAll"));
        getAll.setArguments({ActiveInterface});
        auto* call = new QDBusPendingCallWatcher(m_bus.asyncCall(getAll, CallTimeoutMs), this);
        connect(call, &QDBusPendingCallWatcher::finished, this,
                [this, reading, path](QDBusPendingCallWatcher* finished) {
                    finished->deleteLater();
                    if (reading != m_reading) {
                        return;
                    }
                    const QDBusMessage reply = finished->reply();
                    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                        // Gone before it could be read, or NetworkManager did not answer: read
                        // the whole list again rather than keep a connection of unknown state.
                        m_list.Properties(path, std::nullopt, std::nullopt);
                        // Raises m_reading, so the replies still out for the other connections are
                        // dropped as well.
                        ReadAgain();
                        return;
                    }
                    const auto properties = qdbus_cast<QVariantMap>(reply.arguments().constFirst());
                    // A property absent from the reply leaves the entry's value as it was, unknown
                    // unless a signal has set it.
                    m_list.Properties(path, NameOf(properties), StateOf(properties));
                });
    }
}

void ActiveConnectionWatch::OnManagerProperties(const QString& interface, const QVariantMap& changed,
                                                const QStringList& invalidated) {
    if (interface != ManagerInterface) {
        return;
    }
    const auto found = changed.constFind(QStringLiteral("ActiveConnections"));
    if (found != changed.constEnd()) {
        // The signal carries the full new list, not a difference, so it can replace the old one.
        ApplyList(Paths(*found));
    } else if (invalidated.contains(QStringLiteral("ActiveConnections"))) {
        ReadAgain(); // changed without the new value
    }
}

void ActiveConnectionWatch::OnConnectionProperties(const QString& interface, const QVariantMap& changed,
                                                   const QStringList& invalidated, const QDBusMessage& message) {
    // One slot serves all connections; the path of the message tells which one changed.
    if (interface != ActiveInterface || !IsActiveConnectionPath(message.path())) {
        return;
    }
    if (const std::optional<uint> state = StateOf(changed)) {
        m_list.StateChanged(message.path(), *state);
    }
    if (const std::optional<QString> name = NameOf(changed)) {
        m_list.NameChanged(message.path(), *name);
    }
    // Without the new value only a read helps, and ApplyList() would not read a connection already
    // listed; hence the full round.
    if (invalidated.contains(QStringLiteral("State")) || invalidated.contains(QStringLiteral("Id"))) {
        ReadAgain();
    }
}

// The same change may also arrive as PropertiesChanged; storing the value twice changes nothing.
void ActiveConnectionWatch::OnStateChanged(uint state, uint /*reason*/, const QDBusMessage& message) {
    if (IsActiveConnectionPath(message.path())) {
        m_list.StateChanged(message.path(), state);
    }
}

void ActiveConnectionWatch::OnOwnerChanged(const QString& /*service*/, const QString& /*oldOwner*/,
                                           const QString& newOwner) {
    // Started or replaced: the new owner's list is read. Stopped: nothing is known, and a
    // poll asks, and finds nothing, as it did before NetworkManager was followed.
    if (!newOwner.isEmpty()) {
        ReadAgain();
        return;
    }
    m_list.Forget();
    ++m_reading; // no reply of an earlier owner counts
}

} // namespace linetally

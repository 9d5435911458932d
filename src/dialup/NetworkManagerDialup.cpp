/*
 * Talks to NetworkManager over D-Bus to list dial-up profiles, list and end live connections, and
 * find the interface a connection uses. Listings run in two steps: one blocking call fetches
 * object paths, then CallEach asks those objects for details in parallel. Live connections come
 * from the watch once it knows the list, and from a direct query until then. A handle and an
 * object path convert into each other through ActivePathPrefix, so nothing has to be stored
 * between listing a connection and hanging it up.
 */
#include "NetworkManagerDialup.h"

#include "ActiveConnectionWatch.h"
#include "NetworkManagerNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusReply>
#include <QDBusVariant>

namespace linetally {

namespace {

using namespace NetworkManagerNames;

// NetworkManager answers at once when it is healthy; a stuck daemon must not freeze
// the window for the library's default of 25 seconds.
constexpr int CallTimeoutMs = 3000;

// NMActiveConnectionState: the connection is fully up.
constexpr uint ActivatedState = 2;
// NMMetered: the user marked the profile as metered ("yes").
constexpr int MeteredYes = 1;

// Blocks the calling thread until the answer or the timeout. A failure comes back as an error
// message, so callers have to check the result before they read its arguments.
QDBusMessage Call(const QDBusConnection& bus, const QString& path, const QString& interface, const QString& method,
                  const QVariantList& arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    return bus.call(message, QDBus::Block, CallTimeoutMs);
}

// Sends the same method to several objects at once and collects the replies in order,
// so a listing costs one round trip rather than one per object.
QList<QDBusMessage> CallEach(const QDBusConnection& bus, const QList<QDBusObjectPath>& paths, const QString& interface,
                             const QString& method, const QVariantList& arguments = {}) {
    QList<QDBusPendingCall> pending;
    pending.reserve(paths.size());
    for (const QDBusObjectPath& path : paths) {
        QDBusMessage message = QDBusMessage::createMethodCall(Service, path.path(), interface, method);
        message.setArguments(arguments);
        // The calls are all sent before the first wait, so their timeouts run side by side: ten
        // silent objects cost about 3 seconds, not 30.
        pending.append(bus.asyncCall(message, CallTimeoutMs));
    }
    QList<QDBusMessage> replies;
    replies.reserve(pending.size());
    // Waiting in sending order keeps replies.at(i) paired with paths.at(i). A failed call still
    // adds its error message, so the two lists stay equally long; queryActiveConnections indexes
    // both with one counter.
    for (QDBusPendingCall& call : pending) {
        call.waitForFinished();
        replies.append(call.reply());
    }
    return replies;
}

// Refuses a successful reply without arguments too, because callers go straight on to
// constFirst(), which needs a non-empty list.
bool IsReply(const QDBusMessage& message) {
    return message.type() == QDBusMessage::ReplyMessage && !message.arguments().isEmpty();
}

QList<QDBusObjectPath> PathList(const QVariant& value) { return qdbus_cast<QList<QDBusObjectPath>>(value); }

} // namespace

NetworkManagerDialup::NetworkManagerDialup(const QDBusConnection& bus) : m_bus(bus) {}

NetworkManagerDialup::~NetworkManagerDialup() = default;

bool NetworkManagerDialup::IsRunningOn(const QDBusConnection& bus) {
    if (!bus.isConnected() || bus.interface() == nullptr) {
        return false;
    }
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(Service);
    return registered.isValid() && registered.value();
}

bool NetworkManagerDialup::IsDialupProfile(const ProfileSettings& settings) {
    const QVariantMap connection = settings.value(QStringLiteral("connection"));
    bool isInt = false;
    const int metered = connection.value(QStringLiteral("metered")).toInt(&isInt);
    // Tested before the type, so a metered profile of another kind, such as Wi-Fi, is offered as
    // well. A missing key fails the conversion and leaves isInt false.
    if (isInt && metered == MeteredYes) {
        return true;
    }
    const QString type = connection.value(QStringLiteral("type")).toString();
    if (type == u"gsm" || type == u"cdma" || type == u"pppoe" || type == u"adsl") {
        return true;
    }
    // Bluetooth profiles are dial-up only in the DUN role; PANU/NAP are networks.
    return type == u"bluetooth" &&
           settings.value(QStringLiteral("bluetooth")).value(QStringLiteral("type")).toString() == u"dun";
}

std::optional<qint32> NetworkManagerDialup::HandleOfPath(const QString& path) {
    if (!path.startsWith(ActivePathPrefix)) {
        return std::nullopt;
    }
    const QStringView number = QStringView(path).mid(ActivePathPrefix.size());
    // The largest qint32, 2147483647, has 10 digits, so a longer number is refused early. Ten
    // digits can still overflow: 4294967295 gets past this test and is caught by toInt below.
    if (number.isEmpty() || number.size() > 10) {
        return std::nullopt;
    }
    // toInt alone would also take a sign, so "+7" would give the same handle as "7".
    for (const QChar c : number) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    bool ok = false;
    const qint32 handle = number.toInt(&ok);
    if (!ok) {
        return std::nullopt;
    }
    return handle;
}

std::optional<QStringList> NetworkManagerDialup::listEntries() {
    const QDBusMessage listed = Call(m_bus, SettingsPath, SettingsInterface, QStringLiteral("ListConnections"));
    // Only a failed call ends here. A NetworkManager without profiles still replies with an empty
    // array, which leads to an empty list instead of nullopt.
    if (!IsReply(listed)) {
        return std::nullopt;
    }
    const QList<QDBusObjectPath> profiles = PathList(listed.arguments().constFirst());
    const QList<QDBusMessage> replies = CallEach(m_bus, profiles, ProfileInterface, QStringLiteral("GetSettings"));

    QStringList names;
    for (const QDBusMessage& reply : replies) {
        // A profile removed between the two calls has nothing left to offer.
        if (!IsReply(reply)) {
            continue;
        }
        const auto settings = qdbus_cast<ProfileSettings>(reply.arguments().constFirst());
        if (IsDialupProfile(settings)) {
            names.append(settings.value(QStringLiteral("connection")).value(QStringLiteral("id")).toString());
        }
    }
    return names;
}

bool NetworkManagerDialup::followsActiveConnections() const {
    // The order matters: m_watchStarted can be true only after m_watch was created, so it guards
    // the pointer before IsKnown() is called.
    return m_watchStarted && m_bus.isConnected() && m_watch->IsKnown();
}

std::optional<QList<ActiveConnection>> NetworkManagerDialup::listActiveConnections() {
    // Followed from the first listing on: a program that never polls subscribes to nothing.
    if (!m_watch) {
        m_watch = std::make_unique<ActiveConnectionWatch>(m_bus);
        // Start() is tried once. If it fails, m_watch stays set and m_watchStarted stays false, so
        // later listings keep querying the bus.
        m_watchStarted = m_watch->Start();
    }
    if (followsActiveConnections()) {
        if (std::optional<QList<ActiveConnection>> active = m_watch->Active()) {
            return active;
        }
    }
    return queryActiveConnections();
}

std::optional<QList<ActiveConnection>> NetworkManagerDialup::queryActiveConnections() {
    const QDBusMessage listed = Call(m_bus, ManagerPath, PropertiesInterface, QStringLiteral("Get"),
                                     {ManagerInterface, QStringLiteral("ActiveConnections")});
    if (!IsReply(listed)) {
        return std::nullopt;
    }
    // Properties.Get wraps its result in a variant, which has to be unwrapped before the path
    // array can be read.
    const QList<QDBusObjectPath> paths = PathList(qdbus_cast<QDBusVariant>(listed.arguments().constFirst()).variant());
    const QList<QDBusMessage> replies =
        CallEach(m_bus, paths, PropertiesInterface, QStringLiteral("GetAll"), {ActiveInterface});

    QList<ActiveConnection> connections;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<qint32> handle = HandleOfPath(paths.at(i).path());
        // A connection that went away between the two calls is no longer active.
        if (!handle || !IsReply(replies.at(i))) {
            continue;
        }
        const auto properties = qdbus_cast<QVariantMap>(replies.at(i).arguments().constFirst());
        // A missing State reads as 0 and is skipped like a connection that is still coming up or
        // going down.
        if (properties.value(QStringLiteral("State")).toUInt() != ActivatedState) {
            continue;
        }
        connections.append({properties.value(QStringLiteral("Id")).toString(), *handle});
    }
    return connections;
}

bool NetworkManagerDialup::hangUp(qint32 handle) {
    // A minus sign is not allowed in a D-Bus object path, so a negative handle could not name an
    // object. Zero is a valid number here.
    if (handle < 0) {
        return false;
    }
    const QDBusObjectPath path(ActivePathPrefix + QString::number(handle));
    const QDBusMessage reply =
        Call(m_bus, ManagerPath, ManagerInterface, QStringLiteral("DeactivateConnection"), {QVariant::fromValue(path)});
    // DeactivateConnection returns no value, so IsReply would turn its success into a failure.
    // True means the request was accepted; the connection may still be shutting down.
    return reply.type() == QDBusMessage::ReplyMessage;
}

std::optional<QString> NetworkManagerDialup::linkInterface(qint32 handle) {
    if (handle < 0) {
        return std::nullopt;
    }
    const QString activePath = ActivePathPrefix + QString::number(handle);
    const QDBusMessage devices = Call(m_bus, activePath, PropertiesInterface, QStringLiteral("Get"),
                                      {ActiveInterface, QStringLiteral("Devices")});
    if (!IsReply(devices)) {
        return std::nullopt;
    }
    const QList<QDBusObjectPath> paths = PathList(qdbus_cast<QDBusVariant>(devices.arguments().constFirst()).variant());
    // The device list can be empty, and constFirst() below needs at least one element.
    if (paths.isEmpty()) {
        return std::nullopt;
    }
    const QDBusMessage properties =
        Call(m_bus, paths.constFirst().path(), PropertiesInterface, QStringLiteral("GetAll"), {DeviceInterface});
    if (!IsReply(properties)) {
        return std::nullopt;
    }
    const auto device = qdbus_cast<QVariantMap>(properties.arguments().constFirst());
    QString name = device.value(QStringLiteral("IpInterface")).toString();
    // An absent property and an empty one both give an empty string here, so either leads to the
    // fallback.
    if (name.isEmpty()) {
        name = device.value(QStringLiteral("Interface")).toString();
    }
    if (name.isEmpty()) {
        return std::nullopt;
    }
    return name;
}

DialCommand NetworkManagerDialup::dialCommand(const QString& entryName) const {
    // The word id makes nmcli match the name against profile ids only, not UUIDs or paths. The
    // name is one argument of its own, so blanks in it need no quoting.
    return {QStringLiteral("nmcli"),
            {QStringLiteral("connection"), QStringLiteral("up"), QStringLiteral("id"), entryName}};
}

} // namespace linetally

/*
 * Brings up a private dbus-daemon and python-dbusmock's NetworkManager template as child processes
 * and drives the template over D-Bus. startBus() has to come first: it yields the address the
 * template is started with and the name under which connection() finds the client connection.
 * startNetworkManager() then waits for the service name to be owned. The methods that add or
 * activate something go through call(), and FirstString() turns the reply into a path, or into an
 * empty string with the reason in m_error.
 */
#include "NetworkManagerMock.h"

#include "dialup/NetworkManagerNames.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>
#include <QUuid>

namespace linetally {

namespace {

using namespace NetworkManagerNames;

// missingTools() probes this interpreter and startNetworkManager() runs it, so the probe's answer
// holds for the Python that is used.
const QString Python = QStringLiteral("/usr/bin/python3");
// The template puts its control methods on its main object.
const QString MockPath = QStringLiteral("/org/freedesktop");
const QString MockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
// Applies to each of the two startups separately, not to their sum.
constexpr int StartTimeoutMs = 20000;

// Asks the process to end first and kills it if it is still there after five seconds. The pointer
// is null afterwards, so a second call does nothing, as when the destructor follows
// stopNetworkManager().
void Stop(std::unique_ptr<QProcess>& process) {
    if (!process) {
        return;
    }
    if (process->state() != QProcess::NotRunning) {
        process->terminate();
        if (!process->waitForFinished(5000)) {
            process->kill();
            process->waitForFinished(5000);
        }
    }
    process.reset();
}

// The first value of a reply, an object path or a string; empty on an error reply.
QString FirstString(const QDBusMessage& reply, QString& error) {
    // A reply without arguments is treated like an error, but its error message is empty, so
    // callers should test the returned string and not the error text.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        error = reply.errorMessage();
        return {};
    }
    const QVariant value = reply.arguments().constFirst();
    // toString() gives nothing for a variant holding an object path, so the path is unpacked
    // explicitly.
    if (value.canConvert<QDBusObjectPath>()) {
        return value.value<QDBusObjectPath>().path();
    }
    return value.toString();
}

} // namespace

// QtDBus can marshal the nested settings map only after its type is registered; addProfile()
// depends on this.
NetworkManagerMock::NetworkManagerMock() { qDBusRegisterMetaType<ProfileSettings>(); }

NetworkManagerMock::~NetworkManagerMock() {
    // Clients go before the server: first the mock, then this process's own connection, and the
    // daemon last.
    Stop(m_networkManager);
    if (!m_connectionName.isEmpty()) {
        QDBusConnection::disconnectFromBus(m_connectionName);
    }
    Stop(m_bus);
}

QString NetworkManagerMock::missingTools() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        return QStringLiteral("dbus-daemon is not installed");
    }
    QProcess probe;
    probe.start(Python, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    // waitForFinished() also returns false when Python could not be started, and a failed import
    // shows up as a non-zero exit code.
    if (!probe.waitForFinished(20000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
        return QStringLiteral("python3-dbusmock is not installed for %1").arg(Python);
    }
    return {};
}

bool NetworkManagerMock::startBus() {
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QString configPath = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile config(configPath);
    if (!config.open(QIODevice::WriteOnly)) {
        m_error = config.errorString();
        return false;
    }
    // The socket is created inside the temporary folder under a name the daemon picks. The policy
    // lets any client own any name, so the mock can claim NetworkManager's name without the
    // system's D-Bus configuration.
    config.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                "<busconfig>\n"
                                "  <type>session</type>\n"
                                "  <listen>unix:dir=%1</listen>\n"
                                "  <auth>EXTERNAL</auth>\n"
                                "  <policy context=\"default\">\n"
                                "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                "    <allow eavesdrop=\"true\"/>\n"
                                "    <allow own=\"*\"/>\n"
                                "  </policy>\n"
                                "</busconfig>\n")
                     .arg(m_dir.path())
                     .toUtf8());
    // Closing flushes the text to disk before the daemon reads it.
    config.close();

    m_bus = std::make_unique<QProcess>();
    // Standard output stays a pipe because the address is read from it; errors go to a file.
    m_bus->setStandardErrorFile(m_dir.filePath(QStringLiteral("bus.err")));
    // With --nofork the daemon remains the direct child, so Stop() reaches it. The address has to
    // be printed because the configuration gives just a folder, not the final socket.
    m_bus->start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + configPath,
                                                 QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    const QDeadlineTimer deadline(StartTimeoutMs);
    while (!m_bus->canReadLine() && !deadline.hasExpired()) {
        // Data may arrive without a complete line, so the loop waits again until there is a
        // newline. The lower bound of 1 ms keeps the timeout positive if the deadline passes
        // between the check and this call.
        if (!m_bus->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
            break;
        }
    }
    if (!m_bus->canReadLine()) {
        m_error = QStringLiteral("dbus-daemon printed no address");
        return false;
    }
    m_address = QString::fromUtf8(m_bus->readLine()).trimmed();
    // Qt keeps connection names for the whole process and returns the existing connection for a
    // known name. A fresh UUID lets two mocks in one test program each have their own bus.
    m_connectionName = QStringLiteral("linetally-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!QDBusConnection::connectToBus(m_address, m_connectionName).isConnected()) {
        m_error = QStringLiteral("cannot connect to %1").arg(m_address);
        return false;
    }
    return true;
}

bool NetworkManagerMock::startNetworkManager() {
    m_networkManager = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The template is started with --system, and this variable makes that mean the private bus.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_address);
    m_networkManager->setProcessEnvironment(environment);
    // The mock logs every call; an unread pipe would stall it, so it goes to a file.
    m_networkManager->setStandardOutputFile(m_dir.filePath(QStringLiteral("networkmanager.log")));
    const QString errorLog = m_dir.filePath(QStringLiteral("networkmanager.err"));
    m_networkManager->setStandardErrorFile(errorLog);
    m_networkManager->start(Python, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                                     QStringLiteral("networkmanager"), QStringLiteral("--system")});
    const QDeadlineTimer deadline(StartTimeoutMs);
    QDBusConnectionInterface* bus = connection().interface();
    while (!deadline.hasExpired() && m_networkManager->state() != QProcess::NotRunning) {
        // Owning the service name counts as started. An error reply is taken as "not yet" and
        // polled again.
        const QDBusReply<bool> registered = bus->isServiceRegistered(Service);
        if (registered.isValid() && registered.value()) {
            return true;
        }
        QThread::msleep(20);
    }
    // Whatever Python wrote to standard error, such as a traceback, becomes part of the reason.
    QFile log(errorLog);
    log.open(QIODevice::ReadOnly);
    m_error = QStringLiteral("the NetworkManager mock did not start: ") + QString::fromUtf8(log.readAll());
    return false;
}

void NetworkManagerMock::stopNetworkManager() {
    Stop(m_networkManager);
    // The daemon drops the name when it notices the closed socket; wait for that.
    const QDeadlineTimer deadline(5000);
    QDBusConnectionInterface* bus = connection().interface();
    // An error reply reads as false here, so it ends the wait as well.
    while (!deadline.hasExpired() && bus->isServiceRegistered(Service).value()) {
        QThread::msleep(10);
    }
}

// Attaches to the connection startBus() opened under this name; callers share it and do not open
// another.
QDBusConnection NetworkManagerMock::connection() const { return QDBusConnection(m_connectionName); }

QDBusMessage NetworkManagerMock::call(const QString& path, const QString& interface, const QString& method,
                                      const QVariantList& arguments) const {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, path, interface, method);
    message.setArguments(arguments);
    // Blocks for at most ten seconds. A timeout comes back as an error message like any other
    // failure, so callers check just the reply type.
    return connection().call(message, QDBus::Block, 10000);
}

QString NetworkManagerMock::addProfile(const ProfileSettings& settings) {
    return FirstString(
        call(SettingsPath, SettingsInterface, QStringLiteral("AddConnection"), {QVariant::fromValue(settings)}),
        m_error);
}

QString NetworkManagerMock::addProfile(const QString& id, const QString& type, int metered) {
    QVariantMap connectionSetting{{QStringLiteral("id"), id}, {QStringLiteral("type"), type}};
    // Zero leaves the key out altogether, so the saved profile says nothing about being metered.
    if (metered != 0) {
        connectionSetting.insert(QStringLiteral("metered"), metered);
    }
    // For id "DSL" and type "pppoe" this sends {connection: {id: DSL, type: pppoe}}.
    return addProfile(ProfileSettings{{QStringLiteral("connection"), connectionSetting}});
}

QString NetworkManagerMock::addEthernetDevice(const QString& name) {
    constexpr int Disconnected = 30;
    // The name serves as both the device name and the interface name.
    return FirstString(call(MockPath, MockInterface, QStringLiteral("AddEthernetDevice"), {name, name, Disconnected}),
                       m_error);
}

QString NetworkManagerMock::activate(const QString& profilePath) {
    // D-Bus has no null object path; "/" is the customary way to say "none", here for the device
    // and the specific object.
    const QDBusObjectPath none(QStringLiteral("/"));
    return FirstString(
        call(ManagerPath, ManagerInterface, QStringLiteral("ActivateConnection"),
             {QVariant::fromValue(QDBusObjectPath(profilePath)), QVariant::fromValue(none), QVariant::fromValue(none)}),
        m_error);
}

QString NetworkManagerMock::addDevice(const QString& name, const QString& interface, const QString& ipInterface) {
    constexpr int Activated = 100;
    const QString path = FirstString(
        call(MockPath, MockInterface, QStringLiteral("AddEthernetDevice"), {name, interface, Activated}), m_error);
    // Returning now keeps the reason from the first call; the next one needs this path to address
    // the device.
    if (path.isEmpty()) {
        return {};
    }
    // The IP interface is set in a second step. SetProperty takes a value of any type, so the
    // string is wrapped in a QDBusVariant.
    const QDBusMessage set = call(MockPath, MockInterface, QStringLiteral("SetProperty"),
                                  {path, QStringLiteral("org.freedesktop.NetworkManager.Device"),
                                   QStringLiteral("IpInterface"), QVariant::fromValue(QDBusVariant(ipInterface))});
    if (set.type() != QDBusMessage::ReplyMessage) {
        m_error = set.errorMessage();
        return {};
    }
    return path;
}

QString NetworkManagerMock::addActiveConnection(const QString& profilePath, const QString& number, uint state,
                                                const QStringList& devicePaths) {
    // The number becomes the last part of the path: "60" gives
    // /org/freedesktop/NetworkManager/ActiveConnection/60, and so handle 60.
    return FirstString(call(MockPath, MockInterface, QStringLiteral("AddActiveConnection"),
                            {devicePaths, profilePath, QStringLiteral("/"), number, state}),
                       m_error);
}

QStringList NetworkManagerMock::activeConnectionPaths() const {
    const QDBusMessage reply = call(ManagerPath, PropertiesInterface, QStringLiteral("Get"),
                                    {ManagerInterface, QStringLiteral("ActiveConnections")});
    QStringList paths;
    // A failed call gives the same empty list as a bus without active connections, and m_error is
    // left alone.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return paths;
    }
    // Properties.Get wraps its result in a variant. The array inside is still in marshalled form,
    // which qdbus_cast turns into a list.
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(value)) {
        paths.append(path.path());
    }
    return paths;
}

bool NetworkManagerMock::emitStateChanged(const QString& activePath, uint state) {
    constexpr uint ReasonNone = 1;
    // The call goes to the active connection's own path, so the signal comes from that object.
    // "uu" declares two unsigned numbers: state 3 is sent as StateChanged(3, 1).
    const QDBusMessage reply =
        call(activePath, MockInterface, QStringLiteral("EmitSignal"),
             {ActiveInterface, QStringLiteral("StateChanged"), QStringLiteral("uu"), QVariantList{state, ReasonNone}});
    if (reply.type() != QDBusMessage::ReplyMessage) {
        m_error = reply.errorMessage();
        return false;
    }
    return true;
}

int NetworkManagerMock::loggedCalls(const QString& call) const {
    QFile log(m_dir.filePath(QStringLiteral("networkmanager.log")));
    if (!log.open(QIODevice::ReadOnly)) {
        // -1 tells an unreadable log apart from one with no matching call, which gives 0.
        return -1;
    }
    int count = 0;
    const QByteArray ending = call.toUtf8();
    while (!log.atEnd()) {
        // Text ahead of the call is ignored by comparing the end of the line. The newline has to
        // be trimmed first or nothing would match.
        if (log.readLine().trimmed().endsWith(ending)) {
            ++count;
        }
    }
    return count;
}

} // namespace linetally

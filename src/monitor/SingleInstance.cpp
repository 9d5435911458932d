#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

namespace linetally {

namespace {

// What the running copy offers on the session bus.
class ActivationTarget : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.linetally.Linetally")
public:
    explicit ActivationTarget(SingleInstance& owner) : m_owner(owner) {}

public slots:
    // Brings the main window to the front, showing it when it is hidden.
    void Activate() { QMetaObject::invokeMethod(&m_owner, "activationRequested", Qt::QueuedConnection); }

private:
    SingleInstance& m_owner;
};

constexpr int AnswerTimeoutMs = 5000;
const QByteArray ActivateRequest = "activate\n";

} // namespace

SingleInstance::SingleInstance(const QDBusConnection& bus, QString lockFolder, QObject* parent)
    : QObject(parent), m_bus(bus), m_lockFolder(std::move(lockFolder)) {}

SingleInstance::~SingleInstance() {
    if (m_busObject) {
        m_bus.unregisterService(ServiceName);
        m_bus.unregisterObject(ObjectPath);
    }
    if (m_server) {
        m_server->close();
    }
}

QString SingleInstance::DefaultLockFolder(const QString& settingsFolder) {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return runtime;
    }
    return settingsFolder;
}

bool SingleInstance::Claim() {
    if (m_bus.isConnected()) {
        return ClaimBusName();
    }
    return ClaimLockFile();
}

bool SingleInstance::ClaimBusName() {
    auto target = std::make_unique<ActivationTarget>(*this);
    if (!m_bus.registerObject(ObjectPath, target.get(), QDBusConnection::ExportAllSlots)) {
        return true;
    }
    // Taken only when nobody owns it: the name is never queued for, nor taken over.
    if (m_bus.registerService(ServiceName)) {
        m_busObject = std::move(target);
        return true;
    }
    m_bus.unregisterObject(ObjectPath);
    if (!m_bus.interface() || !m_bus.interface()->isServiceRegistered(ServiceName).value()) {
        return true; // the bus refused the name for another reason
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface, QStringLiteral("Activate"));
    m_bus.call(call, QDBus::Block, AnswerTimeoutMs);
    return false;
}

bool SingleInstance::ClaimLockFile() {
    if (!QDir().mkpath(m_lockFolder)) {
        return true;
    }
    const QString base = QDir(m_lockFolder).filePath(QStringLiteral("linetally"));
    m_lock = std::make_unique<QLockFile>(base + QStringLiteral(".lock"));
    // Never stale by age: only a lock whose process has ended is taken over.
    m_lock->setStaleLockTime(0);
    const QString socketPath = base + QStringLiteral(".socket");
    if (m_lock->tryLock(0)) {
        m_server = std::make_unique<QLocalServer>();
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(socketPath); // left by a copy that died
        connect(m_server.get(), &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                    if (!socket->canReadLine() && socket->bytesAvailable() < 64) {
                        return; // the rest of the line is still on its way
                    }
                    if (socket->readLine(64) == ActivateRequest) {
                        emit activationRequested();
                    }
                    socket->disconnectFromServer();
                });
            }
        });
        m_server->listen(socketPath);
        return true;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_lock.reset();
        return true; // no lock can be had here (a read-only folder): run rather than not at all
    }
    m_lock.reset();
    // The running copy may still be starting and not listen yet.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    while (!deadline.hasExpired()) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(500)) {
            socket.write(ActivateRequest);
            socket.waitForBytesWritten(AnswerTimeoutMs);
            socket.waitForDisconnected(AnswerTimeoutMs);
            break;
        }
        QThread::msleep(50);
    }
    return false;
}

} // namespace linetally

#include "SingleInstance.moc"

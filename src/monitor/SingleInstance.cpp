#include "SingleInstance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSocketNotifier>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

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

// The address of a socket file; false when the path is too long for one.
bool SocketAddress(const QString& path, sockaddr_un& address) {
    const QByteArray encoded = QFile::encodeName(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof(address.sun_path))) {
        return false;
    }
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return true;
}

// Waits up to timeoutMs for fd to become readable (or closed by the other end).
bool WaitReadable(int fd, int timeoutMs) {
    pollfd waiting{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&waiting, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// The client's side: asks the copy listening at socketPath for its window and waits until
// it has read the request (it closes the connection then). False when nobody listens.
bool AskRunningCopy(const QString& socketPath) {
    sockaddr_un address{};
    if (!SocketAddress(socketPath, address)) {
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool asked = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        asked = ::send(fd, ActivateRequest.constData(), size_t(ActivateRequest.size()), MSG_NOSIGNAL) ==
                ssize_t(ActivateRequest.size());
        if (asked && WaitReadable(fd, AnswerTimeoutMs)) {
            char ignored = 0;
            [[maybe_unused]] const ssize_t n = ::read(fd, &ignored, 1);
        }
    }
    ::close(fd);
    return asked;
}

} // namespace

SingleInstance::SingleInstance(std::optional<QDBusConnection> bus, QString lockFolder, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_lockFolder(std::move(lockFolder)) {}

SingleInstance::~SingleInstance() {
    if (m_busObject) {
        m_bus->unregisterService(ServiceName);
        m_bus->unregisterObject(ObjectPath);
    }
    m_notifier.reset();
    if (m_listener >= 0) {
        ::close(m_listener);
        ::unlink(QFile::encodeName(m_socketPath).constData());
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
    if (m_bus && m_bus->isConnected()) {
        return ClaimBusName();
    }
    return ClaimLockFile();
}

bool SingleInstance::ClaimBusName() {
    auto target = std::make_unique<ActivationTarget>(*this);
    if (!m_bus->registerObject(ObjectPath, target.get(), QDBusConnection::ExportAllSlots)) {
        return true;
    }
    // Taken only when nobody owns it: the name is never queued for, nor taken over.
    if (m_bus->registerService(ServiceName)) {
        m_busObject = std::move(target);
        return true;
    }
    m_bus->unregisterObject(ObjectPath);
    if (!m_bus->interface() || !m_bus->interface()->isServiceRegistered(ServiceName).value()) {
        return true; // the bus refused the name for another reason
    }
    const QDBusMessage call =
        QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface, QStringLiteral("Activate"));
    m_bus->call(call, QDBus::Block, AnswerTimeoutMs);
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
        Listen(socketPath);
        return true;
    }
    if (m_lock->error() != QLockFile::LockFailedError) {
        m_lock.reset();
        return true; // no lock can be had here (a read-only folder): run rather than not at all
    }
    m_lock.reset();
    // The running copy may still be starting and not listen yet.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    while (!AskRunningCopy(socketPath) && !deadline.hasExpired()) {
        QThread::msleep(50);
    }
    return false;
}

void SingleInstance::Listen(const QString& socketPath) {
    sockaddr_un address{};
    if (!SocketAddress(socketPath, address)) {
        return;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return;
    }
    // A socket left by a copy that died; the lock makes it ours to replace.
    ::unlink(address.sun_path);
    const mode_t previousMask = ::umask(077); // only the user may connect
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(fd, 8) != 0) {
        ::close(fd);
        return;
    }
    m_listener = fd;
    m_socketPath = socketPath;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SingleInstance::AnswerWaitingStarts);
}

void SingleInstance::AnswerWaitingStarts() {
    for (;;) {
        const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            return; // none left (EAGAIN), or a failure that the next start retries
        }
        // The request follows the connection at once; a start that sends nothing is dropped.
        char request[16] = {};
        ssize_t received = 0;
        if (WaitReadable(client, 1000)) {
            received = ::recv(client, request, sizeof request, MSG_DONTWAIT);
        }
        ::close(client);
        if (received > 0 && QByteArray(request, received) == ActivateRequest) {
            emit activationRequested();
        }
    }
}

} // namespace linetally

#include "SingleInstance.moc"

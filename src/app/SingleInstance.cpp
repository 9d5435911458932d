#include "SingleInstance.h"

#include "common/AppError.h"
#include "common/AppInfo.h"
#include "common/MessageBox.h"
#include "common/RegularFile.h"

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
// it has read the request (it closes the connection then). 0 when it was asked; otherwise the
// error that kept it from being asked (ENOENT: no socket yet; ECONNREFUSED: nobody listens).
int AskRunningCopy(const QString& socketPath) {
    sockaddr_un address{};
    if (!SocketAddress(socketPath, address)) {
        return ENAMETOOLONG;
    }
    struct stat info {};
    if (::lstat(address.sun_path, &info) == 0 && !S_ISSOCK(info.st_mode)) {
        return S_ISDIR(info.st_mode) ? EISDIR : ENOTSOCK;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return errno;
    }
    int error = 0;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
    } else if (::send(fd, ActivateRequest.constData(), size_t(ActivateRequest.size()), MSG_NOSIGNAL) !=
               ssize_t(ActivateRequest.size())) {
        error = ECONNREFUSED;
    } else if (WaitReadable(fd, AnswerTimeoutMs)) {
        char ignored = 0;
        [[maybe_unused]] const ssize_t n = ::read(fd, &ignored, 1);
    }
    ::close(fd);
    return error;
}

QString SystemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString LockErrorText(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::PermissionError:
        //: Why the lock file cannot be used: goes into "cannot be used (%1)".
        return SingleInstance::tr("no permission to make it");
    case QLockFile::UnknownError:
        return SingleInstance::tr("it is not a lock file this program can read or make");
    case QLockFile::NoError:
    case QLockFile::LockFailedError:
        break;
    }
    return SingleInstance::tr("held by another copy");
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

void SingleInstance::Unusable(const QString& path, const QString& why) {
    //: %1 a file's or folder's path, %2 what is wrong with it ("is not a regular file").
    m_problem = tr("%1 %2, so Linetally cannot make sure that only one copy of it runs. It runs anyway; "
                   "a second copy started meanwhile is not stopped. To set this right, remove %1 (as "
                   "its owner, or with sudo) and start Linetally again.")
                    .arg(path, why);
}

bool SingleInstance::ClaimLockFile() {
    const QString base = QDir(m_lockFolder).filePath(QStringLiteral("linetally"));
    const QString lockPath = base + QStringLiteral(".lock");
    const QString socketPath = base + QStringLiteral(".socket");
    if (!QDir().mkpath(m_lockFolder)) {
        //: Follows a folder's path in "%1 %2, so Linetally cannot make sure ...".
        Unusable(m_lockFolder, tr("cannot be made for the lock file"));
        return true;
    }
    // QLockFile reads a lock that is there by its name, and would wait on a FIFO.
    if (const RegularFile present(lockPath); present.status() == RegularFile::Status::NotRegular) {
        //: Follows a file's path in "%1 %2, so Linetally cannot make sure ...".
        Unusable(lockPath, tr("is not a regular file"));
        return true;
    }
    m_lock = std::make_unique<QLockFile>(lockPath);
    // Never stale by age: only a lock whose process has ended is taken over.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        if (!Listen(socketPath)) {
            const int listenError = errno;
            //: Follows a socket's path; %1 the system's reason.
            Unusable(socketPath, tr("cannot be listened on (%1)").arg(SystemError(listenError)));
        }
        return true;
    }
    const QLockFile::LockError error = m_lock->error();
    m_lock.reset();
    // A lock of another user (left by a run under sudo, say) is never taken over, and that
    // user's copy cannot be asked for its window: waiting for it would only delay the start.
    struct stat lock {};
    if (::lstat(QFile::encodeName(lockPath).constData(), &lock) == 0 && lock.st_uid != ::geteuid()) {
        //: Follows a file's path; %1 the number of the user it belongs to.
        Unusable(lockPath, tr("belongs to another user (uid %1)").arg(lock.st_uid));
        return true;
    }
    if (error != QLockFile::LockFailedError) {
        //: Follows a file's path; %1 why ("held by another copy").
        Unusable(lockPath, tr("cannot be used (%1)").arg(LockErrorText(error)));
        return true;
    }
    // The running copy may still be starting and not listen yet.
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    for (;;) {
        const int asked = AskRunningCopy(socketPath);
        if (asked == 0) {
            return false;
        }
        // A socket that is not one, or not ours, never answers.
        if (asked != ENOENT && asked != ECONNREFUSED) {
            Unusable(socketPath, tr("cannot be used (%1)").arg(SystemError(asked)));
            return true;
        }
        if (deadline.hasExpired()) {
            //: Follows a socket's path; %1 the lock file's path.
            Unusable(socketPath, tr("does not answer for the copy that holds %1").arg(lockPath));
            return true;
        }
        QThread::msleep(50);
    }
}

bool SingleInstance::Listen(const QString& socketPath) {
    sockaddr_un address{};
    if (!SocketAddress(socketPath, address)) {
        errno = ENAMETOOLONG;
        return false;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        return false;
    }
    // A socket left by a copy that died; the lock makes it ours to replace. Anything else in
    // its place stays, and the socket is not made.
    struct stat info {};
    if (::lstat(address.sun_path, &info) == 0) {
        if (!S_ISSOCK(info.st_mode)) {
            ::close(fd);
            errno = S_ISDIR(info.st_mode) ? EISDIR : EEXIST;
            return false;
        }
        ::unlink(address.sun_path);
    }
    const mode_t previousMask = ::umask(077); // only the user may connect
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(fd, 8) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    m_listener = fd;
    m_socketPath = socketPath;
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &SingleInstance::AnswerWaitingStarts);
    return true;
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

void ReportSingleCopyProblem(const SingleInstance& instance, MessageBox& messages, std::FILE* stream) {
    if (instance.problem().isEmpty()) {
        return;
    }
    std::fprintf(stream, "linetally: %s\n", qPrintable(instance.problem()));
    std::fflush(stream);
    messages.open(ErrorBoxText(AppError(ErrorNumber::PathFileAccessError, instance.problem())), AppTitle());
}

} // namespace linetally

#include "SingleInstance.moc"

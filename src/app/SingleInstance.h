#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <cstdio>
#include <memory>
#include <optional>

class QLockFile;
class QSocketNotifier;

namespace linetally {

class MessageBox;

// Keeps the program to one running copy per user session, since two copies would time and
// record the same online period twice.
//
// On the session bus the running copy owns the name org.linetally.Linetally, which the bus
// takes back when the process ends however it ends, and answers its method Activate.
// Without a session bus the running copy holds a lock file (a lock left by a process that
// died is taken over) and listens on a local socket beside it.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    static inline const QString ServiceName = QStringLiteral("org.linetally.Linetally");
    static inline const QString ObjectPath = QStringLiteral("/org/linetally/Linetally");
    static inline const QString Interface = QStringLiteral("org.linetally.Linetally");

    // bus: the session bus (used when connected; none when there is no bus to connect
    // to); lockFolder: where the lock file and the socket live without one.
    SingleInstance(std::optional<QDBusConnection> bus, QString lockFolder, QObject* parent = nullptr);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // The folder of the lock without a session bus: $XDG_RUNTIME_DIR, which lasts as long
    // as the user's log-in; where there is none, the folder of the user's settings.
    static QString DefaultLockFolder(const QString& settingsFolder);

    // Makes this process the running copy and returns true; or, when another copy runs,
    // asks it to bring its main window to the front and returns false. Runs the program
    // (true) when neither can be decided, rather than not at all; when that is because the
    // lock file or the socket cannot be used, problem() says so.
    bool Claim();

    // Why a single copy is not guaranteed: the lock file belongs to another user, or the lock
    // file or the socket cannot be used. It names the file and the remedy; empty when
    // nothing is wrong.
    const QString& problem() const { return m_problem; }

signals:
    // Another start asked for the main window.
    void activationRequested();

private:
    bool ClaimBusName();
    bool ClaimLockFile();
    // Listens on the socket; false, with errno set, when it cannot.
    bool Listen(const QString& socketPath);
    void Unusable(const QString& path, const QString& why);
    void AnswerWaitingStarts();

    std::optional<QDBusConnection> m_bus;
    QString m_lockFolder;
    std::unique_ptr<QObject> m_busObject;
    std::unique_ptr<QLockFile> m_lock;
    // The listening socket of the running copy without a session bus: a plain Unix
    // socket, which spares every start the loading of Qt's network library.
    int m_listener = -1;
    QString m_socketPath;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QString m_problem;
};

// Says once, on stream (standard error) and in an error box that does not wait, why a single
// copy is not guaranteed; nothing when it is.
void ReportSingleCopyProblem(const SingleInstance& instance, MessageBox& messages, std::FILE* stream);

} // namespace linetally

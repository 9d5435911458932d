#include "ProcessStarter.h"

#include "AppError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace linetally {

namespace {

// The end of what the program wrote: its error comes last.
QString OutputOf(int fd) {
    constexpr off_t Tail = 8 * 1024;
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || info.st_size == 0) {
        return {};
    }
    // Of 10000 bytes the last 8192 are read, from offset 1808. pread leaves the file offset alone,
    // which the program's own descriptors share.
    const off_t from = info.st_size > Tail ? info.st_size - Tail : 0;
    QByteArray bytes(static_cast<qsizetype>(info.st_size - from), '\0');
    const ssize_t got = ::pread(fd, bytes.data(), static_cast<size_t>(bytes.size()), from);
    bytes.resize(got > 0 ? got : 0);
    QString text = QString::fromLocal8Bit(bytes).trimmed();
    // The three dots count towards the limit: 1200 characters become the dots and the last 997.
    if (from > 0 || text.size() > WatchingProcessStarter::MaxMessageLength) {
        text = QStringLiteral("...") + text.right(WatchingProcessStarter::MaxMessageLength - 3);
    }
    return text;
}

} // namespace

WatchingProcessStarter::WatchingProcessStarter() {
    m_watch.setInterval(250);
    QObject::connect(&m_watch, &QTimer::timeout, [this] { LookForEnds(); });
}

WatchingProcessStarter::~WatchingProcessStarter() {
    for (const Started& started : std::as_const(m_started)) {
        ::close(started.outputFd);
    }
}

void WatchingProcessStarter::start(const QString& program, const QStringList& arguments, FailureReport onFailure) {
    const auto notFound = [&program] {
        return AppError(ErrorNumber::FileNotFound,
                        QCoreApplication::translate("ProcessStarter", "File not found: %1").arg(program));
    };
    const int outputFd = ::memfd_create("linetally-started-output", MFD_CLOEXEC);
    if (outputFd < 0) {
        const int error = errno;
        throw AppError(ErrorNumber::InvalidProcedureCall,
                       QCoreApplication::translate("ProcessStarter", "Cannot start %1: %2")
                           .arg(program, QString::fromLocal8Bit(std::strerror(error))));
    }
    std::vector<QByteArray> texts;
    texts.push_back(QFile::encodeName(program));
    for (const QString& argument : arguments) {
        texts.push_back(argument.toLocal8Bit());
    }
    std::vector<char*> argv;
    for (QByteArray& text : texts) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputFd, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // A session of its own: no signal meant for this program's group reaches it.
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGTERM);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGHUP);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    if (error != 0) {
        ::close(outputFd);
        throw notFound();
    }
    m_started.append({pid, outputFd, QFileInfo(program).fileName(), std::move(onFailure)});
    if (!m_watch.isActive()) {
        m_watch.start();
    }
}

void WatchingProcessStarter::LookForEnds() {
    QList<Started> ended;
    QList<int> statuses;
    for (qsizetype i = 0; i < m_started.size();) {
        int status = 0;
        const pid_t done = ::waitpid(m_started.at(i).pid, &status, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) {
            ++i;
            continue;
        }
        ended.append(m_started.takeAt(i));
        statuses.append(done < 0 ? 0 : status); // reaped elsewhere: its outcome is unknown
    }
    if (m_started.isEmpty()) {
        m_watch.stop();
    }
    for (qsizetype i = 0; i < ended.size(); ++i) {
        const Started& started = ended.at(i);
        const int status = statuses.at(i);
        const bool failed = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0);
        QString message;
        if (failed) {
            message = OutputOf(started.outputFd);
            if (message.isEmpty()) {
                message = WIFSIGNALED(status)
                              ? QCoreApplication::translate("ProcessStarter", "%1 was ended by signal %2.")
                                    .arg(started.program)
                                    .arg(WTERMSIG(status))
                              : QCoreApplication::translate("ProcessStarter", "%1 ended with exit status %2.")
                                    .arg(started.program)
                                    .arg(WEXITSTATUS(status));
            }
        }
        ::close(started.outputFd);
        if (failed && started.onFailure) {
            started.onFailure(message);
        }
    }
}

} // namespace linetally

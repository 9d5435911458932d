#include "PppdDialup.h"

#include "common/RegularFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <grp.h>
#include <memory>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace linetally {

namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

DirHandle OpenFolder(const QString& folder) { return DirHandle(opendir(QFile::encodeName(folder).constData())); }

// Reads up to maxBytes of a small regular file (pid files, /proc/<pid>/cmdline, whose size
// stat cannot tell); nothing when it cannot be read or is not a regular file. Never waits:
// a FIFO or a device planted where a pid file belongs would otherwise block the open or
// the read for good.
std::optional<QByteArray> ReadSmallFile(const QByteArray& path, qsizetype maxBytes) {
    return RegularFile(path).Read(maxBytes);
}

// The process id on the first line of a pid file.
std::optional<qint32> PidOfPidFile(const QByteArray& content) {
    const qsizetype end = content.indexOf('\n');
    bool ok = false;
    const int pid = content.left(end < 0 ? content.size() : end).trimmed().toInt(&ok);
    if (!ok || pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// Called through syscall(): glibc 2.36's <sys/pidfd.h> declares them without C linkage.
int PidfdOpen(pid_t pid) { return static_cast<int>(syscall(SYS_pidfd_open, pid, 0U)); }
int PidfdSendSignal(int fd, int signal) {
    return static_cast<int>(syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0U));
}

// A process referred to by a pidfd, so that a signal cannot reach another process
// that took over the id after a check. Falls back to the bare id where the kernel or a
// sandbox refuses pidfds.
class ProcessRef {
public:
    explicit ProcessRef(pid_t pid) : m_pid(pid), m_fd(PidfdOpen(pid)) {
        m_usable = m_fd >= 0 || errno == ENOSYS || errno == EPERM;
    }
    ~ProcessRef() {
        if (m_fd >= 0) {
            close(m_fd);
        }
    }
    ProcessRef(const ProcessRef&) = delete;
    ProcessRef& operator=(const ProcessRef&) = delete;

    bool usable() const { return m_usable; }
    bool terminate() const {
        if (m_fd >= 0) {
            return PidfdSendSignal(m_fd, SIGTERM) == 0;
        }
        return kill(m_pid, SIGTERM) == 0;
    }

private:
    pid_t m_pid;
    int m_fd;
    bool m_usable = false;
};

} // namespace

PppdDialup::PppdDialup(QString peersFolder, QString runFolder)
    : m_peersFolder(std::move(peersFolder)), m_runFolder(std::move(runFolder)) {}

// pppd refuses a call name that is empty, starts with "/" or has a ".." path component;
// among the plain files of one folder that leaves nothing to refuse. Names starting with
// "." are hidden files (editor swap files and the like) and are left out, as a folder
// listing does. Editor backups ending in "~" are valid peers for pppd and stay.
bool PppdDialup::IsPeerName(const QString& fileName) {
    return !fileName.isEmpty() && !fileName.startsWith(u'.') && !fileName.contains(u'/');
}

std::optional<QString> PppdDialup::PeerOfCommandLine(const QByteArray& commandLine) {
    // The arguments, each ended by its NUL; a cut-off last one is left out, so that a
    // name cut short is never taken for another peer.
    QList<QByteArray> arguments;
    qsizetype start = 0;
    for (qsizetype end = commandLine.indexOf('\0'); end >= 0; end = commandLine.indexOf('\0', start)) {
        arguments.append(commandLine.mid(start, end - start));
        start = end + 1;
    }
    if (arguments.isEmpty()) {
        return std::nullopt;
    }
    // Any pppd, wherever it is installed (its folder differs between systems and builds).
    const QByteArray& program = arguments.first();
    const QByteArray programName = program.mid(program.lastIndexOf('/') + 1);
    if (programName != "pppd") {
        return std::nullopt;
    }
    // pppd takes `call NAME` among its other options, before or after them.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == "call") {
            if (arguments.at(i + 1).isEmpty()) {
                return std::nullopt;
            }
            return QFile::decodeName(arguments.at(i + 1));
        }
    }
    return std::nullopt;
}

std::optional<int> PppdDialup::UnitOfPidFile(const QString& fileName) {
    const QString prefix = QStringLiteral("ppp");
    const QString suffix = QStringLiteral(".pid");
    if (!fileName.startsWith(prefix) || !fileName.endsWith(suffix)) {
        return std::nullopt;
    }
    const QStringView digits =
        QStringView(fileName).mid(prefix.size(), fileName.size() - prefix.size() - suffix.size());
    if (digits.isEmpty() || digits.size() > 9) {
        return std::nullopt;
    }
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
    }
    return digits.toInt();
}

std::optional<QString> PppdDialup::peerOfProcess(qint32 pid) const {
    // pppd's options plus a peer name fit easily; a longer command line is cut here, and
    // its cut-off last argument is never taken for a name.
    constexpr qsizetype MaxCommandLine = 4096;
    const std::optional<QByteArray> commandLine =
        ReadSmallFile("/proc/" + QByteArray::number(pid) + "/cmdline", MaxCommandLine);
    if (!commandLine) {
        return std::nullopt;
    }
    return PeerOfCommandLine(*commandLine);
}

QString PppdDialup::UnreadablePeersFolder(const QString& folder, int error, const QString& group) {
    QString text =
        //: %1 a folder's path, %2 the system's reason.
        QCoreApplication::translate(
            "PppdDialup", "The dial-up connections of pppd cannot be listed: the folder %1 cannot be read (%2).")
            .arg(folder, QString::fromLocal8Bit(std::strerror(error)));
    if (error == EACCES || error == EPERM) {
        //: %1 a group's name. The next line is the command that does it.
        text += QStringLiteral("\r\n") +
                QCoreApplication::translate(
                    "PppdDialup", "Only root and the members of the group %1 may read it. To become a member, run")
                    .arg(group) +
                QStringLiteral("\r\n    sudo adduser $USER %1\r\n").arg(group) +
                //: After the command that makes the user a member of the group.
                QCoreApplication::translate("PppdDialup", "then log out and log in again.");
    }
    return text;
}

std::optional<QStringList> PppdDialup::listEntries() {
    m_listEntriesProblem.clear();
    const DirHandle dir = OpenFolder(m_peersFolder);
    if (!dir) {
        const int error = errno;
        // No pppd peers at all is no fault: the list only says so.
        if (error != ENOENT) {
            QString groupName = QStringLiteral("dip");
            struct stat info {};
            if (stat(QFile::encodeName(m_peersFolder).constData(), &info) == 0) {
                if (const struct group* owner = getgrgid(info.st_gid)) {
                    groupName = QString::fromLocal8Bit(owner->gr_name);
                }
            }
            m_listEntriesProblem = UnreadablePeersFolder(m_peersFolder, error, groupName);
        }
        return std::nullopt;
    }
    QStringList names;
    while (const dirent* entry = readdir(dir.get())) {
        const QString name = QFile::decodeName(entry->d_name);
        if (!IsPeerName(name)) {
            continue;
        }
        // pppd follows symbolic links when it reads the peer file.
        struct stat info {};
        if (fstatat(dirfd(dir.get()), entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode)) {
            names.append(name);
        }
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<QList<ActiveConnection>> PppdDialup::listActiveConnections() {
    const DirHandle dir = OpenFolder(m_runFolder);
    if (!dir) {
        return std::nullopt;
    }
    struct Line {
        int unit;
        ActiveConnection connection;
    };
    std::vector<Line> lines;
    const QByteArray folder = QFile::encodeName(m_runFolder) + '/';
    while (const dirent* entry = readdir(dir.get())) {
        const std::optional<int> unit = UnitOfPidFile(QFile::decodeName(entry->d_name));
        if (!unit) {
            continue;
        }
        constexpr qsizetype MaxPidFile = 64;
        const std::optional<QByteArray> content = ReadSmallFile(folder + entry->d_name, MaxPidFile);
        const std::optional<qint32> pid = content ? PidOfPidFile(*content) : std::nullopt;
        // A pid file left behind by a pppd that died, or whose id now belongs to
        // another program, is no live line.
        const std::optional<QString> peer = pid ? peerOfProcess(*pid) : std::nullopt;
        if (peer) {
            lines.push_back({*unit, {*peer, *pid}});
        }
    }
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.unit < b.unit; });
    QList<ActiveConnection> connections;
    connections.reserve(static_cast<qsizetype>(lines.size()));
    for (const Line& line : lines) {
        connections.append(line.connection);
    }
    return connections;
}

std::optional<QString> PppdDialup::linkInterface(qint32 handle) {
    if (handle <= 0) {
        return std::nullopt;
    }
    const DirHandle dir = OpenFolder(m_runFolder);
    if (!dir) {
        return std::nullopt;
    }
    const QByteArray folder = QFile::encodeName(m_runFolder) + '/';
    std::optional<int> found;
    while (const dirent* entry = readdir(dir.get())) {
        const std::optional<int> unit = UnitOfPidFile(QFile::decodeName(entry->d_name));
        if (!unit) {
            continue;
        }
        constexpr qsizetype MaxPidFile = 64;
        const std::optional<QByteArray> content = ReadSmallFile(folder + entry->d_name, MaxPidFile);
        const std::optional<qint32> pid = content ? PidOfPidFile(*content) : std::nullopt;
        // Of two files naming the process (one left behind), the lower unit, as listings order them.
        if (pid == handle && (!found || *unit < *found)) {
            found = unit;
        }
    }
    if (!found) {
        return std::nullopt;
    }
    return QStringLiteral("ppp%1").arg(*found);
}

bool PppdDialup::hangUp(qint32 handle) {
    // Zero and negative ids would signal whole process groups.
    if (handle <= 0) {
        return false;
    }
    const ProcessRef process(handle);
    if (!process.usable()) {
        return false;
    }
    const std::optional<QString> peer = peerOfProcess(handle);
    if (!peer) {
        return false;
    }
    const std::optional<QStringList> entries = listEntries();
    if (!entries || !entries->contains(*peer)) {
        return false;
    }
    return process.terminate();
}

// pppd itself rather than pon: pon is a shell script that splits the name at blanks and
// expands wildcards in it before it calls pppd.
DialCommand PppdDialup::dialCommand(const QString& entryName) const {
    return {QStringLiteral("/usr/sbin/pppd"), {QStringLiteral("call"), entryName}};
}

} // namespace linetally

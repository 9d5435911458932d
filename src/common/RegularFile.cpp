#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace linetally {

RegularFile::RegularFile(const QString& path, Links links) : m_path(path) { Open(QFile::encodeName(path), links); }

RegularFile::RegularFile(const QByteArray& encodedPath, Links links) : m_path(QFile::decodeName(encodedPath)) {
    Open(encodedPath, links);
}

RegularFile::~RegularFile() {
    if (m_fd >= 0)
        ::close(m_fd);
}

void RegularFile::Open(const QByteArray& path, Links links) {
    const bool refuseLinks = links == Links::Refuse;
    const auto failed = [this](int error) {
        m_error = error;
        m_status = error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Failed;
    };
    if ((refuseLinks ? ::lstat(path.constData(), &m_info) : ::stat(path.constData(), &m_info)) != 0)
        return failed(errno);
    if (!S_ISREG(m_info.st_mode)) {
        m_status = Status::NotRegular;
        return;
    }
    int fd = -1;
    do {
        fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (refuseLinks ? O_NOFOLLOW : 0));
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (refuseLinks && errno == ELOOP) {
            m_status = Status::NotRegular; // a link put in place of the file meanwhile
            return;
        }
        return failed(errno);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &m_info) != 0 || !S_ISREG(m_info.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        if (!S_ISREG(m_info.st_mode)) {
            m_status = Status::NotRegular;
            return;
        }
        return failed(error);
    }
    m_fd = fd;
    m_status = Status::Open;
}

QString RegularFile::NotRegularText(const QString& path) {
    return QCoreApplication::translate("RegularFile", "%1 is not a regular file").arg(path);
}

QString RegularFile::errorString() const {
    if (m_status == Status::NotRegular)
        return NotRegularText(m_path);
    if (m_error == 0)
        return QString();
    return QStringLiteral("%1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(m_error)));
}

std::optional<QByteArray> RegularFile::Read(qint64 limit) {
    if (m_fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[16384];
    while (data.size() < limit) {
        const qint64 wanted = std::min<qint64>(qint64(sizeof buffer), limit - data.size());
        const ssize_t n = ::read(m_fd, buffer, size_t(wanted));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_error = errno;
            return std::nullopt;
        }
        if (n == 0)
            break;
        data.append(buffer, qsizetype(n));
    }
    return data;
}

bool RegularFile::HandTo(QFile& file) {
    if (m_fd < 0)
        return false;
    const int fd = m_fd;
    m_fd = -1;
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    return false;
}

} // namespace linetally

/*
 * Drives a replacement through open(), write(), an optional close() and then commit(). Two members
 * carry the state between these calls: m_fd, which is -1 while no descriptor is held, and
 * m_temporaryPath, which stays set after close() so that commit() still finds the file. A failed
 * write() or commit() leaves the temporary file in place for the destructor to unlink. Once the
 * rename has succeeded, m_committed bars another open() or commit() and keeps Discard() from
 * unlinking.
 */
#include "ReplacingFile.h"

#include "RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

// Eight characters out of 62 give about 2.2e14 names, so chance alone hardly uses up these
// attempts.
constexpr int NameAttempts = 64;

QString RandomLetters(int count) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    text.reserve(count);
    for (int i = 0; i < count; ++i) {
        // sizeof counts the closing NUL too; less 1 it is 62, so the index runs from 0 to 61.
        text.append(QLatin1Char(letters[QRandomGenerator::system()->bounded(int(sizeof letters - 1))]));
    }
    return text;
}

// The rename is an entry in the folder, so it is the folder that has to be synced to make it last.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

ReplacingFile::ReplacingFile(QString path, Access access) : m_path(std::move(path)), m_access(access) {}

ReplacingFile::~ReplacingFile() { Discard(); }

// Returns false so that callers can return its result directly. The two-argument arg() fills both
// places in one pass, so a path that itself contains "%2" stays as it is.
bool ReplacingFile::Fail(const char* what, const QString& path, int error) {
    m_error = error;
    m_errorString =
        QCoreApplication::translate("ReplacingFile", what).arg(path, QString::fromLocal8Bit(std::strerror(error)));
    return false;
}

bool ReplacingFile::open() {
    if (m_fd >= 0 || m_committed) {
        return false;
    }
    const mode_t mode = m_access == Access::OwnerOnly ? 0600 : 0666;
    // O_EXCL with O_NOFOLLOW: a name that is taken, by a file or by a link (even a dangling
    // one), is never opened; another fresh name is tried instead.
    int error = EEXIST;
    QString candidate;
    // Starting from EEXIST lets the first round run; any other error, such as EACCES, ends the
    // loop at once.
    for (int attempt = 0; attempt < NameAttempts && error == EEXIST; ++attempt) {
        candidate = m_path + QStringLiteral(".new-") + RandomLetters(8);
        m_fd = ::open(QFile::encodeName(candidate).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      mode);
        error = m_fd < 0 ? errno : 0;
    }
    if (m_fd < 0) {
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot create %1: %2"), candidate, error);
    }
    // Set only after the creation succeeded, so Discard() cannot unlink a file that this object
    // did not make.
    m_temporaryPath = candidate;
    // A new shared file gets what the umask leaves of 0666, a replaced one its own permissions;
    // the owner always keeps reading and writing.
    mode_t permissions = 0600;
    if (m_access == Access::Shared) {
        struct stat info {};
        // stat() follows a link at the path, so the permissions come from its target even though
        // the rename replaces the link itself.
        if (::stat(QFile::encodeName(m_path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
            ::fstat(m_fd, &info);
        }
        // The mask drops the file type and keeps the rest: a replaced file of 0444 gives 0444 |
        // 0600 = 0644.
        permissions = (info.st_mode & 07777) | 0600;
    }
    if (::fchmod(m_fd, permissions) != 0) {
        // Saved first, because the close and unlink in Discard() may change errno.
        const int failed = errno;
        Discard();
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot set the permissions of %1: %2"), m_path, failed);
    }
    return true;
}

bool ReplacingFile::write(const QByteArray& bytes) {
    if (m_fd < 0) {
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_path, EBADF);
    }
    // One write may take only part of the bytes: if 4 of 10 are taken, the next call starts at
    // offset 4 with the remaining 6.
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_temporaryPath, errno);
        }
        done += written;
    }
    return true;
}

bool ReplacingFile::close() {
    if (m_fd < 0) {
        return m_temporaryPath.isEmpty()
                   ? Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot close %1: %2"), m_path, EBADF)
                   : true;
    }
    const int fd = m_fd;
    // Cleared before closing, so that after a failure Discard() does not close the same number
    // again, which may belong to another file by then.
    m_fd = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_temporaryPath, errno);
    }
    return true;
}

bool ReplacingFile::commit() {
    if (m_temporaryPath.isEmpty() || m_committed) {
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot replace %1: %2"), m_path, EBADF);
    }
    const QByteArray temporary = QFile::encodeName(m_temporaryPath);
    if (m_fd >= 0) {
        if (::fsync(m_fd) != 0) {
            return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_temporaryPath, errno);
        }
        if (!close()) {
            return false;
        }
    } else {
        // Written by path after close(): sync the file that stands there now, when it is one.
        const RegularFile written(temporary, RegularFile::Links::Refuse);
        if (!written.isOpen()) {
            // A file that is not regular leaves error() at 0, so EINVAL supplies the reason.
            return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_temporaryPath,
                        written.status() == RegularFile::Status::NotRegular ? EINVAL : written.error());
        }
        // fsync() works on a descriptor opened for reading and also covers what was written
        // through other descriptors.
        if (::fsync(written.handle()) != 0) {
            return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot write %1: %2"), m_temporaryPath, errno);
        }
    }
    // Both names are in one folder, so the rename stays within a single file system, as rename()
    // requires.
    if (::rename(temporary.constData(), QFile::encodeName(m_path).constData()) != 0) {
        return Fail(QT_TRANSLATE_NOOP("ReplacingFile", "cannot replace %1: %2"), m_path, errno);
    }
    m_committed = true;
    SyncFolder(QFileInfo(m_path).absolutePath());
    return true;
}

void ReplacingFile::Discard() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_committed && !m_temporaryPath.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporaryPath).constData());
        m_temporaryPath.clear();
    }
}

} // namespace linetally

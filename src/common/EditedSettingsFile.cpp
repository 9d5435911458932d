#include "EditedSettingsFile.h"

#include "AppError.h"
#include "ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

[[noreturn]] void RaiseAccessError() {
    throw AppError(ErrorNumber::PathFileAccessError,
                   QCoreApplication::translate("EditedSettingsFile", "Path/File access error"));
}

// Files and folders created while it lives are private to the user.
class PrivateFileMask {
public:
    PrivateFileMask() : m_previous(::umask(077)) {}
    ~PrivateFileMask() { ::umask(m_previous); }
    PrivateFileMask(const PrivateFileMask&) = delete;
    PrivateFileMask& operator=(const PrivateFileMask&) = delete;

private:
    mode_t m_previous;
};

qint64 ModifiedMilliseconds(const struct stat& info) {
    return qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
}

// QSettings reads a file again only when its size or its time of change (to the
// millisecond) differs from what it read last. A new version of the file gets a time of
// change later than the version it replaces, so that two writes within one millisecond
// that leave the size alike are never taken for one.
bool DateAfter(const QByteArray& newFile, const QByteArray& oldFile) {
    struct stat previous {};
    struct stat written {};
    if (::stat(oldFile.constData(), &previous) != 0)
        return true; // no earlier version
    if (::stat(newFile.constData(), &written) != 0)
        return false;
    if (ModifiedMilliseconds(written) > ModifiedMilliseconds(previous))
        return true;
    const qint64 later = ModifiedMilliseconds(previous) + 1;
    const struct timespec times[2] = {{0, UTIME_OMIT}, {time_t(later / 1000), long(later % 1000) * 1000000}};
    return ::utimensat(AT_FDCWD, newFile.constData(), times, 0) == 0;
}

} // namespace

SettingsFileCopy::SettingsFileCopy(const QString& path) {
    RegularFile file(path);
    Copy(path, file);
}

SettingsFileCopy::SettingsFileCopy(const QString& path, RegularFile& file) { Copy(path, file); }

SettingsFileCopy::~SettingsFileCopy() = default;

void SettingsFileCopy::Copy(const QString& path, RegularFile& file) {
    ::clock_gettime(CLOCK_REALTIME, &m_copied);
    m_status = file.status();
    m_info = file.info();
    if (const std::optional<QByteArray> bytes = file.Read())
        m_bytes = *bytes;
    else if (m_status == RegularFile::Status::Open)
        m_status = RegularFile::Status::Failed;
    if (m_status != RegularFile::Status::Missing)
        m_problem = file.errorString();
    QTemporaryFile copy(QDir::tempPath() + QStringLiteral("/linetally-settings-XXXXXX"));
    QString readFrom;
    if (copy.open() && copy.write(m_bytes) == m_bytes.size() && copy.flush())
        readFrom = copy.fileName();
    else // no copy: the file found to be a regular file, or nothing (/dev/null never waits)
        readFrom = m_status == RegularFile::Status::Open ? path : QStringLiteral("/dev/null");
    // QSettings reads the whole file here; the copy goes with `copy`.
    m_settings = std::make_unique<QSettings>(readFrom, QSettings::IniFormat);
}

bool SettingsFileCopy::StillCopies(const RegularFile& file) const {
    if (file.status() != m_status)
        return false;
    if (m_status == RegularFile::Status::Missing)
        return true;
    if (m_status != RegularFile::Status::Open)
        return false;
    const struct stat& now = file.info();
    const auto same = [](const struct timespec& a, const struct timespec& b) {
        return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
    };
    // Well before: more than a second, which any file system's clock tells apart.
    const bool settled = now.st_mtim.tv_sec + 1 < m_copied.tv_sec && now.st_ctim.tv_sec + 1 < m_copied.tv_sec;
    return settled && now.st_dev == m_info.st_dev && now.st_ino == m_info.st_ino && now.st_size == m_info.st_size &&
           same(now.st_mtim, m_info.st_mtim) && same(now.st_ctim, m_info.st_ctim);
}

QSettings::Status EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit) {
    const PrivateFileMask mask;
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()))
        RaiseAccessError();
    if (target.exists() && (!target.isFile() || ::access(QFile::encodeName(path).constData(), W_OK) != 0))
        RaiseAccessError();

    // The new version starts as a copy of the file.
    ReplacingFile next(path);
    if (!next.open())
        RaiseAccessError();
    if (RegularFile current(path); current.status() != RegularFile::Status::Missing) {
        const std::optional<QByteArray> content = current.Read();
        if (!content || !next.write(*content))
            RaiseAccessError();
    }
    // QSettings writes the new version by its path.
    if (!next.close())
        RaiseAccessError();
    {
        QSettings settings(next.temporaryPath(), QSettings::IniFormat);
        edit(settings);
        settings.sync();
        if (settings.status() == QSettings::FormatError)
            return QSettings::FormatError;
        if (settings.status() != QSettings::NoError)
            RaiseAccessError();
    }
    if (!DateAfter(QFile::encodeName(next.temporaryPath()), QFile::encodeName(path)) || !next.commit())
        RaiseAccessError();
    return QSettings::NoError;
}

} // namespace linetally

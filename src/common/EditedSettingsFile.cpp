#include "EditedSettingsFile.h"

#include "AppError.h"
#include "ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

[[noreturn]] void RaiseAccessError() {
    throw AppError(ErrorNumber::PathFileAccessError, QStringLiteral("Path/File access error"));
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
    m_status = file.status();
    if (const std::optional<QByteArray> bytes = file.Read())
        m_bytes = *bytes;
    else if (m_status == RegularFile::Status::Open)
        m_status = RegularFile::Status::Failed;
    if (m_status != RegularFile::Status::Missing)
        m_problem = file.errorString();
    m_copy.setFileTemplate(QDir::tempPath() + QStringLiteral("/linetally-settings-XXXXXX"));
    QString readFrom;
    if (m_copy.open() && m_copy.write(m_bytes) == m_bytes.size() && m_copy.flush())
        readFrom = m_copy.fileName();
    else // no copy: the file found to be a regular file, or nothing (/dev/null never waits)
        readFrom = m_status == RegularFile::Status::Open ? path : QStringLiteral("/dev/null");
    m_settings = std::make_unique<QSettings>(readFrom, QSettings::IniFormat);
}

SettingsFileCopy::~SettingsFileCopy() = default;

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

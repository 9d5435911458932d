#include "QSettingsStorage.h"

#include "common/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

const QString Section = QStringLiteral("Settings/");

[[noreturn]] void RaiseAccessError() { throw AppError(75, QStringLiteral("Path/File access error")); }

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

bool SyncToDisk(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

QSettingsStorage::QSettingsStorage()
    : m_fileName(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brisko"),
                           QStringLiteral("Linetally"))
                     .fileName()) {}

QString QSettingsStorage::GetSetting(const QString& key, const QString& defaultValue) const {
    const QSettings settings(m_fileName, QSettings::IniFormat);
    return settings.value(Section + key, defaultValue).toString();
}

void QSettingsStorage::SaveSetting(const QString& key, const QString& value) {
    const PrivateFileMask mask;
    const QFileInfo target(m_fileName);
    if (!QDir().mkpath(target.absolutePath()))
        RaiseAccessError();
    // Like the settings file itself, refused when it is there but read-only.
    if (target.exists() && (!target.isFile() || ::access(QFile::encodeName(m_fileName).constData(), W_OK) != 0))
        RaiseAccessError();

    // The new version starts as a copy of the file and takes the value; only a whole new
    // version replaces the file. A failure leaves the file as it was.
    QTemporaryFile next(m_fileName + QStringLiteral(".XXXXXX"));
    if (!next.open())
        RaiseAccessError();
    if (target.exists()) {
        QFile current(m_fileName);
        if (!current.open(QIODevice::ReadOnly))
            RaiseAccessError();
        const QByteArray content = current.readAll();
        if (current.error() != QFileDevice::NoError || next.write(content) != content.size())
            RaiseAccessError();
    }
    if (!next.flush())
        RaiseAccessError();
    next.close();
    {
        QSettings settings(next.fileName(), QSettings::IniFormat);
        settings.setValue(Section + key, value);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            RaiseAccessError();
    }
    const QByteArray nextPath = QFile::encodeName(next.fileName());
    const QByteArray targetPath = QFile::encodeName(m_fileName);
    if (!QFile::setPermissions(next.fileName(), QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        !SyncToDisk(next.fileName()) || !DateAfter(nextPath, targetPath) ||
        std::rename(nextPath.constData(), targetPath.constData()) != 0)
        RaiseAccessError();
    next.setAutoRemove(false);
}

} // namespace linetally

#include "QSettingsStorage.h"

#include "common/AppError.h"
#include "common/ReplacingFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// A line of the file as a problem report quotes it: control characters and bytes that are
// not text written out, long lines cut.
QString Quoted(const QByteArray& line) {
    QString shown;
    for (const char byte : line.left(40)) {
        const auto c = static_cast<unsigned char>(byte);
        shown += c < 0x20 || c >= 0x7f ? QStringLiteral("\\x%1").arg(c, 2, 16, QLatin1Char('0'))
                                       : QString(QLatin1Char(byte));
    }
    return QStringLiteral("\"%1%2\"").arg(shown, line.size() > 40 ? QStringLiteral("...") : QString());
}

// The first line of a file QSettings cannot parse that shows why: bytes that are not UTF-8
// text, a section name left open, a line that is neither a section, a setting nor a comment.
// Empty when no line shows it.
QString LineProblem(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray& line = lines.at(i);
        const QString where = QStringLiteral("line %1, %2,").arg(i + 1).arg(Quoted(line));
        if (line.contains('\0')) {
            return QStringLiteral("%1 holds a NUL byte").arg(where);
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(line);
        if (utf8.hasError()) {
            return QStringLiteral("%1 holds bytes that are not UTF-8 text").arg(where);
        }
        if (i == 0 && line.startsWith("\xef\xbb\xbf")) {
            return QStringLiteral("%1 begins with a byte order mark").arg(where);
        }
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.contains(QLatin1Char(']'))) {
                return QStringLiteral("%1 opens a section name without closing it with ']'").arg(where);
            }
        } else if (!trimmed.contains(QLatin1Char('='))) {
            return QStringLiteral("%1 is neither a section, a setting nor a comment").arg(where);
        }
    }
    return QString();
}

// Whether QSettings finds lines it cannot parse in these bytes, which it then cannot write
// again either. It parses every line only when asked for all keys, and only the first time it
// reads a file of a given path and age: the bytes are judged in a copy under a fresh path.
bool QSettingsCannotParse(const QByteArray& bytes) {
    const QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    const QString copy = folder.filePath(QStringLiteral("settings.conf"));
    QFile file(copy);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    QSettings settings(copy, QSettings::IniFormat);
    settings.allKeys();
    return settings.status() == QSettings::FormatError;
}

} // namespace

QSettingsStorage::QSettingsStorage()
    : m_fileName(QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Brisko"),
                           QStringLiteral("Linetally"))
                     .fileName()) {}

QSettingsStorage::QSettingsStorage(QString fileName) : m_fileName(std::move(fileName)) {}

QString QSettingsStorage::GetSetting(const QString& key, const QString& defaultValue) const {
    const QSettings settings(m_fileName, QSettings::IniFormat);
    return settings.value(Section + key, defaultValue).toString();
}

QString QSettingsStorage::Damage() const {
    QFile file(m_fileName);
    if (!file.exists() || !QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return QString(); // nothing to read, or the next write says what stands in its way
    const QByteArray bytes = file.readAll();
    if (!QSettingsCannotParse(bytes))
        return QString();
    QString problem = LineProblem(bytes);
    if (problem.isEmpty())
        problem = QStringLiteral("it is not in the settings format");
    return QStringLiteral("The settings file %1 cannot be read: %2.").arg(m_fileName, problem);
}

QString QSettingsStorage::SetDamagedAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_fileName + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = m_fileName + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(m_fileName).constData(), QFile::encodeName(target).constData()) != 0)
        throw AppError(ErrorNumber::PathFileAccessError,
                       QStringLiteral("Path/File access error: cannot move %1: %2")
                           .arg(m_fileName, QString::fromLocal8Bit(std::strerror(errno))));
    return target;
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
    ReplacingFile next(m_fileName);
    if (!next.open())
        RaiseAccessError();
    if (target.exists()) {
        QFile current(m_fileName);
        if (!current.open(QIODevice::ReadOnly))
            RaiseAccessError();
        const QByteArray content = current.readAll();
        if (current.error() != QFileDevice::NoError || !next.write(content))
            RaiseAccessError();
    }
    // QSettings writes the new version by its path.
    if (!next.close())
        RaiseAccessError();
    {
        QSettings settings(next.temporaryPath(), QSettings::IniFormat);
        settings.setValue(Section + key, value);
        settings.sync();
        if (settings.status() == QSettings::FormatError) {
            const QString damage = Damage();
            throw AppError(ErrorNumber::InvalidFileFormat,
                           damage.isEmpty() ? QStringLiteral("The settings file %1 cannot be read.").arg(m_fileName)
                                            : damage);
        }
        if (settings.status() != QSettings::NoError)
            RaiseAccessError();
    }
    if (!DateAfter(QFile::encodeName(next.temporaryPath()), QFile::encodeName(m_fileName)) || !next.commit())
        RaiseAccessError();
}

} // namespace linetally

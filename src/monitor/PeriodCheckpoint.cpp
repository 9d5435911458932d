#include "PeriodCheckpoint.h"

#include "common/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

constexpr qint64 MaxCheckpointSize = 64 * 1024;
const QString Format = QStringLiteral("linetally-current-period");
constexpr int Version = 1;

AppError FileError(const QString& what, const QString& path, int error) {
    return AppError(ErrorNumber::PathFileAccessError,
                    QStringLiteral("Path/File access error: %1 %2: %3")
                        .arg(what, path, QString::fromLocal8Bit(std::strerror(error))));
}

void WriteAll(int fd, const QByteArray& bytes, const QString& path) {
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FileError(QStringLiteral("cannot write"), path, errno);
        }
        done += written;
    }
}

void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

QString TimeText(const QTime& time) { return time.toString(QStringLiteral("HH:mm:ss")); }

} // namespace

std::optional<InterruptedRecord> RecordOfInterruptedPeriod(const CurrentPeriod& period) {
    if (period.minutes <= 0 || !period.lastMinute.isValid()) {
        return std::nullopt;
    }
    const QTime end = period.lastMinute.time();
    const qint32 minutes = period.ended ? period.minutes : period.minutes + 1;
    return InterruptedRecord{
        {period.fromTime, QTime(end.hour(), end.minute(), end.second()), minutes, period.connectionName},
        period.lastMinute.date()};
}

PeriodCheckpoint::PeriodCheckpoint(QString folder) : m_folder(std::move(folder)) {}

QString PeriodCheckpoint::DefaultFolder() {
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative paths are invalid in the XDG base directories and are ignored.
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/Linetally");
}

QString PeriodCheckpoint::filePath() const { return m_folder + QStringLiteral("/current-period.json"); }

void PeriodCheckpoint::Save(const CurrentPeriod& period) {
    if (!QDir().mkpath(m_folder)) {
        throw FileError(QStringLiteral("cannot create"), m_folder, errno ? errno : EACCES);
    }
    QJsonObject object{{QStringLiteral("format"), Format},
                       {QStringLiteral("version"), Version},
                       {QStringLiteral("connection"), period.connectionName},
                       {QStringLiteral("fromTime"), TimeText(period.fromTime)},
                       {QStringLiteral("beganOn"), period.beganOn.toString(Qt::ISODate)},
                       {QStringLiteral("minutes"), period.minutes},
                       {QStringLiteral("ended"), period.ended}};
    if (period.lastMinute.isValid()) {
        object.insert(QStringLiteral("lastMinute"), period.lastMinute.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")));
    }
    if (!period.extra.isEmpty()) {
        object.insert(QStringLiteral("extra"), period.extra);
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Indented);

    const QString path = filePath();
    const QString temporary = path + QStringLiteral(".new");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        throw FileError(QStringLiteral("cannot create"), temporary, errno);
    }
    try {
        WriteAll(fd, bytes, temporary);
        if (::fsync(fd) != 0) {
            throw FileError(QStringLiteral("cannot write"), temporary, errno);
        }
    } catch (...) {
        ::close(fd);
        ::unlink(temporaryName.constData());
        throw;
    }
    ::close(fd);
    if (::rename(temporaryName.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(temporaryName.constData());
        throw FileError(QStringLiteral("cannot replace"), path, error);
    }
    SyncFolder(m_folder);
}

void PeriodCheckpoint::Remove() {
    const QString path = filePath();
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        throw FileError(QStringLiteral("cannot remove"), path, errno);
    }
    SyncFolder(m_folder);
}

PeriodCheckpoint::Loaded PeriodCheckpoint::Load() const {
    Loaded loaded;
    QFile file(filePath());
    if (!file.exists()) {
        return loaded;
    }
    loaded.kind = Loaded::Kind::Unreadable;
    if (!QFileInfo(file).isFile()) {
        loaded.problem = QStringLiteral("not a regular file");
        return loaded;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        loaded.problem = file.errorString();
        return loaded;
    }
    const QByteArray bytes = file.read(MaxCheckpointSize + 1);
    if (bytes.size() > MaxCheckpointSize) {
        loaded.problem = QStringLiteral("too large");
        return loaded;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        loaded.problem = QStringLiteral("not a checkpoint (%1)").arg(parseError.errorString());
        return loaded;
    }
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("format")).toString() != Format) {
        loaded.problem = QStringLiteral("not a checkpoint");
        return loaded;
    }
    if (object.value(QStringLiteral("version")).toInt(-1) != Version) {
        loaded.problem = QStringLiteral("version %1 is not known").arg(object.value(QStringLiteral("version")).toInt());
        return loaded;
    }
    CurrentPeriod period;
    const QJsonValue connection = object.value(QStringLiteral("connection"));
    const QJsonValue minutes = object.value(QStringLiteral("minutes"));
    const QJsonValue ended = object.value(QStringLiteral("ended"));
    period.connectionName = connection.toString();
    period.fromTime =
        QTime::fromString(object.value(QStringLiteral("fromTime")).toString(), QStringLiteral("HH:mm:ss"));
    period.beganOn = QDate::fromString(object.value(QStringLiteral("beganOn")).toString(), Qt::ISODate);
    period.minutes = minutes.toInt(-1);
    period.ended = ended.toBool();
    if (object.contains(QStringLiteral("lastMinute"))) {
        period.lastMinute = QDateTime::fromString(object.value(QStringLiteral("lastMinute")).toString(),
                                                  QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    }
    // Optional: what a period observer kept. Anything but an object is left out, and the
    // period is recorded without it.
    if (const QJsonValue extra = object.value(QStringLiteral("extra")); extra.isObject()) {
        period.extra = extra.toObject();
    }
    const bool lastMinuteRight =
        period.minutes == 0 ? !object.contains(QStringLiteral("lastMinute")) : period.lastMinute.isValid();
    if (!connection.isString() || !period.fromTime.isValid() || !period.beganOn.isValid() || !minutes.isDouble() ||
        minutes.toDouble() != period.minutes || period.minutes < 0 || !ended.isBool() || !lastMinuteRight) {
        loaded.problem = QStringLiteral("incomplete or damaged");
        return loaded;
    }
    loaded.kind = Loaded::Kind::Period;
    loaded.period = period;
    return loaded;
}

QString PeriodCheckpoint::SetAside() {
    const QString path = filePath();
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = path + QStringLiteral(".set-aside-") + stamp;
    for (int n = 2; QFileInfo::exists(target); ++n) {
        target = path + QStringLiteral(".set-aside-%1-%2").arg(stamp).arg(n);
    }
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        throw FileError(QStringLiteral("cannot move"), path, errno);
    }
    SyncFolder(m_folder);
    return target;
}

} // namespace linetally

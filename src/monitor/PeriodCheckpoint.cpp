/*
 * Keeps an online period in a small JSON file, so that it outlives a crash or a failed recording,
 * and accepts it back only after checking it. Save() writes current-period.json, and
 * KeepUnrecorded() renames that file to make room for the next period. At recording time
 * LeftOverFiles() lists what waits, Load() checks one file, and RecordOfInterruptedPeriod() turns
 * the period into a record; the file is then removed, or set aside when it cannot be read. Load()
 * itself changes nothing on disk. The methods share the folder path, and failures to write, move
 * or remove are thrown as AppError.
 */
#include "PeriodCheckpoint.h"

#include "common/AppError.h"
#include "common/RegularFile.h"
#include "common/ReplacingFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

constexpr qint64 MaxCheckpointSize = 64 * 1024;
// Save() writes this text and the version, and Load() demands both. Changing either makes the
// files that earlier runs left behind unreadable, so their periods would be set aside instead of
// recorded.
const QString Format = QStringLiteral("linetally-current-period");
constexpr int Version = 1;
const QString TimeFormat = QStringLiteral("HH:mm:ss");
// Whole seconds and no time zone: a time is stored as the local clock showed it and read back as
// local time.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");
// Must not begin like UnrecordedMark: LeftOverFiles() finds files by that mark, and a file set
// aside must not be tried again.
const QString SetAsideMark = QStringLiteral(".set-aside-");
const QString UnrecordedMark = QStringLiteral(".unrecorded-");

// what: the message's source text (QT_TRANSLATE_NOOP), %1 the path and %2 the system's reason.
AppError FileError(const char* what, const QString& path, int error) {
    // Both values go into one arg() call, so a path that itself contains "%2" is not mistaken for
    // the place of the reason.
    return AppError(
        ErrorNumber::PathFileAccessError,
        QCoreApplication::translate("PeriodCheckpoint", what).arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// A rename or removal is certain to survive a power failure only once the folder itself is synced.
// This is a best effort: the change has already been made, so a failure here is not reported.
void SyncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// A name beside `base` that is not taken yet: base, the mark and the time, then -2, -3, ...
QString FreeName(const QString& base, const QString& mark) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = base + mark + stamp;
    // rename() replaces an existing target without a word, hence the search for a free name.
    // exists() follows links and is false for a dangling one, so links are asked about separately.
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n) {
        target = base + mark + QStringLiteral("%1-%2").arg(stamp).arg(n);
    }
    return target;
}

// `folder` is the one that holds both names, as only that one is synced. When the rename fails,
// the file stays under its old name and the error is thrown.
void Move(const QString& from, const QString& to, const QString& folder) {
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) != 0) {
        throw FileError(QT_TRANSLATE_NOOP("PeriodCheckpoint", "Path/File access error: cannot move %1: %2"), from,
                        errno);
    }
    SyncFolder(folder);
}

// ---- What a checkpoint may hold

// A text as a problem report shows it: control characters written out, long texts cut.
QString Shown(const QString& text) {
    QString shown;
    for (const QChar c : text.left(60)) {
        if (c.category() == QChar::Other_Control) {
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        } else {
            shown += c;
        }
    }
    return text.size() > 60 ? shown + QStringLiteral("...") : shown;
}

// What a JSON value is, in words.
QString Found(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double:
        // Seventeen significant digits tell any two doubles apart, so a refused number never looks
        // like an accepted one through rounding.
        return QCoreApplication::translate("PeriodCheckpoint", "the number %1").arg(value.toDouble(), 0, 'g', 17);
    case QJsonValue::String:
        return QCoreApplication::translate("PeriodCheckpoint", "the text \"%1\"").arg(Shown(value.toString()));
    case QJsonValue::Array:
        return QCoreApplication::translate("PeriodCheckpoint", "an array");
    case QJsonValue::Object:
        return QCoreApplication::translate("PeriodCheckpoint", "an object");
    // QJsonObject::value() gives Undefined for a missing key, so a file without a format is
    // reported as one whose format is nothing.
    case QJsonValue::Undefined:
        break;
    }
    return QCoreApplication::translate("PeriodCheckpoint", "nothing");
}

QString DateTimeText(const QDate& day, const QTime& time) {
    return day.toString(Qt::ISODate) + QLatin1Char(' ') + time.toString(TimeFormat);
}

// Seconds of wall-clock time from one moment to another, as the local clock showed them.
qint64 WallSeconds(const QDate& fromDay, const QTime& fromTime, const QDateTime& to) {
    // The difference in time of day may be negative and the days make up for it: from 23:50:00 to
    // 00:10:00 on the next day is 86400 - 85200 = 1200 seconds.
    return fromDay.daysTo(to.date()) * 86400 + fromTime.secsTo(to.time());
}

// A period's checkpoint is older than this only when it was not left by a recent run: a month
// covers a line kept up for weeks and a computer left off for days after a crash.
constexpr qint64 MaxAgeDays = 31;
// Daylight saving time ending takes up to an hour from the wall-clock time between two moments
// of a period, while the polls go on counting it.
constexpr qint64 ClockChangeSeconds = 3600;

// One field of the checkpoint: its key, whether it must be there, and how its value is taken
// into the period; `read` returns what is wrong with the value, or nothing when it fits.
struct FieldRule {
    QString key;
    // A missing optional field leaves the member of the period as it was constructed; a field that
    // is present must pass `read` whether required or not.
    bool required;
    // May store a value before refusing it, as the connection rule does with an empty name. That
    // is harmless only because Load() drops the whole period at the first problem.
    std::function<QString(const QJsonValue& value, CurrentPeriod& period)> read;
};

// Returns the problem, or an empty string after storing the text. On a problem `text` is left
// unchanged.
QString ReadText(const QJsonValue& value, QString& text) {
    if (!value.isString()) {
        return QCoreApplication::translate("PeriodCheckpoint", "%1 is not a text").arg(Found(value));
    }
    text = value.toString();
    return {};
}

// Every field, each with its own rule: a new field of the checkpoint adds its line here.
const std::vector<FieldRule>& FieldRules() {
    // Built once, at the first call. The messages are translated inside the rules, when a problem
    // is found, so they follow the language installed at that moment. The order here decides which
    // problem is reported when a file has several.
    static const std::vector<FieldRule> rules{
        {QStringLiteral("connection"), true,
         [](const QJsonValue& value, CurrentPeriod& period) {
             if (QString problem = ReadText(value, period.connectionName); !problem.isEmpty()) {
                 return problem;
             }
             if (period.connectionName.isEmpty()) {
                 return QCoreApplication::translate("PeriodCheckpoint", "the name is empty");
             }
             for (const QChar c : period.connectionName) {
                 if (c.category() == QChar::Other_Control) {
                     return QCoreApplication::translate("PeriodCheckpoint", "%1 holds control characters")
                         .arg(Found(value));
                 }
             }
             return QString();
         }},
        {QStringLiteral("fromTime"), true,
         [](const QJsonValue& value, CurrentPeriod& period) {
             QString text;
             if (QString problem = ReadText(value, text); !problem.isEmpty()) {
                 return problem;
             }
             // A time that does not exist, such as 24:00:00, comes out invalid and is refused
             // below.
             period.fromTime = QTime::fromString(text, TimeFormat);
             return period.fromTime.isValid()
                        ? QString()
                        : QCoreApplication::translate("PeriodCheckpoint", "%1 is not a time of day").arg(Found(value));
         }},
        {QStringLiteral("beganOn"), true,
         [](const QJsonValue& value, CurrentPeriod& period) {
             QString text;
             if (QString problem = ReadText(value, text); !problem.isEmpty()) {
                 return problem;
             }
             period.beganOn = QDate::fromString(text, Qt::ISODate);
             return period.beganOn.isValid()
                        ? QString()
                        : QCoreApplication::translate("PeriodCheckpoint", "%1 is not a date").arg(Found(value));
         }},
        {QStringLiteral("minutes"), true,
         [](const QJsonValue& value, CurrentPeriod& period) {
             // JSON has only one kind of number, so whole numbers are checked by hand: 2.5 fails
             // because its floor is 2. The range must be tested before the cast, since converting
             // a double that does not fit into qint32 is undefined.
             const double minutes = value.toDouble(-1);
             if (!value.isDouble() || minutes < 0 || minutes > std::numeric_limits<qint32>::max() ||
                 std::floor(minutes) != minutes) {
                 return QCoreApplication::translate("PeriodCheckpoint", "%1 is not a whole number of minutes")
                     .arg(Found(value));
             }
             period.minutes = static_cast<qint32>(minutes);
             return QString();
         }},
        {QStringLiteral("ended"), true,
         [](const QJsonValue& value, CurrentPeriod& period) {
             // No other type is converted, because this flag decides whether the partial last
             // minute is already in the count; a wrong guess would change the recorded minutes by
             // one.
             if (!value.isBool()) {
                 return QCoreApplication::translate("PeriodCheckpoint", "%1 is neither true nor false")
                     .arg(Found(value));
             }
             period.ended = value.toBool();
             return QString();
         }},
        {QStringLiteral("lastMinute"), false,
         [](const QJsonValue& value, CurrentPeriod& period) {
             QString text;
             if (QString problem = ReadText(value, text); !problem.isEmpty()) {
                 return problem;
             }
             // Save() leaves this field out while no minute has been counted. Whether its absence
             // fits the count is checked in CheckpointRules(), once all fields are read.
             period.lastMinute = QDateTime::fromString(text, DateTimeFormat);
             return period.lastMinute.isValid()
                        ? QString()
                        : QCoreApplication::translate("PeriodCheckpoint", "%1 is not a date and time")
                              .arg(Found(value));
         }},
    };
    return rules;
}

// How the fields must agree with each other and with the moment the checkpoint is read; each
// returns what is wrong, or nothing.
const std::vector<std::function<QString(const CurrentPeriod& period, const QDateTime& now)>>& CheckpointRules() {
    using Rule = std::function<QString(const CurrentPeriod&, const QDateTime&)>;
    // Load() runs these after every field has been read, so the start day and time are valid here
    // and only lastMinute may be missing. They run in this order and the first problem ends the
    // check.
    static const std::vector<Rule> rules{
        // The time of the last counted minute is kept exactly when a minute was counted.
        [](const CurrentPeriod& period, const QDateTime&) {
            if (period.minutes > 0 && !period.lastMinute.isValid()) {
                return QCoreApplication::translate("PeriodCheckpoint",
                                                   "%1 minutes counted, but no time of the last one")
                    .arg(period.minutes);
            }
            if (period.minutes == 0 && period.lastMinute.isValid()) {
                return QCoreApplication::translate("PeriodCheckpoint", "a last counted minute, but no minutes");
            }
            return QString();
        },
        // Its days lie within the last few weeks, never in the future.
        [](const CurrentPeriod& period, const QDateTime& now) {
            const QDate today = now.date();
            // Only days are compared, so a last minute that lies later today still passes.
            if (period.beganOn > today || (period.lastMinute.isValid() && period.lastMinute.date() > today)) {
                return QCoreApplication::translate("PeriodCheckpoint", "its days (%1 to %2) lie after today, %3")
                    .arg(
                        period.beganOn.toString(Qt::ISODate),
                        (period.lastMinute.isValid() ? period.lastMinute.date() : period.beganOn).toString(Qt::ISODate),
                        today.toString(Qt::ISODate));
            }
            // The age runs from the day the period began, not from its last minute: 31 days pass,
            // 32 do not.
            if (period.beganOn.daysTo(today) > MaxAgeDays) {
                return QCoreApplication::translate("PeriodCheckpoint",
                                                   "it began on %1, more than %2 days before today, %3")
                    .arg(period.beganOn.toString(Qt::ISODate))
                    .arg(MaxAgeDays)
                    .arg(today.toString(Qt::ISODate));
            }
            return QString();
        },
        // The last counted minute comes after the start, and the minutes fit the time between
        // the two: the polls count at most one whole minute more than the clock shows (the
        // poll that begins a period counts too), and, once ended, the partial last minute.
        [](const CurrentPeriod& period, const QDateTime&) {
            if (!period.lastMinute.isValid()) {
                return QString();
            }
            const qint64 span = WallSeconds(period.beganOn, period.fromTime, period.lastMinute);
            const QString start = DateTimeText(period.beganOn, period.fromTime);
            const QString last = DateTimeText(period.lastMinute.date(), period.lastMinute.time());
            // A period begun at 02:50 whose last minute falls at 02:10, after the clock went back
            // an hour, has a span of -2400 seconds and is accepted. Only more than an hour
            // backwards is refused.
            if (span < -ClockChangeSeconds) {
                return QCoreApplication::translate("PeriodCheckpoint",
                                                   "its last counted minute (%1) lies before its start (%2)")
                    .arg(last, start);
            }
            // An ended period already includes its partial last minute, which came after
            // lastMinute and is taken off here. With a span of 540 seconds the limit is 540 + 60 +
            // 3600 = 4200 seconds, or 70 minutes: an ended period may hold 71, a running one 70.
            // Fewer minutes than the span are accepted. The count is widened to 64 bits because
            // the largest one times 60 would overflow 32.
            const qint64 counted = period.ended ? qint64(period.minutes) - 1 : qint64(period.minutes);
            if (counted * 60 > span + 60 + ClockChangeSeconds) {
                return QCoreApplication::translate(
                           "PeriodCheckpoint",
                           "%1 minutes do not fit between its start (%2) and its last counted minute (%3)")
                    .arg(period.minutes)
                    .arg(start, last);
            }
            return QString();
        },
    };
    return rules;
}

} // namespace

// Without a counted minute there is nothing to record, and RecordAll() then just removes the file.
// Otherwise the period ends at its last counted minute, not at the moment of the restart. A run
// that was cut off never added its partial minute, so it is added here: 9 minutes not ended give
// 10, while 10 minutes already ended stay 10.
std::optional<InterruptedRecord> RecordOfInterruptedPeriod(const CurrentPeriod& period) {
    if (period.minutes <= 0 || !period.lastMinute.isValid()) {
        return std::nullopt;
    }
    const QTime end = period.lastMinute.time();
    // A checkpoint as loaded never holds the largest count; the sum stays in range regardless.
    const qint32 minutes =
        period.ended || period.minutes == std::numeric_limits<qint32>::max() ? period.minutes : period.minutes + 1;
    // The record belongs to the day of the last counted minute, so a period from 23:50 to 00:10
    // counts for the second day. Rebuilding the time from its parts drops milliseconds, which a
    // period that never went through the file may still carry. RecordAll() looks for an earlier
    // recording by this same record and day, so both must come out the same each time.
    return InterruptedRecord{
        {period.fromTime, QTime(end.hour(), end.minute(), end.second()), minutes, period.connectionName},
        period.lastMinute.date()};
}

PeriodCheckpoint::PeriodCheckpoint(QString folder) : m_folder(std::move(folder)) {}

QString PeriodCheckpoint::DefaultFolder() {
    // With the variable unset and the home folder /home/me, the result is
    // /home/me/.local/state/Linetally.
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    // Relative paths are invalid in the XDG base directories and are ignored.
    if (state.isEmpty() || QDir::isRelativePath(state)) {
        state = QDir::homePath() + QStringLiteral("/.local/state");
    }
    return state + QStringLiteral("/Linetally");
}

QString PeriodCheckpoint::filePath() const { return m_folder + QStringLiteral("/current-period.json"); }

// Writes the whole period anew each time, in place of the last checkpoint. What is written here
// must satisfy FieldRules() and CheckpointRules(), or the next start sets the file aside.
void PeriodCheckpoint::Save(const CurrentPeriod& period) {
    if (!QDir().mkpath(m_folder)) {
        // mkpath() only says that it failed, so the reason comes from errno, with EACCES in its
        // place when errno is 0.
        throw FileError(QT_TRANSLATE_NOOP("PeriodCheckpoint", "Path/File access error: cannot create %1: %2"), m_folder,
                        errno ? errno : EACCES);
    }
    QJsonObject object{{QStringLiteral("format"), Format},
                       {QStringLiteral("version"), Version},
                       {QStringLiteral("connection"), period.connectionName},
                       {QStringLiteral("fromTime"), period.fromTime.toString(TimeFormat)},
                       {QStringLiteral("beganOn"), period.beganOn.toString(Qt::ISODate)},
                       {QStringLiteral("minutes"), period.minutes},
                       {QStringLiteral("ended"), period.ended}};
    // An invalid time must be left out, not written as a blank text: Load() accepts a missing
    // lastMinute but refuses one that is not a date and time.
    if (period.lastMinute.isValid()) {
        object.insert(QStringLiteral("lastMinute"), period.lastMinute.toString(DateTimeFormat));
    }
    if (!period.extra.isEmpty()) {
        object.insert(QStringLiteral("extra"), period.extra);
    }
    ReplacingFile file(filePath());
    if (!file.open() || !file.write(QJsonDocument(object).toJson(QJsonDocument::Indented)) || !file.commit()) {
        throw AppError(
            ErrorNumber::PathFileAccessError,
            QCoreApplication::translate("PeriodCheckpoint", "Path/File access error: %1").arg(file.errorString()));
    }
}

// Frees the name current-period.json, which the next period's Save() would otherwise overwrite,
// and gives the file a name that LeftOverFiles() finds. Without a checkpoint it does nothing.
void PeriodCheckpoint::KeepUnrecorded() {
    struct stat info {};
    // lstat() looks at the name itself, so a dangling link is moved out of the way too.
    if (::lstat(QFile::encodeName(filePath()).constData(), &info) == 0) {
        Move(filePath(), FreeName(filePath(), UnrecordedMark), m_folder);
    }
}

void PeriodCheckpoint::Remove(const QString& path) {
    // A file that is already gone counts as removed, so a second call does no harm.
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
        throw FileError(QT_TRANSLATE_NOOP("PeriodCheckpoint", "Path/File access error: cannot remove %1: %2"), path,
                        errno);
    }
    // Without the sync a power failure could bring the file back after its period was recorded.
    // `path` must therefore lie in this folder.
    SyncFolder(m_folder);
}

QStringList PeriodCheckpoint::LeftOverFiles() const {
    QStringList files;
    const QDir folder(m_folder);
    const QString pattern = QFileInfo(filePath()).fileName() + UnrecordedMark + QLatin1Char('*');
    // The names differ only in their time stamp, so sorting by name puts the oldest first. System
    // also lists dangling links and special files, which then reach Load() instead of being passed
    // over.
    for (const QString& name : folder.entryList({pattern}, QDir::Files | QDir::System | QDir::Hidden, QDir::Name)) {
        files.append(folder.filePath(name));
    }
    // The current checkpoint is the newest and goes last. RecordAll() relies on the order, as it
    // stops at the first period the database refuses.
    if (QFileInfo::exists(filePath()) || QFileInfo(filePath()).isSymLink()) {
        files.append(filePath());
    }
    return files;
}

PeriodCheckpoint::Loaded PeriodCheckpoint::Load(const QString& path, const QDateTime& now) const {
    Loaded loaded;
    RegularFile file(path);
    if (file.status() == RegularFile::Status::Missing) {
        return loaded;
    }
    // Set ahead of the checks so that every early return below reports an unreadable file; only
    // passing all of them changes it to Period. A missing file has already returned as None, which
    // is no error.
    loaded.kind = Loaded::Kind::Unreadable;
    // Asking for one byte beyond the limit lets the size check tell a file of exactly 65536 bytes,
    // which is accepted, from a longer one.
    const std::optional<QByteArray> read = file.Read(MaxCheckpointSize + 1);
    if (!read) {
        loaded.problem = file.errorString();
        return loaded;
    }
    const QByteArray& bytes = *read;
    if (bytes.size() > MaxCheckpointSize) {
        loaded.problem = QCoreApplication::translate("PeriodCheckpoint", "too large");
        return loaded;
    }
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        loaded.problem = QCoreApplication::translate("PeriodCheckpoint", "not a checkpoint (%1 at byte %2)")
                             .arg(parseError.errorString())
                             .arg(parseError.offset);
        return loaded;
    }
    if (!document.isObject()) {
        loaded.problem =
            QCoreApplication::translate("PeriodCheckpoint", "not a checkpoint (a JSON array, not an object)");
        return loaded;
    }
    const QJsonObject object = document.object();
    // The format is checked first, so that some other JSON file is called not a checkpoint rather
    // than an incomplete one.
    const QJsonValue format = object.value(QStringLiteral("format"));
    if (format.toString() != Format) {
        loaded.problem =
            QCoreApplication::translate("PeriodCheckpoint", "not a checkpoint (its format is %1)").arg(Found(format));
        return loaded;
    }
    const QJsonValue version = object.value(QStringLiteral("version"));
    if (!version.isDouble()) {
        loaded.problem =
            QCoreApplication::translate("PeriodCheckpoint", "its version is %1, not a number").arg(Found(version));
        return loaded;
    }
    // Compared exactly: 1.0 passes, 1.5 and 2 do not. Within a known version, keys that no rule
    // names are ignored.
    if (version.toDouble() != Version) {
        loaded.problem = QCoreApplication::translate("PeriodCheckpoint", "version %1 is not known")
                             .arg(version.toDouble(), 0, 'g', 17);
        return loaded;
    }
    // Filled apart from `loaded` and copied over at the end, so the caller never gets a half-read
    // period along with a problem.
    CurrentPeriod period;
    for (const FieldRule& rule : FieldRules()) {
        const QJsonValue value = object.value(rule.key);
        // A key that is present with the value null is not undefined: it goes to its rule and is
        // refused, even for the optional lastMinute.
        if (value.isUndefined()) {
            if (rule.required) {
                loaded.problem = QCoreApplication::translate("PeriodCheckpoint", "incomplete: no \"%1\"").arg(rule.key);
                return loaded;
            }
            continue;
        }
        if (const QString problem = rule.read(value, period); !problem.isEmpty()) {
            loaded.problem = QStringLiteral("\"%1\": %2").arg(rule.key, problem);
            return loaded;
        }
    }
    // Optional: what a period observer kept. Anything but an object is left out, and the
    // period is recorded without it.
    if (const QJsonValue extra = object.value(QStringLiteral("extra")); extra.isObject()) {
        period.extra = extra.toObject();
    }
    for (const auto& rule : CheckpointRules()) {
        if (const QString problem = rule(period, now); !problem.isEmpty()) {
            loaded.problem =
                QCoreApplication::translate("PeriodCheckpoint", "not a period this program counted: %1").arg(problem);
            return loaded;
        }
    }
    loaded.kind = Loaded::Kind::Period;
    loaded.period = period;
    return loaded;
}

QString PeriodCheckpoint::SetAside(const QString& path) {
    // The new name is built from filePath(), not from `path`. A file already marked as unrecorded
    // would otherwise keep that mark, match the pattern in LeftOverFiles() and be reported again
    // at every try.
    const QString target = FreeName(filePath(), SetAsideMark);
    Move(path, target, m_folder);
    return target;
}

} // namespace linetally

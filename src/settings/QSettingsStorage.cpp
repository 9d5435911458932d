#include "QSettingsStorage.h"

#include "common/AppError.h"
#include "common/EditedSettingsFile.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <utility>

namespace linetally {

namespace {

const QString Section = QStringLiteral("Settings/");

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
    // A failure leaves the file as it was.
    const QSettings::Status status =
        EditSettingsFile(m_fileName, [&](QSettings& settings) { settings.setValue(Section + key, value); });
    if (status == QSettings::FormatError) {
        const QString damage = Damage();
        throw AppError(ErrorNumber::InvalidFileFormat,
                       damage.isEmpty() ? QStringLiteral("The settings file %1 cannot be read.").arg(m_fileName)
                                        : damage);
    }
}

} // namespace linetally

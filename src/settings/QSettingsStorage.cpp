#include "QSettingsStorage.h"

#include "common/AppError.h"
#include "common/EditedSettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>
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
        const QString where =
            QCoreApplication::translate("QSettingsStorage", "line %1, %2,").arg(i + 1).arg(Quoted(line));
        if (line.contains('\0')) {
            return QCoreApplication::translate("QSettingsStorage", "%1 holds a NUL byte").arg(where);
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(line);
        if (utf8.hasError()) {
            return QCoreApplication::translate("QSettingsStorage", "%1 holds bytes that are not UTF-8 text").arg(where);
        }
        if (i == 0 && line.startsWith("\xef\xbb\xbf")) {
            return QCoreApplication::translate("QSettingsStorage", "%1 begins with a byte order mark").arg(where);
        }
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'))) {
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('['))) {
            if (!trimmed.contains(QLatin1Char(']'))) {
                return QCoreApplication::translate("QSettingsStorage",
                                                   "%1 opens a section name without closing it with ']'")
                    .arg(where);
            }
        } else if (!trimmed.contains(QLatin1Char('='))) {
            return QCoreApplication::translate("QSettingsStorage", "%1 is neither a section, a setting nor a comment")
                .arg(where);
        }
    }
    return QString();
}

} // namespace

// Where QSettings keeps the settings of organization "Brisko", application "Linetally", in its
// native form for the user; found without a QSettings of them, which would read the file (and
// wait on a FIFO there) as it is made.
QSettingsStorage::QSettingsStorage()
    : m_fileName(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                           QStringLiteral("/Brisko/Linetally.conf"))
                     .absoluteFilePath()) {}

QSettingsStorage::QSettingsStorage(QString fileName) : m_fileName(std::move(fileName)) {}

QSettingsStorage::~QSettingsStorage() = default;

const SettingsFileCopy& QSettingsStorage::Copy() const {
    RegularFile file(m_fileName);
    if (!m_copy || !m_copy->StillCopies(file))
        m_copy = std::make_unique<SettingsFileCopy>(m_fileName, file);
    return *m_copy;
}

QString QSettingsStorage::GetSetting(const QString& key, const QString& defaultValue) const {
    return Copy().settings().value(Section + key, defaultValue).toString();
}

QString QSettingsStorage::Damage() const {
    const SettingsFileCopy& copy = Copy();
    if (copy.status() == RegularFile::Status::NotRegular)
        return QCoreApplication::translate("QSettingsStorage", "The settings file %1.").arg(copy.problem());
    if (copy.status() != RegularFile::Status::Open)
        return QString(); // nothing to read, or the next write says what stands in its way
    // QSettings parses every line only when asked for all keys, and only the first time it
    // reads a file of a given name and age: each copy's name is a fresh one.
    copy.settings().allKeys();
    if (copy.settings().status() != QSettings::FormatError)
        return QString();
    const QByteArray& bytes = copy.bytes();
    QString problem = LineProblem(bytes);
    if (problem.isEmpty())
        problem = QCoreApplication::translate("QSettingsStorage", "it is not in the settings format");
    return QCoreApplication::translate("QSettingsStorage", "The settings file %1 cannot be read: %2.")
        .arg(m_fileName, problem);
}

QString QSettingsStorage::SetDamagedAside() {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = m_fileName + QStringLiteral(".damaged-") + stamp;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = m_fileName + QStringLiteral(".damaged-%1-%2").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(m_fileName).constData(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        throw AppError(ErrorNumber::PathFileAccessError,
                       QCoreApplication::translate("QSettingsStorage", "Path/File access error: cannot move %1: %2")
                           .arg(m_fileName, QString::fromLocal8Bit(std::strerror(error))));
    }
    return target;
}

void QSettingsStorage::SaveSetting(const QString& key, const QString& value) {
    // A failure leaves the file as it was.
    const QSettings::Status status =
        EditSettingsFile(m_fileName, [&](QSettings& settings) { settings.setValue(Section + key, value); });
    if (status == QSettings::FormatError) {
        const QString damage = Damage();
        throw AppError(ErrorNumber::InvalidFileFormat,
                       damage.isEmpty()
                           ? QCoreApplication::translate("QSettingsStorage", "The settings file %1 cannot be read.")
                                 .arg(m_fileName)
                           : damage);
    }
}

} // namespace linetally

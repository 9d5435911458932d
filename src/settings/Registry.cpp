#include "Registry.h"

#include "common/AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <unistd.h>

namespace linetally::Registry {

namespace {

const QString ExecKey = QStringLiteral("Exec=");
const QString Group = QStringLiteral("[Desktop Entry]");

QString EntryPath(const RegistryKey& key, const QString& valueName) { return QDir(key.folder).filePath(valueName); }

// Inside a quoted argument the characters '"', '`', '$' and '\' take a backslash; '%'
// would start a field code and is doubled.
QString QuoteArgument(const QString& argument) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted.append(QLatin1Char('\\'));
        else if (c == QLatin1Char('%'))
            quoted.append(QLatin1Char('%'));
        quoted.append(c);
    }
    quoted.append(QLatin1Char('"'));
    return quoted;
}

// The escapes of any string value of a desktop entry, applied over the quoting above.
QString EscapeStringValue(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        switch (c.unicode()) {
        case '\\':
            escaped.append(QStringLiteral("\\\\"));
            break;
        case '\n':
            escaped.append(QStringLiteral("\\n"));
            break;
        case '\t':
            escaped.append(QStringLiteral("\\t"));
            break;
        case '\r':
            escaped.append(QStringLiteral("\\r"));
            break;
        default:
            escaped.append(c);
        }
    }
    return escaped;
}

} // namespace

QString AutostartFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

bool OpenRegistryKey(const QString& folder, RegistryKey& key) {
    key = RegistryKey{};
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    if (::access(native.constData(), W_OK | X_OK) != 0)
        return false;
    key.folder = folder;
    key.open = true;
    return true;
}

bool CloseRegistryKey(RegistryKey& key) {
    if (!key.open)
        return false;
    key = RegistryKey{};
    return true;
}

bool QueryRegistryValue(const RegistryKey& key, const QString& valueName, QString& text) {
    if (!key.open)
        return false;
    QFile file(EntryPath(key, valueName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == Group;
        } else if (inGroup && line.startsWith(ExecKey)) {
            text = line.mid(ExecKey.size());
            return true;
        }
    }
    return false;
}

bool SetRegistryValue(const RegistryKey& key, const QString& valueName, const QString& text) {
    if (!key.open)
        return false;
    QSaveFile file(EntryPath(key, valueName));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray contents = EntryFileText(text);
    if (file.write(contents) != contents.size())
        return false;
    return file.commit();
}

bool DeleteRegistryValue(const RegistryKey& key, const QString& valueName) {
    if (!key.open)
        return false;
    return QFile::remove(EntryPath(key, valueName));
}

QString EntryText(const QString& executablePath) {
    return EscapeStringValue(QuoteArgument(executablePath) + QStringLiteral(" startup"));
}

QByteArray EntryFileText(const QString& command) {
    QString text;
    text += Group + QLatin1Char('\n');
    text += QStringLiteral("Type=Application\n");
    text += QStringLiteral("Name=") + AppTitle() + QLatin1Char('\n');
    text += QStringLiteral("Comment=Logs the time spent online\n");
    text += QStringLiteral("Icon=linetally\n");
    text += ExecKey + command + QLatin1Char('\n');
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

} // namespace linetally::Registry

/*
 * Keeps the program's log-in start as a desktop entry file, behind calls shaped like a registry: a
 * key is the autostart folder and a value is one file in it. OpenRegistryKey has to succeed first,
 * because querying, writing and deleting return false on a key that is not open. Writing wraps a
 * ready command in the whole file text and replaces the file; reading scans that text line by line
 * for the command and the switch-off marks.
 */
#include "Registry.h"

#include "common/AppInfo.h"
#include "common/RegularFile.h"
#include "common/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <optional>
#include <unistd.h>

namespace linetally::Registry {

namespace {

const QString ExecKey = QStringLiteral("Exec=");
const QString Group = QStringLiteral("[Desktop Entry]");

QString EntryPath(const RegistryKey& key, const QString& valueName) { return QDir(key.folder).filePath(valueName); }

// Inside a quoted argument the characters '"', '`', '$' and '\' take a backslash; '%'
// would start a field code and is doubled.
QString QuoteArgument(const QString& argument) {
    // A path /opt/a$b/50% comes out as "/opt/a\$b/50%%", with the double quotes included.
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
    // One backslash in a path is two after the quoting and four after this step; a reader undoes
    // the layers in the opposite order.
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

// What the program reads of an entry file: the command, and whether the desktop has
// switched the entry off without deleting it.
struct Entry {
    // Stays unset when the group has no Exec line; a bare "Exec=" sets it to an empty text.
    std::optional<QString> command;
    bool switchedOff = false;
};

Entry ReadEntry(const QString& path) {
    Entry entry;
    QFile file;
    if (!RegularFile(path).HandTo(file))
        return entry;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Lines of other groups are skipped, so an Exec line of an action further down is not
            // taken for the program's command.
            inGroup = line == Group;
        } else if (inGroup && line.startsWith(ExecKey)) {
            if (!entry.command)
                entry.command = line.mid(ExecKey.size());
        } else if (inGroup) {
            // A line without '=' gives -1 and one that begins with it gives 0; the test for equals
            // > 0 rejects both.
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            const QString name = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            if (equals > 0 && ((name == QLatin1String("Hidden") && value == QLatin1String("true")) ||
                               (name == QLatin1String("X-GNOME-Autostart-enabled") && value == QLatin1String("false"))))
                entry.switchedOff = true;
        }
    }
    return entry;
}

} // namespace

QString AutostartFolder() {
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value counts as unset: with XDG_CONFIG_HOME=conf the result is
    // ~/.config/autostart.
    if (config.isEmpty() || !QDir::isAbsolutePath(config))
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/autostart");
}

bool OpenRegistryKey(const QString& folder, RegistryKey& key) {
    // Cleared first, so that a failed opening leaves a closed key and not the folder of an earlier
    // one.
    key = RegistryKey{};
    if (folder.isEmpty())
        return false;
    // A folder that is not there yet is made when an entry is written into it.
    const QByteArray native = QFile::encodeName(folder);
    if (QFileInfo::exists(folder) && ::access(native.constData(), W_OK | X_OK) != 0)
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
    const Entry entry = ReadEntry(EntryPath(key, valueName));
    if (!entry.command || entry.switchedOff)
        return false;
    text = *entry.command;
    return true;
}

bool IsRegistryValueSwitchedOff(const RegistryKey& key, const QString& valueName) {
    return key.open && ReadEntry(EntryPath(key, valueName)).switchedOff;
}

bool SetRegistryValue(const RegistryKey& key, const QString& valueName, const QString& text) {
    if (!key.open || !QDir().mkpath(key.folder))
        return false;
    ReplacingFile file(EntryPath(key, valueName), ReplacingFile::Access::Shared);
    // The chain stops at the first failure, so commit is reached only after opening and writing
    // both succeeded.
    return file.open() && file.write(EntryFileText(text)) && file.commit();
}

bool DeleteRegistryValue(const RegistryKey& key, const QString& valueName) {
    if (!key.open)
        return false;
    return QFile::remove(EntryPath(key, valueName));
}

QString EntryText(const QString& executablePath) {
    // The blank stands outside the quotes, so that "startup" is an argument of its own and not
    // part of the path.
    return EscapeStringValue(QuoteArgument(executablePath) + QStringLiteral(" startup"));
}

QByteArray EntryFileText(const QString& command) {
    QString text;
    // The command goes in as it is and must already be escaped, as EntryText does it: a raw line
    // break would end the Exec line early. ReadEntry finds the command again through the same
    // Group and ExecKey.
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

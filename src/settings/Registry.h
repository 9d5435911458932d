#pragma once

#include <QString>

namespace linetally::Registry {

// The program starts at log-in through an entry in the user's autostart folder, the place
// every desktop session reads for programs to start. These wrappers are the one way to it:
// each returns true exactly on success and raises nothing.

// $XDG_CONFIG_HOME/autostart, or ~/.config/autostart when XDG_CONFIG_HOME is not set.
QString AutostartFolder();

// The file name of the program's entry in that folder.
inline QString EntryFileName() { return QStringLiteral("linetally.desktop"); }

// An opened autostart folder.
struct RegistryKey {
    QString folder;
    bool open = false;
};

// Opens the folder for writing: true when it can be written or is not there yet (it is
// made only when an entry is written).
bool OpenRegistryKey(const QString& folder, RegistryKey& key);
bool CloseRegistryKey(RegistryKey& key);
// The command of the entry valueName (its Exec value, exactly as written in the file). An
// entry the desktop has switched off reads as no entry.
bool QueryRegistryValue(const RegistryKey& key, const QString& valueName, QString& text);
// The entry valueName is there but switched off by the desktop (Hidden=true or
// X-GNOME-Autostart-enabled=false): it starts nothing at log-in.
bool IsRegistryValueSwitchedOff(const RegistryKey& key, const QString& valueName);
// Writes the entry valueName with text as its command, atomically: the complete new file
// replaces the old one, or nothing changes. Makes the folder when it is not there.
bool SetRegistryValue(const RegistryKey& key, const QString& valueName, const QString& text);
// Removes the entry valueName; false when there is none or it cannot be removed.
bool DeleteRegistryValue(const RegistryKey& key, const QString& valueName);

// The command that starts executablePath with the argument "startup": the path in double
// quotes, then the argument, escaped for a desktop entry's Exec value so that any path
// (blanks, quotes, "$", backquotes, backslashes, "%", line breaks) starts the right file.
QString EntryText(const QString& executablePath);

// The entry file's whole text for a command.
QByteArray EntryFileText(const QString& command);

} // namespace linetally::Registry

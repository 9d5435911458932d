#pragma once

#include <QString>

namespace linetally {

// Where the settings live: text values by key in the program's "Settings" section.
class SettingsStorage {
public:
    virtual ~SettingsStorage() = default;
    // The stored text of key, or defaultValue when nothing is stored.
    virtual QString GetSetting(const QString& key, const QString& defaultValue) const = 0;
    virtual void SaveSetting(const QString& key, const QString& value) = 0;
    // What keeps the stored settings from being read and written as a whole (a damaged
    // file), naming where they are and why; empty when nothing does.
    virtual QString Damage() const = 0;
    // Keeps damaged settings aside, so that the next writes start afresh; returns where they
    // are kept. Raises a path/file access error (75) when they cannot be moved.
    virtual QString SetDamagedAside() = 0;
};

} // namespace linetally

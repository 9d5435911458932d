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
};

} // namespace linetally

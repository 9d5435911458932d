#pragma once

#include "SettingsStorage.h"

#include <QSettings>

namespace linetally {

// The settings in the user's configuration folder, section "Settings" of
// Brisko/Linetally.conf ($XDG_CONFIG_HOME, by default ~/.config). Every value is text;
// the file is readable and writable by its owner only, since it holds the password's
// stored form.
class QSettingsStorage : public SettingsStorage {
public:
    QSettingsStorage();

    QString GetSetting(const QString& key, const QString& defaultValue) const override;
    // Writes through to the file at once; raises a path/file access error (75) when the
    // file cannot be written.
    void SaveSetting(const QString& key, const QString& value) override;

    QString fileName() const { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace linetally

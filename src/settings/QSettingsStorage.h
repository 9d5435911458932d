#pragma once

#include "SettingsStorage.h"

#include <memory>

namespace linetally {

class SettingsFileCopy;

// The settings in the user's configuration folder, section "Settings" of
// Brisko/Linetally.conf ($XDG_CONFIG_HOME, by default ~/.config). Every value is text;
// the file is readable and writable by its owner only, since it holds the password's
// stored form.
//
// Every read and every write goes to the file itself: a write that failed leaves neither
// the value it tried to store nor its error behind, so that reads show what the file holds
// and the next write is tried afresh. Reads look at the file each time and read it anew once
// it is no longer the file they read last (SettingsFileCopy::StillCopies).
class QSettingsStorage : public SettingsStorage {
public:
    QSettingsStorage();
    // The settings in another file of the same form.
    explicit QSettingsStorage(QString fileName);
    ~QSettingsStorage() override;

    QString GetSetting(const QString& key, const QString& defaultValue) const override;
    // Writes through to the file at once, by writing a new file beside it and moving that
    // into place, so that the file is always whole; raises a path/file access error (75)
    // when the file cannot be written (also when it is read-only).
    void SaveSetting(const QString& key, const QString& value) override;

    // The file and the first thing in it that QSettings cannot take (a section name left open,
    // a line that is neither a section, a setting nor a comment, bytes that are not UTF-8
    // text); empty when the file is sound or not there.
    QString Damage() const override;
    // Renames the file to Linetally.conf.damaged-<time> and returns that path.
    QString SetDamagedAside() override;

    const QString& fileName() const { return m_fileName; }

private:
    // The file as it stands now, read anew when it changed since the last read.
    const SettingsFileCopy& Copy() const;

    QString m_fileName;
    mutable std::unique_ptr<SettingsFileCopy> m_copy;
};

} // namespace linetally

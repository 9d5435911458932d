#pragma once

#include "RegularFile.h"

#include <QSettings>
#include <QString>
#include <ctime>
#include <functional>
#include <memory>
#include <sys/stat.h>

namespace linetally {

// The settings file `path` as it stands, for QSettings to read. QSettings opens a file by its
// name, and waits in that opening when a FIFO stands there; so the file is read here through
// RegularFile, and QSettings reads a private copy of what was read, under a fresh name of its
// own, never what stands at `path`. (Only where no temporary file can be made does it read
// the file by its name, just after it was found to be a regular file.) QSettings reads the
// whole copy as it is made, and the copy is removed at once.
class SettingsFileCopy {
public:
    explicit SettingsFileCopy(const QString& path);
    // The file `file` opened at `path`.
    SettingsFileCopy(const QString& path, RegularFile& file);
    ~SettingsFileCopy();
    SettingsFileCopy(const SettingsFileCopy&) = delete;
    SettingsFileCopy& operator=(const SettingsFileCopy&) = delete;

    // What stood at `path`: a regular file that was read (Open), or no settings to read.
    RegularFile::Status status() const { return m_status; }
    // What kept the file from being read, naming it; empty when it was read or is missing.
    const QString& problem() const { return m_problem; }
    const QByteArray& bytes() const { return m_bytes; }
    const QSettings& settings() const { return *m_settings; }

    // Whether `file`, opened at the same path now, is still the file copied here, so that the
    // copy reads as a new one would: both missing, or the same regular file (device, inode,
    // size, times of change) last changed well before it was copied. A change made within the
    // same tick of the file system's clock as the copy would leave those times alike, so the
    // copy of a file changed just before is never taken for the file.
    bool StillCopies(const RegularFile& file) const;

private:
    void Copy(const QString& path, RegularFile& file);

    RegularFile::Status m_status;
    QString m_problem;
    QByteArray m_bytes;
    struct stat m_info {};       // of the file copied
    struct timespec m_copied {}; // when it was read
    std::unique_ptr<QSettings> m_settings;
};

// Changes the settings file `path` (the INI form QSettings reads) through `edit`, which gets
// a QSettings on a copy of the file. Only the whole edited copy replaces the file, with a
// time of change later than the file's, so that a failure leaves the file as it was and
// every QSettings reading it notices the change. Folders and files it makes are private to
// the user. A file that is there but is no plain file, or is read-only, is refused.
//
// Returns NoError once the file is replaced, and FormatError, replacing nothing, when
// QSettings cannot read the copy; raises a path/file access error (75) for anything else.
QSettings::Status EditSettingsFile(const QString& path, const std::function<void(QSettings&)>& edit);

} // namespace linetally

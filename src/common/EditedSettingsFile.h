#pragma once

#include "RegularFile.h"

#include <QSettings>
#include <QString>
#include <QTemporaryFile>
#include <functional>
#include <memory>

namespace linetally {

// The settings file `path` as it stands, for QSettings to read. QSettings opens a file by its
// name, and waits in that opening when a FIFO stands there; so the file is read here through
// RegularFile, and QSettings reads a private copy of what was read, under a fresh name of its
// own, never what stands at `path`. (Only where no temporary file can be made does it read
// the file by its name, just after it was found to be a regular file.)
class SettingsFileCopy {
public:
    explicit SettingsFileCopy(const QString& path);
    ~SettingsFileCopy();
    SettingsFileCopy(const SettingsFileCopy&) = delete;
    SettingsFileCopy& operator=(const SettingsFileCopy&) = delete;

    // What stood at `path`: a regular file that was read (Open), or no settings to read.
    RegularFile::Status status() const { return m_status; }
    // What kept the file from being read, naming it; empty when it was read or is missing.
    const QString& problem() const { return m_problem; }
    const QByteArray& bytes() const { return m_bytes; }
    const QSettings& settings() const { return *m_settings; }

private:
    RegularFile::Status m_status;
    QString m_problem;
    QByteArray m_bytes;
    QTemporaryFile m_copy;
    std::unique_ptr<QSettings> m_settings; // goes before its copy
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

#pragma once

#include <QSettings>
#include <QString>
#include <functional>

namespace linetally {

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

#pragma once

#include <QByteArray>
#include <QString>

namespace linetally {

// Writes a file whole or not at all. The new content goes into a temporary file beside it,
// which is synced to disk and then renamed over the file; the folder is synced after that,
// so that a crash leaves either the old or the new file, never half of one.
//
// The temporary file always gets a fresh name of its own ("<file>.new-" and random letters),
// created exclusively without following links: a file or link already in its place, left
// behind or planted there, is never written through. Every file the program writes by
// rename goes through here.
class ReplacingFile {
public:
    enum class Access {
        OwnerOnly, // read and written by its owner only
        Shared,    // the permissions of the file it replaces; for a new file, 0666 less the umask
    };

    explicit ReplacingFile(QString path, Access access = Access::OwnerOnly);
    // Removes the temporary file unless it was committed.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the temporary file.
    bool open();
    // Appends bytes to the temporary file.
    bool write(const QByteArray& bytes);
    // Closes the temporary file without committing it, for a writer that replaces its content
    // by its path (QSettings); commit() then syncs what is at that path.
    bool close();
    // Syncs the temporary file and renames it over the file; a link at the file itself is
    // replaced, not followed.
    bool commit();

    const QString& path() const { return m_path; }
    const QString& temporaryPath() const { return m_temporaryPath; }
    // What failed and why, with the path it failed on; errno of the failing call.
    const QString& errorString() const { return m_errorString; }
    int error() const { return m_error; }

private:
    // what: the message's source text (QT_TRANSLATE_NOOP in context ReplacingFile), with
    // %1 for the path and %2 for the system's reason.
    bool Fail(const char* what, const QString& path, int error);
    void Discard();

    QString m_path;
    Access m_access;
    QString m_temporaryPath;
    int m_fd = -1;
    bool m_committed = false;
    int m_error = 0;
    QString m_errorString;
};

} // namespace linetally

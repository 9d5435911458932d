#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <optional>
#include <sys/stat.h>

class QFile;

namespace linetally {

// A file the program opens by its name to read it, taken only when it is a regular file, and
// never waited on. Opening a FIFO waits for a writer, and a device can wait or act when it is
// opened; so the name is looked at first (stat) and anything but a regular file is refused
// without being opened. The opening itself is made with O_NONBLOCK and checked again on the
// open descriptor (fstat), which a FIFO or a device put in place meanwhile cannot pass; once
// it is known to be a regular file, O_NONBLOCK is taken off again. Every file the program or
// the report reads by name is opened here, or checked here before a library opens it.
class RegularFile {
public:
    enum class Links {
        Follow, // a link to a regular file is read as that file, as open() does
        Refuse, // a link is refused as not a regular file (O_NOFOLLOW)
    };
    enum class Status {
        Open,       // a regular file, open for reading
        Missing,    // nothing there: no file, a link to nothing, or no folder on the way
        NotRegular, // a FIFO, a folder, a device or a socket; a link when links are refused
        Failed,     // it could not be opened (no permission, ...): see error()
    };

    explicit RegularFile(const QString& path, Links links = Links::Follow);
    // The name as the system has it (QFile::encodeName).
    explicit RegularFile(const QByteArray& encodedPath, Links links = Links::Follow);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    Status status() const { return m_status; }
    bool isOpen() const { return m_fd >= 0; }
    // errno of a Missing or Failed opening, or of a read that failed; 0 otherwise.
    int error() const { return m_error; }
    // Why it cannot be read, naming the file ("... is not a regular file", "...: Permission
    // denied"); empty when nothing went wrong.
    QString errorString() const;
    // The system's description of the open file (its device, inode, size, ...).
    const struct stat& info() const { return m_info; }
    // The open descriptor, which stays this object's; -1 when there is none.
    int handle() const { return m_fd; }

    // What is left of the file from where it was read to, at most `limit` bytes; nothing
    // when it is not open or a read fails.
    std::optional<QByteArray> Read(qint64 limit = std::numeric_limits<qint64>::max());
    // Hands the open descriptor to `file`, which reads and closes it from then on; false
    // when there is none.
    bool HandTo(QFile& file);

    // "<path> is not a regular file"
    static QString NotRegularText(const QString& path);

private:
    void Open(const QByteArray& path, Links links);

    QString m_path;
    Status m_status = Status::Failed;
    int m_error = 0;
    int m_fd = -1;
    struct stat m_info {};
};

} // namespace linetally

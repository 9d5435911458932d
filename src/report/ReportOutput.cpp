#include "ReportOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linetally {

namespace {

// How long the rows wait for a pipe's reader before the output is set aside: far below the
// time the program's recording waits for the usage file's lock.
constexpr int kReaderWaitMs = 100;

// A write of at most this much to a pipe that poll() finds writable does not wait.
constexpr qsizetype kAtomicWrite = PIPE_BUF;

// An unnamed temporary file, gone when closed; -1 when none can be made.
int TemporaryFile() {
    const QByteArray folder = QFile::encodeName(QDir::tempPath());
    int descriptor = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (descriptor != -1)
        return descriptor;
    QByteArray pattern = folder + "/linetally-report-XXXXXX";
    descriptor = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (descriptor != -1)
        ::unlink(pattern.constData());
    return descriptor;
}

} // namespace

ReportOutput::ReportOutput(QIODevice& device) : m_device(device) {
    m_text.reserve(kChunk + 4096);
    auto* const file = qobject_cast<QFileDevice*>(&device);
    if (file == nullptr || file->handle() == -1)
        return;
    m_descriptor = file->handle();
    struct stat info {};
    if (::fstat(m_descriptor, &info) != 0) {
        m_kind = Kind::Other;
    } else if (S_ISREG(info.st_mode)) {
        m_kind = Kind::RegularFile;
        // Appended (>>), the output starts at the file's end wherever the offset is.
        const int flags = ::fcntl(m_descriptor, F_GETFL);
        m_start = flags != -1 && (flags & O_APPEND) != 0 ? info.st_size : ::lseek(m_descriptor, 0, SEEK_CUR);
    } else if (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        m_kind = Kind::Pipe;
        m_pipeSize = ::fcntl(m_descriptor, F_GETPIPE_SZ); // -1 for a socket
    } else if (::isatty(m_descriptor) == 1) {
        m_kind = Kind::Terminal;
    } else {
        m_kind = Kind::Other; // /dev/null, /dev/full: they never wait
    }
}

ReportOutput::~ReportOutput() {
    if (m_setAside != -1)
        ::close(m_setAside);
}

void ReportOutput::Fail(int error, qsizetype partial) {
    if (m_outcome != Outcome::Written)
        return;
    if (error == EPIPE) {
        m_outcome = Outcome::ReaderGone;
        return;
    }
    m_outcome = Outcome::Failed;
    m_error = QString::fromLocal8Bit(std::strerror(error));
    // A regular file keeps the whole chunks written before the failed one: what the failed
    // write left of its chunk is cut off, when it is the file's end (nothing else wrote
    // there meanwhile, nothing of the file follows).
    struct stat info {};
    if (m_kind == Kind::RegularFile && partial > 0 && m_start >= 0 && ::fstat(m_descriptor, &info) == 0 &&
        info.st_size == m_start + m_written + partial && ::ftruncate(m_descriptor, m_start + m_written) != 0)
        //: Follows why the output could not be written; keep the blank at the start.
        m_error += QCoreApplication::translate("ReportOutput", " (the last row written may be cut short)");
}

bool ReportOutput::WriteAll(const char* bytes, qsizetype size) {
    if (m_kind == Kind::Device) {
        if (m_device.write(bytes, size) != size) {
            m_outcome = Outcome::Failed;
            m_error = m_device.errorString();
            return false;
        }
        return true;
    }
    for (qsizetype done = 0; done < size;) {
        const ssize_t written = ::write(m_descriptor, bytes + done, static_cast<size_t>(size - done));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno, done);
            return false;
        }
        done += written;
    }
    m_written += size;
    return true;
}

qsizetype ReportOutput::PipeRoom() const {
    // The pipe's buffer is made of pages: the one being read and the one being filled may
    // each hold less than a page.
    int queued = 0;
    if (m_pipeSize <= 0 || ::ioctl(m_descriptor, FIONREAD, &queued) != 0)
        return 0;
    return std::max<qsizetype>(0, m_pipeSize - queued - 2 * kAtomicWrite);
}

qsizetype ReportOutput::WriteWithoutWaiting(const char* bytes, qsizetype size) {
    qsizetype done = 0;
    while (done < size) {
        qsizetype piece = std::min(size - done, PipeRoom());
        if (piece == 0) {
            pollfd ready{m_descriptor, POLLOUT, 0};
            int found = ::poll(&ready, 1, 0);
            if (found == 0)
                found = ::poll(&ready, 1, kReaderWaitMs);
            if (found < 0 && errno == EINTR)
                continue;
            if (found <= 0)
                return done; // the reader does not read now
            // Writable, or the reader has gone (the write then tells).
            piece = std::min(size - done, kAtomicWrite);
        }
        const ssize_t written = ::write(m_descriptor, bytes + done, static_cast<size_t>(piece));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            Fail(errno);
            return done;
        }
        done += written;
    }
    return done;
}

bool ReportOutput::SetAside(const char* bytes, qsizetype size) {
    if (m_setAside == -1) {
        m_setAside = TemporaryFile();
        if (m_setAside == -1) {
            m_setAsideFailed = true;
            return false;
        }
    }
    for (qsizetype done = 0; done < size;) {
        const ssize_t written = ::write(m_setAside, bytes + done, static_cast<size_t>(size - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0) {
            // The temporary folder is full: what was set aside goes now, and the rest waits
            // for the reader after all.
            m_setAsideFailed = true;
            WriteSetAside();
            return false;
        }
        done += written;
    }
    m_setAsideSize += size;
    return true;
}

bool ReportOutput::WriteSetAside() {
    if (m_setAside == -1)
        return true;
    char buffer[kChunk];
    for (qint64 offset = 0; offset < m_setAsideSize && m_outcome == Outcome::Written;) {
        const ssize_t read = ::pread(m_setAside, buffer, sizeof buffer, offset);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0) {
            Fail(read < 0 ? errno : EIO);
            break;
        }
        if (!WriteAll(buffer, read))
            break;
        offset += read;
    }
    ::close(m_setAside);
    m_setAside = -1;
    m_setAsideSize = 0;
    return m_outcome == Outcome::Written;
}

void ReportOutput::HandOn() {
    if (m_outcome != Outcome::Written || m_text.isEmpty()) {
        m_text.clear();
        return;
    }
    const char* bytes = m_text.constData();
    qsizetype size = m_text.size();
    const bool mayWait = m_rowsBeingRead && (m_kind == Kind::Pipe || m_kind == Kind::Terminal);
    if (mayWait && m_setAside == -1 && !m_setAsideFailed) {
        const qsizetype taken = WriteWithoutWaiting(bytes, size);
        m_written += taken;
        bytes += taken;
        size -= taken;
    }
    if (size > 0 && m_outcome == Outcome::Written && (!mayWait || m_setAsideFailed || !SetAside(bytes, size)))
        WriteAll(bytes, size);
    m_text.clear();
}

void ReportOutput::RowsRead() {
    m_rowsBeingRead = false;
    WriteSetAside();
}

ReportOutput::Outcome ReportOutput::Finish() {
    RowsRead();
    HandOn();
    if (m_outcome == Outcome::Written && m_kind == Kind::Device) {
        auto* const file = qobject_cast<QFileDevice*>(&m_device);
        if (file != nullptr && !file->flush()) {
            m_outcome = Outcome::Failed;
            m_error = file->errorString();
        }
    }
    return m_outcome;
}

} // namespace linetally

#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

namespace linetally {

// Where a report's text goes, a chunk of whole rows at a time, so that memory does not grow
// with the rows and a failure leaves no part of a row behind: what a failed write of a
// regular file had written of its chunk is cut off again.
//
// On a descriptor (standard output), while the rows are still being read (the usage file's
// shared lock is held, which keeps the program from recording), output that a pipe's reader
// does not take within a moment (a pager waiting for its user) is set aside in a temporary
// file instead of waiting for the reader; it follows, with the rest, once the rows have all
// been read (RowsRead). A reader that has gone (a closed pipe, also with SIGPIPE ignored) ends
// the output quietly.
class ReportOutput {
public:
    // `device` is standard output (a QFileDevice open on a descriptor) or any other device,
    // which is written as it is.
    explicit ReportOutput(QIODevice& device);
    ~ReportOutput();
    ReportOutput(const ReportOutput&) = delete;
    ReportOutput& operator=(const ReportOutput&) = delete;

    // The text not yet handed on. A writer appends one whole row (or the head or end of the
    // output), then calls EndOfRow.
    QByteArray& text() { return m_text; }
    // The text so far is whole: handed on once there is a chunk of it.
    void EndOfRow() {
        if (m_text.size() >= kChunk)
            HandOn();
    }
    // Whether the output has ended (a failed write, a reader gone): the rest need not be
    // made.
    bool Ended() const { return m_outcome != Outcome::Written; }
    // The rows have all been read: what was set aside follows now, and from here on every
    // write waits for the reader.
    void RowsRead();
    // Drops the text not yet handed on (after a failure to read the rest).
    void Drop() { m_text.clear(); }

    enum class Outcome { Written, ReaderGone, Failed };
    // Hands on everything, waiting for the reader; how the output ended.
    Outcome Finish();
    // Why the output failed, as the system words it.
    const QString& errorString() const { return m_error; }

private:
    static constexpr qsizetype kChunk = 64 * 1024;
    enum class Kind { Device, RegularFile, Pipe, Terminal, Other };

    void HandOn();
    // Writes all of `bytes`; false when the output ended.
    bool WriteAll(const char* bytes, qsizetype size);
    // Writes what the pipe takes within a moment; how much that was.
    qsizetype WriteWithoutWaiting(const char* bytes, qsizetype size);
    // How much a pipe surely takes now without waiting.
    qsizetype PipeRoom() const;
    bool SetAside(const char* bytes, qsizetype size);
    bool WriteSetAside();
    // The output ended with `error`, after `partial` bytes of a chunk.
    void Fail(int error, qsizetype partial = 0);

    QIODevice& m_device;
    Kind m_kind = Kind::Device;
    int m_descriptor = -1;
    int m_pipeSize = -1;
    QByteArray m_text;
    bool m_rowsBeingRead = true;
    int m_setAside = -1; // the temporary file, once output is set aside
    qint64 m_setAsideSize = 0;
    bool m_setAsideFailed = false;
    // Of a regular file: where the report's output began, and how much of it is written whole.
    qint64 m_start = -1;
    qint64 m_written = 0;
    Outcome m_outcome = Outcome::Written;
    QString m_error;
};

} // namespace linetally

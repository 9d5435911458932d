#pragma once

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>

namespace linetally {

// Where the report finds what the program would use.
struct ReportEnvironment {
    QDate today;
    // The settings file (the cost per minute, the plan's billing cycle); only read.
    QString settingsFile;
    // The program's usage database: the file beside the executable when it is there,
    // otherwise the user's own (UsageDatabaseLocation). The report never copies or makes one.
    QString databaseBesideExecutable;
    QString databasePerUser;
};

// The usage database the program uses: the file beside the executable when it is there,
// otherwise the user's own.
QString ProgramDatabaseFile(const QString& besideExecutable, const QString& perUser);

// Exit statuses of `linetally report`.
namespace ReportExit {
constexpr int Done = 0;        // with rows or none, also when the reader of the output stopped early
constexpr int UsageError = 2;  // a one-line message on standard error
constexpr int NoDatabase = 3;  // the usage database is missing or cannot be read: the engine's message
constexpr int OutputError = 4; // the output could not be written (a full disk, a closed output)
} // namespace ReportExit

// `linetally report ARGUMENTS`: reads the usage database read-only and writes the rows to
// `out` as they come (ReportOutput), messages to `err`. Returns the exit status. A failed
// write of `out` is told on `err`; a reader that has gone (a closed pipe) is not.
int RunReport(const QStringList& arguments, const ReportEnvironment& environment, QIODevice& out, QIODevice& err);

// Opens /dev/null, read-only, on each standard descriptor (0, 1, 2) the process was started
// without, so that no file or descriptor opened later takes its number: a write to a closed
// standard output then fails (EBADF) instead of landing in whatever took its place. Run
// first, before anything else opens a file.
void TakeClosedStandardDescriptors();

// One line of a command's message on `device`: a control character in it (a file name's line
// break) is written out.
void WriteMessageLine(QIODevice& device, const QString& text);

// `command(out, err)` on the process's standard output and standard error, unbuffered so that
// each write's failure is seen at once. SIGPIPE is ignored: a reader that closes the pipe early
// (head) is told by the write's EPIPE. Returns the command's exit status.
int RunOnStandardStreams(const std::function<int(QIODevice& out, QIODevice& err)>& command);

// RunReport on the process's standard output and standard error (RunOnStandardStreams): a
// reader that closes the pipe early ends the report quietly, with exit status 0.
int RunReportOnStandardStreams(const QStringList& arguments, const ReportEnvironment& environment);

} // namespace linetally

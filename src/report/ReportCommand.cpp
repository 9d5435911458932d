/*
 * Turns command-line arguments into report rows on one device, messages on another and an exit
 * status. RunReport parses first, so help and usage errors end it before the database is opened;
 * then the settings, the database, the statement and the writer follow in that order. An AppError
 * from the database work ends in one catch, while a failed write is found when Ended finishes the
 * output. The functions at the end tie this to the process's own descriptors.
 */
#include "ReportCommand.h"

#include "ReportCycle.h"
#include "ReportFormats.h"
#include "ReportOutput.h"
#include "ReportRequest.h"
#include "ReportStatement.h"
#include "common/AppError.h"
#include "common/MessageBox.h"
#include "settings/QSettingsStorage.h"
#include "settings/SettingsStore.h"
#include "store/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace linetally {

namespace {

const QString kName = QStringLiteral("linetally report: ");

// The exit status of an output that has ended: a reader that stopped reading (head) is no
// failure; a write that failed is told.
int Ended(ReportOutput& output, QIODevice& err) {
    if (output.Finish() != ReportOutput::Outcome::Failed)
        return ReportExit::Done;
    //: %1 why the output cannot be written.
    WriteMessageLine(
        err,
        kName + QCoreApplication::translate("ReportCommand", "cannot write the output: %1").arg(output.errorString()));
    return ReportExit::OutputError;
}

// A setting that cannot be read is told on standard error; the report goes on without it,
// as the program does after its error box.
class ReportMessages : public MessageBox {
public:
    explicit ReportMessages(QIODevice& err) : m_err(err) {}
    void show(const QString& text, const QString& /*caption*/) override {
        QString line = text;
        // PrintableText would write these breaks out as \x0d\x0a, so they become commas first: a
        // message of two lines "a" and "b" is told as "a, b".
        line.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
        //: %1 what is wrong with the settings file.
        WriteMessageLine(m_err, kName + QCoreApplication::translate("ReportCommand", "settings: %1").arg(line));
    }
    void open(const QString& text, const QString& caption) override { show(text, caption); }

private:
    QIODevice& m_err;
};

// The store works on the two locals before it, so they are declared first and outlive it; the
// record is returned by value.
SettingsRecord ReadSettings(const QString& settingsFile, QIODevice& err) {
    QSettingsStorage storage(settingsFile);
    ReportMessages messages(err);
    SettingsStore store(storage, messages);
    store.GetRegistrySettings();
    return store.record();
}

QString DatabaseFile(const ReportRequest& request, const ReportEnvironment& environment) {
    // A file named in the request wins without a look at whether it exists; opening it tells.
    if (!request.databaseFile.isEmpty())
        return request.databaseFile;
    return ProgramDatabaseFile(environment.databaseBesideExecutable, environment.databasePerUser);
}

} // namespace

QString ProgramDatabaseFile(const QString& besideExecutable, const QString& perUser) {
    return QFileInfo::exists(besideExecutable) ? besideExecutable : perUser;
}

int RunReport(const QStringList& arguments, const ReportEnvironment& environment, QIODevice& out, QIODevice& err) {
    // The cycle is passed as a function, so the plan is read only if the parser asks for it.
    const ReportArguments parsed = ParseReportArguments(arguments, environment.today, [&environment] {
        return CurrentBillingCycle(environment.today, environment.settingsFile);
    });
    ReportOutput output(out);
    if (parsed.help) {
        output.text() = ReportHelp().toUtf8();
        return Ended(output, err);
    }
    if (!parsed.request) {
        //: %1 what is wrong with the command line.
        WriteMessageLine(
            err,
            kName + QCoreApplication::translate("ReportCommand", "%1 (see linetally report --help)").arg(parsed.error));
        return ReportExit::UsageError;
    }
    // A copy, because the days of a report over every year are filled in below.
    ReportRequest request = *parsed.request;
    const SettingsRecord settings = ReadSettings(environment.settingsFile, err);
    try {
        const std::unique_ptr<Database> database = Database::OpenReadOnly(DatabaseFile(request, environment));
        if (request.listConnections) {
            WriteNames(*database, ConnectionNamesStatement(*database), output);
            return Ended(output, err);
        }
        // Must come before the statement is made: the JSON head also takes its days from the
        // request.
        if (request.everyYear) {
            const ReportDays years = YearsOfTheFile(*database, environment.today);
            request.first = years.first;
            request.last = years.last;
        }
        const ReportStatement statement =
            MakeReportStatement(*database, request, settings, request.format == ReportFormat::Json);
        WriteReport(*database, statement, request, output);
    } catch (const AppError& error) {
        // The rows handed on so far are whole; the rest is not written.
        output.Drop();
        output.Finish();
        WriteMessageLine(err, kName + error.description());
        return ReportExit::NoDatabase;
    }
    return Ended(output, err);
}

void TakeClosedStandardDescriptors() {
    // Ascending order matters, as open gives the lowest free number: with 0 and 2 closed, starting
    // at 2 would get 0 instead.
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is this one.
            const int opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (opened != -1 && opened != descriptor)
                ::close(opened);
        }
    }
}

// The line break is added after PrintableText, which would otherwise write it out as \x0a.
void WriteMessageLine(QIODevice& device, const QString& text) { device.write((PrintableText(text) + u'\n').toUtf8()); }

int RunOnStandardStreams(const std::function<int(QIODevice& out, QIODevice& err)>& command) {
    // Set before the first write, and left in force for the process after the command returns.
    std::signal(SIGPIPE, SIG_IGN);
    QFile err;
    // A QFile opened on a descriptor does not own it, so standard error and output stay open when
    // these objects go.
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return command(out, err);
}

int RunReportOnStandardStreams(const QStringList& arguments, const ReportEnvironment& environment) {
    return RunOnStandardStreams(
        [&](QIODevice& out, QIODevice& err) { return RunReport(arguments, environment, out, err); });
}

} // namespace linetally

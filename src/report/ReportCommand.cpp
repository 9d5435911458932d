#include "ReportCommand.h"

#include "ReportCycle.h"
#include "ReportFormats.h"
#include "ReportRequest.h"
#include "ReportRows.h"
#include "common/AppError.h"
#include "common/MessageBox.h"
#include "settings/QSettingsStorage.h"
#include "settings/SettingsStore.h"
#include "store/Database.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace linetally {

namespace {

const QString kName = QStringLiteral("linetally report: ");

// One line of a message: a control character in it (a file name's line break) is written out.
void WriteLine(QIODevice& device, const QString& text) { device.write((PrintableText(text) + u'\n').toUtf8()); }

// Writes the whole output and hands it on (a file's buffer flushed); false when it could not.
bool WriteOutput(QIODevice& out, const QByteArray& bytes) {
    if (out.write(bytes) != bytes.size())
        return false;
    auto* const file = qobject_cast<QFileDevice*>(&out);
    return file == nullptr || file->flush();
}

int OutputFailed(QIODevice& err, const QString& reason) {
    WriteLine(err, kName + QStringLiteral("cannot write the output: ") + reason);
    return ReportExit::OutputError;
}

// A setting that cannot be read is told on standard error; the report goes on without it,
// as the program does after its error box.
class ReportMessages : public MessageBox {
public:
    explicit ReportMessages(QIODevice& err) : m_err(err) {}
    void show(const QString& text, const QString& /*caption*/) override {
        QString line = text;
        line.replace(QStringLiteral("\r\n"), QStringLiteral(", "));
        WriteLine(m_err, kName + QStringLiteral("settings: ") + line);
    }
    void open(const QString& text, const QString& caption) override { show(text, caption); }

private:
    QIODevice& m_err;
};

SettingsRecord ReadSettings(const QString& settingsFile, QIODevice& err) {
    QSettingsStorage storage(settingsFile);
    ReportMessages messages(err);
    SettingsStore store(storage, messages);
    store.GetRegistrySettings();
    return store.record();
}

QString DatabaseFile(const ReportRequest& request, const ReportEnvironment& environment) {
    if (!request.databaseFile.isEmpty())
        return request.databaseFile;
    if (QFileInfo::exists(environment.databaseBesideExecutable))
        return environment.databaseBesideExecutable;
    return environment.databasePerUser;
}

} // namespace

int RunReport(const QStringList& arguments, const ReportEnvironment& environment, QIODevice& out, QIODevice& err) {
    const ReportArguments parsed = ParseReportArguments(arguments, environment.today, [&environment] {
        return CurrentBillingCycle(environment.today, environment.settingsFile);
    });
    if (parsed.help)
        return WriteOutput(out, ReportHelp().toUtf8()) ? ReportExit::Done : OutputFailed(err, out.errorString());
    if (!parsed.request) {
        WriteLine(err, kName + parsed.error + QStringLiteral(" (see linetally report --help)"));
        return ReportExit::UsageError;
    }
    const ReportRequest& request = *parsed.request;
    const SettingsRecord settings = ReadSettings(environment.settingsFile, err);
    QByteArray output;
    try {
        const std::unique_ptr<Database> database = Database::OpenReadOnly(DatabaseFile(request, environment));
        ReportRows rows = ReadReportRows(*database, request, settings);
        // Written whole once every row has been read, so that a failure prints no part of it.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        switch (request.format) {
        case ReportFormat::Text:
            WriteReportText(rows, buffer);
            break;
        case ReportFormat::Csv:
            WriteReportCsv(rows, buffer);
            break;
        case ReportFormat::Json:
            WriteReportJson(rows, request, buffer);
            break;
        }
        rows.rows.reset(); // the result's temporary table goes before its database
        output = buffer.data();
    } catch (const AppError& error) {
        WriteLine(err, kName + error.description());
        return ReportExit::NoDatabase;
    }
    return WriteOutput(out, output) ? ReportExit::Done : OutputFailed(err, out.errorString());
}

void TakeClosedStandardDescriptors() {
    for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(descriptor, F_GETFD) == -1 && errno == EBADF) {
            // The lowest free number is this one.
            const int opened = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (opened != -1 && opened != descriptor)
                ::close(opened);
        }
    }
}

int RunReportOnStandardStreams(const QStringList& arguments, const ReportEnvironment& environment) {
    QFile err;
    err.open(STDERR_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    // Unbuffered: each write reaches the descriptor at once, and its failure is seen.
    QFile out;
    out.open(STDOUT_FILENO, QIODevice::WriteOnly | QIODevice::Unbuffered);
    return RunReport(arguments, environment, out, err);
}

} // namespace linetally

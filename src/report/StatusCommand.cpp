/*
 * Answers one call of the status command with a single output and an exit status. Parse turns the
 * arguments into a request or an error; RunStatus then reads the plan, opens the usage file
 * read-only, takes the days of the current cycle from it and adds the period still being recorded.
 * The resulting PlanStanding is what the check and each output format are made from. The input
 * comes through the environment and the arguments, and the output goes to the two devices handed
 * in, so no state is kept between calls.
 */
#include "StatusCommand.h"

#include "ReportCommand.h"
#include "ReportFormats.h"
#include "ReportRequest.h"
#include "StatusFormats.h"
#include "common/AppError.h"
#include "monitor/PeriodCheckpoint.h"
#include "plan/CycleUsage.h"
#include "plan/PlanStanding.h"
#include "store/Database.h"
#include "traffic/TrafficRecorder.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <array>
#include <optional>

namespace linetally {

using namespace plan;

namespace {

const QString kName = QStringLiteral("linetally status: ");
// In the order of StatusFormat.
constexpr std::array kFormatNames = {u"text", u"json", u"waybar", u"oneline"};

// A help request leaves the other fields at their defaults. Parse does not return check together
// with a format the user named.
struct StatusRequest {
    StatusFormat format = StatusFormat::Text;
    bool check = false;
    bool help = false;
    QString databaseFile; // empty: the program's
};

// The request, or the usage error (one line, quoting at most an Excerpt of a value).
struct StatusArguments {
    // Empty exactly when the parse failed; error then holds the message, and RunStatus tests this
    // field, not the text.
    std::optional<StatusRequest> request;
    QString error;
};

StatusArguments Error(const QString& message) { return {std::nullopt, message}; }

// Checks run from general to particular and the first failure is the one reported: the parser's
// own errors, then help, stray arguments, repeated options and finally the values.
StatusArguments Parse(const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes a single dash introduce a long name, so -check means --check instead of the bundled
    // letters c, h, e, c, k. RunStatus looks for both spellings for this reason.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("value"));
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption database(QStringLiteral("database"), QString(), QStringLiteral("value"));
    parser.addOptions({help, format, check, database});
    const QString command = QStringLiteral("linetally status");
    // QCommandLineParser takes the first element for the program's name and skips it, so the
    // command goes in front; without it the first real argument would be lost. Unlike process(),
    // parse() reports a failure by returning false and does not exit.
    if (!parser.parse(QStringList{command} + arguments))
        return Error(ParserError(parser, command));
    StatusRequest request;
    // Help wins over stray arguments, repeated options and bad values, but not over an unknown
    // option, which has already failed above.
    if (parser.isSet(help)) {
        request.help = true;
        return {request, {}};
    }
    if (!parser.positionalArguments().isEmpty())
        return Error(QCoreApplication::translate("StatusCommand", "Unexpected argument '%1'.")
                         .arg(Excerpt(parser.positionalArguments().first())));
    for (const QString& name : {QStringLiteral("format"), QStringLiteral("check"), QStringLiteral("database")}) {
        // optionNames lists an option once for each time it was given, while value() would quietly
        // take the last one.
        if (parser.optionNames().count(name) > 1)
            return Error(QCoreApplication::translate("StatusCommand", "--%1 is given more than once.").arg(name));
    }
    request.check = parser.isSet(check);
    if (parser.isSet(format)) {
        const QString text = parser.value(format);
        const auto found = std::find_if(kFormatNames.begin(), kFormatNames.end(),
                                        [&text](const char16_t* name) { return text == QStringView(name); });
        if (found == kFormatNames.end())
            return Error(
                QCoreApplication::translate("StatusCommand", "--format takes text, json, waybar or oneline, not '%1'.")
                    .arg(Excerpt(text)));
        // Refused even for --format text, the default: the check has an output of its own.
        if (request.check)
            return Error(QCoreApplication::translate("StatusCommand", "--check and --format cannot be combined."));
        // The position in the array is the enumerator's value: waybar is found at index 2 and
        // becomes the third StatusFormat. Reordering either list alone would select the wrong
        // format.
        request.format = static_cast<StatusFormat>(found - kFormatNames.begin());
    }
    if (parser.isSet(database)) {
        request.databaseFile = parser.value(database);
        // An empty name stands for the program's own file in the request, so letting one through
        // would read a file the user did not ask for.
        if (request.databaseFile.isEmpty())
            return Error(QCoreApplication::translate("StatusCommand", "--database needs a file name."));
    }
    return {request, {}};
}

// The same file, whatever the path names it by.
bool SameFile(const QString& a, const QString& b) {
    // canonicalFilePath resolves symbolic links and relative parts, and is empty for a file that
    // does not exist. The test for empty keeps two missing files from counting as the same one.
    const QString canonical = QFileInfo(a).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(b).canonicalFilePath();
}

// The period the program is recording now, as its checkpoint has it: nothing when there is
// none, when it cannot be read (the program deals with that at its next start) and when the
// period has ended and is being recorded. It counts on the day of its last counted minute.
CurrentUse RunningPeriod(const QString& checkpointFolder, const QDateTime& now) {
    const PeriodCheckpoint::Loaded loaded = PeriodCheckpoint(checkpointFolder).Load(now);
    if (loaded.kind != PeriodCheckpoint::Loaded::Kind::Period || loaded.period.ended)
        return {};
    const CurrentPeriod& period = loaded.period;
    // A period without a valid last minute counts today. One last counted at 23:59 on 31 January
    // still belongs to that day when asked at 00:00 on 1 February, which may fall in another
    // cycle.
    return {true, period.connectionName, period.minutes, TrafficRecorder::TrafficOf(period.extra),
            period.lastMinute.isValid() ? period.lastMinute.date() : now.date()};
}

// Writes the whole output; false when it could not be.
bool Write(QIODevice& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // Compared in bytes, since UTF-8 can be longer than the text; a short write and the -1 of a
    // failed one both give false.
    return out.write(bytes) == bytes.size();
}

} // namespace

int RunStatus(const QStringList& arguments, const StatusEnvironment& environment, QIODevice& out, QIODevice& err) {
    // A monitoring system reads standard output and the exit status only: with --check every
    // failure is its UNKNOWN.
    const bool check = arguments.contains(QStringLiteral("--check")) || arguments.contains(QStringLiteral("-check"));
    // With --check the status passed in is dropped: a missing database gives PluginExit::Unknown
    // and a line on standard output, not StatusExit::NoDatabase and a message on standard error.
    const auto fail = [&](int status, const QString& message) {
        if (!check) {
            WriteMessageLine(err, kName + message);
            return status;
        }
        Write(out, StatusUnknown(message).line);
        return PluginExit::Unknown;
    };
    const StatusArguments parsed = Parse(arguments);
    if (!parsed.request)
        return fail(StatusExit::UsageError,
                    parsed.error + QCoreApplication::translate("StatusCommand", " (see linetally status --help)"));
    const StatusRequest& request = *parsed.request;
    if (request.help)
        return Write(out, StatusHelp()) ? StatusExit::Done : StatusExit::OutputError;

    // A plan that cannot be used is no plan, and says why; to a monitoring system, UNKNOWN.
    const PlanReading reading = ReadPlan(environment.settingsFile);
    if (reading.damaged() && request.check)
        return fail(PluginExit::Unknown, PlanProblemsText(reading, true));
    // Without --check this is only a warning: the run goes on with reading.plan and can still end
    // with StatusExit::Done.
    if (reading.damaged())
        WriteMessageLine(err, kName + PlanProblemsText(reading, true));
    // Needed even when --database names a file, to tell below whether that file is the program's
    // own.
    const QString programDatabase =
        ProgramDatabaseFile(environment.databaseBesideExecutable, environment.databasePerUser);
    const QString databaseFile = request.databaseFile.isEmpty() ? programDatabase : request.databaseFile;
    // The day comes from the same instant that RunningPeriod gets, so a run across midnight cannot
    // mix two days.
    const QDate today = environment.now.date();
    // Declared outside the try block so that it outlives the database, which is closed before
    // anything is written.
    PlanStanding standing;
    try {
        const std::unique_ptr<Database> database = Database::OpenReadOnly(databaseFile);
        const BillingCycle cycle = PlanPeriod(reading.plan, today);
        const DailyUse recorded = ReadDailyUse(*database, cycle.first, cycle.last, reading.plan.scope);
        // The running period is the program's: it goes into the program's own usage file.
        const CurrentUse current = SameFile(databaseFile, programDatabase)
                                       ? RunningPeriod(environment.checkpointFolder, environment.now)
                                       : CurrentUse{};
        standing = StandingOf(reading.plan, today, recorded, current);
    } catch (const AppError& error) {
        return fail(StatusExit::NoDatabase, error.description());
    }

    if (request.check) {
        const PluginResult result = StatusCheck(standing);
        // If the line cannot be written the result's own status is withheld, so an OK that nobody
        // received is not reported as one.
        return Write(out, result.line) ? result.exitStatus : PluginExit::Unknown;
    }
    QString text;
    switch (request.format) {
    case StatusFormat::Text:
        text = StatusText(standing);
        break;
    case StatusFormat::Json:
        text = StatusJson(standing);
        break;
    case StatusFormat::Waybar:
        text = StatusWaybar(standing);
        break;
    case StatusFormat::OneLine:
        // The line end is added here for this format alone; the other texts are written just as
        // they are returned.
        text = StatusOneLine(standing) + u'\n';
        break;
    }
    if (!Write(out, text)) {
        WriteMessageLine(err, kName + QCoreApplication::translate("StatusCommand", "cannot write the output: ") +
                                  out.errorString());
        return StatusExit::OutputError;
    }
    return StatusExit::Done;
}

// Supplies the devices for RunStatus, which takes them as parameters and so can run on any
// QIODevice, such as a buffer.
int RunStatusOnStandardStreams(const QStringList& arguments, const StatusEnvironment& environment) {
    return RunOnStandardStreams(
        [&](QIODevice& out, QIODevice& err) { return RunStatus(arguments, environment, out, err); });
}

// The whole text is one translation key, so any edit to it needs its translations renewed. The
// options and format words repeat what Parse and kFormatNames accept and have to change with them.
QString StatusHelp() {
    return QCoreApplication::translate(
        "StatusCommand", "Usage: linetally status [--format text|json|waybar|oneline] [--database FILE]\n"
                         "       linetally status --check [--database FILE]\n"
                         "Prints where the plan stands now, as the usage window shows it, without a window or a\n"
                         "running copy: the cycle (or the pack), the minutes and the data used against the\n"
                         "limits, the days left, the projection at the cycle's rate and what may still be used\n"
                         "a day. The usage database is only read; while the program records a period there,\n"
                         "its minutes and traffic so far count too.\n"
                         "\n"
                         "  --format text      the usage window's lines (the default)\n"
                         "  --format json      one object, {\"version\": 1, ...} (see linetally(1) for its keys)\n"
                         "  --format waybar    the object waybar's custom module reads (return-type: json)\n"
                         "  --format oneline   one short line for a status bar (i3blocks, polybar, tmux)\n"
                         "  --check            one line for monitoring (Monitoring Plugins): LINETALLY OK,\n"
                         "                     WARNING, CRITICAL or UNKNOWN, a summary and performance data\n"
                         "  --database FILE    read this usage database instead of the program's\n"
                         "Without a plan the cycle is the calendar month and nothing has a limit. A plan in the\n"
                         "settings that cannot be used counts as none, and standard error says why.\n"
                         "\n"
                         "Exit status: 0 when the status is written; 2 for a usage error; 3 when the usage\n"
                         "database is missing or cannot be read; 4 when the output cannot be written.\n"
                         "With --check: 0 below the plan's warning percentage, 1 at or past it, 2 at or past\n"
                         "a limit, 3 for any error (a usage error, a missing or unreadable file, a plan that\n"
                         "cannot be used).\n"
                         "\n"
                         "Examples:\n"
                         "  linetally status\n"
                         "  linetally status --format json | jq .minutes.allowance_per_day\n"
                         "  linetally status --format waybar\n"
                         "  linetally status --check\n");
}

} // namespace linetally

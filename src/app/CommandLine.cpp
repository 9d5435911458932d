/*
 * Sorts the arguments into an outcome in the constructor and makes the text to print later, in
 * output(). A leading "report" or "status" is split off before any parsing; everything else goes
 * through a parser set up by Define(). That parser is local to the constructor, so output() builds
 * a second one with the same definitions and, after a refused line, parses the kept arguments
 * again to get the message.
 */
#include "CommandLine.h"

#include "common/AppInfo.h"
#include "store/UsageDatabaseLocation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace linetally {

namespace {

// The options every Qt program takes, which the window system removes from the command
// line once it starts; they are read here, before it has started, and let through.
const char* const ToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet",         "qmljsdebugger",
};
// These take no value, so the argument after one of them is still read on its own: in "-reverse
// startup", "startup" stays positional.
const char* const ToolkitSwitches[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

struct Options {
    QCommandLineOption help;
    QCommandLineOption version;
};

// Used for reading the arguments and again for the help and error texts, so both work from the
// same set of options. The returned options are what the constructor queries.
Options Define(QCommandLineParser& parser) {
    // Qt's own options start with a single dash: "-platform xcb", not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("startup"),
        QCoreApplication::translate("CommandLine", "Start with the main window hidden in the notification area."),
        QStringLiteral("[startup]"));
    // Declared for the help text only: parsing never handles a leading "report" or "status", since
    // the constructor returns before it.
    parser.addPositionalArgument(QStringLiteral("report"),
                                 QCoreApplication::translate("CommandLine",
                                                             "Print the history on standard output, without a window "
                                                             "(linetally report --help)."),
                                 //: The rest of the usage line after [startup]: "report" is the command's name.
                                 QCoreApplication::translate("CommandLine", "| report [options]"));
    parser.addPositionalArgument(
        QStringLiteral("status"),
        QCoreApplication::translate("CommandLine", "Print where the plan stands, for status bars and monitoring, "
                                                   "without a window (linetally status --help)."),
        //: The rest of the usage line after [startup] | report [options]: "status" is the command's name.
        QCoreApplication::translate("CommandLine", "| status [options]"));
    // The value name makes the parser take the next argument along: without it, the "xcb" of
    // "-platform xcb" would count as positional and end up in argumentText().
    for (const char* name : ToolkitOptionsWithValue) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : ToolkitSwitches) {
        QCommandLineOption option{QLatin1String(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    return {help, version};
}

} // namespace

CommandLine::CommandLine(const QStringList& arguments) {
    // Only the first argument counts, and it must match exactly. "report --help" passes "--help"
    // on to the command, while "startup report" is parsed as ordinary text.
    if (arguments.size() > 1 &&
        (arguments.at(1) == QLatin1String("report") || arguments.at(1) == QLatin1String("status"))) {
        m_outcome = arguments.at(1) == QLatin1String("report") ? Outcome::Report : Outcome::Status;
        m_commandArguments = arguments.mid(2);
        return;
    }
    QCommandLineParser parser;
    const Options options = Define(parser);
    // parse() reports a failure by its return value, whereas process() would print and end the
    // program itself.
    if (!parser.parse(arguments)) {
        // The parser's message is made again by output(), in the language installed by then.
        m_outcome = Outcome::Exit;
        m_exitCode = 1;
        m_arguments = arguments;
        return;
    }
    // addHelpOption() also defines "help-all" but returns only the plain help option, so the other
    // is looked up by name. Help wins when the version is asked for too.
    if (parser.isSet(options.help) || parser.isSet(QStringLiteral("help-all"))) {
        m_outcome = Outcome::Exit;
        m_help = true;
        return;
    }
    if (parser.isSet(options.version)) {
        m_outcome = Outcome::Exit;
        m_output = AppTitle() + QLatin1Char('\n');
        return;
    }
    // Options and their values are already gone: "-style fusion startup" leaves "startup", and no
    // positional argument leaves an empty text.
    m_argumentText = parser.positionalArguments().join(QLatin1Char(' '));
}

QStringList CommandLine::Arguments(int argc, const char* const argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

QString CommandLine::output(const UsageDatabaseLocation& database) const {
    QCommandLineParser parser;
    Define(parser);
    // The exit code is nonzero only after a refused line, the one case in which m_arguments is
    // filled.
    if (m_exitCode != 0) {
        parser.parse(m_arguments);
        return parser.errorText() + QLatin1Char('\n');
    }
    if (!m_help)
        return m_output;
    parser.setApplicationDescription(QCoreApplication::translate("CommandLine",
                                                                 "Logs the time this computer spends online over "
                                                                 "dial-up links.\n\n"
                                                                 "Usage database: %1 when that file exists,\notherwise "
                                                                 "%2\n(copied at the first start from %3).")
                                         .arg(database.besideExecutable(), database.perUser(), database.shipped()));
    return parser.helpText();
}

} // namespace linetally

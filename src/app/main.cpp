#include "Assembly.h"
#include "CommandLine.h"
#include "ProgramIcon.h"
#include "SingleInstance.h"
#include "Translations.h"
#include "common/BusAddress.h"
#include "common/Clock.h"
#include "common/ProcessStarter.h"
#include "common/widgets/QtMessageBox.h"
#include "dialup/DialupService.h"
#include "monitor/PeriodCheckpoint.h"
#include "monitor/QtSysTray.h"
#include "plan/PlanWarnings.h"
#include "report/ReportCommand.h"
#include "report/ReportRequest.h"
#include "report/StatusCommand.h"
#include "settings/QSettingsStorage.h"
#include "store/UsageDatabaseLocation.h"
#include "traffic/SysfsInterfaceCounters.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

// What the program does without its windows: it needs no display, only a core application
// (the help names the program's path and the database beside it). Printing the help, the
// version or a wrong option ends here, and so do the report and the status.
int RunWithoutWindows(int argc, char* argv[], const linetally::CommandLine& commandLine) {
    using namespace linetally;
    const bool command =
        commandLine.outcome() == CommandLine::Outcome::Report || commandLine.outcome() == CommandLine::Outcome::Status;
    if (command)
        TakeClosedStandardDescriptors(); // before the application opens descriptors of its own
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    const UsageDatabaseLocation database = UsageDatabaseLocation::ForRunningProgram();
    if (commandLine.outcome() == CommandLine::Outcome::Report) {
        const ReportEnvironment environment{QDate::currentDate(), QSettingsStorage().fileName(),
                                            database.besideExecutable(), database.perUser()};
        return RunReportOnStandardStreams(commandLine.commandArguments(), environment);
    }
    if (commandLine.outcome() == CommandLine::Outcome::Status) {
        const StatusEnvironment environment{QDateTime::currentDateTime(), QSettingsStorage().fileName(),
                                            database.besideExecutable(), database.perUser(),
                                            PeriodCheckpoint::DefaultFolder()};
        return RunStatusOnStandardStreams(commandLine.commandArguments(), environment);
    }
    QString output = commandLine.output(database);
    if (commandLine.isHelp())
        output += QLatin1Char('\n') + ReportHelp() + QLatin1Char('\n') + StatusHelp();
    std::fputs(qPrintable(output), commandLine.exitCode() == 0 ? stdout : stderr);
    return commandLine.exitCode();
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace linetally;

    // The command line is read before anything needs a display; what it prints is made once
    // the translations are installed.
    const CommandLine commandLine(CommandLine::Arguments(argc, argv));
    if (commandLine.outcome() != CommandLine::Outcome::Run)
        return RunWithoutWindows(argc, argv, commandLine);

    QApplication app(argc, argv);
    InstallTranslations(app);
    QApplication::setApplicationName(QStringLiteral("Linetally"));
    QApplication::setOrganizationName(QStringLiteral("Brisko"));
    QApplication::setWindowIcon(ProgramIcon());
    // The main window may be hidden in the notification area while a message box closes;
    // the program ends when the main window unloads, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QSettingsStorage settingsStorage;
    const std::optional<QDBusConnection> sessionBus = ReachableBus(Bus::Session);
    // One running copy per user session: a second start brings the first one's window to
    // the front and ends here.
    SingleInstance instance(sessionBus,
                            SingleInstance::DefaultLockFolder(QFileInfo(settingsStorage.fileName()).absolutePath()));
    if (!instance.Claim()) {
        return 0;
    }

    QtMessageBox messages;
    ReportSingleCopyProblem(instance, messages, stderr);
    SystemClock clock;
    WatchingProcessStarter starter;
    const std::unique_ptr<DialupService> dialup = CreateDialupService();
    SysfsInterfaceCounters counters(SysfsInterfaceCounters::DefaultFolder());
    QtSysTray tray;
    // The usage file: the one beside the executable, or the user's own copy of the
    // installation's empty one.
    Assembly assembly({.messages = messages,
                       .clock = clock,
                       .starter = starter,
                       .dialup = *dialup,
                       .tray = tray,
                       .settingsStorage = settingsStorage,
                       .interfaceCounters = counters,
                       .sessionBus = sessionBus,
                       .usageDatabase = UsageDatabaseLocation::ForRunningProgram().Prepare(),
                       .checkpointFolder = PeriodCheckpoint::DefaultFolder(),
                       .settingsFile = settingsStorage.fileName(),
                       .planWarningsFile = plan::WarningState::DefaultPath()});
    Program& program = assembly.program();
    QObject::connect(&instance, &SingleInstance::activationRequested, &program, &Program::BringToFront);
    // The program may end as soon as it has started (a signal came while a box of the
    // start-up waited): then there is no event loop left to run.
    bool ended = false;
    QObject::connect(&program, &Program::ended, &app, [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    });
    QObject::connect(&program, &Program::endingUnattended, &program, [&messages] { messages.setUnattended(true); });
    program.WatchShutdownRequests();
    assembly.Start(commandLine.argumentText());
    if (ended) {
        return 0;
    }
    // For measuring the cost of starting (bench/startup): with LINETALLY_QUIT_AFTER_START=1
    // the program ends as soon as its window is up, as if it were closed at once.
    if (qEnvironmentVariableIntValue("LINETALLY_QUIT_AFTER_START") == 1) {
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    }
    return QApplication::exec();
}

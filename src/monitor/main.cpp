#include "PeriodCheckpoint.h"
#include "Program.h"
#include "ProgramIcon.h"
#include "ProgramWindows.h"
#include "QtSysTray.h"
#include "common/Clock.h"
#include "common/ProcessStarter.h"
#include "common/QtMessageBox.h"
#include "dialup/DialupService.h"
#include "history/frmQueries.h"
#include "settings/QSettingsStorage.h"
#include "store/DatabaseUsageStore.h"
#include "store/UsageDatabase.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    using namespace linetally;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linetally"));
    QApplication::setOrganizationName(QStringLiteral("Brisko"));
    QApplication::setWindowIcon(ProgramIcon());
    // The main window may be hidden in the notification area while a message box closes;
    // the program ends when the main window unloads, not when the last window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    QtMessageBox messages;
    SystemClock clock;
    WatchingProcessStarter starter;
    const std::unique_ptr<DialupService> dialup = CreateDialupService();
    QtSysTray tray;
    QSettingsStorage settingsStorage;
    // The history window holds the open usage database, the file beside the executable.
    frmQueries queries(UsageDatabasePath(QCoreApplication::applicationDirPath()));
    DatabaseUsageStore usage(queries);

    Program program(ProgramServices{messages, clock, starter, *dialup, tray, settingsStorage, usage});
    ProgramWindows windows(queries, program.settings());
    program.setWindowHooks(windows);
    PeriodCheckpoint checkpoint(PeriodCheckpoint::DefaultFolder());
    program.setPeriodCheckpoint(checkpoint);
    // The program may end while it is still starting (a signal handled inside a message box
    // of the start-up): then there is no event loop left to run.
    bool ended = false;
    QObject::connect(&program, &Program::ended, &app, [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    });
    QObject::connect(&program, &Program::endingUnattended, &program, [&messages] { messages.setUnattended(true); });
    program.WatchShutdownRequests();
    program.Start(Program::ArgumentText(QCoreApplication::arguments()));
    if (ended) {
        return 0;
    }
    return QApplication::exec();
}

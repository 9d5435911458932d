#include "Program.h"
#include "ProgramIcon.h"
#include "QtSysTray.h"
#include "common/Clock.h"
#include "common/ProcessStarter.h"
#include "common/QtMessageBox.h"
#include "dialup/DialupService.h"
#include "settings/QSettingsStorage.h"
#include "store/UsageStore.h"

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
    DetachedProcessStarter starter;
    const std::unique_ptr<DialupService> dialup = CreateDialupService();
    QtSysTray tray;
    QSettingsStorage settingsStorage;
    // Until the usage database is wired in, nothing is recorded and the total reads 0.
    NullUsageStore usage;

    Program program(ProgramServices{messages, clock, starter, *dialup, tray, settingsStorage, usage});
    // The history and settings windows attach here with program.setWindowHooks(...).
    QObject::connect(&program, &Program::ended, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    program.WatchShutdownRequests();
    program.Start(Program::ArgumentText(QCoreApplication::arguments()));
    return QApplication::exec();
}

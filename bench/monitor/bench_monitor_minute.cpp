// bench_monitor_minute [--smoke] [FOLDER [PERIODS]]
//
// The monitor's steady work while a line is up, on a usage file of 1,000,000 (or PERIODS)
// recorded periods over 30 years: the real program (main window, history window holding the
// usage file, checkpoint of the current period, traffic per period from counter files) on a
// stand-in dial-up service with one line up and a clock the benchmark moves. Polls come once
// a minute, so that every poll counts a whole minute: it lists the line, counts the minute,
// replaces the checkpoint and refreshes the labels and the tooltip with the total.
//
// Reports the processor time of this process per counted minute (median and 90th percentile
// of many minutes; the sixty ticks of the minute included), with the checkpoint in a folder
// on tmpfs, where fsync costs nothing, and again on the disk of FOLDER; then the first minute
// after another program added a period to the file. The file is made in FOLDER (default: a
// temporary folder) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeDialupService.h"
#include "fakes/FakeProcessStarter.h"
#include "fakes/MemorySettingsStorage.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/PeriodCheckpoint.h"
#include "monitor/QtSysTray.h"
#include "password/PasswordWindows.h"
#include "settings/frmSettings.h"
#include "store/DatabaseUsageStore.h"
#include "traffic/TrafficFeature.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

using namespace linetally;
using namespace linetally::bench;

namespace {

class FailingMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { Fail("message: " + text); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

void Fill(const QString& path, int periods) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillEvenly(db, periods);
    }
    QSqlDatabase::removeDatabase("fill");
}

// Another program records a period: a plain SQLite connection of its own.
void RecordFromAnotherProgram(const QString& path) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "other");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        QSqlQuery query(db);
        Exec(query, "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) "
                    "VALUES ((SELECT MAX(DurationID) + 1 FROM durations), (SELECT MAX(DayID) FROM days), "
                    "'10:00:00', '10:05:00', 5, 'Other')");
    }
    QSqlDatabase::removeDatabase("other");
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The line's counters: files as the kernel's interface statistics show them.
    QTemporaryDir counters;
    QDir(counters.path()).mkpath("ppp0/statistics");
    for (const char* name : {"rx_bytes", "tx_bytes"}) {
        QFile file(counters.filePath(QStringLiteral("ppp0/statistics/") + name));
        if (!file.open(QIODevice::WriteOnly) || file.write("123456789\n") != 10)
            Fail("cannot write the counters");
    }
    qputenv("LINETALLY_SYS_CLASS_NET", QFile::encodeName(counters.path()));

    QApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    Fill(file.path(), file.periods());
    std::printf("file: %s, %d periods over %lld days\n", qPrintable(file.path()), file.periods(),
                kFirstDay.daysTo(kLastDay) + 1);

    FailingMessages messages;
    test::FakeClock clock(QDateTime(kLastDay.addDays(1), QTime(8, 0)));
    test::FakeProcessStarter starter;
    test::FakeDialupService dialup;
    dialup.entries = QStringList{"Office"};
    dialup.active = QList<ActiveConnection>{{"Office", 7}};
    dialup.interfaces.insert(7, "ppp0");
    QtSysTray tray;
    test::MemorySettingsStorage settings;
    settings.values.insert("CheckIntervalIndex", "9"); // a poll a minute
    settings.values.insert("EnableMonitorOnStart", "1");
    TrafficFeature traffic(dialup);
    frmQueries queries(file.path());
    DatabaseUsageStore usage(queries);
    Program program(ProgramServices{messages, clock, starter, dialup, tray, settings, usage});
    queries.attach(messages, clock, program.settings().record(), program.mainWindow().cboConnections);
    PasswordWindows passwords(program.settings().record(), messages);
    frmSettings settingsWindow(program.settings(), messages, passwords, *program.mainWindow().cboConnections,
                               &program.mainWindow());
    ProgramWindows windows(queries, program.settings(), settingsWindow);
    program.setWindowHooks(windows);

    // On tmpfs the checkpoint's fsync costs nothing; on the file's disk it is what it is.
    QTemporaryDir memoryFolder(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/linetally-bench-XXXXXX")
                                                         : QString());
    PeriodCheckpoint inMemory(memoryFolder.filePath("Linetally"));
    PeriodCheckpoint onDisk(QFileInfo(file.path()).absolutePath() + "/state/Linetally");
    program.setPeriodCheckpoint(inMemory);
    traffic.Install(program, queries, windows);
    program.Start(QString());
    frmMain& main = program.mainWindow();

    const auto minute = [&] {
        for (int tick = 0; tick < 60; ++tick) {
            clock.advanceSeconds(1);
            main.tmrClock_Timer();
        }
    };
    const auto measure = [&](int minutes) {
        Samples samples;
        for (int i = 0; i < runCount(minutes); ++i) {
            const qint32 before = main.lMinutes();
            samples.measure(minute);
            if (main.lMinutes() != before + 1)
                Fail("the minute was not counted");
        }
        return samples;
    };

    minute(); // the period begins, and the first minute is counted
    minute();
    std::printf("%s: %s\n\n", qPrintable(main.lblStatus->text()), qPrintable(main.lblTotalDuration->text()));
    std::printf("%-58s %11s %11s %11s\n", "per counted minute", "CPU median", "CPU p90", "wall median");
    const auto report = [](const char* what, const Samples& minutes) {
        std::printf("%-58s %8.0f us %8.0f us %8.0f us\n", what, minutes.median().cpu * 1e3, minutes.at(0.9).cpu * 1e3,
                    minutes.median().elapsed * 1e3);
    };
    report("checkpoint on tmpfs (no fsync cost), 101 minutes", measure(101));

    program.setPeriodCheckpoint(onDisk);
    report("checkpoint on the file's disk, 31 minutes", measure(31));
    program.setPeriodCheckpoint(inMemory);

    Samples afterOther;
    for (int i = 0; i < runCount(5); ++i) {
        RecordFromAnotherProgram(file.path());
        afterOther.measure(minute);
    }
    std::printf("%-58s %8.0f us\n", "the minute after another program recorded (median of 5)",
                afterOther.median().cpu * 1e3);
    std::printf("\ntotal shown: %s\n", qPrintable(main.lblTotalDuration->text()));
    main.Unload();
    return 0;
}

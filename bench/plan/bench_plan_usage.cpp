// bench_plan_usage [--smoke] [FOLDER [PERIODS]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods spread evenly over 30
// years (about 90 a day), each with its row of traffic, and times, on 20/12/2024 with a plan
// whose cycle starts on the 15th:
//   - opening the usage window (offscreen unless a platform is chosen): made, filled and
//     shown, the first time and again (median), the file already open as the program has it;
//   - the work of one counted minute while the window is open: the plan's check (warnings)
//     and the window's figures and charts shown anew (median of 60 minutes, elapsed and
//     processor time), and the same right after a period was recorded, when the cycle's use is
//     read again;
//   - the window made larger and smaller again, step by step, each step laid out and painted,
//     and how often the usage file was read meanwhile (never);
// and prints the query plans of the cycle's statements. The file is made in FOLDER (default:
// a temporary folder) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "common/Clock.h"
#include "common/MessageBox.h"
#include "plan/PlanMonitor.h"
#include "plan/PlanNotifier.h"
#include "plan/frmUsage.h"
#include "store/Database.h"
#include "traffic/TrafficSchema.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

using namespace linetally;
using namespace linetally::bench;
using namespace linetally::plan;

namespace {

class FixedClock : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2024, 12, 20), QTime(12, 0)); }
};

class NoMessages : public MessageBox {
public:
    void show(const QString& text, const QString&) override { Fail("message: " + text); }
    void open(const QString& text, const QString& caption) override { show(text, caption); }
};

class NoNotices : public PlanNotifier {
public:
    void Notify(const QString&, const QString&, bool) override { ++count; }
    int count = 0;
};

void Fill(const QString& path, int periods) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        FillEvenly(db, periods);
        QSqlQuery query(db);
        Exec(query, QString::fromLatin1(TrafficSchema::kCreateTable));
        Exec(query, "INSERT INTO traffic SELECT DurationID, abs(random() % 200000000), abs(random() % 20000000) "
                    "FROM durations");
        Exec(query, "ANALYZE");
    }
    QSqlDatabase::removeDatabase("fill");
}

void PrintPlan(Database& database, const QString& sql) {
    std::printf("  %s\n", qPrintable(sql));
    const Recordset rows = database.ReadRows("EXPLAIN QUERY PLAN " + sql, {}, {});
    for (const QVariantList& row : rows.Rows())
        std::printf("    %s\n", qPrintable(row.value(3).toString()));
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchUsageFile file(argc, argv);
    const Times filling = timeOf([&] { Fill(file.path(), file.periods()); });
    std::printf("usage file: %d periods with traffic, made in %.1f s\n", file.periods(), filling.elapsed / 1e3);

    QTemporaryDir settings;
    const QString settingsFile = settings.filePath("Linetally.conf");
    PlanSettings plan;
    plan.cycleStartDay = 15;
    plan.limitMinutes = 200000;
    plan.limitMegabytes = 500000;
    WritePlanSettings(settingsFile, plan);

    std::unique_ptr<Database> database = Database::Open(file.path());
    FixedClock clock;
    qint64 currentMinutes = 0;
    PlanSources sources{settingsFile, [&database]() -> Database& { return *database; }, &clock,
                        [&currentMinutes] {
                            return CurrentUse{true, QStringLiteral("Office"), currentMinutes,
                                              LinkTraffic{currentMinutes * 90000, currentMinutes * 10000}};
                        }};
    WarningState state(settings.filePath("plan-warnings.json"));
    NoNotices notices;
    NoMessages messages;
    PlanMonitor monitor(sources, state, notices, messages);

    std::printf("\nquery plans of the cycle's statements\n");
    PrintPlan(*database, "SELECT days.DayDate, TOTAL(durations.Duration) FROM days JOIN durations ON durations.DayID = "
                         "days.DayID WHERE days.DayDate BETWEEN '2024-12-15' AND '2025-01-14' GROUP BY days.DayDate");
    PrintPlan(*database, "SELECT days.DayDate, TOTAL(traffic.BytesIn) + TOTAL(traffic.BytesOut), "
                         "COUNT(traffic.BytesIn) + COUNT(traffic.BytesOut) FROM days JOIN durations ON "
                         "durations.DayID = days.DayID JOIN traffic ON traffic.DurationID = durations.DurationID "
                         "WHERE days.DayDate BETWEEN '2024-12-15' AND '2025-01-14' GROUP BY days.DayDate");

    // The parts of an opening: the figures read on a fresh monitor, the window made.
    Samples standing, cycleDays, lastCycles, made;
    for (int i = 0; i < runCount(7); ++i) {
        PlanMonitor fresh(sources, state, notices, messages);
        standing.measure([&] { fresh.Standing(); });
        cycleDays.measure([&] { fresh.CycleDays(); });
        lastCycles.measure([&] { fresh.LastCycles(12); });
        made.measure([&] { frmUsage window(fresh, messages, {}); });
    }
    std::printf("\nparts of an opening, medians: the cycle's standing %.1f ms, its days %.1f ms, the last 12 cycles "
                "%.1f ms, the window made %.1f ms\n",
                standing.median().elapsed, cycleDays.median().elapsed, lastCycles.median().elapsed,
                made.median().elapsed);

    // Opening the window: made, its figures read and shown, painted.
    Samples opens;
    for (int i = 0; i < runCount(7); ++i) {
        PlanMonitor fresh(sources, state, notices, messages); // nothing read yet, as at the first opening
        opens.measure([&] {
            frmUsage window(fresh, messages, {});
            window.show();
            if (!QTest::qWaitForWindowExposed(&window))
                Fail("the usage window did not show");
            window.repaint();
        });
    }
    std::printf("\nopening the usage window: first %.1f ms, median of %d %.1f ms\n", opens.elapsed().front(),
                opens.size(), opens.median().elapsed);

    frmUsage window(monitor, messages, {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the usage window did not show");
    Samples minutes;
    for (int i = 0; i < runCount(60); ++i) {
        ++currentMinutes;
        minutes.measure([&] { monitor.MinuteCounted(); });
    }
    std::printf("a counted minute with the window open (check and figures shown): median %.2f ms (processor "
                "%.2f ms), worst %.2f ms\n",
                minutes.median().elapsed, minutes.median().cpu, minutes.at(1).elapsed);
    // Resizing: every step laid out and painted, the figures as they were.
    const int readings = monitor.readings();
    const QSize least = window.size();
    Samples resizes;
    for (int i = 0; i < runCount(40); ++i) {
        const int step = i % 20 < 10 ? i % 10 : 10 - i % 10;
        resizes.measure([&] {
            window.resize(least + QSize(40 * step, 30 * step));
            window.repaint();
        });
    }
    window.resize(least);
    std::printf("a step of resizing the open window (laid out and painted): median %.2f ms (processor %.2f ms), the "
                "usage file read %d times meanwhile\n",
                resizes.median().elapsed, resizes.median().cpu, monitor.readings() - readings);
    Samples quiet;
    window.hide();
    for (int i = 0; i < runCount(60); ++i) {
        ++currentMinutes;
        quiet.measure([&] { monitor.MinuteCounted(); });
    }
    std::printf("a counted minute with the window closed (the check alone): median %.2f ms\n", quiet.median().elapsed);
    window.show();
    Samples afterRecording;
    for (int i = 0; i < runCount(9); ++i) {
        database->ReadRows(QStringLiteral("INSERT INTO durations SELECT MAX(DurationID) + 1, MAX(DayID), '10:00:00', "
                                          "'10:05:00', 5, 'Office' FROM durations"),
                           {}, {});
        afterRecording.measure([&] { monitor.MinuteCounted(); });
    }
    std::printf("the first counted minute after a recording (the cycle read again): median %.2f ms\n",
                afterRecording.median().elapsed);
    std::printf("notices sent: %d\n", notices.count);
    return 0;
}

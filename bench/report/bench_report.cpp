// bench_report [--smoke] [--program FILE] [--keep FILE] [--runs N] [FOLDER [PERIODS]]
//
// `linetally report` beside the sqlite3 shell printing the same rows as CSV from the same
// file. Fills a usage database with 1,000,000 (or PERIODS) recorded periods spread evenly
// over 30 years, each with its row of traffic, and opens it once as the program does (which
// adds the day sums of the minutes and of the traffic). Then, for every choice of --by over
// one year and over the whole file, runs the report (the program beside this benchmark, or
// FILE) and `sqlite3 -readonly -csv -header` in turn, N times each (5 by default), each as a
// process of its own with its output thrown away, and prints the rows each printed, the
// median processor time (user and system) of each, the median of the ratios of the pairs
// and each one's peak memory (a child's peak starts from this process's size, printed
// first). The shell adds up the periods as a shell user writes it; for the summaries a
// second line runs it over the day sums the report reads, which is the least a summary can
// cost. A choice the program does not offer (an older program) is left out. Last, the
// details of the whole file in the three formats. The cost per minute is 2 in the settings,
// so the summaries carry their cost column. The file is made in FOLDER (default: a temporary
// folder) and removed afterwards; --keep leaves a copy of it at FILE, for timing by hand.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "store/Database.h"
#include "store/UsageSchema.h"
#include "traffic/TrafficSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace linetally;
using namespace linetally::bench;

namespace {

constexpr int kYear = 2012; // a leap year

// One day row per day, the periods spread evenly, a row of traffic for each.
void Fill(const QString& path, int periods) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        if (!db.open())
            Fail("cannot open " + path);
        FillEvenly(db, periods);
        QSqlQuery query(db);
        Exec(query, QString::fromLatin1(TrafficSchema::kCreateTable));
        // Up to 200 MB received and 20 MB sent a period.
        Exec(query, "INSERT INTO traffic SELECT DurationID, abs(random() % 200000000), abs(random() % 20000000) "
                    "FROM durations");
        Exec(query, "ANALYZE");
    }
    QSqlDatabase::removeDatabase("fill");
    // As the program leaves the file: with the sums of the traffic by day.
    UsageSchema schema;
    TrafficSchema::Register(schema);
    Database::Open(path, schema);
}

// What one finished process used.
struct Run {
    int status = -1; // the exit status, -1 when it did not end normally
    double cpu = 0;  // milliseconds, user and system
    double peak = 0; // MiB
};

// Runs `arguments` with its standard output going to `output` and its error to `errors`.
Run Spawn(const QStringList& arguments, const QString& output, const QString& errors) {
    std::vector<QByteArray> bytes;
    for (const QString& argument : arguments)
        bytes.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : bytes)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = QFile::encodeName(output);
    const QByteArray err = QFile::encodeName(errors);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t child = 0;
    const int started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0)
        Fail(QStringLiteral("cannot start %1").arg(arguments.first()));
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        Fail("wait4");
    Run run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto ms = [](const timeval& time) { return double(time.tv_sec) * 1e3 + double(time.tv_usec) / 1e3; };
    run.cpu = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.peak = double(usage.ru_maxrss) / 1024;
    return run;
}

qsizetype LineCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qsizetype lines = 0;
    while (!file.atEnd())
        lines += file.read(1 << 20).count('\n');
    return lines;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Period {
    const char* name;
    QString first;
    QString last;
};

// The sqlite3 shell's statement of a choice: its group key (none for the details or the
// total), over the periods' rows or over the day sums.
QString ShellStatement(const QString& key, const Period& period, bool overSums, const QString& tail) {
    const QString range = QStringLiteral(" WHERE days.DayDate BETWEEN '%1' AND '%2'").arg(period.first, period.last);
    if (key.isNull()) // the details
        return "SELECT days.DayDate, durations.FromTime, durations.ToTime, durations.Duration, "
               "durations.Duration / 60, durations.Duration % 60, durations.ConnectionName, traffic.BytesIn, "
               "traffic.BytesOut FROM days JOIN durations ON durations.DayID = days.DayID "
               "LEFT JOIN traffic ON traffic.DurationID = durations.DurationID" +
               range;
    const QString select = key.isEmpty() ? QStringLiteral("SELECT ") : QStringLiteral("SELECT %1, ").arg(key);
    const QString sums = "SUM(m.Duration), SUM(m.Duration) / 60, SUM(m.Duration) % 60, 2 * SUM(m.Duration), "
                         "SUM(t.BytesIn), SUM(t.BytesOut) ";
    const QString from = overSums ? "FROM days JOIN day_totals AS m ON m.DayID = days.DayID "
                                    "LEFT JOIN traffic_day_totals AS t ON t.DayID = m.DayID "
                                    "AND t.ConnectionName IS m.ConnectionName"
                                  : "FROM days JOIN durations AS m ON m.DayID = days.DayID "
                                    "LEFT JOIN traffic AS t ON t.DurationID = m.DurationID";
    return select + sums + from + range + (key.isEmpty() ? QString() : " GROUP BY 1") + tail;
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    QString program = QCoreApplication::applicationDirPath() + "/linetally";
    QString kept;
    QString runsWanted = QStringLiteral("5");
    for (int i = 1; i + 1 < argc;) {
        if (qstrcmp(argv[i], "--program") == 0 || qstrcmp(argv[i], "--keep") == 0 || qstrcmp(argv[i], "--runs") == 0) {
            (qstrcmp(argv[i], "--program") == 0 ? program
             : qstrcmp(argv[i], "--keep") == 0  ? kept
                                                : runsWanted) = QFile::decodeName(argv[i + 1]);
            std::copy(argv + i + 2, argv + argc + 1, argv + i);
            argc -= 2;
        } else {
            ++i;
        }
    }
    const BenchUsageFile file(argc, argv);
    const Times filled = timeOf([&] { Fill(file.path(), file.periods()); });
    std::printf("file: %s, %d periods over %lld days, each with its traffic, filled in %.1f s\n",
                qPrintable(file.path()), file.periods(), kFirstDay.daysTo(kLastDay) + 1, filled.elapsed / 1000.0);
    if (!kept.isEmpty() && !QFile::copy(file.path(), kept))
        Fail("cannot copy the file to " + kept);
    const QString shell = QStandardPaths::findExecutable("sqlite3");
    std::printf("report: %s\nshell: %s\n", qPrintable(program),
                shell.isEmpty() ? "not found, the report alone is timed" : qPrintable(shell));

    QTemporaryDir home;
    if (!home.isValid() || !QDir().mkpath(home.filePath("config/Brisko")))
        Fail("cannot make a home folder");
    QFile settings(home.filePath("config/Brisko/Linetally.conf"));
    if (!settings.open(QIODevice::WriteOnly) || settings.write("[Settings]\nCostEntered=1\nCost=2\n") <= 0)
        Fail("cannot write the settings");
    settings.close();
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    const QString output = home.filePath("output");
    const QString errors = home.filePath("errors");

    const Period year{"the year", QStringLiteral("%1-01-01").arg(kYear), QStringLiteral("%1-12-31").arg(kYear)};
    const Period whole{"the file", kFirstDay.toString(Qt::ISODate), kLastDay.toString(Qt::ISODate)};
    const QString thursday = "date(days.DayDate, '-3 days', 'weekday 4')";
    const QString week =
        QStringLiteral("strftime('%Y', %1) || '-W' || printf('%02d', (strftime('%j', %1) + 6) / 7)").arg(thursday);
    struct Choice {
        const char* by;
        QString key; // null: the details; empty: the total
        QStringList more;
        QString tail;
    };
    const Choice choices[] = {
        {"period", QString(), {}, {}},
        {"day", "days.DayDate", {}, {}},
        {"week", week, {}, {}},
        {"month", "substr(days.DayDate, 1, 7)", {}, {}},
        {"year", "substr(days.DayDate, 1, 4)", {}, {}},
        {"connection", "m.ConnectionName", {}, {}},
        {"total", "", {}, {}},
        {"day", "days.DayDate", {"--top", "10"}, " ORDER BY 2 DESC, 1 LIMIT 10"},
    };
    const int runs = runCount(std::max(1, runsWanted.toInt()));
    // A child's peak counts the memory of this process, which it starts from.
    const Run nothing = Spawn({QStringLiteral("true")}, "/dev/null", errors);
    std::printf("\npeak memory of a process that does nothing, started from here: %.1f MiB\n", nothing.peak);
    std::printf("\nCSV, median of %d runs of each, in turn; processor time (user + system) of the whole process\n",
                runs);
    std::printf("%-38s %9s %9s %11s %11s %7s %9s %9s\n", "--by", "rows", "shell", "report", "shell", "ratio", "peak",
                "shell");
    bool anyShown = false;
    for (const Period& period : {year, whole}) {
        for (const Choice& choice : choices) {
            for (const bool overSums : {false, true}) {
                if (overSums && (choice.key.isNull() || shell.isEmpty()))
                    continue;
                const QStringList report =
                    QStringList{program, "report",  "--from",   period.first, "--to",       period.last,
                                "--by",  choice.by, "--format", "csv",        "--database", file.path()} +
                    choice.more;
                const QStringList sqlite = {shell,       "-readonly",
                                            "-csv",      "-header",
                                            file.path(), ShellStatement(choice.key, period, overSums, choice.tail)};
                // Once each into a file, to count the rows.
                const Run first = Spawn(report, output, errors);
                if (first.status == 2)
                    continue; // not offered by this program
                if (first.status != 0)
                    Fail(QStringLiteral("%1 ended with %2").arg(report.join(' ')).arg(first.status));
                const qsizetype rows = LineCount(output) - 1;
                qsizetype shellRows = -1;
                if (!shell.isEmpty()) {
                    if (Spawn(sqlite, output, errors).status != 0)
                        Fail("the shell failed on: " + sqlite.last());
                    shellRows = LineCount(output) - 1;
                }
                std::vector<double> ours;
                std::vector<double> theirs;
                std::vector<double> ratios;
                double peak = 0;
                double shellPeak = 0;
                for (int i = 0; i < runs; ++i) {
                    const Run a = Spawn(report, "/dev/null", errors);
                    ours.push_back(a.cpu);
                    peak = std::max(peak, a.peak);
                    if (!shell.isEmpty()) {
                        const Run b = Spawn(sqlite, "/dev/null", errors);
                        theirs.push_back(b.cpu);
                        shellPeak = std::max(shellPeak, b.peak);
                        ratios.push_back(a.cpu / std::max(b.cpu, 0.5));
                    }
                }
                const QString label =
                    QStringLiteral("%1%2 over %3%4")
                        .arg(QLatin1String(choice.by), choice.more.isEmpty() ? QString() : " " + choice.more.join(' '),
                             QLatin1String(period.name), overSums ? QStringLiteral(", shell on sums") : QString());
                std::printf("%-38s %9lld %9lld %8.1f ms %8.1f ms %6.2fx %6.1f MiB %6.1f MiB\n", qPrintable(label),
                            static_cast<long long>(rows), static_cast<long long>(shellRows), Median(ours),
                            Median(theirs), Median(ratios), peak, shellPeak);
                anyShown = true;
            }
        }
    }

    // The whole file's details in the other two formats: their time beside the CSV's, and
    // their memory.
    std::printf("\nthe details of the whole file in each format (median of %d runs)\n", runs);
    for (const char* format : {"csv", "text", "json"}) {
        const QStringList report = {program, "report", "--from",   whole.first, "--to",       whole.last,
                                    "--by",  "period", "--format", format,      "--database", file.path()};
        std::vector<double> times;
        double peak = 0;
        for (int i = 0; i < runs; ++i) {
            const Run run = Spawn(report, "/dev/null", errors);
            if (run.status != 0)
                Fail(QStringLiteral("%1 ended with %2").arg(report.join(' ')).arg(run.status));
            times.push_back(run.cpu);
            peak = std::max(peak, run.peak);
        }
        std::printf("  %-6s %9.1f ms, peak %6.1f MiB\n", format, Median(times), peak);
    }
    return anyShown ? 0 : 1;
}

// bench_usage_opening [--smoke] [FOLDER [PERIODS]]
//
// Fills a usage database with 1,000,000 (or PERIODS) recorded periods over 30 years, each
// with its row of traffic, and times its opening as the program opens it (through the data
// control, with the traffic's parts):
//   - a file that is up to date, the opening at every start (the median of several runs);
//   - a read-only opening, as the report's;
//   - the first opening of a file that has every part but comes from before the file's
//     version (on copies of the file);
//   - the first opening of a file from before the kept sums and their index: they are made
//     from the periods (on copies of the file).
// The file is made in FOLDER (default: a temporary folder) and removed afterwards.

#include "BenchMeasure.h"
#include "BenchUsageFile.h"
#include "store/DataControl.h"
#include "store/Database.h"
#include "traffic/TrafficSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <functional>

using namespace linetally;
using namespace linetally::bench;

namespace {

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

void Statements(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "change");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        QSqlQuery query(db);
        for (const QString& statement : statements)
            Exec(query, statement);
    }
    QSqlDatabase::removeDatabase("change");
}

// Opens the file as the program does, and closes it.
void OpenAsTheProgram(const QString& path) {
    static const UsageSchema schema = [] {
        UsageSchema withTraffic;
        TrafficSchema::Register(withTraffic);
        return withTraffic;
    }();
    DataControl control;
    control.setUsageSchema(schema);
    control.setDatabaseName(path);
    control.Refresh();
    control.Database();
}

// The file's parts and their statements, to tell that the program made them all.
QStringList Parts(const QString& path) {
    QStringList parts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "parts");
        db.setDatabaseName(path);
        if (!db.open())
            Fail(db.lastError().text());
        QSqlQuery query(db);
        Exec(query, "SELECT type, name, sql FROM sqlite_master WHERE name NOT LIKE 'sqlite%' ORDER BY name");
        while (query.next())
            parts << query.value(0).toString() + ' ' + query.value(1).toString() + ' ' + query.value(2).toString();
    }
    QSqlDatabase::removeDatabase("parts");
    return parts;
}

// The median of `runs` openings of a copy of `original` changed by `change`; each copy is
// checked to have every part afterwards, as the original has.
Times OnCopies(const QString& original, int runs, const QStringList& change) {
    const QString copy = original + ".copy";
    const QStringList made = Parts(original);
    Samples samples;
    for (int i = 0; i < runs; ++i) {
        QFile::remove(copy);
        if (!QFile::copy(original, copy))
            Fail("cannot copy the file");
        Statements(copy, change);
        samples.measure([&] { OpenAsTheProgram(copy); });
        if (Parts(copy) != made)
            Fail("the opening did not make every part");
    }
    QFile::remove(copy);
    return samples.median();
}

void Print(const char* what, int runs, const Times& times) {
    std::printf("%-58s %3d %10.2f ms %10.2f ms\n", what, runs, times.elapsed, times.cpu);
}

} // namespace

int main(int argc, char* argv[]) {
    takeSmokeArgument(argc, argv);
    QCoreApplication app(argc, argv);
    const BenchUsageFile file(argc, argv);
    const QString& path = file.path();
    const Times filled = timeOf([&] { Fill(path, file.periods()); });
    OpenAsTheProgram(path); // the first opening makes what the file lacks
    std::printf("file: %s, %d periods with their traffic, %.0f MB, filled in %.1f s\n", qPrintable(path),
                file.periods(), QFileInfo(path).size() / 1e6, filled.elapsed / 1000.0);
    std::printf("%-58s %3s %13s %13s\n", "median of runs", "runs", "elapsed", "processor");

    const int upToDate = runCount(31);
    Print("opening, up to date", upToDate, medianOf(upToDate, [&] { OpenAsTheProgram(path); }));
    Print("opening read-only (the report's), up to date", upToDate,
          medianOf(upToDate, [&] { Database::OpenReadOnly(path)->Schema(); }));
    const int copies = runCount(5);
    Print("first opening, every part there, version 0", copies, OnCopies(path, copies, {"PRAGMA user_version = 0"}));
    const int rebuilt = runCount(3);
    Print("first opening, without the sums and their index", rebuilt,
          OnCopies(path, rebuilt,
                   {"PRAGMA user_version = 0", "DROP INDEX durations_DayTotals", "DROP TABLE day_totals",
                    "DROP TABLE day_totals_changed", "DROP TABLE traffic_day_totals",
                    "DROP TABLE traffic_days_changed"}));
    return 0;
}

#pragma once

#include <QDate>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace linetally::bench {

// The thirty years every benchmark's usage file spans.
inline const QDate kFirstDay(1995, 1, 1);
inline const QDate kLastDay(2024, 12, 31);

// Ends the benchmark with the message on standard error.
[[noreturn]] void Fail(const QString& what);
// Runs one statement, or ends the benchmark with its error.
void Exec(QSqlQuery& query, const QString& sql);

// The empty usage file of a benchmark run as `bench [FOLDER [PERIODS]]`: made in FOLDER
// (default: a temporary folder) and removed with this object; 1,000,000 periods are wanted
// (3,000 in a smoke run) unless PERIODS says otherwise. Ends the benchmark when the file
// cannot be made.
class BenchUsageFile {
public:
    BenchUsageFile(int argc, char* argv[]);
    const QString& path() const { return m_path; }
    int periods() const { return m_periods; }

private:
    QTemporaryDir m_folder;
    QString m_path;
    int m_periods;
};

// Fills an empty usage file: one day row per day from kFirstDay to kLastDay, and one period
// of 1 to 179 minutes on one of three connections for each entry of `dayOfPeriod` (the
// day's row number), its fields drawn from `random`; then gathers the statistics SQLite
// plans with.
void FillPeriods(QSqlDatabase& db, const std::vector<qint64>& dayOfPeriod, QRandomGenerator& random);

// FillPeriods with `periods` periods spread evenly over the days. The same file at every run.
void FillEvenly(QSqlDatabase& db, int periods);

// The year the history benchmarks ask about.
inline constexpr int kHeavyYear = 2010;

// How a history benchmark spreads its periods over the thirty years, named by the argument
// after PERIODS: "heavy" (the default), one tenth of them in kHeavyYear on top of an even
// spread, which makes that year four times heavier than the average one; "one-year", every
// period in kHeavyYear, the heaviest a year can be.
enum class Spread { HeavyYear, OneYear };
Spread SpreadArgument(int argc, char* argv[]);
const char* SpreadName(Spread spread);

// FillPeriods with `periods` periods spread so, in day order as recordings add them. The same
// file at every run.
void FillSpread(QSqlDatabase& db, int periods, Spread spread);

} // namespace linetally::bench

#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace linetally::bench {

// The thirty years every benchmark's usage file spans.
inline const QDate kFirstDay(1995, 1, 1);
inline const QDate kLastDay(2024, 12, 31);

// Ends the benchmark with the message on standard error.
[[noreturn]] void Fail(const QString& what);
// Runs one statement, or ends the benchmark with its error.
void Exec(QSqlQuery& query, const QString& sql);

// Fills an empty usage file: one day row per day from kFirstDay to kLastDay, and `periods`
// periods of 1 to 179 minutes spread evenly over the days, on three connections; then
// gathers the statistics SQLite plans with. The same file at every run.
void FillEvenly(QSqlDatabase& db, int periods);

} // namespace linetally::bench

#pragma once

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace linetally {

// Where the report finds what the program would use.
struct ReportEnvironment {
    QDate today;
    // The settings file (the cost per minute, the plan's billing cycle); only read.
    QString settingsFile;
    // The program's usage database: the file beside the executable when it is there,
    // otherwise the user's own (UsageDatabaseLocation). The report never copies or makes one.
    QString databaseBesideExecutable;
    QString databasePerUser;
};

// Exit statuses of `linetally report`.
namespace ReportExit {
constexpr int Done = 0;       // with rows or none
constexpr int UsageError = 2; // a one-line message on standard error
constexpr int NoDatabase = 3; // the usage database is missing or cannot be read: the engine's message
} // namespace ReportExit

// `linetally report ARGUMENTS`: reads the usage database read-only and writes the rows to
// `out`, messages to `err`. Returns the exit status.
int RunReport(const QStringList& arguments, const ReportEnvironment& environment, QIODevice& out, QIODevice& err);

} // namespace linetally

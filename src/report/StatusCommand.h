#pragma once

#include "ReportCommand.h"

#include <QDateTime>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace linetally {

// Where `linetally status` finds what the program would use.
struct StatusEnvironment {
    QDateTime now;
    // The settings file (the plan, group [Plan]); only read.
    QString settingsFile;
    // The program's usage database, as for the report (ReportEnvironment).
    QString databaseBesideExecutable;
    QString databasePerUser;
    // Where the running program keeps its current period (PeriodCheckpoint::DefaultFolder()).
    QString checkpointFolder;
};

// Exit statuses of `linetally status` without --check: the report's (with it, PluginExit's).
namespace StatusExit = ReportExit;

// `linetally status [--format text|json|waybar|oneline] [--check] [--database FILE]`: where the
// plan stands now, from the usage database (read-only), the settings file and, while the
// program records a period in that database, its checkpoint (the minutes and traffic counted
// so far; a checkpoint that cannot be read, or of a period that has ended and is being
// recorded, counts nothing). A plan in the settings that cannot be used is no plan, said on
// `err`. With --check the output is the Monitoring Plugins' line (StatusCheck), and any error,
// a damaged plan included, is LINETALLY UNKNOWN with exit status 3. Returns the exit status.
int RunStatus(const QStringList& arguments, const StatusEnvironment& environment, QIODevice& out, QIODevice& err);

// RunStatus on the process's standard output and standard error, SIGPIPE ignored.
int RunStatusOnStandardStreams(const QStringList& arguments, const StatusEnvironment& environment);

// The help of `linetally status`: its usage, formats, exit statuses and examples.
QString StatusHelp();

} // namespace linetally

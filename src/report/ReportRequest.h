#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCommandLineParser;

namespace linetally {

// What `linetally report` is asked for: the days, the rows (the history's scopes, or the
// summary by date added up by week, month or year), an optional connection, the output
// format, optionally only the rows with the most minutes or traffic, and, optionally, the
// usage file to read.
enum class ReportBy { Period, Day, Week, Month, Year, Connection, Total };
enum class ReportFormat { Text, Csv, Json };
// What --top puts first: the minutes, or the traffic (received and sent together).
enum class ReportSort { Minutes, Bytes };

struct ReportRequest {
    QDate first; // both days included
    QDate last;
    // --by year without a period option: the years the usage file holds, read once it is
    // open (first and last are the current year until then).
    bool everyYear = false;
    ReportBy by = ReportBy::Day;
    std::optional<QString> connection;
    ReportFormat format = ReportFormat::Text;
    std::optional<qint64> top; // at most this many rows, the largest first
    ReportSort sort = ReportSort::Minutes;
    QString databaseFile; // empty: the file the program uses
    // --list-connections: the names of the recorded connections instead of rows.
    bool listConnections = false;
};

// The word `--by` takes for each choice ("period", "day", "week", ...), and `--sort`.
QString ReportByName(ReportBy by);
QString ReportSortName(ReportSort sort);

// The first and last day of a period (a billing cycle).
struct ReportDays {
    QDate first;
    QDate last;
};

// The current billing cycle of the plan: its days and, when the plan counts one connection
// only, that connection.
struct ReportCycle {
    ReportDays days;
    std::optional<QString> connection;
};

// What `parser` refused in the arguments of `command` ("linetally report"), on one line: an
// unknown option quoted as an Excerpt (the parser quotes it whole, whatever its length or line
// breaks), else the parser's own message.
QString ParserError(const QCommandLineParser& parser, const QString& command);

// The outcome of reading the report's arguments: a request, the help, or a usage error (a
// one-line message, without the program's name, quoting at most an Excerpt of a value).
struct ReportArguments {
    std::optional<ReportRequest> request;
    bool help = false;
    QString error;
};

// Reads the arguments that follow the word "report". The period is the current month (the
// current year --by week or month, every year of the file --by year) unless an option names
// another: --today, --month YYYY-MM, --year YYYY or --cycle (the days `cycle` gives, asked
// only then, and its connection unless --connection names one) choose a whole period, --from
// moves its first day;
// --to names the last day and goes with --from alone (without --from the period starts on
// the first of the --to day's month), and --from without an end runs to `today`. Dates are
// YYYY-MM-DD with a year from 100 to 9999. --top N (1 or more) goes with --by day, week, month
// or connection, --sort minutes|bytes with --top. --list-connections goes with --database
// alone.
ReportArguments ParseReportArguments(const QStringList& arguments, const QDate& today,
                                     const std::function<ReportCycle()>& cycle);

// The report's help: its usage, options, exit status and examples.
QString ReportHelp();

} // namespace linetally

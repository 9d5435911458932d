/*
 * Turns the words after `linetally report` into a ReportRequest, or into a request for help or an
 * error message, and holds the text of --help. ParseReportArguments runs the words through a
 * QCommandLineParser, then checks them in stages: misuse of the options first, then the rows'
 * choice, the period, --top with --sort, the format, the connection and the database. The order
 * matters, since later stages read what earlier ones have set: the default period depends on --by,
 * and --sort on --top. The first failure ends the parse with its message. The word tables serve
 * both ways, for parsing a value and for naming it in messages.
 */
#include "ReportRequest.h"

#include "ReportFormats.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <array>

namespace linetally {

namespace {

// In the order of ReportBy, ReportFormat and ReportSort.
constexpr std::array kByNames = {u"period", u"day", u"week", u"month", u"year", u"connection", u"total"};
// IndexOf's result is cast straight to the enum, so a word's place here is its meaning: "csv" at
// index 1 becomes the ReportFormat of value 1. A new word goes in at the place of its enumerator.
constexpr std::array kFormatNames = {u"text", u"csv", u"json"};
// Also the source of the words listed in the --sort error, through Choices.
constexpr std::array kSortNames = {u"minutes", u"bytes"};

// The options that choose a whole period; at most one of them, and --to with none.
const QStringList kPeriodOptions = {QStringLiteral("to"), QStringLiteral("today"), QStringLiteral("month"),
                                    QStringLiteral("year"), QStringLiteral("cycle")};
// Registered with a value name, which makes the parser take the next word (or what follows "=") as
// the value. An option missing from both this list and kSwitches is unknown to the parser.
const QStringList kValueOptions = {QStringLiteral("from"),    QStringLiteral("to"),     QStringLiteral("month"),
                                   QStringLiteral("year"),    QStringLiteral("by"),     QStringLiteral("top"),
                                   QStringLiteral("sort"),    QStringLiteral("format"), QStringLiteral("connection"),
                                   QStringLiteral("database")};
// The options whose values never start with "--" (unlike a name or a file's): such a word is
// the next option, and the value is missing.
const QStringList kWordOptions = {QStringLiteral("from"), QStringLiteral("to"),    QStringLiteral("month"),
                                  QStringLiteral("year"), QStringLiteral("by"),    QStringLiteral("top"),
                                  QStringLiteral("sort"), QStringLiteral("format")};
// These take no value, so in "--today 2001" the 2001 is left over as a positional argument and
// refused.
const QStringList kSwitches = {QStringLiteral("today"), QStringLiteral("cycle"), QStringLiteral("list-connections")};

// The years the history window takes, written with four digits.
bool YearInRange(int year) { return year >= 100 && year <= 9999; }

// Checks the shape, then the calendar, then the year: 2001-5-1 fails the pattern, 2001-02-30 has
// the shape but is no date, and 0099-01-01 is below the first year taken.
std::optional<QDate> ParseDay(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    const QDate day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid() || !YearInRange(day.year()))
        return std::nullopt;
    return day;
}

// The whole month as its first and last day, both included. A month such as 2001-13 makes an
// invalid QDate and is refused.
std::optional<ReportDays> ParseMonth(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QDate first(match.captured(1).toInt(), match.captured(2).toInt(), 1);
    if (!first.isValid() || !YearInRange(first.year()))
        return std::nullopt;
    // The day before the next month's first, so that the month's length and leap years need no
    // table: 2000-02-01 plus a month is 2000-03-01, less a day 2000-02-29.
    return ReportDays{first, first.addMonths(1).addDays(-1)};
}

// January 1 to December 31 of the year. Four digits are not enough: 0099 matches the pattern but
// is 99 as a number, which YearInRange refuses.
std::optional<ReportDays> ParseYear(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("^\\d{4}$"));
    if (!pattern.match(text).hasMatch() || !YearInRange(text.toInt()))
        return std::nullopt;
    return ReportDays{QDate(text.toInt(), 1, 1), QDate(text.toInt(), 12, 31)};
}

// The calendar month around a valid `day`: 2001-05-15 gives 2001-05-01 to 2001-05-31.
ReportDays MonthOf(const QDate& day) {
    const QDate first(day.year(), day.month(), 1);
    return {first, first.addMonths(1).addDays(-1)};
}

// The comparison is exact and case-sensitive: "day" is found, "Day" and "da" are not. Callers turn
// nullopt into an error that lists the choices.
template <std::size_t N> std::optional<int> IndexOf(const std::array<const char16_t*, N>& names, const QString& text) {
    for (std::size_t i = 0; i < N; ++i) {
        if (text == QStringView(names[i]))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

// Words for an error message, in the table's order: kSortNames gives "minutes or bytes". The table
// needs at least two words for the sentence to read properly, and must not be empty, as last()
// needs an element.
template <std::size_t N> QString Choices(const std::array<const char16_t*, N>& names) {
    QStringList words;
    for (const char16_t* name : names)
        words.append(QString::fromUtf16(name));
    //: The choices of an option: %1 all but the last, joined by ", ", %2 the last ("text, csv or json").
    return QCoreApplication::translate("ReportRequest", "%1 or %2")
        .arg(words.mid(0, words.size() - 1).join(QStringLiteral(", ")), words.last());
}

// Sets the message alone; help and the request keep their defaults.
ReportArguments Error(const QString& message) {
    ReportArguments result;
    result.error = message;
    return result;
}

QString Day(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

} // namespace

// The way back from IndexOf: the enum's value is the index. at() throws for a value that has no
// word in the table, instead of reading past its end.
QString ReportByName(ReportBy by) { return QString::fromUtf16(kByNames.at(static_cast<std::size_t>(by))); }

QString ReportSortName(ReportSort sort) { return QString::fromUtf16(kSortNames.at(static_cast<std::size_t>(sort))); }

// One line that tells why `parser` refused the arguments. An unknown option is worded here rather
// than by Qt, so that Excerpt can make its name printable and cut it to a bounded length.
QString ParserError(const QCommandLineParser& parser, const QString& command) {
    // The parser's message tells of the unknown options only when it is the one a parser that
    // knows no option gives for them (in the language of Qt's translation installed).
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        QStringList dashed;
        for (const QString& name : unknown)
            dashed.append(QStringLiteral("--") + name);
        // Qt gives no error code, only text. This second parser is fed just the unknown names, so
        // its message is what Qt says about them; equal texts mean that they were the reason,
        // while another failure, such as a missing value, gives a different text.
        QCommandLineParser knowsNone;
        // parse() skips the first entry as the program's name, hence `command` in front.
        knowsNone.parse(QStringList{command} + dashed);
        if (parser.errorText() == knowsNone.errorText())
            return QCoreApplication::translate("ReportRequest", "Unknown option '%1'.").arg(Excerpt(unknown.first()));
    }
    return parser.errorText();
}

// `today` is the one date that all defaults are derived from, and `cycle` is called only when
// --cycle is given. A result carries an error, the help flag or a complete request.
ReportArguments ParseReportArguments(const QStringList& arguments, const QDate& today,
                                     const std::function<ReportCycle()>& cycle) {
    QCommandLineParser parser;
    // Lets -from stand for --from. In Qt's default mode a single dash starts a run of one-letter
    // options, and -today would be read as -t, -o and so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    for (const QString& name : kValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : kSwitches)
        parser.addOption(QCommandLineOption(name));

    const QString command = QStringLiteral("linetally report");
    // parse() returns failures to the caller, where process() would print them and exit the
    // program.
    if (!parser.parse(QStringList{command} + arguments))
        return Error(ParserError(parser, command));
    // Ahead of the checks below, so "--help --by nonsense" still gives the help. An unknown option
    // has already failed in the parser, with or without --help.
    if (parser.isSet(help)) {
        ReportArguments result;
        result.help = true;
        return result;
    }
    // In "--from --to 2001-05-15" the parser takes "--to" as the value of --from and leaves the
    // date as a positional argument. This check has to come before the one for positional
    // arguments, or the message would blame the date instead of the missing value.
    for (const QString& name : kWordOptions) {
        if (parser.isSet(name) && parser.value(name).startsWith(QLatin1String("--")))
            return Error(QCoreApplication::translate("ReportRequest", "Missing value after '--%1'.").arg(name));
    }
    if (!parser.positionalArguments().isEmpty())
        return Error(QCoreApplication::translate("ReportRequest", "Unexpected argument '%1'.")
                         .arg(Excerpt(parser.positionalArguments().first())));
    // value() gives the last of several values, so a repeated option would silently override the
    // earlier one. Switches have no values; "--today --today" shows only in optionNames(), which
    // lists a name once for each time it was given.
    for (const QString& name : kValueOptions + kSwitches) {
        if (parser.values(name).size() > 1 || parser.optionNames().count(name) > 1)
            return Error(QCoreApplication::translate("ReportRequest", "--%1 is given more than once.").arg(name));
    }

    // The message names the first other option in the order typed: "--list-connections --by day"
    // is refused for --by.
    if (parser.isSet(QStringLiteral("list-connections"))) {
        for (const QString& name : parser.optionNames()) {
            if (name != QLatin1String("list-connections") && name != QLatin1String("database"))
                return Error(QCoreApplication::translate("ReportRequest",
                                                         "--list-connections goes with --database only, not with --%1.")
                                 .arg(name));
        }
    }

    // The period options, in the order given: at most one.
    QStringList periodOptions;
    for (const QString& name : parser.optionNames()) {
        if (kPeriodOptions.contains(name) && !periodOptions.contains(name))
            periodOptions.append(name);
    }
    // "--cycle --month 2000-02" is refused, naming both in the order typed. --from is not among
    // these options, as it may go with each of them.
    if (periodOptions.size() > 1)
        return Error(QCoreApplication::translate("ReportRequest", "--%1 and --%2 cannot be combined.")
                         .arg(periodOptions.at(0), periodOptions.at(1)));

    ReportRequest request;
    // Read before the period, whose default depends on it.
    if (parser.isSet(QStringLiteral("by"))) {
        const QString text = parser.value(QStringLiteral("by"));
        const std::optional<int> by = IndexOf(kByNames, text);
        // Both texts go in with one arg() call, which replaces the markers in a single pass: a
        // "%1" typed by the user stays as it is. With chained calls the second would replace it.
        if (!by)
            return Error(QCoreApplication::translate("ReportRequest", "--by takes %1, not '%2'.")
                             .arg(Choices(kByNames), Excerpt(text)));
        request.by = static_cast<ReportBy>(*by);
    }
    // Kept apart from `days` until the period is known, because the period's branches below set
    // both ends.
    std::optional<QDate> from;
    if (parser.isSet(QStringLiteral("from"))) {
        const QString text = parser.value(QStringLiteral("from"));
        from = ParseDay(text);
        if (!from)
            return Error(QCoreApplication::translate("ReportRequest", "--from: '%1' is not a day (YYYY-MM-DD).")
                             .arg(Excerpt(text)));
    }

    // Without a period: the current month, or what the rows' choice asks for.
    ReportDays days = MonthOf(today);
    // With today 2001-05-15, --by month covers 2001-01-01 to 2001-12-31, while --by day keeps
    // 2001-05-01 to 2001-05-31. The last day may lie ahead of today.
    if (request.by == ReportBy::Week || request.by == ReportBy::Month || request.by == ReportBy::Year)
        days = {QDate(today.year(), 1, 1), QDate(today.year(), 12, 31)};
    // Only the flag tells that all years are wanted: first and last still hold the current year in
    // that case.
    request.everyYear = request.by == ReportBy::Year && periodOptions.isEmpty() && !from;
    std::optional<QString> cycleConnection;
    // A null string when no period option was given; it matches none of the names below, so the
    // default stays unless --from is set.
    const QString period = periodOptions.value(0);
    if (period == QLatin1String("to")) {
        const QString text = parser.value(period);
        const std::optional<QDate> to = ParseDay(text);
        if (!to)
            return Error(QCoreApplication::translate("ReportRequest", "--to: '%1' is not a day (YYYY-MM-DD).")
                             .arg(Excerpt(text)));
        // --to 2001-05-15 alone gives 2001-05-01 to 2001-05-15; a --from replaces the first day
        // further down.
        days = {MonthOf(*to).first, *to};
    } else if (period == QLatin1String("today")) {
        days = {today, today};
    } else if (period == QLatin1String("month")) {
        const QString text = parser.value(period);
        const std::optional<ReportDays> month = ParseMonth(text);
        if (!month)
            return Error(QCoreApplication::translate("ReportRequest", "--month: '%1' is not a month (YYYY-MM).")
                             .arg(Excerpt(text)));
        days = *month;
    } else if (period == QLatin1String("year")) {
        const QString text = parser.value(period);
        const std::optional<ReportDays> year = ParseYear(text);
        if (!year)
            return Error(
                QCoreApplication::translate("ReportRequest", "--year: '%1' is not a year (YYYY).").arg(Excerpt(text)));
        days = *year;
    } else if (period == QLatin1String("cycle")) {
        // The connection that comes with the cycle is held back, as an explicit --connection goes
        // before it.
        const ReportCycle current = cycle();
        days = current.days;
        cycleConnection = current.connection;
    } else if (from) {
        days.last = today; // --from alone: up to today
    }
    // Replaces the start of whichever period was chosen, and may shorten or lengthen it: with
    // --month 2000-02, --from 2000-02-10 leaves 20 days, and --from 2000-01-15 adds the second
    // half of January.
    if (from)
        days.first = *from;
    // Equal days are fine, a period of one day. The first message quotes two dates the user typed;
    // the second covers an end that was derived, as in --from 2001-06-01 --month 2001-05, which
    // would end on 2001-05-31.
    if (days.last < days.first) {
        if (from && period == QLatin1String("to"))
            return Error(QCoreApplication::translate("ReportRequest", "--to %1 is before --from %2.")
                             .arg(Day(days.last), Day(days.first)));
        return Error(QCoreApplication::translate("ReportRequest", "The period would end on %1, before it starts on %2.")
                         .arg(Day(days.last), Day(days.first)));
    }
    request.first = days.first;
    request.last = days.last;

    if (parser.isSet(QStringLiteral("top"))) {
        // toLongLong() alone would also take a sign or blanks around the number, as in "+5". It
        // clears `number` when the value does not fit 64 bits, and `rows < 1` catches 0.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        const QString text = parser.value(QStringLiteral("top"));
        bool number = false;
        const qint64 rows = text.toLongLong(&number);
        if (!digits.match(text).hasMatch() || !number || rows < 1)
            return Error(
                QCoreApplication::translate("ReportRequest", "--top: '%1' is not a number of rows (1 or more).")
                    .arg(Excerpt(text)));
        // Refuses --by period, year and total. The value was checked first, so "--top 0 --by
        // total" complains of the 0.
        if (request.by != ReportBy::Day && request.by != ReportBy::Week && request.by != ReportBy::Month &&
            request.by != ReportBy::Connection)
            return Error(QCoreApplication::translate(
                             "ReportRequest", "--top goes with --by day, week, month or connection, not --by %1.")
                             .arg(ReportByName(request.by)));
        request.top = rows;
    }
    if (parser.isSet(QStringLiteral("sort"))) {
        // Needs request.top settled above. Even --sort minutes, which names an order --top has
        // anyway, is refused without it.
        if (!request.top)
            return Error(QCoreApplication::translate("ReportRequest", "--sort goes with --top."));
        const QString text = parser.value(QStringLiteral("sort"));
        const std::optional<int> sort = IndexOf(kSortNames, text);
        if (!sort)
            return Error(QCoreApplication::translate("ReportRequest", "--sort takes %1, not '%2'.")
                             .arg(Choices(kSortNames), Excerpt(text)));
        request.sort = static_cast<ReportSort>(*sort);
    }
    if (parser.isSet(QStringLiteral("format"))) {
        const QString text = parser.value(QStringLiteral("format"));
        const std::optional<int> format = IndexOf(kFormatNames, text);
        if (!format)
            return Error(QCoreApplication::translate("ReportRequest", "--format takes %1, not '%2'.")
                             .arg(Choices(kFormatNames), Excerpt(text)));
        request.format = static_cast<ReportFormat>(*format);
    }
    // The billing cycle counts the plan's connection, unless another is named.
    request.connection = parser.isSet(QStringLiteral("connection"))
                             ? std::optional<QString>(parser.value(QStringLiteral("connection")))
                             : cycleConnection;
    // "--database=" parses with an empty value and is refused here. Whether the file exists is not
    // looked at during the parse.
    if (parser.isSet(QStringLiteral("database"))) {
        request.databaseFile = parser.value(QStringLiteral("database"));
        if (request.databaseFile.isEmpty())
            return Error(QCoreApplication::translate("ReportRequest", "--database needs a file name."));
    }

    // When set, --database is the only other option that can have been given; the period and rows'
    // choice are the defaults worked out above.
    request.listConnections = parser.isSet(QStringLiteral("list-connections"));

    ReportArguments result;
    result.request = request;
    return result;
}

// The options, their words and the defaults are typed out here, not taken from the tables, so a
// change to the parser has to be made here too. The text is a single source string for
// translation: any edit to it leaves existing translations without a match until they are updated,
// and the help then appears untranslated.
QString ReportHelp() {
    //: linetally report --help. Translate the descriptions; keep the options, their words
    //: (period, day, text, csv, ...), the examples' command lines and the alignment of the columns.
    return QCoreApplication::translate(
        "ReportRequest",
        "Usage: linetally report [--from YYYY-MM-DD] [--to YYYY-MM-DD | --today | --month YYYY-MM | --year YYYY |\n"
        "                        --cycle] [--by period|day|week|month|year|connection|total]\n"
        "                        [--top N [--sort minutes|bytes]] [--connection NAME]\n"
        "                        [--format text|csv|json] [--database FILE]\n"
        "       linetally report --list-connections [--database FILE]\n"
        "Prints the recorded online periods as the history window shows them, without a window or\n"
        "a running copy. The usage database is only read, also while the program records.\n"
        "\n"
        "Period (when none is given: the current month, the current year --by week or month,\n"
        "every year of the usage database --by year; days are included at both ends):\n"
        "  --from YYYY-MM-DD  the first day; without another period option up to today\n"
        "  --to YYYY-MM-DD    the last day; without --from from the first of its month\n"
        "  --today            today\n"
        "  --month YYYY-MM    a calendar month\n"
        "  --year YYYY        a calendar year\n"
        "  --cycle            the current billing cycle of the plan (the calendar month\n"
        "                     when no plan is set), of the plan's connection when it\n"
        "                     counts one; --connection names another\n"
        "Rows:\n"
        "  --by period        every recorded online period (the history's Details)\n"
        "  --by day           a summary by date (the default)\n"
        "  --by week          a summary by week, Monday to Sunday (ISO 8601: 2026-W51)\n"
        "  --by month         a summary by calendar month (2026-12)\n"
        "  --by year          a summary by calendar year\n"
        "  --by connection    a summary by connection\n"
        "  --by total         the total, one row\n"
        "                     A week or month at either end of the period counts only its\n"
        "                     days within the period.\n"
        "  --top N            with --by day, week, month or connection: the N rows with\n"
        "                     the most minutes, the most first\n"
        "  --sort bytes       with --top: the most traffic (received and sent) instead\n"
        "  --connection NAME  only the periods of this connection\n"
        "Output:\n"
        "  --format text      an aligned table (the default); control characters in names\n"
        "                     are shown as \\xHH\n"
        "  --format csv       comma-separated values with a header row, as the history's\n"
        "                     \"Export to CSV...\" writes them\n"
        "  --format json      one object: {\"version\": 1, \"from\", \"to\", \"by\", \"rows\": [...]}\n"
        "                     (see linetally(1) for its keys)\n"
        "  --database FILE    read this usage database instead of the program's\n"
        "  --list-connections\n"
        "                     only the names of the recorded connections, one a line (a\n"
        "                     name with a line break is left out), for completion scripts\n"
        "A cost column comes with the summaries when a cost per minute is entered in the\n"
        "settings; traffic columns when the usage database records traffic.\n"
        "\n"
        "Exit status: 0 with rows or none, and when the reader of the output stops early (a\n"
        "closed pipe, as for head); 2 for a usage error (one line, quoting at most 40\n"
        "characters of a value); 3 when the usage database is missing or cannot be read; 4 when\n"
        "the output cannot be written (a full disk, a closed output).\n"
        "\n"
        "Examples:\n"
        "  linetally report                          this month, a row for each day\n"
        "  linetally report --today --by period      every period of today\n"
        "  linetally report --month 2000-02 --by day --format json\n"
        "  linetally report --by month               this year, a row for each month\n"
        "  linetally report --year 2001 --by week --format csv > 2001.csv\n"
        "  linetally report --year 2001 --top 5      the five days of 2001 online longest\n"
        "  linetally report --from 2001-05-01 --to 2001-05-15 --connection Home --by total\n");
}

} // namespace linetally

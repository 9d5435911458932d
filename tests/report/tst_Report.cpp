// `linetally report`: its periods and usage errors, hand-worked rows of every choice in every
// format, the same rows as the history window for the same choices and the same figures as
// the usage window for the plan's cycle, a usage file that is only read and left as it was
// (also while another process writes to it, also in WAL mode), and the real program without
// a display or a session bus, also with an output that cannot be written.

#include "CommandOutcome.h"
#include "HelperProcess.h"
#include "UsageDatabaseFixture.h"
#include "app/CommandLine.h"
#include "common/AppError.h"
#include "common/TranslationFixture.h"
#include "fakes/Deadline.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/TestFiles.h"
#include "history/PeriodStep.h"
#include "history/ResultGrid.h"
#include "history/frmQueries.h"
#include "plan/PlanMonitor.h"
#include "plan/PlanNotifier.h"
#include "plan/PlanSettings.h"
#include "report/ReportCommand.h"
#include "report/ReportFormats.h"
#include "report/ReportRequest.h"
#include "store/Database.h"
#include "traffic/TrafficColumns.h"
#include "traffic/TrafficSchema.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace linetally;
using namespace linetally::test;

namespace {

// Five periods on four days; February 2000 (a leap year) holds three of them. Traffic: the
// first of 3 February and the one of 29 February; "Work, \"late\"" has none. It ran over
// midnight and belongs to the day it ended.
//   31 Jan 2000  22:00-23:00   60 min Home
//    3 Feb 2000  08:00-09:35   95 min Home           2,500,000 / 48,000 bytes
//    3 Feb 2000  23:50-00:20   30 min Work, "late"
//   29 Feb 2000  10:00-12:01  121 min Home           1,500 / 999 bytes
//    1 Mar 2000  00:05-00:06    1 min Home
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2000-01-31'), (1, '2000-02-03'), (2, '2000-02-29'), "
    "(3, '2000-03-01')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '22:00:00', '23:00:00', 60, 'Home'), (1, 1, '08:00:00', '09:35:00', 95, 'Home'), "
    "(2, 1, '23:50:00', '00:20:00', 30, 'Work, \"late\"'), (3, 2, '10:00:00', '12:01:00', 121, 'Home'), "
    "(4, 3, '00:05:00', '00:06:00', 1, 'Home')",
    QString::fromLatin1(TrafficSchema::kCreateTable),
    "INSERT INTO traffic VALUES (1, 2500000, 48000), (3, 1500, 999)",
};
const QString kWork = QStringLiteral("Work, \"late\"");
// A cost per minute of 2 entered in the settings.
const QByteArray kCostSettings = "[Settings]\nCostEntered=1\nCost=2\n";

// A copy of one usage file with kPeriods, made once, at `path`; false when it cannot be made.
bool CopyOfTheFixture(const QString& path) {
    static const TempUsageDatabase original;
    static const bool filled = original.isValid() && RunStatements(original.path(), kPeriods);
    return filled && QFile::copy(original.path(), path);
}

// A usage file with kPeriods beside the "executable", a settings file, and today's date.
struct ReportFixture {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("db2.mdb"));
    ReportEnvironment environment;

    explicit ReportFixture(const QDate& today = QDate(2000, 2, 15), const QByteArray& settings = kCostSettings) {
        if (!CopyOfTheFixture(path))
            qWarning("could not make the usage file");
        environment.today = today;
        environment.settingsFile = folder.filePath(QStringLiteral("Linetally.conf"));
        if (!settings.isNull() && !WriteFile(environment.settingsFile, settings))
            qWarning("could not write the settings");
        environment.databaseBesideExecutable = path;
        environment.databasePerUser = folder.filePath(QStringLiteral("share/Linetally/db2.mdb"));
    }

    Outcome run(const QStringList& arguments) const {
        return RunOnBuffers(
            [&](QIODevice& out, QIODevice& err) { return RunReport(arguments, environment, out, err); });
    }
};

QStringList Args(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

QString Lines(const QStringList& lines, const QString& end = QStringLiteral("\n")) {
    QString text;
    for (const QString& line : lines)
        text += line + end;
    return text;
}

QString Crlf(const QStringList& lines) { return Lines(lines, QStringLiteral("\r\n")); }

// The real program's environment here: no display, no Wayland, no session bus and no Qt
// platform named, a home of its own, and messages in English.
QProcessEnvironment WithoutDisplayOrBus(const QTemporaryDir& home) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QLatin1String(name));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("share"));
    environment.insert("XDG_RUNTIME_DIR", home.path());
    environment.insert("LC_ALL", "C.UTF-8");
    return environment;
}

// Where the real program's standard output goes in outputThatCannotBeWritten.
enum class Output {
    FullDevice,
    ClosedDescriptor,
    FileTooLarge,
    AppendedFileTooLarge,
    ClosedPipe,
    ClosedPipeSigpipeIgnored
};

// Many more periods of one minute on 3 February 2000, "Bulk 100", "Bulk 101", ...: a report of
// them is longer than what a pipe or a chunk of output holds.
constexpr int kBulk = 5000;
QString BulkPeriods() {
    return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                          "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) "
                          "SELECT i, 1, '12:00:00', '12:01:00', 1, 'Bulk ' || i FROM n")
        .arg(100 + kBulk - 1);
}

} // namespace

class tst_Report : public QObject {
    Q_OBJECT

private slots:
    void periods_data();
    void periods();
    void periodsAsTheHistoryWindowGivesThem_data();
    void periodsAsTheHistoryWindowGivesThem();
    void rowsOfEveryChoiceAndFormat_data();
    void rowsOfEveryChoiceAndFormat();
    void onlyTheTextFormatSpeaksTheLanguage();
    void summariesByWeekMonthYearAndTop_data();
    void summariesByWeekMonthYearAndTop();
    void jsonFollowsItsSchema_data();
    void jsonFollowsItsSchema();
    void weeksMonthsAndYearsAddUpTheDays();
    void bashCompletion_data();
    void bashCompletion();
    void daySumsOnlyWhereRight();
    void costAndTrafficOnlyWhenThere();
    void billingCycle_data();
    void billingCycle();
    void cycleAgreesWithTheUsageWindow();
    void usageErrors_data();
    void usageErrors();
    void unknownOptionsWithQtsOwnTranslation();
    void databaseMissingOrUnreadable();
    void filesThatAreNoRegularFiles_data();
    void filesThatAreNoRegularFiles();
    void sameRowsAsTheHistoryWindow_data();
    void sameRowsAsTheHistoryWindow();
    void readsWithoutChangingAnything_data();
    void readsWithoutChangingAnything();
    void walFileLeftAsFound_data();
    void walFileLeftAsFound();
    void whileAnotherProcessWrites();
    void unfinishedWriteOfAnotherProgram();
    void jsonStrings();
    void connectionNamesAsTheyAre_data();
    void connectionNamesAsTheyAre();
    void commandLineHandsOnTheReport();
    void realProgramWithoutDisplayOrBus();
    void outputThatCannotBeWritten_data();
    void outputThatCannotBeWritten();
    void readerThatWaitsKeepsNoLock();
};

// The days each period option gives, on 15 February 2000 unless told otherwise.
void tst_Report::periods_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("first");
    QTest::addColumn<QDate>("last");
    const QDate today(2000, 2, 15);
    QTest::newRow("none: this month") << "" << today << QDate(2000, 2, 1) << QDate(2000, 2, 29);
    QTest::newRow("none, on the 31st") << "" << QDate(2001, 12, 31) << QDate(2001, 12, 1) << QDate(2001, 12, 31);
    QTest::newRow("--today") << "--today" << today << today << today;
    QTest::newRow("--month, leap year") << "--month 2000-02" << today << QDate(2000, 2, 1) << QDate(2000, 2, 29);
    QTest::newRow("--month, no leap year in 2100")
        << "--month 2100-02" << today << QDate(2100, 2, 1) << QDate(2100, 2, 28);
    QTest::newRow("--year") << "--year 2001" << today << QDate(2001, 1, 1) << QDate(2001, 12, 31);
    QTest::newRow("--from and --to") << "--from 2000-01-30 --to 2000-02-03" << today << QDate(2000, 1, 30)
                                     << QDate(2000, 2, 3);
    QTest::newRow("--from=, --to=") << "--from=2000-02-03 --to=2000-02-03" << today << QDate(2000, 2, 3)
                                    << QDate(2000, 2, 3);
    QTest::newRow("--from alone: up to today") << "--from 1999-12-25" << today << QDate(1999, 12, 25) << today;
    QTest::newRow("--to alone: from the first of its month")
        << "--to 2000-03-10" << today << QDate(2000, 3, 1) << QDate(2000, 3, 10);
    QTest::newRow("--from moves the start of --month")
        << "--from 2000-02-10 --month 2000-02" << today << QDate(2000, 2, 10) << QDate(2000, 2, 29);
    QTest::newRow("--from with --today") << "--from 2000-02-01 --today" << today << QDate(2000, 2, 1) << today;
    // Without a plan in the settings, the billing cycle is the calendar month.
    QTest::newRow("--cycle without a plan")
        << "--cycle" << QDate(2000, 3, 31) << QDate(2000, 3, 1) << QDate(2000, 3, 31);
}

void tst_Report::periods() {
    QFETCH(QString, arguments);
    QFETCH(QDate, today);
    QFETCH(QDate, first);
    QFETCH(QDate, last);
    const ReportArguments parsed = ParseReportArguments(Args(arguments), today, [&today] {
        const QDate start(today.year(), today.month(), 1);
        return ReportCycle{{start, start.addMonths(1).addDays(-1)}, std::nullopt};
    });
    QVERIFY2(parsed.request, qPrintable(parsed.error));
    QCOMPARE(parsed.request->first, first);
    QCOMPARE(parsed.request->last, last);
    QCOMPARE(parsed.request->by, ReportBy::Day);
    QCOMPARE(parsed.request->format, ReportFormat::Text);

    // The same days reach the output.
    ReportFixture fixture(today);
    const Outcome outcome = fixture.run(Args(arguments + " --format json --by total"));
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(
        outcome.out.startsWith(QStringLiteral("{\"version\": 1, \"from\": \"%1\", \"to\": \"%2\", \"by\": \"total\"")
                                   .arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate))),
        qPrintable(outcome.out));
}

// February and the week across 1 March, in years with and without a 29 February: the history
// window's period step against the report's days for the same period (for the week, the
// calendar's seven days ending today).
void tst_Report::periodsAsTheHistoryWindowGivesThem_data() {
    QTest::addColumn<int>("option");        // the window's period
    QTest::addColumn<QStringList>("typed"); // its month and year boxes
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("arguments");
    for (const int year : {1900, 2000, 2004, 2100, 2400}) {
        const QString text = QString::number(year);
        QTest::addRow("on month/year 2/%d", year)
            << 5 << QStringList{"2", text} << QDate(year, 2, 15) << "--month " + text + "-02";
        QTest::addRow("this month, February %d", year) << 2 << QStringList() << QDate(year, 2, 15) << QString();
        for (const int day : {1, 6}) {
            const QDate today(year, 3, day);
            QTest::addRow("this week on %d March %d", day, year)
                << 1 << QStringList() << today << "--from " + today.addDays(-6).toString(Qt::ISODate) + " --today";
        }
    }
}

void tst_Report::periodsAsTheHistoryWindowGivesThem() {
    QFETCH(int, option);
    QFETCH(QStringList, typed);
    QFETCH(QDate, today);
    QFETCH(QString, arguments);
    HistoryChoices choices;
    choices.intOptionSelected = static_cast<qint16>(option);
    if (option == 5)
        choices.txtMonthYear = {typed.at(0), typed.at(1)};
    FakeMessageBox messages;
    std::optional<PeriodBounds> window;
    try {
        window = RunPeriodStep(choices, today, messages);
    } catch (const AppError& error) {
        QFAIL(qPrintable(error.description()));
    }
    QVERIFY(window);
    const ReportArguments parsed = ParseReportArguments(Args(arguments), today, [] { return ReportCycle{}; });
    QVERIFY2(parsed.request, qPrintable(parsed.error));
    QCOMPARE(parsed.request->first, std::min(window->cmpDate1, window->cmpDate2));
    QCOMPARE(parsed.request->last, std::max(window->cmpDate1, window->cmpDate2));
}

// February 2000 of the fixture, worked out by hand: 3 February 125 minutes (95 + 30: 2 h 5
// min, cost 250), 29 February 121 (2 h 1 min, cost 242); Home 216 (3 h 36 min, cost 432),
// Work 30 (cost 60); in total 246 (4 h 6 min, cost 492). Traffic: 2,500,000 + 1,500 bytes in,
// 48,000 + 999 out; the grid shows them in its units, CSV and JSON in bytes.
void tst_Report::rowsOfEveryChoiceAndFormat_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("output");

    QTest::newRow("period, text")
        << "--by period"
        << Lines({
               "Date        From      To        Duration  Hours  Minutes  Connection Name  Received   Sent",
               "----------  --------  --------  --------  -----  -------  ---------------  --------  -----",
               "03/02/2000  08:00:00  09:35:00        95      1       35  Home               2.5 MB  48 KB",
               "03/02/2000  23:50:00  00:20:00        30      0       30  Work, \"late\"",
               "29/02/2000  10:00:00  12:01:00       121      2        1  Home                 2 KB  999 B",
           });
    QTest::newRow("day, text")
        << ""
        << Lines({
               "Date        Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  Total Sent",
               "----------  --------------  -----------  -------------  ----------  --------------  ----------",
               "03/02/2000             125            2              5         250          2.5 MB       48 KB",
               "29/02/2000             121            2              1         242            2 KB       999 B",
           });
    QTest::newRow("connection, text")
        << "--by connection"
        << Lines({
               "Connection Name  Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  Total Sent",
               "---------------  --------------  -----------  -------------  ----------  --------------  ----------",
               "Home                        216            3             36         432          2.5 MB       49 KB",
               "Work, \"late\"                 30            0             30          60",
           });
    QTest::newRow("total, text")
        << "--by total --format text"
        << Lines({
               "Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  Total Sent",
               "--------------  -----------  -------------  ----------  --------------  ----------",
               "           246            4              6         492          2.5 MB       49 KB",
           });

    QTest::newRow("period, csv") << "--by period --format csv"
                                 << Crlf({
                                        "Date ,From ,To ,Duration,Hours,Minutes,Connection Name,Received,Sent",
                                        "03/02/2000,08:00:00,09:35:00,95,1,35,Home,2500000,48000",
                                        "03/02/2000,23:50:00,00:20:00,30,0,30,\"Work, \"\"late\"\"\",,",
                                        "29/02/2000,10:00:00,12:01:00,121,2,1,Home,1500,999",
                                    });
    QTest::newRow("day, csv")
        << "--by day --format csv"
        << Crlf({
               "Date ,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
               "03/02/2000,125,2,5,250,2500000,48000",
               "29/02/2000,121,2,1,242,1500,999",
           });
    QTest::newRow("connection, csv")
        << "--by connection --format csv"
        << Crlf({
               "Connection Name,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
               "Home,216,3,36,432,2501500,48999",
               "\"Work, \"\"late\"\"\",30,0,30,60,,",
           });
    QTest::newRow("total, csv") << "--by total --format csv"
                                << Crlf({
                                       "Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                                       "246,4,6,492,2501500,48999",
                                   });

    QTest::newRow("period, json")
        << "--by period --format json"
        << Lines({
               R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "period", "rows": [)",
               R"(  {"date": "2000-02-03", "from": "08:00:00", "to": "09:35:00", "start": "2000-02-03T08:00:00", )"
               R"("end": "2000-02-03T09:35:00", "connection": "Home", "minutes": 95, "cost": 190, )"
               R"("bytes_in": 2500000, "bytes_out": 48000},)",
               // Over midnight: recorded on the day it ended.
               R"(  {"date": "2000-02-03", "from": "23:50:00", "to": "00:20:00", "start": "2000-02-02T23:50:00", )"
               R"("end": "2000-02-03T00:20:00", "connection": "Work, \"late\"", "minutes": 30, "cost": 60, )"
               R"("bytes_in": null, "bytes_out": null},)",
               R"(  {"date": "2000-02-29", "from": "10:00:00", "to": "12:01:00", "start": "2000-02-29T10:00:00", )"
               R"("end": "2000-02-29T12:01:00", "connection": "Home", "minutes": 121, "cost": 242, )"
               R"("bytes_in": 1500, "bytes_out": 999})",
               "]}",
           });
    QTest::newRow("day, json")
        << "--format json"
        << Lines({
               R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "day", "rows": [)",
               R"(  {"date": "2000-02-03", "minutes": 125, "cost": 250, "bytes_in": 2500000, "bytes_out": 48000},)",
               R"(  {"date": "2000-02-29", "minutes": 121, "cost": 242, "bytes_in": 1500, "bytes_out": 999})",
               "]}",
           });
    QTest::newRow("connection, json")
        << "--by connection --format json"
        << Lines({
               R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "connection", "rows": [)",
               R"(  {"connection": "Home", "minutes": 216, "cost": 432, "bytes_in": 2501500, "bytes_out": 48999},)",
               R"(  {"connection": "Work, \"late\"", "minutes": 30, "cost": 60, "bytes_in": null, "bytes_out": null})",
               "]}",
           });
    QTest::newRow("total, json")
        << "--by total --format json"
        << Lines({
               R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "total", "rows": [)",
               R"(  {"minutes": 246, "cost": 492, "bytes_in": 2501500, "bytes_out": 48999})",
               "]}",
           });

    // One connection; a day range across a month's end; periods with none.
    QTest::newRow("one connection, a range of days")
        << "--from 2000-01-31 --to 2000-02-03 --connection Home "
           "--by period --format json"
        << Lines({
               R"({"version": 1, "from": "2000-01-31", "to": "2000-02-03", "by": "period", "rows": [)",
               R"(  {"date": "2000-01-31", "from": "22:00:00", "to": "23:00:00", "start": "2000-01-31T22:00:00", )"
               R"("end": "2000-01-31T23:00:00", "connection": "Home", "minutes": 60, "cost": 120, )"
               R"("bytes_in": null, "bytes_out": null},)",
               R"(  {"date": "2000-02-03", "from": "08:00:00", "to": "09:35:00", "start": "2000-02-03T08:00:00", )"
               R"("end": "2000-02-03T09:35:00", "connection": "Home", "minutes": 95, "cost": 190, )"
               R"("bytes_in": 2500000, "bytes_out": 48000})",
               "]}",
           });
    QTest::newRow("no rows, json")
        << "--month 2000-04 --format json"
        << R"({"version": 1, "from": "2000-04-01", "to": "2000-04-30", "by": "day", "rows": []})"
           "\n";
    QTest::newRow("no rows, csv") << "--month 2000-04 --format csv"
                                  << Crlf({"Date ,Total Duration,Total Hours,Total Minutes,Total Cost,"
                                           "Total Received,Total Sent"});
    // The total has its one row also over no periods: in the grid's text and CSV with empty
    // cells, in JSON with sums of 0.
    QTest::newRow("total of no periods, json")
        << "--today --by total --format json"
        << Lines({
               R"({"version": 1, "from": "2000-02-15", "to": "2000-02-15", "by": "total", "rows": [)",
               R"(  {"minutes": 0, "cost": 0, "bytes_in": 0, "bytes_out": 0})",
               "]}",
           });
    QTest::newRow("total of no periods, csv")
        << "--today --by total --format csv"
        << Crlf({"Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent", ",,,,,"});
    QTest::newRow("total of no periods, text")
        << "--today --by total"
        << Lines({"Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  Total Sent",
                  "--------------  -----------  -------------  ----------  --------------  ----------", ""});
}

void tst_Report::rowsOfEveryChoiceAndFormat() {
    QFETCH(QString, arguments);
    QFETCH(QString, output);
    const ReportFixture fixture;
    const Outcome outcome = fixture.run(Args(arguments));
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, output);
}

// In another language the text format's headings and the help are translated; CSV and JSON,
// which programs read, stay as they are in every language.
void tst_Report::onlyTheTextFormatSpeaksTheLanguage() {
    const ReportFixture fixture;
    const QStringList formats{"--format csv", "--format json", "--by period --format csv", "--by period --format json"};
    QStringList english;
    for (const QString& format : formats)
        english.append(fixture.run(Args("--month 2000-02 " + format)).out);
    const InstalledTranslation longer(Longer);
    for (qsizetype i = 0; i < formats.size(); ++i)
        QCOMPARE(fixture.run(Args("--month 2000-02 " + formats.at(i))).out, english.at(i));

    const LongerTexts words;
    const QStringList lines = fixture.run(Args("--today --by total")).out.split(u'\n');
    QStringList headings;
    for (const char* column : {"Total Duration", "Total Hours", "Total Minutes", "Total Cost"})
        headings.append(words.translate("ResultGridModel", column));
    for (const char* column : {"Total Received", "Total Sent"})
        headings.append(words.translate("TrafficColumns", column));
    QCOMPARE(lines.at(0), headings.join(QStringLiteral("  ")));
    QVERIFY(fixture.run(Args("--help")).out.startsWith(words.translate("ReportRequest", "Usage")));
}

// Three periods around New Year 2005, all of Home: 31 December 2004 (a Friday) 10 minutes;
// 2 January 2005 (a Sunday) 20 minutes over midnight, with 1,000 / 100 bytes; 3 January (a
// Monday) 5 minutes. 2004 has 53 weeks: its week 53 runs from 27 December to 2 January.
const QStringList kNewYear = {
    "INSERT INTO days (DayID, DayDate) VALUES (10, '2004-12-31'), (11, '2005-01-02'), (12, '2005-01-03')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(10, 10, '18:00:00', '18:10:00', 10, 'Home'), (11, 11, '23:50:00', '00:10:00', 20, 'Home'), "
    "(12, 12, '09:00:00', '09:05:00', 5, 'Home')",
    "INSERT INTO traffic VALUES (11, 1000, 100)",
};

// The summaries by week, month and year and the top rows, worked out by hand from the
// fixture (see rowsOfEveryChoiceAndFormat), on 15 February 2000. ISO weeks: 31 January 2000
// (a Monday) to 6 February is 2000-W05, across the end of January; 28 February to 5 March is
// 2000-W09, across the end of February. From January to March: W05 185 minutes (60 + 125;
// 3 h 5 min, cost 370), W09 122 (121 + 1; cost 244); January 60 (cost 120), February 246,
// March 1; the year 307 (5 h 7 min, cost 614); the traffic of February's two periods.
void tst_Report::summariesByWeekMonthYearAndTop_data() {
    QTest::addColumn<QStringList>("statements"); // run on the fixture first
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("output");
    const QString firstQuarter = QStringLiteral("--from 2000-01-01 --to 2000-03-31 ");
    const auto json = [](const QString& head, const QStringList& rows) {
        QStringList lines{head};
        for (qsizetype i = 0; i < rows.size(); ++i)
            lines.append(QStringLiteral("  ") + rows.at(i) + (i + 1 < rows.size() ? QStringLiteral(",") : QString()));
        lines.append(QStringLiteral("]}"));
        return Lines(lines);
    };

    QTest::newRow("week, text") << QStringList() << firstQuarter + "--by week"
                                << Lines({
                                       "Week      Total Duration  Total Hours  Total Minutes  Total Cost  "
                                       "Total Received  Total Sent",
                                       "--------  --------------  -----------  -------------  ----------  "
                                       "--------------  ----------",
                                       "2000-W05             185            3              5         370  "
                                       "        2.5 MB       48 KB",
                                       "2000-W09             122            2              2         244  "
                                       "          2 KB       999 B",
                                   });
    QTest::newRow("week, csv") << QStringList() << firstQuarter + "--by week --format csv"
                               << Crlf({"Week,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,"
                                        "Total Sent",
                                        "2000-W05,185,3,5,370,2500000,48000", "2000-W09,122,2,2,244,1500,999"});
    QTest::newRow("week, json")
        << QStringList() << firstQuarter + "--by week --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2000-03-31", "by": "week", "rows": [)",
                {R"({"week": "2000-W05", "minutes": 185, "cost": 370, "bytes_in": 2500000, "bytes_out": 48000})",
                 R"({"week": "2000-W09", "minutes": 122, "cost": 244, "bytes_in": 1500, "bytes_out": 999})"});
    QTest::newRow("week 53 across New Year, json")
        << kNewYear << "--from 2004-12-01 --to 2005-01-31 --by week --format json"
        << json(R"({"version": 1, "from": "2004-12-01", "to": "2005-01-31", "by": "week", "rows": [)",
                {R"({"week": "2004-W53", "minutes": 30, "cost": 60, "bytes_in": 1000, "bytes_out": 100})",
                 R"({"week": "2005-W01", "minutes": 5, "cost": 10, "bytes_in": null, "bytes_out": null})"});
    // Only the days within the period count: 2004-W53 has one day of 2005.
    QTest::newRow("a week cut by the period's start, csv")
        << kNewYear << "--year 2005 --by week --format csv"
        << Crlf({"Week,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                 "2004-W53,20,0,20,40,1000,100", "2005-W01,5,0,5,10,,"});
    // A day that the store did not write as one stays as it is, as in the grid.
    QTest::newRow("a day that is no date, csv")
        << QStringList{"UPDATE days SET DayDate = '1x00-02-03' WHERE DayID = 1"}
        << "--from 1000-01-01 --to 2000-01-30 --format csv"
        << Crlf({"Date ,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                 "1x00-02-03,125,2,5,250,2500000,48000"});
    QTest::newRow("week of a connection that has no periods, csv")
        << QStringList() << "--by week --connection Nobody --format csv"
        << Crlf({"Week,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent"});

    QTest::newRow("month, text") << QStringList() << firstQuarter + "--by month"
                                 << Lines({
                                        "Month    Total Duration  Total Hours  Total Minutes  Total Cost  "
                                        "Total Received  Total Sent",
                                        "-------  --------------  -----------  -------------  ----------  "
                                        "--------------  ----------",
                                        "2000-01              60            1              0         120",
                                        "2000-02             246            4              6         492  "
                                        "        2.5 MB       49 KB",
                                        "2000-03               1            0              1           2",
                                    });
    QTest::newRow("month, csv") << QStringList() << firstQuarter + "--by month --format csv"
                                << Crlf({"Month,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,"
                                         "Total Sent",
                                         "2000-01,60,1,0,120,,", "2000-02,246,4,6,492,2501500,48999",
                                         "2000-03,1,0,1,2,,"});
    // By month, the current year unless a period is named.
    QTest::newRow("month, json, this year")
        << QStringList() << "--by month --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2000-12-31", "by": "month", "rows": [)",
                {R"({"month": "2000-01", "minutes": 60, "cost": 120, "bytes_in": null, "bytes_out": null})",
                 R"({"month": "2000-02", "minutes": 246, "cost": 492, "bytes_in": 2501500, "bytes_out": 48999})",
                 R"({"month": "2000-03", "minutes": 1, "cost": 2, "bytes_in": null, "bytes_out": null})"});

    // By year, every year of the file unless a period is named.
    QTest::newRow("year, text") << QStringList() << "--by year"
                                << Lines({
                                       "Year  Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  "
                                       "Total Sent",
                                       "----  --------------  -----------  -------------  ----------  --------------  "
                                       "----------",
                                       "2000             307            5              7         614          2.5 MB  "
                                       "     49 KB",
                                   });
    QTest::newRow("year, csv") << QStringList() << "--by year --format csv"
                               << Crlf({"Year,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,"
                                        "Total Sent",
                                        "2000,307,5,7,614,2501500,48999"});
    QTest::newRow("years of the file, json")
        << kNewYear << "--by year --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2005-12-31", "by": "year", "rows": [)",
                {R"({"year": 2000, "minutes": 307, "cost": 614, "bytes_in": 2501500, "bytes_out": 48999})",
                 R"({"year": 2004, "minutes": 10, "cost": 20, "bytes_in": null, "bytes_out": null})",
                 R"({"year": 2005, "minutes": 25, "cost": 50, "bytes_in": 1000, "bytes_out": 100})"});

    // The days with the most minutes: 3 February 125, 29 February 121, 31 January 60, 1 March 1.
    QTest::newRow("top days, text")
        << QStringList() << firstQuarter + "--top 2"
        << Lines({
               "Date        Total Duration  Total Hours  Total Minutes  Total Cost  Total Received  Total Sent",
               "----------  --------------  -----------  -------------  ----------  --------------  ----------",
               "03/02/2000             125            2              5         250          2.5 MB       48 KB",
               "29/02/2000             121            2              1         242            2 KB       999 B",
           });
    QTest::newRow("top days, csv") << QStringList() << firstQuarter + "--top 2 --format csv"
                                   << Crlf({"Date ,Total Duration,Total Hours,Total Minutes,Total Cost,"
                                            "Total Received,Total Sent",
                                            "03/02/2000,125,2,5,250,2500000,48000", "29/02/2000,121,2,1,242,1500,999"});
    QTest::newRow("top days, json")
        << QStringList() << firstQuarter + "--top 2 --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2000-03-31", "by": "day", "top": 2, )"
                R"("sort": "minutes", "rows": [)",
                {R"({"date": "2000-02-03", "minutes": 125, "cost": 250, "bytes_in": 2500000, "bytes_out": 48000})",
                 R"({"date": "2000-02-29", "minutes": 121, "cost": 242, "bytes_in": 1500, "bytes_out": 999})"});
    // 31 January gains 61 minutes, as many as 29 February: the earlier day comes first.
    QTest::newRow("top days with a tie, csv")
        << QStringList{"INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) "
                       "VALUES (20, 0, '10:00:00', '11:01:00', 61, 'Home')"}
        << firstQuarter + "--top 3 --format csv"
        << Crlf({"Date ,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                 "03/02/2000,125,2,5,250,2500000,48000", "31/01/2000,121,2,1,242,,",
                 "29/02/2000,121,2,1,242,1500,999"});
    // 1 March's one minute gains 9,000,000 bytes: the most traffic.
    QTest::newRow("top days by traffic, json")
        << QStringList{"INSERT INTO traffic VALUES (4, 9000000, 0)"}
        << firstQuarter + "--top 2 --sort bytes --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2000-03-31", "by": "day", "top": 2, )"
                R"("sort": "bytes", "rows": [)",
                {R"({"date": "2000-03-01", "minutes": 1, "cost": 2, "bytes_in": 9000000, "bytes_out": 0})",
                 R"({"date": "2000-02-03", "minutes": 125, "cost": 250, "bytes_in": 2500000, "bytes_out": 48000})"});
    QTest::newRow("top week, json")
        << QStringList() << firstQuarter + "--by week --top 1 --format json"
        << json(R"({"version": 1, "from": "2000-01-01", "to": "2000-03-31", "by": "week", "top": 1, )"
                R"("sort": "minutes", "rows": [)",
                {R"({"week": "2000-W05", "minutes": 185, "cost": 370, "bytes_in": 2500000, "bytes_out": 48000})"});
    QTest::newRow("top month, text") << QStringList() << firstQuarter + "--by month --top 1"
                                     << Lines({
                                            "Month    Total Duration  Total Hours  Total Minutes  Total Cost  "
                                            "Total Received  Total Sent",
                                            "-------  --------------  -----------  -------------  ----------  "
                                            "--------------  ----------",
                                            "2000-02             246            4              6         492  "
                                            "        2.5 MB       49 KB",
                                        });
    QTest::newRow("top connection, csv")
        << QStringList() << "--month 2000-02 --by connection --top 1 --format csv"
        << Crlf({"Connection Name,Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                 "Home,216,3,36,432,2501500,48999"});
}

void tst_Report::summariesByWeekMonthYearAndTop() {
    QFETCH(QStringList, statements);
    QFETCH(QString, arguments);
    QFETCH(QString, output);
    const ReportFixture fixture;
    QVERIFY(RunStatements(fixture.path, statements));
    const Outcome outcome = fixture.run(Args(arguments));
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, output);
}

// The JSON of every choice against its documented schema: the top-level keys in their order
// and "version" 1; each row's keys in the documented order, and each value of its type and
// form. Without a cost per minute there is no "cost", without the traffic table no bytes.
void tst_Report::jsonFollowsItsSchema_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("traffic");
    QTest::addColumn<QStringList>("keys"); // of each row
    const QStringList sums = {"minutes", "cost", "bytes_in", "bytes_out"};
    QTest::newRow("period") << "--by period" << kCostSettings << true
                            << QStringList{"date",       "from",    "to",   "start",    "end",
                                           "connection", "minutes", "cost", "bytes_in", "bytes_out"};
    QTest::newRow("period, no cost, no traffic")
        << "--by period" << QByteArray() << false
        << QStringList{"date", "from", "to", "start", "end", "connection", "minutes"};
    QTest::newRow("day") << "--by day" << kCostSettings << true << QStringList{"date"} + sums;
    QTest::newRow("week") << "--by week" << kCostSettings << true << QStringList{"week"} + sums;
    QTest::newRow("week, no cost, no traffic")
        << "--by week" << QByteArray() << false << QStringList{"week", "minutes"};
    QTest::newRow("month") << "--by month" << kCostSettings << true << QStringList{"month"} + sums;
    QTest::newRow("year") << "--by year" << kCostSettings << true << QStringList{"year"} + sums;
    QTest::newRow("connection") << "--by connection" << kCostSettings << true << QStringList{"connection"} + sums;
    QTest::newRow("total") << "--by total" << kCostSettings << true << sums;
    QTest::newRow("top weeks by traffic")
        << "--by week --top 3 --sort bytes" << kCostSettings << true << QStringList{"week"} + sums;
}

void tst_Report::jsonFollowsItsSchema() {
    QFETCH(QString, arguments);
    QFETCH(QByteArray, settings);
    QFETCH(bool, traffic);
    QFETCH(QStringList, keys);
    const ReportFixture fixture(QDate(2000, 2, 15), settings);
    QVERIFY(RunStatements(fixture.path, kNewYear));
    if (!traffic)
        QVERIFY(RunStatements(fixture.path, {"DROP TABLE traffic"}));
    const Outcome outcome = fixture.run(Args(arguments + " --from 2000-01-01 --to 2005-12-31 --format json"));
    QCOMPARE(outcome.exitCode, 0);

    // The keys in the order written.
    static const QRegularExpression key(QStringLiteral("\"([a-z_]+)\": "));
    const auto keysOf = [](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& match : key.globalMatch(text))
            found.append(match.captured(1));
        return found;
    };
    const QStringList lines = outcome.out.split(u'\n', Qt::SkipEmptyParts);
    const bool top = arguments.contains("--top");
    QCOMPARE(keysOf(lines.first()), top ? QStringList({"version", "from", "to", "by", "top", "sort", "rows"})
                                        : QStringList({"version", "from", "to", "by", "rows"}));
    const QJsonObject document = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
    QCOMPARE(document.value("version").toVariant(), QVariant(qlonglong(1)));
    static const QRegularExpression day(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    static const QRegularExpression time(QStringLiteral("^\\d{2}:\\d{2}:\\d{2}$"));
    static const QRegularExpression dateTime(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}T\\d{2}:\\d{2}:\\d{2}$"));
    static const QRegularExpression week(QStringLiteral("^\\d{4}-W(0[1-9]|[1-4]\\d|5[0-3])$"));
    static const QRegularExpression month(QStringLiteral("^\\d{4}-(0[1-9]|1[0-2])$"));
    QVERIFY(day.match(document.value("from").toString()).hasMatch());
    QVERIFY(day.match(document.value("to").toString()).hasMatch());
    QCOMPARE(document.value("by").toString(), Args(arguments).at(1));
    if (top) {
        QCOMPARE(document.value("top").toVariant(), QVariant(qlonglong(3)));
        QCOMPARE(document.value("sort").toString(), "bytes");
    }

    const QJsonArray rows = document.value("rows").toArray();
    QVERIFY(!rows.isEmpty());
    QCOMPARE(lines.size(), rows.size() + 2);
    const auto isWhole = [](const QJsonValue& value) {
        return value.isDouble() && value.toDouble() == std::trunc(value.toDouble());
    };
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QCOMPARE(keysOf(lines.at(r + 1)), keys);
        const QJsonObject row = rows.at(r).toObject();
        const QString context = lines.at(r + 1);
        for (const QString& name : keys) {
            const QJsonValue value = row.value(name);
            bool valid = false;
            if (name == u"date")
                valid = day.match(value.toString()).hasMatch();
            else if (name == u"from" || name == u"to")
                valid = time.match(value.toString()).hasMatch();
            else if (name == u"start" || name == u"end")
                valid = dateTime.match(value.toString()).hasMatch();
            else if (name == u"week")
                valid = week.match(value.toString()).hasMatch();
            else if (name == u"month")
                valid = month.match(value.toString()).hasMatch();
            else if (name == u"connection")
                valid = value.isString();
            else if (name == u"cost")
                valid = value.isDouble();
            else if (name == u"bytes_in" || name == u"bytes_out")
                valid = value.isNull() || isWhole(value);
            else // year, minutes
                valid = isWhole(value);
            QVERIFY2(valid, qPrintable(name + ": " + context));
        }
        if (keys.contains("end")) {
            // A period ends on its day, at its end; it starts at its start, at most a day before.
            QCOMPARE(row.value("end").toString(), row.value("date").toString() + "T" + row.value("to").toString());
            const QDateTime start = QDateTime::fromString(row.value("start").toString(), Qt::ISODate);
            const QDateTime end = QDateTime::fromString(row.value("end").toString(), Qt::ISODate);
            QVERIFY2(start <= end && start.secsTo(end) < 24 * 60 * 60, qPrintable(context));
            QCOMPARE(start.time().toString("HH:mm:ss"), row.value("from").toString());
        }
    }
}

// By week, month and year beside the days they add up, worked out here from the report's own
// summary by date (Qt's ISO week numbers), on random periods over three New Years, random
// periods of the report and random connections; and --top beside the days or weeks put in
// order here.
void tst_Report::weeksMonthsAndYearsAddUpTheDays() {
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QStringList names = {"Home", kWork, "Mobile"};
    ReportFixture fixture;
    QStringList statements = {"DELETE FROM traffic", "DELETE FROM durations", "DELETE FROM days"};
    const QDate firstDay(2003, 12, 1);
    int period = 0;
    for (int day = 0; day < 800; day += 1 + random.bounded(4)) {
        statements.append(QStringLiteral("INSERT INTO days (DayID, DayDate) VALUES (%1, '%2')")
                              .arg(day)
                              .arg(firstDay.addDays(day).toString(Qt::ISODate)));
        for (int n = random.bounded(1, 4); n > 0; --n, ++period) {
            statements.append(QStringLiteral("INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                             "ConnectionName) VALUES (%1, %2, '10:00:00', '11:00:00', %3, '%4')")
                                  .arg(period)
                                  .arg(day)
                                  .arg(random.bounded(1, 300))
                                  .arg(QString(names.at(random.bounded(3))).replace("'", "''")));
            if (random.bounded(3) != 0)
                statements.append(QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %3)")
                                      .arg(period)
                                      .arg(random.bounded(10000000))
                                      .arg(random.bounded(1000000)));
        }
    }
    QVERIFY(RunStatements(fixture.path, statements));

    const auto rowsOf = [&](const QStringList& arguments, const QString& context) {
        const Outcome outcome = fixture.run(arguments + QStringList{"--format", "json"});
        if (outcome.exitCode != 0)
            qWarning("%s: %s", qPrintable(context), qPrintable(outcome.err));
        return QJsonDocument::fromJson(outcome.out.toUtf8()).object().value("rows").toArray();
    };
    // A sum as SUM gives it: null when no value is known.
    const auto add = [](const QJsonValue& sum, const QJsonValue& value) {
        return value.isNull() ? sum : QJsonValue(sum.toInteger() + value.toInteger());
    };
    for (int round = 0; round < 8; ++round) {
        const QDate first = firstDay.addDays(random.bounded(780));
        const QDate last = std::min(first.addDays(random.bounded(1, 500)), firstDay.addDays(799));
        QStringList period = {"--from", first.toString(Qt::ISODate), "--to", last.toString(Qt::ISODate)};
        if (random.bounded(2) == 1)
            period << "--connection" << names.at(random.bounded(3));
        const QString context = QStringLiteral("seed %1, round %2: %3").arg(seed).arg(round).arg(period.join(u' '));
        const QJsonArray days = rowsOf(period + QStringList{"--by", "day"}, context);
        for (const char* by : {"week", "month", "year"}) {
            // The groups of the days, in order.
            QList<std::pair<QJsonValue, QJsonObject>> groups;
            for (const QJsonValue& value : days) {
                const QJsonObject row = value.toObject();
                const QDate day = QDate::fromString(row.value("date").toString(), Qt::ISODate);
                int weekYear = 0;
                const int weekNumber = day.weekNumber(&weekYear);
                const QJsonValue key = by == QByteArrayView("week")
                                           ? QJsonValue(QStringLiteral("%1-W%2")
                                                            .arg(weekYear, 4, 10, QLatin1Char('0'))
                                                            .arg(weekNumber, 2, 10, QLatin1Char('0')))
                                       : by == QByteArrayView("month") ? QJsonValue(day.toString("yyyy-MM"))
                                                                       : QJsonValue(day.year());
                if (groups.isEmpty() || groups.last().first != key)
                    groups.append({key, QJsonObject{{"minutes", 0},
                                                    {"cost", 0},
                                                    {"bytes_in", QJsonValue::Null},
                                                    {"bytes_out", QJsonValue::Null}}});
                QJsonObject& sums = groups.last().second;
                for (const char* name : {"minutes", "cost", "bytes_in", "bytes_out"})
                    sums[name] = add(sums.value(name), row.value(name));
            }
            QList<QJsonObject> expected;
            for (const auto& [key, sums] : groups) {
                expected.append(sums);
                expected.last().insert(by, key);
            }
            const auto compare = [&](const QJsonArray& rows, const QList<QJsonObject>& wanted, const QString& what) {
                QVERIFY2(rows.size() == wanted.size(), qPrintable(what));
                for (qsizetype i = 0; i < rows.size(); ++i)
                    QVERIFY2(
                        rows.at(i).toObject() == wanted.at(i),
                        qPrintable(QStringLiteral("%1: %2 instead of %3")
                                       .arg(what, QJsonDocument(rows.at(i).toObject()).toJson(QJsonDocument::Compact),
                                            QJsonDocument(wanted.at(i)).toJson(QJsonDocument::Compact))));
            };
            compare(rowsOf(period + QStringList{"--by", by}, context), expected,
                    QStringLiteral("%1 by %2").arg(context, by));
            if (by != QByteArrayView("week"))
                continue;
            // The weeks with the most traffic, then the most minutes, the earlier first.
            const auto bytes = [](const QJsonObject& row) {
                return row.value("bytes_in").toInteger() + row.value("bytes_out").toInteger();
            };
            std::stable_sort(expected.begin(), expected.end(), [&](const QJsonObject& a, const QJsonObject& b) {
                return bytes(a) != bytes(b) ? bytes(a) > bytes(b)
                                            : a.value("minutes").toInteger() > b.value("minutes").toInteger();
            });
            const int top = random.bounded(1, 6);
            compare(
                rowsOf(period + QStringList{"--by", "week", "--top", QString::number(top), "--sort", "bytes"}, context),
                expected.mid(0, top), context + " --by week --sort bytes --top " + QString::number(top));
        }

        // The days with the most minutes, the earlier first among equals.
        QList<QJsonObject> ordered;
        for (const QJsonValue& value : days)
            ordered.append(value.toObject());
        std::stable_sort(ordered.begin(), ordered.end(), [](const QJsonObject& a, const QJsonObject& b) {
            return a.value("minutes").toInteger() > b.value("minutes").toInteger();
        });
        const int top = random.bounded(1, 12);
        const QJsonArray topDays = rowsOf(period + QStringList{"--top", QString::number(top)}, context);
        QVERIFY2(topDays.size() == std::min<qsizetype>(top, ordered.size()), qPrintable(context));
        for (qsizetype i = 0; i < topDays.size(); ++i)
            QVERIFY2(topDays.at(i).toObject() == ordered.at(i), qPrintable(context + " --top " + QString::number(top)));
    }
}

// The bash completion, driven as bash drives it (COMP_WORDS, COMP_CWORD, then the function):
// connection names read from the usage file of --database (in a folder whose name has a
// space), matched against the word as typed with or without its quotes, and given as they
// are for readline to quote; values of --by, --sort and --format; each option offered once,
// one period option, --sort only after --top.
void tst_Report::bashCompletion_data() {
    // After "linetally report --database FILE", the last one being completed.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    const QString work = kWork;
    const QStringList names = {"Home", "O'Brien's", work};
    QTest::newRow("every name") << QStringList{"--connection", ""} << names;
    QTest::newRow("a name begun") << QStringList{"--connection", "Wo"} << QStringList{work};
    QTest::newRow("within double quotes") << QStringList{"--connection", R"("Work, \"l)"} << QStringList{work};
    QTest::newRow("with backslashes") << QStringList{"--connection", R"(Work,\ \")"} << QStringList{work};
    QTest::newRow("a single quote, quoted") << QStringList{"--connection", R"('O'\''B)"} << QStringList{"O'Brien's"};
    QTest::newRow("no such name") << QStringList{"--connection", "Nobody"} << QStringList();
    QTest::newRow("--by") << QStringList{"--by", ""}
                          << QStringList{"period", "day", "week", "month", "year", "connection", "total"};
    QTest::newRow("--by w") << QStringList{"--by", "w"} << QStringList{"week"};
    QTest::newRow("--sort") << QStringList{"--top", "3", "--sort", ""} << QStringList{"minutes", "bytes"};
    QTest::newRow("--format") << QStringList{"--format", ""} << QStringList{"text", "csv", "json"};
    QTest::newRow("options") << QStringList{""}
                             << QStringList{"--from", "--to",  "--today",      "--month",  "--year", "--cycle",
                                            "--by",   "--top", "--connection", "--format", "--help"};
    QTest::newRow("options given and a period")
        << QStringList{"--by", "week", "--today", "--top", "3", ""}
        << QStringList{"--from", "--sort", "--connection", "--format", "--help"};
    QTest::newRow("--by=... counts as given") << QStringList{"--by=day", "--b"} << QStringList();
}

void tst_Report::bashCompletion() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString path = home.filePath("with space/db2.mdb");
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(CopyOfTheFixture(path));
    QVERIFY(RunStatements(path, {"INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                 "ConnectionName) VALUES (9, 1, '12:00:00', '12:07:00', 7, 'O''Brien''s')"}));
    QProcess bash;
    QProcessEnvironment environment = WithoutDisplayOrBus(home);
    environment.insert("PATH", qEnvironmentVariable("LINETALLY_TEST_BIN") + ":" + qEnvironmentVariable("PATH"));
    bash.setProcessEnvironment(environment);
    const QString script = QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                          "_linetally; printf '%s\\0' \"${COMPREPLY[@]}\"");
    bash.start("bash", QStringList{"--norc", "--noprofile", "-c", script, "completion",
                                   qEnvironmentVariable("LINETALLY_SOURCE_DIR") + "/data/bash-completion/linetally",
                                   "linetally", "report", "--database", "'" + path + "'"} +
                           words);
    QVERIFY(bash.waitForFinished(20000));
    QCOMPARE(bash.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(bash.readAllStandardError()), QString());
    QStringList replies = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\0');
    replies.removeAll(QString());
    QCOMPARE(replies, offered);
}

// The file's sums by day stand in for the periods only where they are right: a period of 3
// February with 1.5 minutes (no whole number, which the sums do not count), and a change of
// 29 February's traffic that the sums of a file only read have not taken in yet. Worked out
// from the periods: 3 February 126.5 minutes (2 hours, 126.5 rounded to even 126, so 6
// minutes; cost 253), 29 February's 7 bytes received.
void tst_Report::daySumsOnlyWhereRight() {
    const ReportFixture fixture;
    UsageSchema withTraffic;
    TrafficSchema::Register(withTraffic);
    Database::Open(fixture.path, withTraffic); // the program's sums of the traffic
    QVERIFY(RunStatements(fixture.path, {"INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                         "ConnectionName) VALUES (30, 1, '13:00:00', '13:02:00', 1.5, 'Home')",
                                         "UPDATE traffic SET BytesIn = 7 WHERE DurationID = 3"}));
    for (const char* by : {"day", "week"}) {
        const Outcome outcome = fixture.run({"--month", "2000-02", "--by", by, "--format", "csv"});
        QCOMPARE(outcome.exitCode, 0);
        const QStringList lines = outcome.out.split("\r\n", Qt::SkipEmptyParts).mid(1);
        QCOMPARE(lines, by == QByteArrayView("day")
                            ? QStringList({"03/02/2000,126.5,2,6,253,2500000,48000", "29/02/2000,121,2,1,242,7,999"})
                            : QStringList({"2000-W05,126.5,2,6,253,2500000,48000", "2000-W09,121,2,1,242,7,999"}));
    }

    // Another program moves 3 February's first period to 29 February with a REPLACE, which
    // leaves its old day noted for the program to work out: the report, which may not write,
    // adds up the periods of a noted day.
    const ReportFixture moved;
    Database::Open(moved.path, withTraffic);
    QVERIFY(RunStatements(moved.path, {"REPLACE INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                       "ConnectionName) VALUES (1, 2, '08:00:00', '09:35:00', 95, 'Home')"}));
    const Outcome outcome = moved.run({"--month", "2000-02", "--by", "day", "--format", "csv"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out.split("\r\n", Qt::SkipEmptyParts).mid(1),
             QStringList({"03/02/2000,30,0,30,60,,", "29/02/2000,216,3,36,432,2501500,48999"}));
}

// Without a cost in the settings there is no cost; without the traffic table, no traffic.
void tst_Report::costAndTrafficOnlyWhenThere() {
    ReportFixture noCost(QDate(2000, 2, 15), "[Settings]\nCostEntered=0\nCost=2\n");
    QCOMPARE(noCost.run(Args("--by total --format json")).out,
             Lines({R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "total", "rows": [)",
                    R"(  {"minutes": 246, "bytes_in": 2501500, "bytes_out": 48999})", "]}"}));
    // No settings file at all: none is made.
    ReportFixture noSettings(QDate(2000, 2, 15), QByteArray());
    QCOMPARE(noSettings.run(Args("--by total --format csv")).out,
             Crlf({"Total Duration,Total Hours,Total Minutes,Total Received,Total Sent", "246,4,6,2501500,48999"}));
    QVERIFY(!QFile::exists(noSettings.environment.settingsFile));

    ReportFixture noTraffic;
    QVERIFY(RunStatements(noTraffic.path, {"DROP TABLE traffic"}));
    QCOMPARE(noTraffic.run(Args("--by connection --format csv")).out,
             Crlf({"Connection Name,Total Duration,Total Hours,Total Minutes,Total Cost", "Home,216,3,36,432",
                   "\"Work, \"\"late\"\"\",30,0,30,60"}));
    // A setting that cannot be read is told, and the report goes on without it.
    ReportFixture badCost(QDate(2000, 2, 15), "[Settings]\nCostEntered=1\nCost=lots\n");
    const Outcome outcome = badCost.run(Args("--by total --format csv"));
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.startsWith("linetally report: settings: Error number: 13"), qPrintable(outcome.err));
    QCOMPARE(outcome.out, Crlf({"Total Duration,Total Hours,Total Minutes,Total Cost,Total Received,Total Sent",
                                "246,4,6,0,2501500,48999"}));
}

// --cycle follows the plan's cycle start day in the settings file, or the days of its pack
// (ahead of today, holding it, or ended); without a plan it is the calendar month. A plan that counts one connection
// counts only its periods, as the usage window does, unless --connection names another.
void tst_Report::billingCycle_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("more"); // further arguments
    QTest::addColumn<QString>("output");
    const QByteArray fifteenth = kCostSettings + "[Plan]\nCycleStartDay=15\n";
    const auto total = [](const char* from, const char* to, const char* row) {
        return QStringLiteral(R"({"version": 1, "from": "%1", "to": "%2", "by": "total", "rows": [)"
                              "\n  %3\n]}\n")
            .arg(QLatin1String(from), QLatin1String(to), QLatin1String(row));
    };
    // 15 February to 14 March: 121 minutes on 29 February and 1 on 1 March.
    QTest::newRow("start day 15, after it")
        << QDate(2000, 2, 20) << fifteenth << QStringList()
        << total("2000-02-15", "2000-03-14", R"({"minutes": 122, "cost": 244, "bytes_in": 1500, "bytes_out": 999})");
    // 15 January to 14 February: 60 minutes on 31 January, 125 on 3 February.
    QTest::newRow("start day 15, before it")
        << QDate(2000, 2, 10) << fifteenth << QStringList()
        << total("2000-01-15", "2000-02-14",
                 R"({"minutes": 185, "cost": 370, "bytes_in": 2500000, "bytes_out": 48000})");
    QTest::newRow("no plan: the month")
        << QDate(2000, 2, 10) << kCostSettings << QStringList()
        << total("2000-02-01", "2000-02-29",
                 R"({"minutes": 246, "cost": 492, "bytes_in": 2501500, "bytes_out": 48999})");
    // Home alone: 60 minutes on 31 January and 95 on 3 February; Work's 30 are left out.
    QTest::newRow("scope Home, start day 15")
        << QDate(2000, 2, 10) << fifteenth + "Scope=Home\n"
        << QStringList()
        << total("2000-01-15", "2000-02-14",
                 R"({"minutes": 155, "cost": 310, "bytes_in": 2500000, "bytes_out": 48000})");
    QTest::newRow("scope Home, the month")
        << QDate(2000, 2, 10) << kCostSettings + "[Plan]\nScope=Home\n"
        << QStringList()
        << total("2000-02-01", "2000-02-29",
                 R"({"minutes": 216, "cost": 432, "bytes_in": 2501500, "bytes_out": 48999})");
    // A pack of 30 days from 31 January: 60 + 125 + 121 minutes, within it and after it alike.
    const QByteArray pack = kCostSettings + "[Plan]\nKind=pack\nPackStart=2000-01-31\nPackDays=30\n";
    const QString packTotal =
        total("2000-01-31", "2000-02-29", R"({"minutes": 306, "cost": 612, "bytes_in": 2501500, "bytes_out": 48999})");
    QTest::newRow("a pack, within it") << QDate(2000, 2, 10) << pack << QStringList() << packTotal;
    QTest::newRow("a pack that has ended") << QDate(2000, 3, 20) << pack << QStringList() << packTotal;
    QTest::newRow("a pack ahead") << QDate(2000, 2, 10)
                                  << kCostSettings + "[Plan]\nKind=pack\nPackStart=2000-03-01\nPackDays=1\n"
                                  << QStringList()
                                  << total("2000-03-01", "2000-03-01",
                                           R"({"minutes": 1, "cost": 2, "bytes_in": null, "bytes_out": null})");
    QTest::newRow("--connection over the scope")
        << QDate(2000, 2, 10) << kCostSettings + "[Plan]\nScope=Home\n"
        << QStringList{"--connection", kWork}
        << total("2000-02-01", "2000-02-29", R"({"minutes": 30, "cost": 60, "bytes_in": null, "bytes_out": null})");
}

void tst_Report::billingCycle() {
    QFETCH(QDate, today);
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, more);
    QFETCH(QString, output);
    const ReportFixture fixture(today, settings);
    const Outcome outcome = fixture.run(Args("--cycle --by total --format json") + more);
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.out, output);
}

// The report's --cycle beside the usage window's figures (PlanMonitor::Standing) for the same
// plan, on random periods of three connections (one named like a day), random cycle start
// days, scopes and days.
void tst_Report::cycleAgreesWithTheUsageWindow() {
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const QStringList names = {"Home", kWork, "2000-02-01"};
    ReportFixture fixture;
    QStringList statements = {"DELETE FROM traffic", "DELETE FROM durations", "DELETE FROM days"};
    int period = 0;
    for (int day = 0; day < 91; day += 1 + random.bounded(3)) {
        statements.append(QStringLiteral("INSERT INTO days (DayID, DayDate) VALUES (%1, '%2')")
                              .arg(day)
                              .arg(QDate(2000, 1, 1).addDays(day).toString(Qt::ISODate)));
        for (int n = random.bounded(1, 4); n > 0; --n, ++period) {
            statements.append(QStringLiteral("INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                             "ConnectionName) VALUES (%1, %2, '10:00:00', '11:00:00', %3, '%4')")
                                  .arg(period)
                                  .arg(day)
                                  .arg(random.bounded(1, 300))
                                  .arg(QString(names.at(random.bounded(3))).replace("'", "''")));
            if (random.bounded(2) == 1)
                statements.append(QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %3)")
                                      .arg(period)
                                      .arg(random.bounded(10000000))
                                      .arg(random.bounded(1000000)));
        }
    }
    QVERIFY(RunStatements(fixture.path, statements));
    const std::unique_ptr<Database> database = Database::OpenReadOnly(fixture.path);
    class NoNotices : public plan::PlanNotifier {
        void Notify(const QString&, const QString&, bool) override {}
    } notifier;
    plan::WarningState warnings(fixture.folder.filePath("plan-warnings.json"));
    FakeClock clock;
    FakeMessageBox messages;
    plan::PlanMonitor window({fixture.environment.settingsFile, [&database]() -> Database& { return *database; },
                              &clock, [] { return plan::CurrentUse{}; }},
                             warnings, notifier, messages);

    for (int round = 0; round < 12; ++round) {
        plan::PlanSettings plan;
        plan.cycleStartDay = random.bounded(1, 29);
        const int scope = random.bounded(4);
        plan.scope = scope == 3 ? QStringLiteral("all") : names.at(scope);
        plan::WritePlanSettings(fixture.environment.settingsFile, plan);
        const QDate today = QDate(2000, 2, 1).addDays(random.bounded(60));
        clock.current = QDateTime(today, QTime(12, 0));
        fixture.environment.today = today;
        const Outcome outcome = fixture.run(Args("--cycle --by total --format json"));
        const QString context = QStringLiteral("seed %1, round %2: start day %3, scope %4, today %5")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(plan.cycleStartDay)
                                    .arg(plan.scope, today.toString(Qt::ISODate));
        QVERIFY2(outcome.exitCode == 0, qPrintable(context + ": " + outcome.err));
        const QJsonObject total =
            QJsonDocument::fromJson(outcome.out.toUtf8()).object().value("rows").toArray().at(0).toObject();
        const plan::PlanStanding standing = window.Standing();
        QVERIFY2(total.value("minutes").isDouble(), qPrintable(context + ": " + outcome.out));
        QVERIFY2(total.value("minutes").toInteger() == standing.usedMinutes,
                 qPrintable(context + QStringLiteral(": %1 minutes in the window").arg(standing.usedMinutes)));
        QVERIFY2(total.value("bytes_in").toInteger() + total.value("bytes_out").toInteger() == standing.usedBytes,
                 qPrintable(context + QStringLiteral(": %1 bytes in the window").arg(standing.usedBytes)));
    }
}

void tst_Report::usageErrors_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << "--frobnicate"
                                    << "Unknown option 'frobnicate'.";
    QTest::newRow("a word") << "--by day monthly"
                            << "Unexpected argument 'monthly'.";
    QTest::newRow("missing value") << "--month"
                                   << "Missing value after '--month'.";
    QTest::newRow("no such day") << "--from 2001-02-29"
                                 << "--from: '2001-02-29' is not a day (YYYY-MM-DD).";
    QTest::newRow("day not in form") << "--to 1/2/2000"
                                     << "--to: '1/2/2000' is not a day (YYYY-MM-DD).";
    QTest::newRow("month 13") << "--month 2000-13"
                              << "--month: '2000-13' is not a month (YYYY-MM).";
    QTest::newRow("two-digit year") << "--year 99"
                                    << "--year: '99' is not a year (YYYY).";
    QTest::newRow("--to before --from") << "--from 2000-02-10 --to 2000-02-09"
                                        << "--to 2000-02-09 is before --from 2000-02-10.";
    QTest::newRow("--from after the month") << "--from 2000-03-01 --month 2000-02"
                                            << "The period would end on 2000-02-29, before it starts on 2000-03-01.";
    QTest::newRow("two periods") << "--year 2000 --today"
                                 << "--year and --today cannot be combined.";
    QTest::newRow("--to with --cycle") << "--cycle --to 2000-02-01"
                                       << "--cycle and --to cannot be combined.";
    QTest::newRow("given twice") << "--by day --by total"
                                 << "--by is given more than once.";
    QTest::newRow("unknown --by") << "--by fortnight"
                                  << "--by takes period, day, week, month, year, connection or total, not 'fortnight'.";
    QTest::newRow("unknown --format") << "--format xml"
                                      << "--format takes text, csv or json, not 'xml'.";
    QTest::newRow("--top 0") << "--top 0"
                             << "--top: '0' is not a number of rows (1 or more).";
    QTest::newRow("--top -1") << "--top -1"
                              << "--top: '-1' is not a number of rows (1 or more).";
    QTest::newRow("--top 2.5") << "--top 2.5"
                               << "--top: '2.5' is not a number of rows (1 or more).";
    QTest::newRow("--top beyond any count") << "--top 99999999999999999999"
                                            << "--top: '99999999999999999999' is not a number of rows (1 or more).";
    QTest::newRow("--top without a number") << "--top"
                                            << "Missing value after '--top'.";
    QTest::newRow("--top, the next option") << "--top --by week"
                                            << "Missing value after '--top'.";
    QTest::newRow("--top with --by period") << "--by period --top 3"
                                            << "--top goes with --by day, week, month or connection, not --by period.";
    QTest::newRow("--top with --by year") << "--top 3 --by year"
                                          << "--top goes with --by day, week, month or connection, not --by year.";
    QTest::newRow("--top with --by total") << "--by total --top 1"
                                           << "--top goes with --by day, week, month or connection, not --by total.";
    QTest::newRow("--sort without --top") << "--sort bytes"
                                          << "--sort goes with --top.";
    QTest::newRow("unknown --sort") << "--top 3 --sort cost"
                                    << "--sort takes minutes or bytes, not 'cost'.";
    QTest::newRow("--list-connections with rows' options") << "--list-connections --by day"
                                                           << "--list-connections goes with --database only, not "
                                                              "with --by.";
    // A value is quoted on one line, its control characters written out, at most 40 of its
    // characters.
    const QString long40 = QString(40, u'x');
    QTest::newRow("a value with a line break")
        << "--by week\nly\r"
        << "--by takes period, day, week, month, year, connection or total, not 'week\\x0aly\\x0d'.";
    QTest::newRow("a value of 40 characters")
        << "--month " + long40 << "--month: '" + long40 + "' is not a month (YYYY-MM).";
    QTest::newRow("a value of 100,000 characters")
        << "--year " + QString(100000, u'9') << "--year: '" + QString(40, u'9') + "...' is not a year (YYYY).";
    QTest::newRow("a word with an escape sequence") << "--today \x1b]0;title\x07"
                                                    << "Unexpected argument '\\x1b]0;title\\x07'.";
    QTest::newRow("an unknown option of 100,000 characters")
        << "--" + QString(100000, u'y') << "Unknown option '" + QString(40, u'y') + "...'.";
    QTest::newRow("an unknown option with a line break") << "--by\nday"
                                                         << "Unknown option 'by\\x0aday'.";
    QTest::newRow("a day cut before a pair of surrogates")
        << "--from " + QString(39, u'1') + QString::fromUtf8("\U0001F4DE")
        << "--from: '" + QString(39, u'1') + "...' is not a day (YYYY-MM-DD).";
}

void tst_Report::usageErrors() {
    QFETCH(QString, arguments);
    QFETCH(QString, message);
    const ReportFixture fixture;
    const Outcome outcome = fixture.run(Args(arguments));
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, "linetally report: " + message + " (see linetally report --help)\n");
}

// With Qt's own texts in another language (its message of an unknown option among them), an
// unknown option is still quoted on one line and cut to 40 characters.
void tst_Report::unknownOptionsWithQtsOwnTranslation() {
    QTranslator qt;
    if (!qt.load(QLocale(QStringLiteral("de")), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
    QVERIFY(QCoreApplication::installTranslator(&qt));
    const auto removed = qScopeGuard([&qt] { QCoreApplication::removeTranslator(&qt); });
    const ReportFixture fixture;
    for (const auto& [arguments, message] : QList<std::pair<QString, QString>>{
             {"--" + QString(100000, u'y'), "Unknown option '" + QString(40, u'y') + "...'."},
             {"--by\nday", "Unknown option 'by\\x0aday'."},
             {"--frobnicate --mystery", "Unknown option 'frobnicate'."}}) {
        const Outcome outcome = fixture.run(Args(arguments));
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(outcome.err, "linetally report: " + message + " (see linetally report --help)\n");
    }
    // A message of Qt's own that is no unknown option's comes in Qt's language, whole.
    const Outcome missing = fixture.run(Args("--frobnicate --today=1"));
    QCOMPARE(missing.exitCode, 2);
    QVERIFY2(!missing.err.contains(QLatin1String("Unknown option")), qPrintable(missing.err));
}

// Exit status 3 with the engine's message; the report never makes the user's file.
void tst_Report::databaseMissingOrUnreadable() {
    ReportFixture fixture;
    fixture.environment.databaseBesideExecutable = fixture.folder.filePath("bin/db2.mdb");
    Outcome outcome = fixture.run({});
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, "linetally report: Could not find file. '" + fixture.environment.databasePerUser + "'\n");
    QVERIFY(!QFile::exists(fixture.environment.databasePerUser));

    // Without a file beside the executable, the user's own is read.
    QVERIFY(QDir().mkpath(QFileInfo(fixture.environment.databasePerUser).path()));
    QVERIFY(QFile::copy(fixture.path, fixture.environment.databasePerUser));
    outcome = fixture.run(Args("--by total --format csv"));
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.endsWith("\r\n246,4,6,492,2501500,48999\r\n"), qPrintable(outcome.out));

    const QString notDatabase = fixture.folder.filePath("notes.txt");
    QVERIFY(WriteFile(notDatabase, "not a database\n"));
    outcome = fixture.run({"--database", notDatabase});
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.err, "linetally report: Unrecognized database format. '" + notDatabase + "'\n");

    // A file without the usage tables.
    const QString otherDatabase = fixture.folder.filePath("other.db");
    QVERIFY(RunStatements(otherDatabase, {"CREATE TABLE notes (x)"}));
    outcome = fixture.run({"--database", otherDatabase, "--format", "json"});
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.out, QString());
    QVERIFY2(outcome.err.startsWith("linetally report: ") && outcome.err.count(u'\n') == 1, qPrintable(outcome.err));

    // A file name with a line break is told on one line.
    outcome = fixture.run({"--database", fixture.folder.filePath("two\nlines.mdb")});
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.err,
             "linetally report: Could not find file. '" + fixture.folder.filePath("two\\x0alines.mdb") + "'\n");
}

// A FIFO, a folder or a link to a FIFO where the report reads a file: nothing waits (a FIFO's
// opening would wait for a writer for good). A usage database that is none ends the report as
// one that cannot be read; settings that cannot be read are said on one line, and the report
// goes on without them.
void tst_Report::filesThatAreNoRegularFiles_data() {
    QTest::addColumn<QString>("file"); // which file is no regular file
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("arguments");
    for (const char* kind : {"FIFO", "folder", "link to a FIFO"}) {
        QTest::addRow("--database FILE: %s", kind) << "--database" << kind << "--database %1";
        QTest::addRow("the database beside the program: %s", kind) << "beside" << kind << "";
        QTest::addRow("the user's own database: %s", kind) << "own" << kind << "";
        QTest::addRow("the settings: %s", kind) << "settings" << kind << "--month 2000-02 --by total";
        QTest::addRow("the settings, for the billing cycle: %s", kind) << "settings" << kind << "--cycle --by total";
    }
}

void tst_Report::filesThatAreNoRegularFiles() {
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(QString, arguments);
    ReportFixture fixture;
    QString path = fixture.folder.filePath("other.mdb");
    if (file == "beside") {
        path = fixture.environment.databaseBesideExecutable;
    } else if (file == "own") {
        fixture.environment.databaseBesideExecutable = fixture.folder.filePath("bin/db2.mdb");
        path = fixture.environment.databasePerUser;
    } else if (file == "settings") {
        path = fixture.environment.settingsFile;
    }
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile::remove(path);
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else {
        const QString fifo = kind == "FIFO" ? path : fixture.folder.filePath("fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        if (fifo != path)
            QVERIFY(QFile::link(fifo, path));
    }

    Outcome outcome;
    {
        const Deadline deadline(QTest::currentDataTag());
        outcome = fixture.run(Args(arguments.contains("%1") ? arguments.arg(path) : arguments));
    }
    if (file != "settings") {
        QCOMPARE(outcome.exitCode, 3);
        QCOMPARE(outcome.out, QString());
        QCOMPARE(outcome.err, "linetally report: Could not open the file: '" + path + "' is not a regular file.\n");
        return;
    }
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.contains("Total Duration"), qPrintable(outcome.out));
    QVERIFY2(!outcome.out.contains("Cost"), qPrintable(outcome.out)); // the cost per minute is a setting
    QVERIFY2(outcome.err.startsWith("linetally report: settings: Error number: 321, Description: The settings file " +
                                    path + " is not a regular file. ") &&
                 outcome.err.count(u'\n') == 1,
             qPrintable(outcome.err));
}

// One table for both: the history window's choices and the report's options that mean the
// same. The report's CSV is, byte for byte, what the window's "Export to CSV..." writes.
void tst_Report::sameRowsAsTheHistoryWindow_data() {
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("option");        // the window's period
    QTest::addColumn<QStringList>("typed"); // its date boxes for that period
    QTest::addColumn<int>("summary");       // -1 Details, else the summary
    QTest::addColumn<QString>("connection");
    QTest::addColumn<QString>("arguments"); // and --connection when one is chosen
    const QDate feb15(2000, 2, 15);
    QTest::newRow("on month/year, by date")
        << feb15 << 5 << QStringList{"2", "2000"} << 0 << QString() << "--month 2000-02 --by day";
    QTest::newRow("on year, details") << feb15 << 6 << QStringList{"2000"} << -1 << QString()
                                      << "--year 2000 --by period";
    QTest::newRow("on day/month/year, by connection") << feb15 << 4 << QStringList{"3", "2", "2000"} << 1 << QString()
                                                      << "--from 2000-02-03 --to 2000-02-03 --by connection";
    QTest::newRow("this month, total") << feb15 << 2 << QStringList() << 2 << QString() << "--by total";
    QTest::newRow("today, details") << QDate(2000, 2, 29) << 0 << QStringList() << -1 << QString()
                                    << "--today --by period";
    QTest::newRow("this week over a month's end") << QDate(2000, 3, 1) << 1 << QStringList() << -1 << QString()
                                                  << "--from 2000-02-24 --to 2000-03-01 --by period";
    QTest::newRow("this year, one connection by date")
        << feb15 << 3 << QStringList() << 0 << kWork << "--year 2000 --by day";
}

void tst_Report::sameRowsAsTheHistoryWindow() {
    QFETCH(QDate, today);
    QFETCH(int, option);
    QFETCH(QStringList, typed);
    QFETCH(int, summary);
    QFETCH(QString, connection);
    QFETCH(QString, arguments);

    // The window: on a file of its own (it adds what it needs when it opens one), with the
    // cost per minute entered, "Calculate cost" and "Show traffic" ticked.
    QTemporaryDir windowFolder;
    const QString windowFile = windowFolder.filePath("db2.mdb");
    QVERIFY(CopyOfTheFixture(windowFile));
    FakeMessageBox messages;
    FakeClock clock(QDateTime(today, QTime(12, 0)));
    SettingsRecord settings;
    settings.boolCostEntered = true;
    settings.intCost = 2;
    QComboBox mainList;
    mainList.addItem("Home", QVariant::fromValue<qint32>(-1));
    mainList.addItem(kWork, QVariant::fromValue<qint32>(-1));
    TrafficColumns columns;
    frmQueries w(windowFile);
    w.attach(messages, clock, settings, &mainList);
    w.setExtraColumns(columns);
    TrafficSchema::Register(w.usageFile().usageSchema());
    w.Load();
    w.form()->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.form()));
    const auto click = [](QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); };

    click(w.optOptions[option]);
    QList<QLineEdit*> boxes;
    if (option == 4)
        boxes = {w.txtDayMonthYear[0], w.txtDayMonthYear[1], w.txtDayMonthYear[2]};
    else if (option == 5)
        boxes = {w.txtMonthYear[0], w.txtMonthYear[1]};
    else if (option == 6)
        boxes = {w.txtYear};
    for (qsizetype i = 0; i < boxes.size(); ++i)
        boxes[i]->setText(typed.at(i));
    if (!connection.isEmpty()) {
        click(w.optConnections[1]);
        w.cboConnections->setCurrentText(connection);
    }
    click(summary < 0 ? w.optScope[0] : w.optScope[1]);
    if (summary >= 0) {
        click(w.optScopeSummary[summary]);
        click(w.chkCost);
        QVERIFY(w.chkCost->isChecked());
    }
    click(w.chkExtraColumns);
    click(w.cmdAction);
    QVERIFY(w.boolResultShown);
    QVERIFY(messages.shown.isEmpty());
    const QString exported = windowFolder.filePath("export.csv");
    w.dbgmyGrid->rows().WriteCsv(exported);

    // The report, on the fixture's own file, never opened by a window.
    ReportFixture fixture(today);
    QStringList reportArguments = Args(arguments + " --format csv");
    if (!connection.isEmpty())
        reportArguments << "--connection" << connection;
    const Outcome outcome = fixture.run(reportArguments);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, QString::fromUtf8(FileBytes(exported)));
    QVERIFY(outcome.out.count(u'\n') > 1); // rows, not only the header
}

// Every format leaves the file exactly as it was and makes nothing beside it (no journal, no
// index, no table of the features), also in write-ahead-log mode (no -wal, no -shm).
void tst_Report::readsWithoutChangingAnything_data() {
    QTest::addColumn<QString>("journal");
    QTest::newRow("rollback journal") << "DELETE";
    QTest::newRow("write-ahead log") << "WAL";
}

void tst_Report::readsWithoutChangingAnything() {
    QFETCH(QString, journal);
    ReportFixture fixture;
    // An older file, without the index the program adds when it opens one.
    QVERIFY(RunStatements(fixture.path, {"DROP INDEX durations_DayTotals", "PRAGMA journal_mode = " + journal}));
    const QByteArray before = FileBytes(fixture.path);
    const QStringList entries = FolderEntries(fixture.folder.path());
    for (const char* format : {"text", "csv", "json"}) {
        for (const char* by : {"period", "day", "connection", "total"}) {
            const Outcome outcome = fixture.run({"--year", "2000", "--by", by, "--format", format});
            QVERIFY2(outcome.exitCode == 0, qPrintable(outcome.err));
        }
    }
    QCOMPARE(FileBytes(fixture.path), before);
    QCOMPARE(FolderEntries(fixture.folder.path()), entries);
}

// A WAL file read while another program opens it: its -wal and -shm stay while that program
// has them open, and go when the last connection closes, with what it wrote in the file.
void tst_Report::walFileLeftAsFound_data() {
    QTest::addColumn<bool>("writerStays"); // else it records periods and is killed
    QTest::newRow("a writer opens it and stays") << true;
    QTest::newRow("a recorder opens it and is killed") << false;
}

void tst_Report::walFileLeftAsFound() {
    QFETCH(bool, writerStays);
    ReportFixture fixture;
    QVERIFY(RunStatements(fixture.path, {"PRAGMA journal_mode = WAL"}));
    const QStringList entries = FolderEntries(fixture.folder.path());
    auto reader = Database::OpenReadOnly(fixture.path);
    QCOMPARE(reader->ReadRows("SELECT count(*) FROM durations", {}, {"n"}).Rows().first().first().toInt(), 5);

    HelperProcess writer;
    if (writerStays) {
        QVERIFY(writer.start({"lock", "insert", fixture.path}, "locked"));
    } else {
        QVERIFY(writer.start({"record", fixture.path, "0"}, "ready"));
        // Two periods committed, then the recorder dies without closing the file.
        for (int committed = 0; committed < 2;) {
            QVERIFY(writer.process().canReadLine() || writer.process().waitForReadyRead(10000));
            while (writer.process().canReadLine() && committed < 2) {
                writer.process().readLine();
                ++committed;
            }
        }
        writer.process().kill();
        QVERIFY(writer.process().waitForFinished(5000));
    }
    reader.reset();
    if (writerStays) {
        // The writer's log is its own while it has the file open.
        QVERIFY(QFile::exists(fixture.path + "-wal"));
        writer.release();
        QCOMPARE(writer.process().exitCode(), 0);
    }
    QCOMPARE(FolderEntries(fixture.folder.path()), entries);
    const QStringList recorded =
        QueryRows(fixture.path, "SELECT count(*) FROM durations WHERE ConnectionName LIKE 'r0-%'");
    QCOMPARE(recorded.value(0).toInt() >= 2, !writerStays);
}

// Another process in the middle of a write transaction, with a period it has not committed:
// the report reads what is committed, and the writer goes on to commit afterwards.
void tst_Report::whileAnotherProcessWrites() {
    ReportFixture fixture;
    HelperProcess writer;
    QVERIFY(writer.start({"lock", "insert", fixture.path}, "locked"));
    const Outcome outcome = fixture.run(Args("--month 2000-03 --by period --format csv"));
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.out, Crlf({"Date ,From ,To ,Duration,Hours,Minutes,Connection Name,Received,Sent",
                                "01/03/2000,00:05:00,00:06:00,1,0,1,Home,,"}));
    writer.release();
    QCOMPARE(writer.process().exitCode(), 0);
}

// A writer killed in the middle of a write leaves a hot journal, which a reader may not roll
// back: the report says what has to be done and changes nothing; once the program has opened
// the file (and rolled the write back), the report reads it.
void tst_Report::unfinishedWriteOfAnotherProgram() {
    ReportFixture fixture;
    {
        HelperProcess writer;
        QVERIFY(writer.start({"lock", "spill", fixture.path}, "locked"));
        writer.process().kill();
        QVERIFY(writer.process().waitForFinished());
    }
    const QString journal = fixture.path + "-journal";
    QVERIFY(QFile::exists(journal));
    const QByteArray before = FileBytes(fixture.path);
    const QByteArray journalBefore = FileBytes(journal);

    Outcome outcome = fixture.run(Args("--by total --format csv"));
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, "linetally report: Another program's write to the file was left unfinished; it must be "
                          "completed first: start Linetally once, or run sqlite3 on the file. '" +
                              fixture.path + "'\n");
    QCOMPARE(FileBytes(fixture.path), before);
    QCOMPARE(FileBytes(journal), journalBefore);

    Database::Open(fixture.path);
    outcome = fixture.run(Args("--by total --format csv"));
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.endsWith("\r\n246,4,6,492,2501500,48999\r\n"), qPrintable(outcome.out));
}

void tst_Report::jsonStrings() {
    QCOMPARE(JsonString("Work, \"late\""), R"("Work, \"late\"")");
    QCOMPARE(JsonString("a\\b\tc\nd\x01"), R"("a\\b\tc\nd\u0001")");
    QCOMPARE(JsonString("Zürich €"), "\"Zürich €\"");
}

// A connection's name in each format: a name that reads as a day stays a name; control
// characters reach a terminal written out (\xHH), while CSV and JSON keep their own quoting.
void tst_Report::connectionNamesAsTheyAre_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("csv"); // its field
    QTest::addColumn<QString>("json");
    QTest::newRow("a day") << "2023-12-31"
                           << "2023-12-31"
                           << "2023-12-31"
                           << R"("connection": "2023-12-31")";
    QTest::newRow("escape sequences") << "\x1b]0;owned\x07Home\x1b[2J"
                                      << R"(\x1b]0;owned\x07Home\x1b[2J)"
                                      << "\x1b]0;owned\x07Home\x1b[2J"
                                      << R"("connection": "\u001b]0;owned\u0007Home\u001b[2J")";
    QTest::newRow("line breaks and a tab") << "Line\r\nTwo\tend"
                                           << R"(Line\x0d\x0aTwo\x09end)"
                                           << "\"Line\r\nTwo\tend\""
                                           << R"("connection": "Line\r\nTwo\tend")";
    QTest::newRow("DEL and a C1 control")
        << QString::fromUtf8("Del\x7f \u009b2J") << R"(Del\x7f \x9b2J)" << QString::fromUtf8("Del\x7f \u009b2J")
        << QString::fromUtf8(R"("connection": "Del 2J")");
}

void tst_Report::connectionNamesAsTheyAre() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, csv);
    QFETCH(QString, json);
    ReportFixture fixture;
    QVERIFY(RunStatements(fixture.path, {"INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, "
                                         "ConnectionName) VALUES (9, 1, '12:00:00', '12:07:00', 7, '" +
                                         QString(name).replace("'", "''") + "')"}));
    const QStringList day = Args("--from 2000-02-03 --to 2000-02-03");
    for (const char* by : {"connection", "period"}) {
        const Outcome shown = fixture.run(day + QStringList{"--by", by});
        QCOMPARE(shown.exitCode, 0);
        QVERIFY2(shown.out.contains(text), qPrintable(shown.out));
        for (const QChar c : shown.out)
            QVERIFY2(c == u'\n' || !(c < u' ' || (c >= u'\x7f' && c <= u'\x9f')), qPrintable(shown.out));
        // The name is the first field by connection, the seventh of a period's.
        const QString field = (by == QLatin1String("period") ? u',' : u'\n') + csv + u',';
        QVERIFY2(fixture.run(day + QStringList{"--by", by, "--format", "csv"}).out.contains(field), by);
        QVERIFY2(fixture.run(day + QStringList{"--by", by, "--format", "json"}).out.contains(json), by);
    }
}

// "report" first hands the rest of the command line to the report, before any window.
void tst_Report::commandLineHandsOnTheReport() {
    const CommandLine report({"/opt/lt/bin/linetally", "report", "--by", "total", "--frobnicate"});
    QCOMPARE(report.outcome(), CommandLine::Outcome::Report);
    QCOMPARE(report.commandArguments(), (QStringList{"--by", "total", "--frobnicate"}));
    const CommandLine startup({"/opt/lt/bin/linetally", "startup", "report"});
    QCOMPARE(startup.outcome(), CommandLine::Outcome::Run);
    QCOMPARE(startup.argumentText(), QStringLiteral("startup report"));
}

// The real program, with no display, no Wayland, no session bus and no Qt platform named, on
// a file that a writer holds in a transaction: the month's days as the history window shows
// them; a usage error and the help are answered the same way.
void tst_Report::realProgramWithoutDisplayOrBus() {
    ReportFixture fixture;
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(WriteFile(home.filePath("config/Brisko/Linetally.conf"), kCostSettings));
    const QProcessEnvironment environment = WithoutDisplayOrBus(home);

    HelperProcess writer;
    QVERIFY(writer.start({"lock", "insert", fixture.path}, "locked"));
    const auto run = [&environment](const QStringList& arguments) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + "/linetally", QStringList{"report"} + arguments);
        Outcome outcome;
        if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
            return outcome;
        outcome.exitCode = program.exitCode();
        outcome.out = QString::fromUtf8(program.readAllStandardOutput());
        outcome.err = QString::fromUtf8(program.readAllStandardError());
        return outcome;
    };
    Outcome outcome = run({"--month", "2000-02", "--by", "day", "--format", "json", "--database", fixture.path});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(
        outcome.out,
        Lines({R"({"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "day", "rows": [)",
               R"(  {"date": "2000-02-03", "minutes": 125, "cost": 250, "bytes_in": 2500000, "bytes_out": 48000},)",
               R"(  {"date": "2000-02-29", "minutes": 121, "cost": 242, "bytes_in": 1500, "bytes_out": 999})", "]}"}));
    writer.release();

    // A FIFO where it reads a file, given or its own, is said at once, without waiting for good.
    const QString fifo = fixture.folder.filePath("fifo.mdb");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    outcome = run({"--database", fifo});
    QCOMPARE(outcome.exitCode, 3);
    QCOMPARE(outcome.err, "linetally report: Could not open the file: '" + fifo + "' is not a regular file.\n");
    const QString settings = home.filePath("config/Brisko/Linetally.conf");
    QVERIFY(QFile::remove(settings));
    QCOMPARE(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    outcome = run({"--cycle", "--by", "total", "--format", "csv", "--database", fixture.path});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.err.contains("The settings file " + settings + " is not a regular file.") &&
                 outcome.err.count(u'\n') == 1,
             qPrintable(outcome.err));

    outcome = run({"--month", "2000-2"});
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err,
             "linetally report: --month: '2000-2' is not a month (YYYY-MM). (see linetally report --help)\n");
    outcome = run({"--help"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.startsWith("Usage: linetally report ") && outcome.out.contains("Examples:"),
             qPrintable(outcome.out));
}

// The real program, whose standard output cannot take the rows or the help: a full device,
// a closed descriptor, a file that may not grow past 100,000 bytes, a pipe whose reader has
// gone (head). A failed write is told in one line with exit status 4 and leaves no part of a
// row; a reader that has gone ends the program quietly with status 0, whether SIGPIPE is
// ignored or not. The rows are many (kBulk), so that they fail in the middle.
void tst_Report::outputThatCannotBeWritten_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Output>("output");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    const QStringList rows = {"--year", "2000", "--by", "period", "--format", "csv"};
    const QString cannot = QStringLiteral("linetally report: cannot write the output: %1\n");
    QTest::newRow("rows to a full device") << rows << Output::FullDevice << 4 << cannot.arg("No space left on device");
    QTest::newRow("help to a full device")
        << QStringList{"--help"} << Output::FullDevice << 4 << cannot.arg("No space left on device");
    QTest::newRow("rows to a closed descriptor")
        << rows << Output::ClosedDescriptor << 4 << cannot.arg("Bad file descriptor");
    QTest::newRow("rows to a file that may not grow")
        << rows << Output::FileTooLarge << 4 << cannot.arg("File too large");
    QTest::newRow("rows appended to a file that may not grow")
        << rows << Output::AppendedFileTooLarge << 4 << cannot.arg("File too large");
    QTest::newRow("rows to a closed pipe") << rows << Output::ClosedPipe << 0 << QString();
    QTest::newRow("help to a closed pipe") << QStringList{"--help"} << Output::ClosedPipe << 0 << QString();
    QTest::newRow("rows to a closed pipe, SIGPIPE ignored")
        << rows << Output::ClosedPipeSigpipeIgnored << 0 << QString();
    QTest::newRow("text rows to a closed pipe, SIGPIPE ignored")
        << QStringList{"--year", "2000", "--by", "period"} << Output::ClosedPipeSigpipeIgnored << 0 << QString();
}

void tst_Report::outputThatCannotBeWritten() {
    QFETCH(QStringList, arguments);
    QFETCH(Output, output);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    const ReportFixture fixture;
    QVERIFY(RunStatements(fixture.path, {BulkPeriods()}));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray file = QFile::encodeName(home.filePath("rows.csv"));
    // What the file held before, when the rows are appended to it.
    const QByteArray before = output == Output::AppendedFileTooLarge ? QByteArray("kept\r\n") : QByteArray();
    QVERIFY(WriteFile(QFile::decodeName(file), before));
    const bool fileTooLarge = output == Output::FileTooLarge || output == Output::AppendedFileTooLarge;
    QProcess program;
    program.setProcessEnvironment(WithoutDisplayOrBus(home));
    // Runs in the child, before the program starts: only calls that are safe there.
    program.setChildProcessModifier([output, file, fileTooLarge] {
        if (output == Output::FullDevice || fileTooLarge) {
            const int target = output == Output::FullDevice             ? ::open("/dev/full", O_WRONLY)
                               : output == Output::AppendedFileTooLarge ? ::open(file.constData(), O_WRONLY | O_APPEND)
                                                                        : ::open(file.constData(), O_WRONLY | O_TRUNC);
            ::dup2(target, STDOUT_FILENO);
            ::close(target);
            const rlimit limit{100'000, 100'000};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            ::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails (EFBIG)
        } else if (output == Output::ClosedDescriptor) {
            ::close(STDOUT_FILENO);
        } else {
            int ends[2];
            if (::pipe(ends) == 0) {
                ::close(ends[0]);
                ::dup2(ends[1], STDOUT_FILENO);
                ::close(ends[1]);
            }
            ::signal(SIGPIPE, output == Output::ClosedPipe ? SIG_DFL : SIG_IGN);
        }
    });
    program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + "/linetally",
                  QStringList{"report", "--database", fixture.path} + arguments);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(QString::fromUtf8(program.readAllStandardError()), message);
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), exitCode);
    if (fileTooLarge) {
        // What the file held, then the rows written before the failed write, each whole.
        QByteArray written = FileBytes(QFile::decodeName(file));
        QVERIFY(written.startsWith(before + "Date ,From ,To ,"));
        written.remove(0, before.size());
        QVERIFY2(written.size() > 1000 && written.size() < 100'000, qPrintable(QString::number(written.size())));
        const QList<QByteArray> lines = written.chopped(1).split('\n');
        QVERIFY2(written.endsWith("\r\n"), lines.last().constData());
        static const QRegularExpression bulkRow(QStringLiteral("^03/02/2000,12:00:00,12:01:00,1,0,1,Bulk \\d+,,\r$"));
        QVERIFY2(bulkRow.match(QString::fromUtf8(lines.last())).hasMatch(), lines.last().constData());
    }
}

// A reader that takes the first rows and then waits (a pager waiting for its user) while the
// report goes on: the report reads the rest of its rows all the same and lets go of the usage
// file, so that the program can record, and writes the rest once the reader reads again.
void tst_Report::readerThatWaitsKeepsNoLock() {
    const ReportFixture fixture;
    QVERIFY(RunStatements(fixture.path, {BulkPeriods()}));
    QTemporaryDir home;
    QVERIFY(home.isValid());
    int ends[2];
    QVERIFY(::pipe2(ends, O_CLOEXEC) == 0);
    QProcess program;
    program.setProcessEnvironment(WithoutDisplayOrBus(home));
    program.setChildProcessModifier([&ends] { ::dup2(ends[1], STDOUT_FILENO); });
    program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + "/linetally",
                  {"report", "--database", fixture.path, "--year", "2000", "--by", "period", "--format", "csv"});
    ::close(ends[1]);
    QVERIFY(program.waitForStarted());
    // Nothing is read from the pipe: once the program has filled it, it goes on without it.
    QVERIFY(QTest::qWaitFor(
        [&] {
            int queued = 0;
            return ::ioctl(ends[0], FIONREAD, &queued) == 0 && queued >= 60'000;
        },
        15000));
    QVERIFY(QTest::qWaitFor(
        [&] { return RunStatements(fixture.path, {"INSERT INTO days (DayID, DayDate) VALUES (50, '2000-12-24')"}); },
        15000));
    QCOMPARE(program.state(), QProcess::Running); // waiting for the reader
    QByteArray read;
    char buffer[65536];
    for (ssize_t got = 0; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
        read.append(buffer, got);
    ::close(ends[0]);
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(read.count('\n'), 1 + 5 + kBulk); // the header, the fixture's periods of 2000 and the bulk
}

QTEST_MAIN(tst_Report)
#include "tst_Report.moc"

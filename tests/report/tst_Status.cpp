// `linetally status`: every format of one hand-worked fixture, the JSON read by a JSON parser
// against its schema and the waybar object against the keys waybar reads, --check against the
// Monitoring Plugins' grammar with its exit statuses, the running period read from the
// program's checkpoint, bad input (a damaged plan or checkpoint, usage errors, no database),
// the same figures as the usage window and the tray of the program put together on random
// plans and periods, the bash completion, and the real program without a display.

#include "CommandOutcome.h"
#include "UsageDatabaseFixture.h"
#include "app/ProgramOnFakes.h"
#include "fakes/TestFiles.h"
#include "monitor/PeriodCheckpoint.h"
#include "plan/PlanFeature.h"
#include "plan/frmUsage.h"
#include "report/StatusCommand.h"
#include "report/StatusFormats.h"
#include "traffic/TrafficRecorder.h"
#include "traffic/TrafficSchema.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

using namespace linetally;
using namespace linetally::plan;
using namespace linetally::test;

namespace {

// A plan of a cycle from the 15th with these limits (0: none), warned at 80 %.
QByteArray Plan(int minutes, int megabytes, const QByteArray& more = {}) {
    return "[Plan]\nCycleStartDay=15\nLimitMinutes=" + QByteArray::number(minutes) +
           "\nLimitMegabytes=" + QByteArray::number(megabytes) + "\n" + more;
}
// The plan of the fixture: 1,500 minutes and 2,000 MB.
const QByteArray kPlan = Plan(1500, 2000);
// 24/12/2026 at noon: the tenth day of the cycle 15/12/2026 to 14/01/2027 (31 days).
const QDateTime kNow(QDate(2026, 12, 24), QTime(12, 0));

// Recorded for Home: 10/12 100 minutes (the cycle before), 15/12 200 minutes with 350 MB
// received and 50 MB sent, 20/12 300 minutes with 500 and 100 MB.
const QStringList kPeriods = {
    "INSERT INTO days (DayID, DayDate) VALUES (0, '2026-12-10'), (1, '2026-12-15'), (2, '2026-12-20')",
    "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) VALUES "
    "(0, 0, '08:00:00', '09:40:00', 100, 'Home'), (1, 1, '08:00:00', '11:20:00', 200, 'Home'), "
    "(2, 2, '08:00:00', '13:00:00', 300, 'Home')",
    QString::fromLatin1(TrafficSchema::kCreateTable),
    "INSERT INTO traffic VALUES (1, 350000000, 50000000), (2, 500000000, 100000000)",
};

// A usage file with kPeriods beside the "executable", a settings file, the checkpoint's
// folder, and kNow.
struct StatusFixture {
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("db2.mdb"));
    StatusEnvironment environment;

    explicit StatusFixture(const QByteArray& settings = kPlan, const QStringList& periods = kPeriods) {
        const TempUsageDatabase original;
        if (!original.isValid() || !RunStatements(original.path(), periods) || !QFile::copy(original.path(), path))
            qWarning("could not make the usage file");
        environment.now = kNow;
        environment.settingsFile = folder.filePath(QStringLiteral("Linetally.conf"));
        if (!settings.isNull() && !WriteFile(environment.settingsFile, settings))
            qWarning("could not write the settings");
        environment.databaseBesideExecutable = path;
        environment.databasePerUser = folder.filePath(QStringLiteral("share/Linetally/db2.mdb"));
        environment.checkpointFolder = folder.filePath(QStringLiteral("state"));
    }

    Outcome run(const QStringList& arguments) const {
        return RunOnBuffers(
            [&](QIODevice& out, QIODevice& err) { return RunStatus(arguments, environment, out, err); });
    }

    QJsonObject json(const QStringList& arguments = {}) const {
        return QJsonDocument::fromJson(run(QStringList{"--format", "json"} + arguments).out.toUtf8()).object();
    }

    // The program's checkpoint of a period of Home that runs now, `minutes` counted, with its
    // traffic so far.
    void running(qint32 minutes, const std::optional<LinkTraffic>& traffic, bool ended = false,
                 const QDateTime& lastMinute = kNow.addSecs(-20)) const {
        PeriodCheckpoint checkpoint(environment.checkpointFolder);
        checkpoint.Save({"Home", lastMinute.time().addSecs(-60 * minutes), lastMinute.date(), minutes, lastMinute,
                         ended, TrafficRecorder::FieldsOf(traffic)});
    }
};

QStringList Args(const QString& line) { return line.split(u' ', Qt::SkipEmptyParts); }

// A line of the Monitoring Plugins: the service's state, a summary without "|", and
// performance data 'label'=value[unit];[warn];[crit];[min];[max], value U when not known.
const QRegularExpression kPluginLine(QStringLiteral(
    R"(^LINETALLY (OK|WARNING|CRITICAL|UNKNOWN) - [^|\n]+)"
    R"((?: \| (?:'?[^'= ]+'?=(?:U|-?\d+(?:\.\d+)?)(?:us|ms|s|%|B|KB|MB|TB|c)?(?:;(?:-?\d+(?:\.\d+)?)?){0,4} ?)+)?\n$)"));

// The state each exit status stands for.
const QStringList kPluginStates = {"OK", "WARNING", "CRITICAL", "UNKNOWN"};

// The keys of the JSON, top level and within minutes and data, in their order.
const QStringList kJsonKeys = {"version",   "plan",       "pack",         "from",  "to",     "today",
                               "days_left", "connection", "warn_percent", "state", "minutes"};
const QStringList kQuantityKeys = {"used", "limit", "percent", "projected", "allowance_per_day", "state"};

// Every key of a JSON text in the order it comes.
QStringList KeysInOrder(const QString& json) {
    static const QRegularExpression key(QStringLiteral(R"re("([a-z_]+)": )re"));
    QStringList keys;
    for (auto it = key.globalMatch(json); it.hasNext();)
        keys.append(it.next().captured(1));
    return keys;
}

// A whole number, or null.
bool WholeOrNull(const QJsonValue& value) {
    return value.isNull() || (value.isDouble() && value.toDouble() == std::floor(value.toDouble()));
}

// The label's text beside its caption, as the terminal format writes it.
QString Line(const QLabel* caption, const QLabel* value) { return caption->text() + u' ' + value->text(); }

} // namespace

class tst_Status : public QObject {
    Q_OBJECT

private slots:
    void everyFormatOfOneFixture();
    void checkFollowsThePluginConvention_data();
    void checkFollowsThePluginConvention();
    void jsonAndWaybarObjects_data();
    void jsonAndWaybarObjects();
    void runningPeriodFromTheCheckpoint();
    void damagedPlanOrCheckpoint();
    void usageErrors_data();
    void usageErrors();
    void unknownOptionWithQtsOwnTranslation();
    void sameFiguresAsTheUsageWindowAndTheTray();
    void bashCompletion_data();
    void bashCompletion();
    void realProgramWithoutDisplay();
};

// The fixture worked out by hand: 500 minutes (200 + 300) and 1,000 MB in the cycle's first 10
// days, 22 days left. At that rate 50 minutes and 100 MB a day: 1,550 minutes and 3.1 GB by its
// end, the minutes running out on the 30th day (13/01/2027), the data on the 20th (03/01/2027);
// 1,000 minutes and 1,000 MB left for 22 days are 45 minutes and 45 MB a day, rounded down.
void tst_Status::everyFormatOfOneFixture() {
    const StatusFixture fixture;
    const QString text = QStringLiteral("Cycle:     15/12/2026 to 14/01/2027, all connections\n"
                                        "Days left: 22 days left, until 14/01/2027\n"
                                        "Minutes:   500 of 1,500 minutes (33 %)\n"
                                        "Data:      1.0 GB of 2.0 GB (50 %)\n"
                                        "At this rate the minutes run out on 13/01/2027, the data on 03/01/2027\n"
                                        "You can use 45 minutes and 45 MB a day until 14/01/2027\n");
    const QString json = QStringLiteral(
        R"({"version": 1, "plan": "monthly", "pack": null, "from": "2026-12-15", "to": "2027-01-14", )"
        R"("today": "2026-12-24", "days_left": 22, "connection": null, "warn_percent": 80, "state": "ok", )"
        R"("minutes": {"used": 500, "limit": 1500, "percent": 33, "projected": 1550, "allowance_per_day": 45, )"
        R"("state": "ok"}, "data": {"used": 1000000000, "limit": 2000000000, "percent": 50, )"
        R"("projected": 3100000000, "allowance_per_day": 45454545, "state": "ok"}})"
        "\n");
    const QString oneLine = QStringLiteral("500/1,500 min (33 %), 1.0 GB/2.0 GB (50 %), 22 days left");
    const QString waybar = QStringLiteral(
        R"({"text": "500/1,500 min (33 %), 1.0 GB/2.0 GB (50 %), 22 days left", "alt": "ok", )"
        R"("tooltip": "Cycle: 15/12/2026 to 14/01/2027, all connections\nDays left: 22 days left, until )"
        R"(14/01/2027\nMinutes: 500 of 1,500 minutes (33 %)\nData: 1.0 GB of 2.0 GB (50 %)\nAt this rate the )"
        R"(minutes run out on 13/01/2027, the data on 03/01/2027\nYou can use 45 minutes and 45 MB a day until )"
        R"(14/01/2027", "class": "ok", "percentage": 50})"
        "\n");
    const QString check =
        QStringLiteral("LINETALLY OK - 500 of 1,500 minutes (33 %), 1.0 GB of 2.0 GB (50 %), 22 "
                       "days left | minutes=500;1200;1500;0 data=1000000000B;1600000000;2000000000;0\n");
    const QList<std::pair<QString, QString>> formats{{"", text},
                                                     {"--format text", text},
                                                     {"--format json", json},
                                                     {"--format waybar", waybar},
                                                     {"--format oneline", oneLine + "\n"},
                                                     {"--check", check}};
    for (const auto& [arguments, expected] : formats) {
        const Outcome outcome = fixture.run(Args(arguments));
        QCOMPARE(outcome.out, expected);
        QCOMPARE(outcome.err, QString());
        QCOMPARE(outcome.exitCode, 0);
    }
    // Both objects are JSON as a parser reads it.
    for (const QString& object : {json, waybar}) {
        QJsonParseError error{};
        QVERIFY(QJsonDocument::fromJson(object.toUtf8(), &error).isObject());
        QCOMPARE(error.error, QJsonParseError::NoError);
    }
    QVERIFY(kPluginLine.match(check).hasMatch());
    const Outcome help = fixture.run({"--help"});
    QCOMPARE(help.exitCode, 0);
    QVERIFY2(help.out.startsWith("Usage: linetally status") && help.out.contains("Exit status:"), qPrintable(help.out));
}

void tst_Status::checkFollowsThePluginConvention_data() {
    QTest::addColumn<QByteArray>("settings"); // null: no settings file
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("line");
    const QString perf = " | minutes=500;%1;%2;0 data=1000000000B;%3;%4;0\n";
    QTest::newRow("below the warning")
        << kPlan << "" << 0
        << "LINETALLY OK - 500 of 1,500 minutes (33 %), 1.0 GB of 2.0 GB (50 %), 22 days "
           "left" +
               perf.arg(1200).arg(1500).arg(1600000000).arg(2000000000);
    // 500 minutes reach 80 % of 625 exactly; 1,000 MB 80 % of 1,250 MB.
    QTest::newRow("at the warning of the minutes")
        << Plan(625, 2000) << "" << 1
        << "LINETALLY WARNING - 500 of 625 minutes (80 %), 1.0 GB of 2.0 GB (50 %), 22 days left" +
               perf.arg(500).arg(625).arg(1600000000).arg(2000000000);
    QTest::newRow("just below it")
        << Plan(626, 2000) << "" << 0
        << "LINETALLY OK - 500 of 626 minutes (79 %), 1.0 GB of 2.0 GB (50 %), 22 days left" +
               perf.arg(501).arg(626).arg(1600000000).arg(2000000000);
    QTest::newRow("at the warning of the data")
        << Plan(1500, 1250) << "" << 1
        << "LINETALLY WARNING - 500 of 1,500 minutes (33 %), 1.0 GB of 1.3 GB (80 %), 22 days left" +
               perf.arg(1200).arg(1500).arg(1000000000).arg(1250000000);
    QTest::newRow("at the limit") << Plan(500, 2000) << "" << 2
                                  << "LINETALLY CRITICAL - 500 of 500 minutes (100 %), 1.0 GB of 2.0 GB (50 %), 22 "
                                     "days left" +
                                         perf.arg(400).arg(500).arg(1600000000).arg(2000000000);
    QTest::newRow("the data past its limit, the minutes at the warning")
        << Plan(600, 999) << "" << 2
        << "LINETALLY CRITICAL - 500 of 600 minutes (83 %), 1.0 GB of 999.0 MB (100 %), 22 days left" +
               perf.arg(480).arg(600).arg(799200000).arg(999000000);
    QTest::newRow("no plan") << QByteArray() << "" << 0
                             << QStringLiteral("LINETALLY OK - no plan is set; 600 minutes and 1.0 GB since "
                                               "01/12/2026 | minutes=600;;;0 data=1000000000B;;;0\n");
    QTest::newRow("a pack that has ended")
        << QByteArray("[Plan]\nKind=pack\nPackStart=2026-12-01\nPackDays=10\nLimitMinutes=50\n") << "" << 0
        << QStringLiteral("LINETALLY OK - the pack ended on 10/12/2026: no limit applies | minutes=100;;;0 "
                          "data=U;;;0\n");
    QTest::newRow("a damaged plan") << kPlan + "WarnPercent=0\n"
                                    << "" << 3
                                    << QStringLiteral("LINETALLY UNKNOWN - The plan in the settings cannot be used "
                                                      "(WarnPercent \"0\" is no percentage from 1 to 99): no plan "
                                                      "applies.\n");
    QTest::newRow("no usage database") << kPlan << "--database /nonexistent/db2.mdb" << 3 << QString();
    QTest::newRow("a usage error") << kPlan << "--format json" << 3
                                   << QStringLiteral("LINETALLY UNKNOWN - --check and --format cannot be combined. "
                                                     "(see linetally status --help)\n");
}

// --check: one line of the plugins' grammar on standard output, whose state goes with the exit
// status; a failure is never OK.
void tst_Status::checkFollowsThePluginConvention() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, line);
    const StatusFixture fixture(settings);
    const Outcome outcome = fixture.run(QStringList{"--check"} + Args(arguments));
    QCOMPARE(outcome.exitCode, exitStatus);
    if (!line.isEmpty())
        QCOMPARE(outcome.out, line);
    const QRegularExpressionMatch match = kPluginLine.match(outcome.out);
    QVERIFY2(match.hasMatch(), qPrintable(outcome.out));
    QCOMPARE(match.captured(1), kPluginStates.at(exitStatus));
    QCOMPARE(outcome.err, QString());
}

void tst_Status::jsonAndWaybarObjects_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QStringList>("periods");
    QTest::addColumn<QString>("plan");
    QTest::addColumn<QString>("pack");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("percentage");
    QTest::newRow("the fixture") << kPlan << kPeriods << "monthly"
                                 << ""
                                 << "ok" << 50;
    QTest::newRow("no settings") << QByteArray() << kPeriods << "none"
                                 << ""
                                 << "ok" << 0;
    QTest::newRow("a new user: no settings, no periods") << QByteArray() << QStringList() << "none"
                                                         << ""
                                                         << "ok" << 0;
    QTest::newRow("a damaged plan") << QByteArray("[Plan]\nLimitMinutes=lots\n") << kPeriods << "none"
                                    << ""
                                    << "ok" << 0;
    QTest::newRow("at the limit") << Plan(400, 2000) << kPeriods << "monthly"
                                  << ""
                                  << "limit" << 100;
    const QByteArray pack = "[Plan]\nKind=pack\nPackDays=10\nLimitMinutes=600\nLimitMegabytes=3000\nPackStart=";
    QTest::newRow("a pack ahead") << pack + "2027-01-01\n"
                                  << kPeriods << "pack"
                                  << "ahead"
                                  << "ok" << 0;
    QTest::newRow("within a pack") << pack + "2026-12-20\nWarnPercent=50\n"
                                   << kPeriods << "pack"
                                   << "running"
                                   << "warning" << 50;
    QTest::newRow("a pack that has ended") << pack + "2026-12-01\n"
                                           << kPeriods << "pack"
                                           << "ended"
                                           << "ok" << 0;
    // Minutes without any traffic recorded: the data is not known.
    QTest::newRow("no traffic recorded") << kPlan << kPeriods.mid(0, 2) << "monthly"
                                         << ""
                                         << "ok" << 33;
    // A connection's name that is markup to waybar.
    QTest::newRow("a connection named in markup")
        << kPlan + "AllConnections=0\nScope=\"Tom & <Jerry> \\\"1\\\"\"\n"
        << QStringList{kPeriods.at(0), "INSERT INTO durations VALUES (7, 1, '08:00:00', '09:00:00', 60, "
                                       "'Tom & <Jerry> \"1\"')"}
        << "monthly"
        << ""
        << "ok" << 4;
}

// The JSON read by a JSON parser: its keys in their order, every figure a whole number or null,
// the words from their sets; the waybar object of the same standing with exactly the keys
// waybar reads, its texts as markup.
void tst_Status::jsonAndWaybarObjects() {
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, periods);
    QFETCH(QString, plan);
    QFETCH(QString, pack);
    QFETCH(QString, state);
    QFETCH(int, percentage);
    const StatusFixture fixture(settings, periods);
    const Outcome outcome = fixture.run({"--format", "json"});
    QCOMPARE(outcome.exitCode, 0);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(outcome.out.toUtf8(), &error);
    QVERIFY2(error.error == QJsonParseError::NoError && document.isObject(), qPrintable(outcome.out));
    QCOMPARE(KeysInOrder(outcome.out), kJsonKeys + kQuantityKeys + QStringList{"data"} + kQuantityKeys);
    const QJsonObject object = document.object();
    QCOMPARE(object.value("version").toInt(), 1);
    QCOMPARE(object.value("plan").toString(), plan);
    QCOMPARE(object.value("pack").isNull() ? QString() : object.value("pack").toString(), pack);
    QCOMPARE(object.value("state").toString(), state);
    static const QRegularExpression day(QStringLiteral(R"(^\d{4}-\d{2}-\d{2}$)"));
    for (const char* key : {"from", "to", "today"})
        QVERIFY2(day.match(object.value(key).toString()).hasMatch(), key);
    QVERIFY(object.value("days_left").isDouble() && WholeOrNull(object.value("days_left")));
    QVERIFY(object.value("connection").isNull() || object.value("connection").isString());
    QVERIFY(object.value("warn_percent").isDouble());
    QStringList states;
    for (const char* quantity : {"minutes", "data"}) {
        const QJsonObject figures = object.value(quantity).toObject();
        for (const QString& key : kQuantityKeys.mid(0, 5))
            QVERIFY2(WholeOrNull(figures.value(key)), qPrintable(QStringLiteral("%1.%2").arg(quantity, key)));
        // A share only of a limit in force and a use known.
        QCOMPARE(figures.value("percent").isNull(), figures.value("limit").isNull() || figures.value("used").isNull());
        QCOMPARE(figures.value("allowance_per_day").isNull(), figures.value("limit").isNull() ||
                                                                  figures.value("used").isNull() ||
                                                                  object.value("days_left").toInt() == 0);
        states.append(figures.value("state").toString());
        QVERIFY(QStringList({"ok", "warning", "limit"}).contains(states.last()));
    }
    QCOMPARE(object.value("minutes").toObject().value("used").isDouble(), true);
    if (QTest::currentDataTag() == QLatin1String("no traffic recorded"))
        QVERIFY(object.value("data").toObject().value("used").isNull());

    const Outcome waybar = fixture.run({"--format", "waybar"});
    QCOMPARE(waybar.exitCode, 0);
    const QJsonObject bar = QJsonDocument::fromJson(waybar.out.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    // The keys of waybar's custom module with return-type json.
    QStringList keys = bar.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{"alt", "class", "percentage", "text", "tooltip"}));
    for (const char* key : {"text", "alt", "tooltip", "class"})
        QVERIFY2(bar.value(key).isString(), key);
    QCOMPARE(bar.value("class").toString(), state);
    QCOMPARE(bar.value("alt").toString(), state);
    QVERIFY(bar.value("percentage").isDouble());
    QCOMPARE(bar.value("percentage").toInt(), percentage);
    // Markup: no tag, and every & an entity.
    static const QRegularExpression bareAmpersand(QStringLiteral("&(?!amp;|lt;|gt;)"));
    for (const char* key : {"text", "tooltip"}) {
        const QString markup = bar.value(key).toString();
        QVERIFY2(!markup.contains(u'<') && !bareAmpersand.match(markup).hasMatch(), qPrintable(markup));
    }
    if (QTest::currentDataTag() == QLatin1String("a connection named in markup")) {
        QCOMPARE(object.value("connection").toString(), QStringLiteral("Tom & <Jerry> \"1\""));
        QVERIFY2(bar.value("tooltip").toString().contains("Tom &amp; &lt;Jerry&gt; \"1\""),
                 qPrintable(bar.value("tooltip").toString()));
    }
}

// While the program records a period in its usage file, the checkpoint's minutes and traffic
// count, on the day of its last counted minute and for the plan's connections only; a period
// that has ended is being recorded, and one of another file does not count.
void tst_Status::runningPeriodFromTheCheckpoint() {
    const StatusFixture fixture;
    const auto used = [&fixture](const QStringList& arguments = {}) {
        const QJsonObject object = fixture.json(arguments);
        return std::pair{object.value("minutes").toObject().value("used").toInteger(),
                         object.value("data").toObject().value("used").toInteger()};
    };
    QCOMPARE(used(), (std::pair<qint64, qint64>{500, 1'000'000'000}));
    fixture.running(30, LinkTraffic{40'000'000, 10'000'000});
    QCOMPARE(used(), (std::pair<qint64, qint64>{530, 1'050'000'000}));
    QCOMPARE(fixture.run({"--format", "oneline"}).out,
             QStringLiteral("530/1,500 min (35 %), 1.1 GB/2.0 GB (52 %), 22 days left\n"));
    // The same file by another name is the program's file.
    QCOMPARE(used({"--database", fixture.folder.filePath("./state/../db2.mdb")}),
             (std::pair<qint64, qint64>{530, 1'050'000'000}));
    // A copy of it is another file: the period goes into the program's.
    const QString copy = fixture.folder.filePath("copy.mdb");
    QVERIFY(QFile::copy(fixture.path, copy));
    QCOMPARE(used({"--database", copy}), (std::pair<qint64, qint64>{500, 1'000'000'000}));
    // Without its traffic known, the minutes alone.
    fixture.running(30, std::nullopt);
    QCOMPARE(used(), (std::pair<qint64, qint64>{530, 1'000'000'000}));
    // Ended: it is being recorded and counts once it is.
    fixture.running(30, LinkTraffic{40'000'000, 10'000'000}, true);
    QCOMPARE(used(), (std::pair<qint64, qint64>{500, 1'000'000'000}));
    // Its last minute on the day before the cycle: it is recorded in the cycle before.
    StatusFixture fromThe15th(kPlan);
    fromThe15th.environment.now = QDateTime(QDate(2026, 12, 15), QTime(0, 0, 30));
    fromThe15th.running(20, LinkTraffic{1, 1}, false, QDateTime(QDate(2026, 12, 14), QTime(23, 59, 50)));
    QCOMPARE(fromThe15th.json().value("minutes").toObject().value("used").toInteger(), 500);
    // A plan of another connection does not count it.
    StatusFixture work(kPlan + "AllConnections=0\nScope=Work\n");
    work.running(30, LinkTraffic{1, 1});
    QCOMPARE(work.json().value("minutes").toObject().value("used").toInteger(), 0);
    StatusFixture home(kPlan + "AllConnections=0\nScope=Home\n");
    home.running(30, LinkTraffic{1, 1});
    QCOMPARE(home.json().value("minutes").toObject().value("used").toInteger(), 530);
}

// A damaged plan is no plan, said once on standard error with what is wrong; a damaged
// checkpoint counts nothing and says nothing (the program deals with it at its start).
void tst_Status::damagedPlanOrCheckpoint() {
    const StatusFixture damaged("[Plan]\nCycleStartDay=31\nLimitMinutes=1500\n");
    const Outcome outcome = damaged.run({});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.err, QStringLiteral("linetally status: The plan in the settings cannot be used (CycleStartDay "
                                         "\"31\" is no day from 1 to 28): no plan applies.\n"));
    QVERIFY2(outcome.out.startsWith("Cycle:     01/12/2026 to 31/12/2026, all connections\n") &&
                 outcome.out.contains("Minutes:   600 minutes (no limit)\n"),
             qPrintable(outcome.out));

    const StatusFixture fixture;
    for (const QByteArray& checkpoint :
         {QByteArray("{\"format\": \"linetally-current-period\""), QByteArray(70000, '{'),
          QByteArray(R"({"format": "linetally-current-period", "version": 1, "connection": "Home", "fromTime": )"
                     R"("11:00:00", "beganOn": "2026-12-25", "minutes": 30, "ended": false, "lastMinute": )"
                     R"("2026-12-25T11:30:00", "extra": {"traffic": {"bytesIn": 1, "bytesOut": 1}}})")}) {
        QVERIFY(WriteFile(fixture.environment.checkpointFolder + "/current-period.json", checkpoint));
        const Outcome read = fixture.run({"--format", "oneline"});
        QCOMPARE(read.out, QStringLiteral("500/1,500 min (33 %), 1.0 GB/2.0 GB (50 %), 22 days left\n"));
        QCOMPARE(read.err, QString());
        QCOMPARE(read.exitCode, 0);
    }
}

void tst_Status::usageErrors_data() {
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << "--frobnicate"
                                    << "Unknown option 'frobnicate'.";
    QTest::newRow("a word") << "json"
                            << "Unexpected argument 'json'.";
    QTest::newRow("no such format") << "--format xml"
                                    << "--format takes text, json, waybar or oneline, not 'xml'.";
    QTest::newRow("a format twice") << "--format json --format text"
                                    << "--format is given more than once.";
    QTest::newRow("no database named") << "--database"
                                       << "Missing value after '--database'.";
}

// A usage error: one line on standard error and exit status 2; with --check, the plugins'
// UNKNOWN on standard output and exit status 3.
void tst_Status::usageErrors() {
    QFETCH(QString, arguments);
    QFETCH(QString, message);
    const StatusFixture fixture;
    Outcome outcome = fixture.run(Args(arguments));
    QCOMPARE(outcome.exitCode, int(StatusExit::UsageError));
    QCOMPARE(outcome.out, QString());
    QCOMPARE(outcome.err, "linetally status: " + message + " (see linetally status --help)\n");
    outcome = fixture.run(QStringList{"--check"} + Args(arguments));
    QCOMPARE(outcome.exitCode, int(PluginExit::Unknown));
    QCOMPARE(outcome.out, "LINETALLY UNKNOWN - " + message + " (see linetally status --help)\n");
    QCOMPARE(outcome.err, QString());
    // A missing usage database is said with the store's message.
    outcome = fixture.run({"--database", fixture.folder.filePath("none.mdb")});
    QCOMPARE(outcome.exitCode, int(StatusExit::NoDatabase));
    QVERIFY2(outcome.err.startsWith("linetally status: ") && outcome.err.contains("none.mdb"), qPrintable(outcome.err));
}

// Qt's German messages installed: an unknown option is still quoted as an excerpt, on one line.
void tst_Status::unknownOptionWithQtsOwnTranslation() {
    QTranslator qt;
    if (!qt.load(QLocale(QStringLiteral("de")), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QSKIP("Qt's German translation (qt6-translations-l10n) is not installed");
    QVERIFY(QCoreApplication::installTranslator(&qt));
    const auto removed = qScopeGuard([&qt] { QCoreApplication::removeTranslator(&qt); });
    const StatusFixture fixture;
    const Outcome outcome = fixture.run({"--" + QString(100000, u'y')});
    QCOMPARE(outcome.exitCode, int(StatusExit::UsageError));
    QCOMPARE(outcome.err,
             "linetally status: Unknown option '" + QString(40, u'y') + "...'. (see linetally status --help)\n");
}

// The program put together as main() does, over random periods of two connections with their
// traffic, random plans (monthly or a pack, limits, one connection or all) and a line up for a
// few minutes: `status` reads the usage file and the checkpoint the program keeps, and its
// lines are the usage window's, to the minute; the tray's line is the same standing's.
void tst_Status::sameFiguresAsTheUsageWindowAndTheTray() {
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString net = folder.filePath("net");
    qputenv("LINETALLY_SYS_CLASS_NET", QFile::encodeName(net));
    const QStringList names = {"A", "B"};
    for (int round = 0; round < 6; ++round) {
        const QString context = QStringLiteral("seed %1, round %2").arg(seed).arg(round);
        const TempUsageDatabase file;
        QVERIFY(file.isValid());
        const QDate today = QDate(2026, 12, 1).addDays(random.bounded(60));
        QStringList statements{QString::fromLatin1(TrafficSchema::kCreateTable)};
        int period = 0;
        for (int day = -80; day <= 0; day += 1 + random.bounded(4)) {
            statements.append(QStringLiteral("INSERT INTO days (DayID, DayDate) VALUES (%1, '%2')")
                                  .arg(day + 100)
                                  .arg(today.addDays(day).toString(Qt::ISODate)));
            for (int n = random.bounded(1, 3); n > 0; --n, ++period) {
                statements.append(QStringLiteral("INSERT INTO durations VALUES (%1, %2, '08:00:00', '09:00:00', %3, "
                                                 "'%4')")
                                      .arg(period)
                                      .arg(day + 100)
                                      .arg(random.bounded(1, 200))
                                      .arg(names.at(random.bounded(2))));
                if (random.bounded(3) > 0)
                    statements.append(QStringLiteral("INSERT INTO traffic VALUES (%1, %2, %3)")
                                          .arg(period)
                                          .arg(random.bounded(50'000'000))
                                          .arg(random.bounded(5'000'000)));
            }
        }
        QVERIFY(RunStatements(file.path(), statements));
        PlanSettings plan;
        if (random.bounded(2) == 1) {
            plan.kind = PlanKind::Pack;
            plan.packStart = today.addDays(random.bounded(-40, 5));
            plan.packDays = random.bounded(1, 45);
        } else {
            plan.cycleStartDay = random.bounded(1, 29);
        }
        plan.limitMinutes = random.bounded(3) == 0 ? 0 : random.bounded(100, 3000);
        plan.limitMegabytes = random.bounded(3) == 0 ? 0 : random.bounded(50, 2000);
        plan.scope = random.bounded(3) == 0 ? QString() : names.at(random.bounded(2));
        plan.warnPercent = random.bounded(1, 100);
        const QString settings = folder.filePath(QStringLiteral("round-%1.conf").arg(round));
        WritePlanSettings(settings, plan);
        const QString state = folder.filePath(QStringLiteral("state-%1").arg(round));

        ProgramOnFakes p;
        p.clock.current = QDateTime(today, QTime(12, 0));
        p.dialup.interfaces.insert(7, "ppp0");
        p.monitorEveryMinute();
        p.start({file.path(), state, settings});
        quint64 received = random.bounded(1000);
        QVERIFY(WriteFile(net + "/ppp0/statistics/rx_bytes", QByteArray::number(received) + '\n'));
        QVERIFY(WriteFile(net + "/ppp0/statistics/tx_bytes", "0\n"));
        p.dialup.active = QList<ActiveConnection>{{names.at(random.bounded(2)), 7}};
        for (int minutes = random.bounded(1, 5); minutes > 0; --minutes) {
            p.poll();
            received += random.bounded(20'000'000);
            QVERIFY(WriteFile(net + "/ppp0/statistics/rx_bytes", QByteArray::number(received) + '\n'));
        }
        p.poll(); // the traffic last written counts at this minute

        p.assembly->plan().ShowUsage();
        frmUsage* usage = p.assembly->plan().usageWindow();
        QVERIFY(usage != nullptr);
        usage->Refresh();
        StatusEnvironment environment{p.clock.now(), settings, file.path(), folder.filePath("none.mdb"), state};
        QBuffer out;
        QBuffer err;
        out.open(QIODevice::WriteOnly);
        err.open(QIODevice::WriteOnly);
        QCOMPARE(RunStatus({}, environment, out, err), 0);
        QCOMPARE(QString::fromUtf8(err.data()), QString());
        QStringList lines = QString::fromUtf8(out.data()).split(u'\n', Qt::SkipEmptyParts);
        for (QString& line : lines)
            line = line.simplified();
        QStringList window{Line(usage->lblCycleLabel, usage->lblCycle),
                           Line(usage->lblDaysLeftLabel, usage->lblDaysLeft),
                           Line(usage->lblMinutesLabel, usage->lblMinutes), Line(usage->lblDataLabel, usage->lblData),
                           usage->lblProjection->text()};
        if (!usage->lblAllowance->text().isEmpty())
            window.append(usage->lblAllowance->text());
        QVERIFY2(lines == window,
                 qPrintable(context + ":\n" + lines.join('\n') + "\nthe window:\n" + window.join('\n')));
        // The tray's line under the program's own tooltip, from the same standing.
        const PlanStanding standing = p.assembly->plan().monitor().Standing();
        const QString line = GlanceText(standing);
        QCOMPARE(p.tray.currentToolTip.section(u'\n', 1), line);
        QCOMPARE(line.isEmpty(), !plan.hasLimit() && !plan.isPack());
        p.assembly.reset();
    }
    qunsetenv("LINETALLY_SYS_CLASS_NET");
}

void tst_Status::bashCompletion_data() {
    // After "linetally status", the last one being completed.
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("the commands") << QStringList{} << QStringList{"status", "startup"};
    QTest::newRow("options") << QStringList{""} << QStringList{"--format", "--check", "--database", "--help"};
    QTest::newRow("--format") << QStringList{"--format", ""} << QStringList{"text", "json", "waybar", "oneline"};
    QTest::newRow("--format w") << QStringList{"--format", "w"} << QStringList{"waybar"};
    QTest::newRow("after --check") << QStringList{"--check", ""} << QStringList{"--database", "--help"};
    QTest::newRow("after a format") << QStringList{"--format", "json", "--"} << QStringList{"--database", "--help"};
}

// The bash completion of status, driven as bash drives it (COMP_WORDS, COMP_CWORD, then the
// function): its formats, and each option once, --check and --format not together.
void tst_Status::bashCompletion() {
    QFETCH(QStringList, words);
    QFETCH(QStringList, offered);
    QProcess bash;
    const QString script = QStringLiteral("source \"$1\"; shift; COMP_WORDS=(\"$@\"); COMP_CWORD=$(($# - 1)); "
                                          "_linetally; printf '%s\\0' \"${COMPREPLY[@]}\"");
    // Without words after it, "status" itself is completed, from "sta".
    const QStringList line =
        words.isEmpty() ? QStringList{"linetally", "sta"} : QStringList{"linetally", "status"} + words;
    bash.start("bash", QStringList{"--norc", "--noprofile", "-c", script, "completion",
                                   qEnvironmentVariable("LINETALLY_SOURCE_DIR") + "/data/bash-completion/linetally"} +
                           line);
    QVERIFY(bash.waitForFinished(20000));
    QCOMPARE(bash.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(bash.readAllStandardError()), QString());
    QStringList replies = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\0');
    replies.removeAll(QString());
    QCOMPARE(replies, offered);
}

// The real program: no display, no session bus; its JSON, its check of a missing file, its help.
void tst_Status::realProgramWithoutDisplay() {
    const StatusFixture fixture;
    QTemporaryDir home;
    QVERIFY(home.isValid());
    QVERIFY(WriteFile(home.filePath("config/Brisko/Linetally.conf"), kPlan));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS"})
        environment.remove(QLatin1String(name));
    environment.insert("HOME", home.path());
    environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
    environment.insert("XDG_DATA_HOME", home.filePath("share"));
    environment.insert("XDG_STATE_HOME", home.filePath("state"));
    environment.insert("LC_ALL", "C.UTF-8");
    const auto run = [&environment](const QStringList& arguments) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + "/linetally", QStringList{"status"} + arguments);
        Outcome outcome;
        if (!program.waitForFinished(20000) || program.exitStatus() != QProcess::NormalExit)
            return outcome;
        outcome.exitCode = program.exitCode();
        outcome.out = QString::fromUtf8(program.readAllStandardOutput());
        outcome.err = QString::fromUtf8(program.readAllStandardError());
        return outcome;
    };
    Outcome outcome = run({"--format", "json", "--database", fixture.path});
    QCOMPARE(outcome.err, QString());
    QCOMPARE(outcome.exitCode, 0);
    const QJsonObject object = QJsonDocument::fromJson(outcome.out.toUtf8()).object();
    QCOMPARE(object.value("version").toInt(), 1);
    QCOMPARE(object.value("minutes").toObject().value("limit").toInt(), 1500);
    QCOMPARE(object.value("today").toString(), QDate::currentDate().toString(Qt::ISODate));

    outcome = run({"--check", "--database", home.filePath("none.mdb")});
    QCOMPARE(outcome.exitCode, 3);
    QVERIFY2(outcome.out.startsWith("LINETALLY UNKNOWN - ") && kPluginLine.match(outcome.out).hasMatch(),
             qPrintable(outcome.out));
    outcome = run({"--help"});
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.startsWith("Usage: linetally status "), qPrintable(outcome.out));
    // The program's own help names the command and ends with its help.
    QProcess help;
    help.setProcessEnvironment(environment);
    help.start(qEnvironmentVariable("LINETALLY_TEST_BIN") + "/linetally", {"--help"});
    QVERIFY(help.waitForFinished(20000));
    const QString text = QString::fromUtf8(help.readAllStandardOutput());
    QVERIFY2(text.contains("| status [options]") && text.contains("\nUsage: linetally status "), qPrintable(text));
}

QTEST_MAIN(tst_Status)
#include "tst_Status.moc"

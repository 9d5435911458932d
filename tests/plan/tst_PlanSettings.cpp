// The plan in group [Plan] of the real settings file: a hostile or out-of-range value reads as
// no plan at all, naming the key at fault; a plan written reads back whole (all connections
// apart from any connection's name, "all" too; a pack with its days), files written before
// AllConnections read as they did, and the program's own settings beside it stay exactly as
// they were.

#include "common/AppError.h"
#include "fakes/TestFiles.h"
#include "plan/PlanSettings.h"
#include "settings/QSettingsStorage.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace linetally;
using namespace linetally::plan;

// The data rows carry a PlanSettings as a column, and addColumn<PlanSettings> and QFETCH need it
// known as a metatype. The macro specialises a Qt template, so it stands outside the unnamed
// namespace and spells out the full type name.
Q_DECLARE_METATYPE(linetally::plan::PlanSettings)

namespace {

// The permission bits of a file, or -1 if it cannot be examined. A masked mode is never negative,
// so a missing file cannot pass a comparison with 0600.
int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    // st_mode holds the file type too: a regular file at 0100600 becomes 0600 here. The mask keeps
    // the setuid, setgid and sticky bits, so one of them set by mistake would also fail the
    // comparison.
    return int(info.st_mode & 07777);
}

// A pack of `days` days from `start`, with a data limit.
PlanSettings Pack(const QDate& start, int days, qint64 megabytes) {
    // The fields not set here keep their defaults, so a pack row also expects the default cycle
    // day, scope and warning.
    PlanSettings plan;
    plan.kind = PlanKind::Pack;
    plan.packStart = start;
    plan.packDays = days;
    plan.limitMegabytes = megabytes;
    return plan;
}

// The kind stays at its default, which the rows take to be monthly. An empty scope stands for all
// connections. Minutes come before megabytes; both are qint64, so the compiler would not notice a
// swap.
PlanSettings Plan(int start, qint64 minutes, qint64 megabytes, const QString& scope, int warn, bool hangUp) {
    PlanSettings plan;
    plan.cycleStartDay = start;
    plan.limitMinutes = minutes;
    plan.limitMegabytes = megabytes;
    plan.scope = scope;
    plan.warnPercent = warn;
    plan.hangUpAtLimit = hangUp;
    return plan;
}

// An unreadable file gives an empty text, in which a check that something is absent would pass.
// The tests therefore pair such checks with one for a line that must be present.
QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test calls the private slots: initTestCase once, init before each test function and each data
// row, and a _data slot to fill the table of the test of the same name. All but the folder test
// work on the one file at m_file, which init removes, so no test relies on what another wrote.
class tst_PlanSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readingHostileValues_data();
    void readingHostileValues();
    void problemsNameTheKeysAndTheirValues();
    void aPackReadsBackAndAMonthlyPlanLeavesNoPackBehind();
    void aMissingOrDamagedFileIsTheDefaultPlan();
    void writtenPlanReadsBackAndLeavesTheSettingsAlone();
    void connectionsReadBackAsWritten_data();
    void connectionsReadBackAsWritten();
    void writingKeepsValuesInRange();
    void writingToAFolderFails();
    void usageWindowSize_data();
    void usageWindowSize();

private:
    // Holds the files the tests write and removes them when the test object is destroyed.
    QTemporaryDir m_config;
    // The path QSettingsStorage itself chooses, so plan and program settings meet in one file. It
    // is empty until initTestCase has run.
    QString m_file;
};

void tst_PlanSettings::initTestCase() {
    QVERIFY(m_config.isValid());
    // Set before the first QSettingsStorage is made, since the path it reports has to fall inside
    // the temporary folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_file = QSettingsStorage().fileName();
    // init deletes m_file, so a path outside the temporary folder could be the user's own
    // settings. A failure here keeps Qt Test from running any test function.
    QVERIFY(m_file.startsWith(m_config.path()));
}

// The result is ignored: for the first test, or after one that wrote nothing here, there is no
// file to remove.
void tst_PlanSettings::init() { QFile::remove(m_file); }

void tst_PlanSettings::readingHostileValues_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<PlanSettings>("plan");
    QTest::addColumn<QStringList>("damaged"); // the keys at fault
    const PlanSettings none;
    const QStringList sound;
    // A null QByteArray, not merely an empty one: the test then leaves out the [Plan] header
    // altogether.
    QTest::newRow("no group") << QByteArray() << none << sound;
    QTest::newRow("every value set")
        << QByteArray("CycleStartDay=15\nLimitMinutes=1500\nLimitMegabytes=2000\nScope=Home ISP\nWarnPercent=90\n"
                      "HangUpAtLimit=1\n")
        << Plan(15, 1500, 2000, "Home ISP", 90, true) << sound;
    // The highest start day and limits that are accepted, with the lowest warning. The rows
    // further down go one step past: 29, 1000000001, 1000000000001 and 0.
    QTest::newRow("bounds") << QByteArray("CycleStartDay=28\nLimitMinutes=1000000000\nLimitMegabytes=1000000000000\n"
                                          "WarnPercent=1\nHangUpAtLimit=0\n")
                            << Plan(28, 1000000000, 1000000000000, {}, 1, false) << sound;
    // The quotes matter: QSettings trims blanks around an unquoted value, so only a quoted one
    // brings them to the number check.
    QTest::newRow("blanks around numbers")
        << QByteArray("CycleStartDay=\" 7 \"\nWarnPercent=\"99 \"\n") << Plan(7, 0, 0, {}, 99, false) << sound;
    // A key left empty is a key not set.
    QTest::newRow("megabytes empty") << QByteArray("LimitMinutes=600\nLimitMegabytes=\n")
                                     << Plan(1, 600, 0, {}, 80, false) << sound;
    QTest::newRow("scope empty") << QByteArray("Scope=\n") << none << sound;
    // Any damaged value: no plan at all, not a limit over other days or connections.
    const auto damaged = [&](const char* name, const QByteArray& group, const QStringList& keys) {
        // The expected plan is the default one even where other keys are sound: with
        // CycleStartDay=29 beside LimitMinutes=600, the 600 is dropped as well.
        QTest::newRow(name) << group << none << keys;
    };
    damaged("start day out of range", "CycleStartDay=29\nLimitMinutes=600\n", {"CycleStartDay"});
    damaged("start day 0", "CycleStartDay=0\n", {"CycleStartDay"});
    damaged("start day negative", "CycleStartDay=-1\n", {"CycleStartDay"});
    damaged("start day a word", "CycleStartDay=first\n", {"CycleStartDay"});
    damaged("start day a fraction", "CycleStartDay=1.5\n", {"CycleStartDay"});
    damaged("start day in hex", "CycleStartDay=0x0f\n", {"CycleStartDay"});
    // QSettings splits an unquoted value at commas and returns a list instead of a text. It has to
    // count as damaged, not be read as its first item, 3.
    damaged("start day a list", "CycleStartDay=3,4\n", {"CycleStartDay"});
    damaged("minutes negative", "LimitMinutes=-10\n", {"LimitMinutes"});
    damaged("minutes past the bound", "LimitMinutes=1000000001\n", {"LimitMinutes"});
    // Too large for a qint64, so a failed conversion must be reported and not pass as 0, which is
    // a valid limit.
    damaged("minutes past 64 bits", "LimitMinutes=99999999999999999999999\n", {"LimitMinutes"});
    damaged("minutes with a sign", "LimitMinutes=+60\n", {"LimitMinutes"});
    damaged("megabytes past the bound", "LimitMegabytes=1000000000001\n", {"LimitMegabytes"});
    // The file holds a backslash and an n, which QSettings turns into a real line break when it
    // reads the value.
    damaged("scope with a line break", "Scope=\"a\\nb\"\n", {"Scope"});
    damaged("scope with a NUL", "Scope=a\\0b\n", {"Scope"});
    damaged("scope too long", "Scope=" + QByteArray(MaxScopeLength + 1, 'x') + "\n", {"Scope"});
    // Together with the row before, this pins the bound: MaxScopeLength characters are accepted,
    // one more is not.
    QTest::newRow("scope at its longest") << "Scope=" + QByteArray(MaxScopeLength, 'x') + "\n"
                                          << Plan(1, 0, 0, QString(MaxScopeLength, u'x'), 80, false) << sound;
    // Quoted in the file so that the comma does not split the name into a list; the inner quotes
    // are escaped for the same reason they would be in C.
    QTest::newRow("scope with quotes and a comma") << QByteArray("Scope=\"Dad's, \\\"fast\\\" line\"\n")
                                                   << Plan(1, 0, 0, "Dad's, \"fast\" line", 80, false) << sound;
    damaged("warning at 100", "WarnPercent=100\n", {"WarnPercent"});
    damaged("warning at 0", "WarnPercent=0\n", {"WarnPercent"});
    damaged("hang-up 2", "HangUpAtLimit=2\n", {"HangUpAtLimit"});
    damaged("hang-up true", "HangUpAtLimit=true\n", {"HangUpAtLimit"});
    // The keys are compared as a list, so their order counts as well as their names.
    damaged("two bad values among good ones", "CycleStartDay=99\nLimitMinutes=600\nWarnPercent=-5\nHangUpAtLimit=1\n",
            {"CycleStartDay", "WarnPercent"});
    // Which connections count: AllConnections, or Scope alone in a file written before it.
    const PlanSettings namedAll = Plan(1, 0, 0, "all", 80, false);
    // Without AllConnections the word "all" means all connections, so the plan's scope is empty.
    // With AllConnections=0, as in a row below, the same text is the name of one connection.
    QTest::newRow("scope all, written before") << QByteArray("Scope=all\n") << none << sound;
    QTest::newRow("one connection, written before")
        << QByteArray("Scope=B\n") << Plan(1, 0, 0, "B", 80, false) << sound;
    QTest::newRow("all connections") << QByteArray("AllConnections=1\n") << none << sound;
    QTest::newRow("all connections, a name beside") << QByteArray("AllConnections=1\nScope=B\n") << none << sound;
    QTest::newRow("a connection named all") << QByteArray("AllConnections=0\nScope=all\n") << namedAll << sound;
    // The flag itself is sound; what is lacking is the name it calls for, so Scope is the key
    // reported.
    damaged("one connection, no name", "AllConnections=0\nLimitMinutes=600\n", {"Scope"});
    damaged("one connection, a bad name", "AllConnections=0\nScope=\"a\\nb\"\n", {"Scope"});
    // A damaged flag is not replaced by a guess from Scope, although Scope=all alone would have
    // been accepted.
    damaged("all connections a word, scope all", "AllConnections=yes\nScope=all\n", {"AllConnections"});
    damaged("all connections 2, one connection", "AllConnections=2\nScope=B\nLimitMinutes=600\n", {"AllConnections"});
    // Packs: Kind=pack with its first day and its days; the cycle start day is not read then,
    // nor a pack's keys for a monthly plan.
    const QDate february(2027, 2, 1);
    QTest::newRow("a pack") << QByteArray("Kind=pack\nPackStart=2027-02-01\nPackDays=30\nLimitMegabytes=5000\n")
                            << Pack(february, 30, 5000) << sound;
    QTest::newRow("a pack of one day") << QByteArray(
                                              "Kind=pack\nPackStart=2027-02-01\nPackDays=1\nLimitMegabytes=5000\n")
                                       << Pack(february, 1, 5000) << sound;
    // CycleStartDay=99 would void a monthly plan. Beside a pack it is no problem, and the plan
    // keeps the default day. The blanks around the kind are accepted too.
    QTest::newRow("a pack of 366 days, a bad start day beside")
        << QByteArray("Kind=\" pack \"\nPackStart=2027-02-01\nPackDays=366\nLimitMegabytes=5000\nCycleStartDay=99\n")
        << Pack(february, 366, 5000) << sound;
    QTest::newRow("monthly, a bad pack beside")
        << QByteArray("Kind=monthly\nCycleStartDay=15\nPackStart=soon\nPackDays=0\n") << Plan(15, 0, 0, {}, 80, false)
        << sound;
    damaged("kind weekly", "Kind=weekly\nLimitMegabytes=5000\n", {"Kind"});
    // The kind is matched with its case, so "Pack" is not "pack".
    damaged("kind Pack", "Kind=Pack\nPackStart=2027-02-01\nPackDays=30\n", {"Kind"});
    damaged("pack without its first day", "Kind=pack\nPackDays=30\nLimitMegabytes=5000\n", {"PackStart"});
    damaged("pack without its days", "Kind=pack\nPackStart=2027-02-01\nLimitMegabytes=5000\n", {"PackDays"});
    damaged("pack of no days", "Kind=pack\nPackStart=2027-02-01\nPackDays=0\n", {"PackDays"});
    damaged("pack of 367 days", "Kind=pack\nPackStart=2027-02-01\nPackDays=367\n", {"PackDays"});
    // Well formed, but February 2027 has no 30th.
    damaged("pack from no day", "Kind=pack\nPackStart=2027-02-30\nPackDays=30\n", {"PackStart"});
    damaged("pack from a day written day first", "Kind=pack\nPackStart=01/02/2027\nPackDays=30\n", {"PackStart"});
    // Two days from 9999-12-31 end on 10000-01-01. PackDays=2 is fine by itself, so the fault is
    // laid on PackStart.
    damaged("pack past the year 9999", "Kind=pack\nPackStart=9999-12-31\nPackDays=2\n", {"PackStart"});
}

void tst_PlanSettings::readingHostileValues() {
    QFETCH(QByteArray, group);
    QFETCH(PlanSettings, plan);
    QFETCH(QStringList, damaged);
    // The program's own group has an AllConnections too. If the reader took it for the plan's, the
    // row with Scope=B alone would come out as all connections.
    QByteArray text = "[Settings]\nAllConnections=1\n";
    if (!group.isNull())
        text += "\n[Plan]\n" + group;
    QVERIFY(test::WriteFile(m_file, text));
    const PlanReading reading = ReadPlan(m_file);
    QCOMPARE(reading.plan, plan);
    // The short form must give the same plan as the full reading, damaged or not.
    QCOMPARE(ReadPlanSettings(m_file), plan);
    QStringList keys;
    for (const PlanProblem& problem : reading.problems)
        keys.append(problem.key);
    QCOMPARE(keys, damaged);
    QCOMPARE(reading.damaged(), !damaged.isEmpty());
}

// What the problems say: the key and, for a message with values, the value quoted (at most 40
// characters, control characters written out) with what it should be.
void tst_PlanSettings::problemsNameTheKeysAndTheirValues() {
    // AllConnections=0 makes the name required. The 50 characters of WarnPercent exceed what a
    // message quotes.
    QVERIFY(test::WriteFile(m_file, "[Plan]\nLimitMinutes=-4\nScope=\"a\\nb\"\nAllConnections=0\nWarnPercent=" +
                                        QByteArray(50, 'x') + "\n"));
    const PlanReading reading = ReadPlan(m_file);
    QCOMPARE(
        PlanProblemsText(reading, false),
        QStringLiteral("The plan in the settings cannot be used (LimitMinutes; Scope; WarnPercent): no plan applies."));
    // The line feed appears as \x0a, and the b after it is the name's own. Of the 50 x's, 40
    // remain, followed by three dots.
    QCOMPARE(PlanProblemsText(reading, true),
             QStringLiteral("The plan in the settings cannot be used (LimitMinutes \"-4\" is no whole number from 0 to "
                            "1000000000; Scope \"a\\x0ab\" is no connection's name; WarnPercent \"%1...\" is no "
                            "percentage from 1 to 99): no plan applies.")
                 .arg(QString(40, u'x')));
    // A file that is no settings file at all.
    QVERIFY(test::WriteFile(m_file, QByteArray("[Plan\nCycleStartDay=5\n\xff\xfe\x00garbage", 25)));
    const PlanReading garbage = ReadPlan(m_file);
    QVERIFY(garbage.damaged());
    // The fault is in the file as a whole, so no key is named; the text with values gives the
    // file's path instead.
    QCOMPARE(garbage.problems.at(0).key, QString());
    QVERIFY2(PlanProblemsText(garbage, true).contains(m_file), qPrintable(PlanProblemsText(garbage, true)));
}

void tst_PlanSettings::aMissingOrDamagedFileIsTheDefaultPlan() {
    QCOMPARE(ReadPlanSettings(m_file), PlanSettings());
    // The length is passed because the bytes include a zero, at which a constructor without it
    // would stop.
    QVERIFY(test::WriteFile(m_file, QByteArray("[Plan\nCycleStartDay=5\n\xff\xfe\x00garbage", 25)));
    QCOMPARE(ReadPlanSettings(m_file), PlanSettings());
    QCOMPARE(ReadPlanSettings(m_config.filePath("no such folder/x.conf")), PlanSettings());
}

void tst_PlanSettings::writtenPlanReadsBackAndLeavesTheSettingsAlone() {
    QSettingsStorage storage;
    storage.SaveSetting(QStringLiteral("AllConnections"), QStringLiteral("0"));
    // The comma and quotes need escaping in the file, so a rewrite that copied them carelessly
    // would change the value.
    storage.SaveSetting(QStringLiteral("MonitoredConnection"), QStringLiteral("Home, \"ISP\""));
    storage.SaveSetting(QStringLiteral("Password"), QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
    QCOMPARE(Mode(m_file), 0600);

    const PlanSettings plan = Plan(28, 1500, 2000, "Home, \"ISP\"", 95, true);
    WritePlanSettings(m_file, plan);
    QCOMPARE(ReadPlanSettings(m_file), plan);
    // The plan's write must not widen the permissions the storage gave the file.
    QCOMPARE(Mode(m_file), 0600);
    QCOMPARE(storage.GetSetting(QStringLiteral("AllConnections"), {}), QStringLiteral("0"));
    QCOMPARE(storage.GetSetting(QStringLiteral("MonitoredConnection"), {}), QStringLiteral("Home, \"ISP\""));
    QCOMPARE(storage.GetSetting(QStringLiteral("Password"), {}),
             QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));

    // The program's own writes after the plan leave the plan in place.
    storage.SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("1"));
    // The storage object was made before the plan was written. If it saved from an old picture of
    // the file, [Plan] would be lost here.
    QCOMPARE(ReadPlanSettings(m_file), plan);
    const QByteArray text = FileText(m_file);
    QVERIFY2(text.contains("[Plan]") && text.contains("CycleStartDay=28") && text.contains("HangUpAtLimit=1"),
             text.constData());

    // A second plan replaces the first one, key by key.
    WritePlanSettings(m_file, PlanSettings());
    // Every value of the first plan differed from the default, so a key left over from it would
    // show.
    QCOMPARE(ReadPlanSettings(m_file), PlanSettings());
    QCOMPARE(storage.GetSetting(QStringLiteral("HideOnStart"), {}), QStringLiteral("1"));
}

void tst_PlanSettings::connectionsReadBackAsWritten_data() {
    QTest::addColumn<QString>("scope"); // empty: all connections
    QTest::addColumn<QByteArrayList>("lines");
    QTest::newRow("all connections") << QString() << QByteArrayList{"AllConnections=1"};
    QTest::newRow("a connection named all") << "all" << QByteArrayList{"AllConnections=0", "Scope=all"};
    QTest::newRow("a connection named All") << "All" << QByteArrayList{"AllConnections=0", "Scope=All"};
    QTest::newRow("a name with spaces") << "Home ISP" << QByteArrayList{"AllConnections=0", "Scope=Home ISP"};
}

// Written over a plan of one connection, each reads back as it was written; the file says which in
// lines a user can read, with no Scope for all connections.
void tst_PlanSettings::connectionsReadBackAsWritten() {
    QFETCH(QString, scope);
    QFETCH(QByteArrayList, lines);
    // Leaves Scope=B in the file, which the next write has to replace or, for all connections,
    // remove.
    WritePlanSettings(m_file, Plan(15, 600, 0, "B", 80, false));
    const PlanSettings plan = Plan(15, 600, 0, scope, 80, false);
    WritePlanSettings(m_file, plan);
    const PlanSettings read = ReadPlanSettings(m_file);
    QCOMPARE(read, plan);
    QCOMPARE(read.allConnections(), scope.isEmpty());
    const QByteArray text = FileText(m_file);
    // The line breaks on both sides make this a match of the whole line, so a longer value with
    // the same beginning does not pass.
    for (const QByteArray& line : lines)
        QVERIFY2(text.contains("\n" + line + "\n"), text.constData());
    QCOMPARE(text.contains("Scope="), !scope.isEmpty());
}

void tst_PlanSettings::writingKeepsValuesInRange() {
    // A value out of range becomes its default, not the nearest bound: 31 gives day 1 and not 28,
    // and 100 gives 80 and not 99. Unlike reading, writing keeps the sound values, here the
    // hang-up.
    WritePlanSettings(m_file, Plan(31, -1, MaxLimitMegabytes + 1, QString(), 100, true));
    QCOMPARE(ReadPlanSettings(m_file), Plan(1, 0, 0, {}, 80, true));
    // init removed the file, so this is the mode of one created by the plan's write alone.
    QCOMPARE(Mode(m_file), 0600);
}

void tst_PlanSettings::writingToAFolderFails() {
    QVERIFY(QDir().mkpath(m_config.filePath("folder.conf")));
    try {
        WritePlanSettings(m_config.filePath("folder.conf"), PlanSettings());
        // Reached only if nothing was thrown; a write that failed silently would otherwise look
        // like a success.
        QFAIL("written into a folder");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), ErrorNumber::PathFileAccessError);
    }
}

void tst_PlanSettings::aPackReadsBackAndAMonthlyPlanLeavesNoPackBehind() {
    PlanSettings pack = Pack(QDate(2027, 2, 1), 45, 5000);
    pack.cycleStartDay = 15; // the monthly choice, kept beside it
    pack.scope = "Home ISP";
    WritePlanSettings(m_file, pack);
    QCOMPARE(ReadPlan(m_file).problems.size(), 0);
    QCOMPARE(ReadPlanSettings(m_file), pack);
    QByteArray text = FileText(m_file);
    for (const QByteArray line : {"Kind=pack", "PackStart=2027-02-01", "PackDays=45", "CycleStartDay=15"})
        QVERIFY2(text.contains("\n" + line + "\n"), text.constData());

    PlanSettings monthly = pack;
    monthly.kind = PlanKind::Monthly;
    WritePlanSettings(m_file, monthly);
    // Changed only after the write: the file was given the pack's day and length, and the expected
    // plan is the one without them.
    monthly.packStart = QDate(); // not kept for a monthly plan
    monthly.packDays = PlanSettings().packDays;
    QCOMPARE(ReadPlanSettings(m_file), monthly);
    // The capital P finds PackStart and PackDays alike, and the check for Kind=monthly shows that
    // the text was really read.
    text = FileText(m_file);
    QVERIFY2(text.contains("\nKind=monthly\n") && !text.contains("Pack"), text.constData());

    // A pack without a first day it can have is written as a monthly plan.
    WritePlanSettings(m_file, Pack(QDate(9999, 12, 31), 2, 5000));
    // As in reading, the second day would fall in the year 10000, but here the kind falls back
    // instead of the write failing.
    QCOMPARE(ReadPlanSettings(m_file).kind, PlanKind::Monthly);
}

void tst_PlanSettings::usageWindowSize_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QSize>("size");
    QTest::newRow("kept") << QByteArray("UsageWindowWidth=900\nUsageWindowHeight=700") << QSize(900, 700);
    // A default QSize is invalid, -1 by -1, and stands for no size kept. The rows below expect it
    // whenever either key is missing or unusable, so half a size is never returned.
    QTest::newRow("none") << QByteArray() << QSize();
    QTest::newRow("one of them") << QByteArray("UsageWindowWidth=900") << QSize();
    QTest::newRow("zero") << QByteArray("UsageWindowWidth=0\nUsageWindowHeight=700") << QSize();
    QTest::newRow("negative") << QByteArray("UsageWindowWidth=-900\nUsageWindowHeight=700") << QSize();
    QTest::newRow("past the largest") << QByteArray("UsageWindowWidth=900\nUsageWindowHeight=100001") << QSize();
    QTest::newRow("no number") << QByteArray("UsageWindowWidth=wide\nUsageWindowHeight=700") << QSize();
    QTest::newRow("a list") << QByteArray("UsageWindowWidth=900,1\nUsageWindowHeight=700") << QSize();
}

// The usage window's size in group [Plan]: read when both keys hold a size, written beside the
// plan and the program's own settings, which stay as they are.
void tst_PlanSettings::usageWindowSize() {
    QFETCH(QByteArray, keys);
    QFETCH(QSize, size);
    QVERIFY(test::WriteFile(m_file, "[Settings]\nHideOnStart=1\n\n[Plan]\nLimitMinutes=600\n" + keys + "\n"));
    QCOMPARE(ReadUsageWindowSize(m_file), size);
    // For most rows this writes over missing or damaged keys, so it also shows that those do not
    // hinder a new size.
    WriteUsageWindowSize(m_file, QSize(1024, 640));
    QCOMPARE(ReadUsageWindowSize(m_file), QSize(1024, 640));
    QCOMPARE(ReadPlanSettings(m_file).limitMinutes, 600);
    QCOMPARE(QSettingsStorage().GetSetting(QStringLiteral("HideOnStart"), {}), QStringLiteral("1"));
    // Plan and window size share the group, so writing a plan may not clear [Plan] as a whole: the
    // size must survive.
    WritePlanSettings(m_file, Plan(15, 900, 0, {}, 80, false));
    QCOMPARE(ReadUsageWindowSize(m_file), QSize(1024, 640));
}

// The guiless main makes a QCoreApplication, so the tests run without a display. The moc output is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_PlanSettings)
#include "tst_PlanSettings.moc"

// The plan in group [Plan] of the real settings file: hostile and out-of-range values read
// as the defaults, a plan written reads back whole (all connections apart from any connection's
// name, "all" too), files written before AllConnections read as they did, and the program's own
// settings beside it stay exactly as they were.

#include "common/AppError.h"
#include "fakes/TestFiles.h"
#include "plan/PlanSettings.h"
#include "settings/QSettingsStorage.h"

#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>

using namespace linetally;
using namespace linetally::plan;

Q_DECLARE_METATYPE(linetally::plan::PlanSettings)

namespace {

int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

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

QByteArray FileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_PlanSettings : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readingHostileValues_data();
    void readingHostileValues();
    void aMissingOrDamagedFileIsTheDefaultPlan();
    void writtenPlanReadsBackAndLeavesTheSettingsAlone();
    void connectionsReadBackAsWritten_data();
    void connectionsReadBackAsWritten();
    void writingKeepsValuesInRange();
    void writingToAFolderFails();
    void usageWindowSize_data();
    void usageWindowSize();

private:
    QTemporaryDir m_config;
    QString m_file;
};

void tst_PlanSettings::initTestCase() {
    QVERIFY(m_config.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    m_file = QSettingsStorage().fileName();
    QVERIFY(m_file.startsWith(m_config.path()));
}

void tst_PlanSettings::init() { QFile::remove(m_file); }

void tst_PlanSettings::readingHostileValues_data() {
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<PlanSettings>("plan");
    const PlanSettings defaults;
    QTest::newRow("no group") << QByteArray() << defaults;
    QTest::newRow("every value set")
        << QByteArray("CycleStartDay=15\nLimitMinutes=1500\nLimitMegabytes=2000\nScope=Home ISP\nWarnPercent=90\n"
                      "HangUpAtLimit=1\n")
        << Plan(15, 1500, 2000, "Home ISP", 90, true);
    QTest::newRow("bounds") << QByteArray("CycleStartDay=28\nLimitMinutes=1000000000\nLimitMegabytes=1000000000000\n"
                                          "WarnPercent=1\nHangUpAtLimit=0\n")
                            << Plan(28, 1000000000, 1000000000000, {}, 1, false);
    QTest::newRow("blanks around numbers")
        << QByteArray("CycleStartDay=\" 7 \"\nWarnPercent=\"99 \"\n") << Plan(7, 0, 0, {}, 99, false);
    QTest::newRow("start day out of range") << QByteArray("CycleStartDay=29\n") << defaults;
    QTest::newRow("start day 0") << QByteArray("CycleStartDay=0\n") << defaults;
    QTest::newRow("start day negative") << QByteArray("CycleStartDay=-1\n") << defaults;
    QTest::newRow("start day a word") << QByteArray("CycleStartDay=first\n") << defaults;
    QTest::newRow("start day a fraction") << QByteArray("CycleStartDay=1.5\n") << defaults;
    QTest::newRow("start day in hex") << QByteArray("CycleStartDay=0x0f\n") << defaults;
    QTest::newRow("start day a list") << QByteArray("CycleStartDay=3,4\n") << defaults;
    QTest::newRow("minutes negative") << QByteArray("LimitMinutes=-10\n") << defaults;
    QTest::newRow("minutes past the bound") << QByteArray("LimitMinutes=1000000001\n") << defaults;
    QTest::newRow("minutes past 64 bits") << QByteArray("LimitMinutes=99999999999999999999999\n") << defaults;
    QTest::newRow("minutes with a sign") << QByteArray("LimitMinutes=+60\n") << defaults;
    QTest::newRow("megabytes past the bound") << QByteArray("LimitMegabytes=1000000000001\n") << defaults;
    QTest::newRow("megabytes empty") << QByteArray("LimitMegabytes=\n") << defaults;
    QTest::newRow("scope empty") << QByteArray("Scope=\n") << defaults;
    QTest::newRow("scope with a line break") << QByteArray("Scope=\"a\\nb\"\n") << defaults;
    QTest::newRow("scope with a NUL") << QByteArray("Scope=a\\0b\n") << defaults;
    QTest::newRow("scope too long") << "Scope=" + QByteArray(MaxScopeLength + 1, 'x') + "\n" << defaults;
    QTest::newRow("scope at its longest") << "Scope=" + QByteArray(MaxScopeLength, 'x') + "\n"
                                          << Plan(1, 0, 0, QString(MaxScopeLength, u'x'), 80, false);
    QTest::newRow("scope with quotes and a comma")
        << QByteArray("Scope=\"Dad's, \\\"fast\\\" line\"\n") << Plan(1, 0, 0, "Dad's, \"fast\" line", 80, false);
    QTest::newRow("warning at 100") << QByteArray("WarnPercent=100\n") << defaults;
    QTest::newRow("warning at 0") << QByteArray("WarnPercent=0\n") << defaults;
    QTest::newRow("hang-up 2") << QByteArray("HangUpAtLimit=2\n") << defaults;
    QTest::newRow("hang-up true") << QByteArray("HangUpAtLimit=true\n") << defaults;
    QTest::newRow("one bad value leaves the others")
        << QByteArray("CycleStartDay=99\nLimitMinutes=600\nWarnPercent=-5\nHangUpAtLimit=1\n")
        << Plan(1, 600, 0, {}, 80, true);
    // Which connections count: AllConnections, or Scope alone in a file written before it.
    const PlanSettings namedAll = Plan(1, 0, 0, "all", 80, false);
    QTest::newRow("scope all, written before") << QByteArray("Scope=all\n") << defaults;
    QTest::newRow("one connection, written before") << QByteArray("Scope=B\n") << Plan(1, 0, 0, "B", 80, false);
    QTest::newRow("all connections") << QByteArray("AllConnections=1\n") << defaults;
    QTest::newRow("all connections, a name beside") << QByteArray("AllConnections=1\nScope=B\n") << defaults;
    QTest::newRow("a connection named all") << QByteArray("AllConnections=0\nScope=all\n") << namedAll;
    QTest::newRow("one connection, no name") << QByteArray("AllConnections=0\n") << defaults;
    QTest::newRow("one connection, a bad name") << QByteArray("AllConnections=0\nScope=\"a\\nb\"\n") << defaults;
    QTest::newRow("all connections a word, scope all") << QByteArray("AllConnections=yes\nScope=all\n") << defaults;
    QTest::newRow("all connections 2, one connection")
        << QByteArray("AllConnections=2\nScope=B\n") << Plan(1, 0, 0, "B", 80, false);
}

void tst_PlanSettings::readingHostileValues() {
    QFETCH(QByteArray, group);
    QFETCH(PlanSettings, plan);
    QByteArray text = "[Settings]\nAllConnections=1\n";
    if (!group.isNull())
        text += "\n[Plan]\n" + group;
    QVERIFY(test::WriteFile(m_file, text));
    const PlanSettings read = ReadPlanSettings(m_file);
    QCOMPARE(read.cycleStartDay, plan.cycleStartDay);
    QCOMPARE(read.limitMinutes, plan.limitMinutes);
    QCOMPARE(read.limitMegabytes, plan.limitMegabytes);
    QCOMPARE(read.scope, plan.scope);
    QCOMPARE(read.warnPercent, plan.warnPercent);
    QCOMPARE(read.hangUpAtLimit, plan.hangUpAtLimit);
}

void tst_PlanSettings::aMissingOrDamagedFileIsTheDefaultPlan() {
    QCOMPARE(ReadPlanSettings(m_file), PlanSettings());
    QVERIFY(test::WriteFile(m_file, QByteArray("[Plan\nCycleStartDay=5\n\xff\xfe\x00garbage", 25)));
    QCOMPARE(ReadPlanSettings(m_file), PlanSettings());
    QCOMPARE(ReadPlanSettings(m_config.filePath("no such folder/x.conf")), PlanSettings());
}

void tst_PlanSettings::writtenPlanReadsBackAndLeavesTheSettingsAlone() {
    QSettingsStorage storage;
    storage.SaveSetting(QStringLiteral("AllConnections"), QStringLiteral("0"));
    storage.SaveSetting(QStringLiteral("MonitoredConnection"), QStringLiteral("Home, \"ISP\""));
    storage.SaveSetting(QStringLiteral("Password"), QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));
    QCOMPARE(Mode(m_file), 0600);

    const PlanSettings plan = Plan(28, 1500, 2000, "Home, \"ISP\"", 95, true);
    WritePlanSettings(m_file, plan);
    QCOMPARE(ReadPlanSettings(m_file), plan);
    QCOMPARE(Mode(m_file), 0600);
    QCOMPARE(storage.GetSetting(QStringLiteral("AllConnections"), {}), QStringLiteral("0"));
    QCOMPARE(storage.GetSetting(QStringLiteral("MonitoredConnection"), {}), QStringLiteral("Home, \"ISP\""));
    QCOMPARE(storage.GetSetting(QStringLiteral("Password"), {}),
             QStringLiteral("$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA"));

    // The program's own writes after the plan leave the plan in place.
    storage.SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("1"));
    QCOMPARE(ReadPlanSettings(m_file), plan);
    const QByteArray text = FileText(m_file);
    QVERIFY2(text.contains("[Plan]") && text.contains("CycleStartDay=28") && text.contains("HangUpAtLimit=1"),
             text.constData());

    // A second plan replaces the first one, key by key.
    WritePlanSettings(m_file, PlanSettings());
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
    WritePlanSettings(m_file, Plan(15, 600, 0, "B", 80, false));
    const PlanSettings plan = Plan(15, 600, 0, scope, 80, false);
    WritePlanSettings(m_file, plan);
    const PlanSettings read = ReadPlanSettings(m_file);
    QCOMPARE(read, plan);
    QCOMPARE(read.allConnections(), scope.isEmpty());
    const QByteArray text = FileText(m_file);
    for (const QByteArray& line : lines)
        QVERIFY2(text.contains("\n" + line + "\n"), text.constData());
    QCOMPARE(text.contains("Scope="), !scope.isEmpty());
}

void tst_PlanSettings::writingKeepsValuesInRange() {
    WritePlanSettings(m_file, Plan(31, -1, MaxLimitMegabytes + 1, QString(), 100, true));
    QCOMPARE(ReadPlanSettings(m_file), Plan(1, 0, 0, {}, 80, true));
    QCOMPARE(Mode(m_file), 0600);
}

void tst_PlanSettings::writingToAFolderFails() {
    QVERIFY(QDir().mkpath(m_config.filePath("folder.conf")));
    try {
        WritePlanSettings(m_config.filePath("folder.conf"), PlanSettings());
        QFAIL("written into a folder");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), ErrorNumber::PathFileAccessError);
    }
}

void tst_PlanSettings::usageWindowSize_data() {
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QSize>("size");
    QTest::newRow("kept") << QByteArray("UsageWindowWidth=900\nUsageWindowHeight=700") << QSize(900, 700);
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
    WriteUsageWindowSize(m_file, QSize(1024, 640));
    QCOMPARE(ReadUsageWindowSize(m_file), QSize(1024, 640));
    QCOMPARE(ReadPlanSettings(m_file).limitMinutes, 600);
    QCOMPARE(QSettingsStorage().GetSetting(QStringLiteral("HideOnStart"), {}), QStringLiteral("1"));
    WritePlanSettings(m_file, Plan(15, 900, 0, {}, 80, false));
    QCOMPARE(ReadUsageWindowSize(m_file), QSize(1024, 640));
}

QTEST_GUILESS_MAIN(tst_PlanSettings)
#include "tst_PlanSettings.moc"

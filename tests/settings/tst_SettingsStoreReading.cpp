/*
 * Checks how SettingsStore::GetRegistrySettings turns stored texts into a SettingsRecord, with
 * storage held in memory and a message box that records what it is asked to show. The main test
 * takes a full set of good texts, replaces one of them, fills the record with earlier values and
 * compares the fields after the reading. This shows at once which fields a key feeds, that a bad
 * text leaves its field as it was, and that the reading goes on with the later keys. The other
 * tests cover empty storage, bad text under every key, and the table that turns an interval index
 * into an interval.
 */
#include "common/AppInfo.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/MemorySettingsStorage.h"
#include "settings/SettingsStore.h"

#include <QTest>
#include <QVariantMap>

using namespace linetally;
using namespace linetally::test;

namespace {

// Lays the record out as a map, so that one comparison covers a whole reading and the tables can
// list just the fields that change. The numbers are converted to int to hold the same type as the
// literals in the expected maps. strTempPassword is left out, so these tests say nothing about it.
QVariantMap Fields(const SettingsRecord& r) {
    return {
        {"boolStartWithWindows", r.boolStartWithWindows},
        {"boolAllConnections", r.boolAllConnections},
        {"strMonitoredConnection", r.strMonitoredConnection},
        {"boolCostEntered", r.boolCostEntered},
        {"intCost", int(r.intCost)},
        {"boolRequirePassword", r.boolRequirePassword},
        {"strPassword", r.strPassword},
        {"intCheckIntervalIndex", int(r.intCheckIntervalIndex)},
        {"intCheckInterval", int(r.intCheckInterval)},
        {"boolEnableMonitorOnStart", r.boolEnableMonitorOnStart},
        {"boolHideOnStart", r.boolHideOnStart},
    };
}

// What the record held before the reading; every field differs from what the good
// stored values below give, so a key that is not read shows.
SettingsRecord Earlier() {
    SettingsRecord r;
    // The one flag set here is the one whose good text is "0". The other flags have the good text
    // "1" and must therefore start as false, which is how a new record has them.
    r.boolAllConnections = true;
    r.strMonitoredConnection = QStringLiteral("Earlier");
    r.intCost = 99;
    r.strPassword = QStringLiteral("earlier");
    r.intCheckIntervalIndex = 2;
    r.intCheckInterval = 3;
    return r;
}

QMap<QString, QString> GoodStoredValues() {
    // AllConnections is off and CostEntered and RequirePassword are on, because
    // MonitoredConnection, Cost and Password are read under just these conditions. With other
    // values here, the rows for those three keys would test nothing.
    return {
        {"StartWithWindows", "1"},
        {"AllConnections", "0"},
        {"MonitoredConnection", "Office"},
        {"CostEntered", "1"},
        {"Cost", "12"},
        {"RequirePassword", "1"},
        {"Password", "pw"},
        {"CheckIntervalIndex", "7"},
        {"EnableMonitorOnStart", "1"},
        {"HideOnStart", "1"},
    };
}

QVariantMap GoodFields() {
    // intCheckInterval has no stored key of its own: it follows from the index, here 7, which
    // stands for 20.
    return {
        {"boolStartWithWindows", true},
        {"boolAllConnections", false},
        {"strMonitoredConnection", "Office"},
        {"boolCostEntered", true},
        {"intCost", 12},
        {"boolRequirePassword", true},
        {"strPassword", "pw"},
        {"intCheckIntervalIndex", 7},
        {"intCheckInterval", 20},
        {"boolEnableMonitorOnStart", true},
        {"boolHideOnStart", true},
    };
}

} // namespace

class tst_SettingsStoreReading : public QObject {
    Q_OBJECT
private slots:
    void nothingStoredGivesDefaults();
    void oneKey_data();
    void oneKey();
    void everyBadKeyReportedOnce();
    void intervalTable();
};

void tst_SettingsStoreReading::nothingStoredGivesDefaults() {
    MemorySettingsStorage storage;
    FakeMessageBox messages;
    SettingsStore store(storage, messages);
    store.GetRegistrySettings();

    // Empty storage must give all connections, index 4 and the interval 5 that belongs to it; the
    // remaining fields must equal those of a new record.
    QVariantMap expected = Fields(SettingsRecord());
    expected["boolAllConnections"] = true;
    expected["intCheckIntervalIndex"] = 4;
    expected["intCheckInterval"] = 5;
    QCOMPARE(Fields(store.record()), expected);
    QVERIFY(messages.shown.isEmpty());
    // A reading must not write its defaults back to the storage.
    QVERIFY(storage.values.isEmpty());
}

// One stored key differs from the good values: the fields it feeds, and only those,
// change; a bad text is reported once and every later key is still read.
void tst_SettingsStoreReading::oneKey_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariantMap>("changed"); // fields that differ from the good reading
    QTest::addColumn<int>("error");           // 0 for none

    // Text that is no number gives 13, a number beyond 16 bits gives 6, and an index outside 0 to
    // 9 gives 9. The test looks for these numbers in the message text.
    const int mismatch = 13, overflow = 6, subscript = 9;
    // The typed parameter lets a row write its changed fields as a braced list, which the <<
    // operator could not take directly.
    auto row = [](const char* name, const char* key, const QString& text, const QVariantMap& changed, int error) {
        QTest::newRow(name) << QString::fromLatin1(key) << text << changed << error;
    };
    // A failed index must leave the index and the interval both untouched, so that the pair still
    // belongs together.
    const QVariantMap earlierInterval{{"intCheckIntervalIndex", 2}, {"intCheckInterval", 3}};

    row("start with windows off", "StartWithWindows", "0", {{"boolStartWithWindows", false}}, 0);
    // The false here is the earlier value being kept, not the word being read as off.
    row("start with windows word", "StartWithWindows", "yes", {{"boolStartWithWindows", false}}, mismatch);
    row("all connections: monitored one not read", "AllConnections", "1",
        {{"boolAllConnections", true}, {"strMonitoredConnection", "Earlier"}}, 0);
    row("all connections -1", "AllConnections", "-1",
        {{"boolAllConnections", true}, {"strMonitoredConnection", "Earlier"}}, 0);
    // The kept flag also decides what follows: it is still true, so the monitored connection is
    // skipped and one bad text leaves two fields at their earlier values.
    row("all connections word keeps the earlier flag", "AllConnections", "all",
        {{"boolAllConnections", true}, {"strMonitoredConnection", "Earlier"}}, mismatch);
    row("monitored connection kept as text", "MonitoredConnection", " My ISP, 2 ",
        {{"strMonitoredConnection", " My ISP, 2 "}}, 0);
    row("cost not entered: cost not read", "CostEntered", "0", {{"boolCostEntered", false}, {"intCost", 99}}, 0);
    row("cost entered 0.9", "CostEntered", "0.9", {{"boolCostEntered", false}, {"intCost", 99}}, 0);
    row("cost entered word", "CostEntered", "x", {{"boolCostEntered", false}, {"intCost", 99}}, mismatch);
    row("cost", "Cost", "30", {{"intCost", 30}}, 0);
    row("cost with fraction", "Cost", "-5.5", {{"intCost", -6}}, 0);
    // A key stored with empty text is not treated like a missing key: it is converted, fails and
    // is reported.
    row("cost empty", "Cost", "", {{"intCost", 99}}, mismatch);
    row("cost word", "Cost", "ten", {{"intCost", 99}}, mismatch);
    row("cost overflows", "Cost", "40000", {{"intCost", 99}}, overflow);
    row("no password: password not read", "RequirePassword", "0",
        {{"boolRequirePassword", false}, {"strPassword", "earlier"}}, 0);
    row("require password word", "RequirePassword", "on", {{"boolRequirePassword", false}, {"strPassword", "earlier"}},
        mismatch);
    row("password kept as text", "Password", " P@ss;w=rd ", {{"strPassword", " P@ss;w=rd "}}, 0);
    row("interval index 9", "CheckIntervalIndex", "9", {{"intCheckIntervalIndex", 9}, {"intCheckInterval", 60}}, 0);
    row("interval index 0", "CheckIntervalIndex", "0", {{"intCheckIntervalIndex", 0}, {"intCheckInterval", 1}}, 0);
    row("interval index rounded down", "CheckIntervalIndex", "4.5",
        {{"intCheckIntervalIndex", 4}, {"intCheckInterval", 5}}, 0);
    row("interval index 10", "CheckIntervalIndex", "10", earlierInterval, subscript);
    row("interval index -1", "CheckIntervalIndex", "-1", earlierInterval, subscript);
    // Rounded down this is -1, outside the table; cutting off the fraction would have given index
    // 0 and no error.
    row("interval index -0.5", "CheckIntervalIndex", "-0.5", earlierInterval, subscript);
    row("interval index word", "CheckIntervalIndex", "five", earlierInterval, mismatch);
    // The conversion fails before the table is consulted, hence 6 and not 9.
    row("interval index overflows", "CheckIntervalIndex", "70000", earlierInterval, overflow);
    row("monitor on start off", "EnableMonitorOnStart", "0", {{"boolEnableMonitorOnStart", false}}, 0);
    row("monitor on start word", "EnableMonitorOnStart", "true", {{"boolEnableMonitorOnStart", false}}, mismatch);
    row("hide on start 0.5", "HideOnStart", "0.5", {{"boolHideOnStart", false}}, 0);
    row("hide on start word", "HideOnStart", "no", {{"boolHideOnStart", false}}, mismatch);
}

void tst_SettingsStoreReading::oneKey() {
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QVariantMap, changed);
    QFETCH(int, error);

    MemorySettingsStorage storage;
    storage.values = GoodStoredValues();
    storage.values[key] = text;
    FakeMessageBox messages;
    SettingsStore store(storage, messages);
    // The earlier values must be in place before the reading, or a field that was kept could not
    // be told from one that was never touched.
    store.record() = Earlier();

    store.GetRegistrySettings();

    QVariantMap expected = GoodFields();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        expected[it.key()] = it.value();
    QCOMPARE(Fields(store.record()), expected);
    if (error == 0) {
        QVERIFY(messages.shown.isEmpty());
    } else {
        // The count comes first because a failing QCOMPARE leaves the method, so shown[0] is not
        // reached on an empty list.
        QCOMPARE(messages.shown.size(), 1);
        QVERIFY2(messages.shown[0].text.startsWith(QStringLiteral("Error number: %1\r\nDescription: ").arg(error)),
                 qPrintable(messages.shown[0].text));
        QCOMPARE(messages.shown[0].caption, AppTitle());
    }
}

void tst_SettingsStoreReading::everyBadKeyReportedOnce() {
    MemorySettingsStorage storage;
    for (const char* key : {"StartWithWindows", "AllConnections", "MonitoredConnection", "CostEntered", "Cost",
                            "RequirePassword", "Password", "CheckIntervalIndex", "EnableMonitorOnStart", "HideOnStart"})
        storage.values[key] = QStringLiteral("bad");
    FakeMessageBox messages;
    SettingsStore store(storage, messages);
    store.record() = Earlier();

    store.GetRegistrySettings();

    // The conditional keys are not read, as their flags kept False (True for all connections).
    QCOMPARE(messages.shown.size(), 7);
    for (const FakeMessageBox::Shown& box : messages.shown)
        QCOMPARE(box.text, QStringLiteral("Error number: 13\r\nDescription: Type mismatch"));
    // MonitoredConnection and Password accept any text, so if either had been read, its field
    // would now hold "bad" and this comparison would fail.
    QCOMPARE(Fields(store.record()), Fields(Earlier()));
}

void tst_SettingsStoreReading::intervalTable() {
    const int seconds[] = {1, 2, 3, 4, 5, 10, 15, 20, 30, 60};
    for (int index = 0; index < 10; ++index) {
        // A new storage and store for every index keep the result of one pass from hiding a failed
        // reading in the next.
        MemorySettingsStorage storage;
        storage.values["CheckIntervalIndex"] = QString::number(index);
        FakeMessageBox messages;
        SettingsStore store(storage, messages);
        store.GetRegistrySettings();
        QCOMPARE(store.record().intCheckIntervalIndex, index);
        QCOMPARE(store.record().intCheckInterval, seconds[index]);
    }
}

QTEST_APPLESS_MAIN(tst_SettingsStoreReading)
#include "tst_SettingsStoreReading.moc"

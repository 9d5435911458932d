/*
 * Checks SettingsStore::SaveRegistrySettings, which takes the values of the settings controls,
 * writes them key by key to the storage and updates the record on the way. A step that fails ends
 * the saving: one message is shown, the call returns false, keys written earlier keep their new
 * values and later keys their old ones. Two hooks, for the start entry and for clearing the
 * history, run between the key writes and can be made to throw. The tests first read a set of
 * stored values, then save, and compare storage, record, hook calls and messages. The password
 * test also saves a second time through a new store, as after a restart.
 */
#include "common/AppError.h"
#include "common/AppInfo.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/MemorySettingsStorage.h"
#include "settings/PasswordHash.h"
#include "settings/SettingsControlValues.h"
#include "settings/SettingsStore.h"

#include <QTest>

using namespace linetally;
using namespace linetally::test;

namespace {

// A store over memory storage whose hooks record their calls.
struct Fixture {
    // The hooks capture this, so a Fixture must stay where it was built; the hooks of a copy would
    // still count into the first object.
    Fixture() {
        store.setClearHistory([this] {
            ++clearHistoryCalls;
            if (failClearHistory)
                throw AppError(3022, QStringLiteral("Cannot clear"));
        });
        store.setStartWithWindows([this](bool start) {
            startWithWindowsCalls.append(start);
            if (failStartWithWindows)
                throw AppError(5, QStringLiteral("Invalid procedure call"));
        });
    }

    MemorySettingsStorage storage;
    FakeMessageBox messages;
    // Built from the two members above and therefore declared after them, since members are
    // initialised in the order of declaration.
    SettingsStore store{storage, messages};
    int clearHistoryCalls = 0;
    QList<bool> startWithWindowsCalls;
    bool failClearHistory = false;
    bool failStartWithWindows = false;
};

// Every box ticked, a single connection chosen.
SettingsControlValues AllTicked() {
    SettingsControlValues c;
    // Index 1 of 3 is not the last item. The last item stands for all connections, so this choice
    // saves the name "Office".
    c.cboConnectionsListIndex = 1;
    c.cboConnectionsListCount = 3;
    c.cboConnectionsText = QStringLiteral("Office");
    c.chkEnterCost = true;
    c.txtCost = QStringLiteral("25");
    c.chkStartWindows = true;
    c.chkPassWord = true;
    // Tells the store to take over the password waiting in the record's strTempPassword, which
    // each test sets itself.
    c.newPasswordAccepted = true;
    c.chkClearHistory = true;
    c.cboCheckIntervalListIndex = 9;
    c.chkEnableMonitorOnStart = true;
    c.chkHideOnStart = true;
    return c;
}

// Stored values that a saving of AllTicked() would all change.
QMap<QString, QString> StoredBefore() {
    // Password is missing on purpose for the tests: one found after a saving must have been
    // written by it. AllConnections is "1", so a reading of these values leaves "Old" in the
    // storage and does not bring it into the record.
    return {
        {"StartWithWindows", "0"},
        {"AllConnections", "1"},
        {"MonitoredConnection", "Old"},
        {"CostEntered", "0"},
        {"Cost", "7"},
        {"RequirePassword", "0"},
        {"CheckIntervalIndex", "4"},
        {"EnableMonitorOnStart", "0"},
        {"HideOnStart", "0"},
    };
}

} // namespace

class tst_SettingsStoreSaving : public QObject {
    Q_OBJECT
private slots:
    void savesEveryStep();
    void savesUntickedBoxes();
    void connectionChoice_data();
    void connectionChoice();
    void badCostStopsAfterCost_data();
    void badCostStopsAfterCost();
    void failingStepStopsSaving_data();
    void failingStepStopsSaving();
    void password_data();
    void password();
};

void tst_SettingsStoreSaving::savesEveryStep() {
    Fixture f;
    f.storage.values = StoredBefore();
    // Brings index 4 and interval 5 into the record, the values that the checks after the saving
    // expect to find unchanged.
    f.store.GetRegistrySettings();
    f.store.record().strTempPassword = QStringLiteral("NewPw");

    QVERIFY(f.store.SaveRegistrySettings(AllTicked()));

    QVERIFY(f.messages.shown.isEmpty());
    // Through a const map, [] returns an empty text for a missing key and adds nothing, so a key
    // that was not written fails its comparison.
    const QMap<QString, QString>& v = f.storage.values;
    QCOMPARE(v["AllConnections"], "0");
    QCOMPARE(v["MonitoredConnection"], "Office");
    QCOMPARE(v["CostEntered"], "1");
    QCOMPARE(v["Cost"], "25");
    QCOMPARE(v["StartWithWindows"], "1");
    QCOMPARE(v["RequirePassword"], "1");
    // The storage must hold the stored form and not the plain text; the next check ties that form
    // to the new password.
    QVERIFY(IsStoredPasswordForm(v["Password"]));
    QVERIFY(CheckPassword(QStringLiteral("NewPw"), v["Password"]));
    QCOMPARE(v["CheckIntervalIndex"], "9");
    QCOMPARE(v["EnableMonitorOnStart"], "1");
    QCOMPARE(v["HideOnStart"], "1");
    // Comparing with a list of one element checks the argument and also that the hook ran exactly
    // once.
    QCOMPARE(f.startWithWindowsCalls, QList<bool>{true});
    QCOMPARE(f.clearHistoryCalls, 1);

    const SettingsRecord& r = f.store.record();
    QVERIFY(!r.boolAllConnections);
    QCOMPARE(r.strMonitoredConnection, "Office");
    QVERIFY(r.boolCostEntered);
    QCOMPARE(r.intCost, 25);
    QVERIFY(r.boolStartWithWindows);
    QVERIFY(r.boolRequirePassword);
    QCOMPARE(r.strPassword, v["Password"]);
    // The plain text of the new password must not stay in the record after it has been saved.
    QVERIFY(r.strTempPassword.isEmpty());
    QVERIFY(r.boolEnableMonitorOnStart);
    QVERIFY(r.boolHideOnStart);
    // The interval takes its new value at the next reading only.
    QCOMPARE(r.intCheckIntervalIndex, 4);
    QCOMPARE(r.intCheckInterval, 5);

    // Reading back shows that the written texts are valid for the reading too: index 9 now gives
    // interval 60, without a message.
    f.store.GetRegistrySettings();
    QCOMPARE(f.store.record().intCheckIntervalIndex, 9);
    QCOMPARE(f.store.record().intCheckInterval, 60);
    QVERIFY(f.messages.shown.isEmpty());
}

void tst_SettingsStoreSaving::savesUntickedBoxes() {
    Fixture f;
    QMap<QString, QString> before{
        {"StartWithWindows", "1"},        {"CostEntered", "1"},          {"Cost", "7"},       {"RequirePassword", "1"},
        {"Password", HashPassword("pw")}, {"EnableMonitorOnStart", "1"}, {"HideOnStart", "1"}};
    f.storage.values = before;
    f.store.GetRegistrySettings();
    // The tick boxes are left as a new SettingsControlValues has them, unticked. Index 2 of 3 is
    // the last item, so no connection name is needed.
    SettingsControlValues c;
    c.cboConnectionsListIndex = 2;
    c.cboConnectionsListCount = 3;
    c.cboCheckIntervalListIndex = 0;

    QVERIFY(f.store.SaveRegistrySettings(c));

    const QMap<QString, QString>& v = f.storage.values;
    QCOMPARE(v["CostEntered"], "0");
    // With the cost box unticked just its flag is written. The old cost stays in the storage, and
    // in the record as well.
    QCOMPARE(v["Cost"], "7");
    QCOMPARE(v["StartWithWindows"], "0");
    QCOMPARE(v["RequirePassword"], "0");
    // Switching the password off does not delete it; a value already in the stored form stays as
    // it is.
    QCOMPARE(v["Password"], before["Password"]);
    QCOMPARE(v["CheckIntervalIndex"], "0");
    QCOMPARE(v["EnableMonitorOnStart"], "0");
    QCOMPARE(v["HideOnStart"], "0");
    QCOMPARE(f.startWithWindowsCalls, QList<bool>{false});
    QCOMPARE(f.clearHistoryCalls, 0);
    const SettingsRecord& r = f.store.record();
    QVERIFY(!r.boolCostEntered);
    QCOMPARE(r.intCost, 7);
    QVERIFY(!r.boolStartWithWindows && !r.boolRequirePassword && !r.boolEnableMonitorOnStart && !r.boolHideOnStart);
}

void tst_SettingsStoreSaving::connectionChoice_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("allConnections");
    QTest::addColumn<QString>("monitored"); // stored afterwards; "Old" was stored before

    // The position decides, not the text: the index 2 equals the count 3 less 1, so all
    // connections are chosen and the stored name is left alone.
    QTest::newRow("last item: all connections") << 2 << 3 << "All Connections"
                                                << "1"
                                                << "Old";
    QTest::newRow("first entry") << 0 << 3 << "Office"
                                 << "0"
                                 << "Office";
    // The marker is the single item and so also the last one, 0 being 1 less 1; its text must not
    // be saved as a connection name.
    QTest::newRow("no-entries marker chosen") << 0 << 1 << "No dial up connections detected !!"
                                              << "1"
                                              << "Old";
    // Index -1 differs from the last position 0, so this counts as a single connection and its
    // empty text replaces "Old".
    QTest::newRow("no-entries marker, nothing chosen") << -1 << 1 << ""
                                                       << "0"
                                                       << "";
}

void tst_SettingsStoreSaving::connectionChoice() {
    QFETCH(int, index);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, allConnections);
    QFETCH(QString, monitored);

    Fixture f;
    f.storage.values = StoredBefore();
    f.store.GetRegistrySettings();
    // The reading skipped the name because AllConnections was "1". It is set by hand so that the
    // rows which leave the name alone can expect "Old" in the record too.
    f.store.record().strMonitoredConnection = QStringLiteral("Old");
    SettingsControlValues c;
    c.cboConnectionsListIndex = index;
    c.cboConnectionsListCount = count;
    c.cboConnectionsText = text;

    QVERIFY(f.store.SaveRegistrySettings(c));

    QCOMPARE(f.storage.values["AllConnections"], allConnections);
    QCOMPARE(f.storage.values["MonitoredConnection"], monitored);
    QCOMPARE(f.store.record().boolAllConnections, allConnections == "1");
    QCOMPARE(f.store.record().strMonitoredConnection, monitored);
}

void tst_SettingsStoreSaving::badCostStopsAfterCost_data() {
    QTest::addColumn<QString>("cost");
    QTest::addColumn<int>("error");
    // The numbers match those of the reading: 13 for text that is no number, 6 for a number beyond
    // 16 bits.
    QTest::newRow("empty") << "" << 13;
    QTest::newRow("pasted word") << "abc" << 13;
    QTest::newRow("too big") << "40000" << 6;
}

void tst_SettingsStoreSaving::badCostStopsAfterCost() {
    QFETCH(QString, cost);
    QFETCH(int, error);

    Fixture f;
    f.storage.values = StoredBefore();
    f.store.GetRegistrySettings();
    f.store.record().strTempPassword = QStringLiteral("NewPw");
    SettingsControlValues c = AllTicked();
    c.txtCost = cost;

    QVERIFY(!f.store.SaveRegistrySettings(c));

    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("Error number: %1\r\n").arg(error)));
    QCOMPARE(f.messages.shown[0].caption, AppTitle());
    QMap<QString, QString> expected = StoredBefore();
    expected["AllConnections"] = "0";
    expected["MonitoredConnection"] = "Office";
    expected["CostEntered"] = "1";
    // The text is stored before it is converted, so the bad cost itself stays in the storage after
    // the failure.
    expected["Cost"] = cost;
    // Comparing the whole map also proves that nothing after the cost was written, not even a
    // Password key, although a new password was waiting.
    QCOMPARE(f.storage.values, expected);
    QVERIFY(f.startWithWindowsCalls.isEmpty());
    QCOMPARE(f.clearHistoryCalls, 0);
    // CostEntered was "0" at the reading, so the stored 7 never reached the record, and the failed
    // conversion leaves the field at 0.
    QCOMPARE(f.store.record().intCost, 0);

    // The next reading reports the cost and still reads the keys after it.
    f.storage.values["RequirePassword"] = "1";
    f.storage.values["HideOnStart"] = "1";
    f.messages.shown.clear();
    // A second store starts with a record of its own whose flags are off, so the true flags
    // checked below can come from this reading alone.
    SettingsStore next(f.storage, f.messages);
    next.GetRegistrySettings();
    // The one message is about the cost. A password is now required but none is stored, and a
    // missing key is not reported.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.startsWith(QStringLiteral("Error number: %1\r\n").arg(error)));
    QVERIFY(next.record().boolCostEntered);
    QVERIFY(next.record().boolRequirePassword);
    QVERIFY(next.record().boolHideOnStart);
}

void tst_SettingsStoreSaving::failingStepStopsSaving_data() {
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("lastWrittenKey"); // stored as saved; the keys after it keep their values
    // The key is written before the hook runs, so the storage already says "1" when the entry
    // fails.
    QTest::newRow("start-with-windows entry") << "startWithWindows"
                                              << "StartWithWindows";
    // Clearing the history comes after the password and before the interval index, so the password
    // is already saved when it fails.
    QTest::newRow("clearing the history") << "clearHistory"
                                          << "Password";
    QTest::newRow("clearing not available") << "noClearHistory"
                                            << "Password";
}

void tst_SettingsStoreSaving::failingStepStopsSaving() {
    QFETCH(QString, failing);
    QFETCH(QString, lastWrittenKey);

    Fixture f;
    f.failStartWithWindows = failing == "startWithWindows";
    f.failClearHistory = failing == "clearHistory";
    // With the box for clearing ticked, a missing hook must end the saving with a message like any
    // other error, not be passed over quietly.
    if (failing == "noClearHistory")
        f.store.setClearHistory({});
    f.storage.values = StoredBefore();
    f.store.GetRegistrySettings();
    f.store.record().strTempPassword = QStringLiteral("NewPw");

    QVERIFY(!f.store.SaveRegistrySettings(AllTicked()));

    QCOMPARE(f.messages.shown.size(), 1);
    // The order in which the saving writes its keys. Moving a step in SaveRegistrySettings means
    // moving its key here as well.
    const QStringList order{"AllConnections",       "MonitoredConnection", "CostEntered", "Cost",
                            "StartWithWindows",     "RequirePassword",     "Password",    "CheckIntervalIndex",
                            "EnableMonitorOnStart", "HideOnStart"};
    const QMap<QString, QString> before = StoredBefore();
    bool written = true;
    // Every key up to and including lastWrittenKey must have changed and every later one must not.
    // This works because AllTicked() differs from StoredBefore() in each key, so an equal value
    // means that the key was not written.
    for (const QString& key : order) {
        if (written)
            QVERIFY2(f.storage.values.value(key) != before.value(key), qPrintable(key));
        else
            QVERIFY2(f.storage.values.value(key) == before.value(key), qPrintable(key));
        if (key == lastWrittenKey)
            written = false;
    }
}

// Only the stored form of a password reaches the storage, and a password that was in
// force stays in force unless a new one was accepted in this opening.
void tst_SettingsStoreSaving::password_data() {
    QTest::addColumn<QString>("requireBefore");
    QTest::addColumn<QString>("passwordBefore"); // "hash:" + text stands for the stored form of text
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("newAccepted");
    QTest::addColumn<QString>("tempPassword");
    // After the saving, CheckPassword must take this text against the stored value and must turn
    // down the one in the next column.
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("refused");
    // Whether the stored text itself stays the same, character for character.
    QTest::addColumn<bool>("unchanged");

    // The refused text differs in letter case alone, so the check must tell the two apart.
    QTest::newRow("kept") << "1"
                          << "hash:Keep" << true << false << ""
                          << "Keep"
                          << "keep" << true;
    QTest::newRow("new password") << "1"
                                  << "hash:Old" << true << true << "New"
                                  << "New"
                                  << "Old" << false;
    // An empty password can be chosen: newAccepted decides that there is a new one, not whether
    // the text is empty.
    QTest::newRow("new empty password") << "1"
                                        << "hash:Old" << true << true << ""
                                        << ""
                                        << "Old" << false;
    QTest::newRow("first password") << "0"
                                    << "" << true << true << "First"
                                    << "First"
                                    << "" << false;
    // A text left over in strTempPassword counts for nothing without newAccepted, so "Keep" stays
    // in force.
    QTest::newRow("password of a cancelled opening") << "1"
                                                     << "hash:Keep" << true << false << "Abandoned"
                                                     << "Keep"
                                                     << "Abandoned" << true;
    // A plain text found in the storage is replaced by its stored form at the next saving, so the
    // same password is accepted although the stored text changes.
    QTest::newRow("legacy value, ticked") << "1"
                                          << "Legacy" << true << false << ""
                                          << "Legacy"
                                          << "legacy" << false;
    QTest::newRow("legacy empty value, ticked") << "1"
                                                << "" << true << false << ""
                                                << ""
                                                << "x" << false;
    QTest::newRow("legacy value, unticked") << "1"
                                            << "Legacy" << false << false << ""
                                            << "Legacy"
                                            << "legacy" << false;
    // With RequirePassword at "0" the reading does not bring the password into the record, so the
    // saving has to convert the text that lies in the storage.
    QTest::newRow("legacy value not read, unticked") << "0"
                                                     << "Legacy" << false << false << ""
                                                     << "Legacy"
                                                     << "legacy" << false;
    QTest::newRow("stored form, unticked") << "1"
                                           << "hash:Keep" << false << false << ""
                                           << "Keep"
                                           << "" << true;
}

void tst_SettingsStoreSaving::password() {
    QFETCH(QString, requireBefore);
    QFETCH(QString, passwordBefore);
    QFETCH(bool, ticked);
    QFETCH(bool, newAccepted);
    QFETCH(QString, tempPassword);
    QFETCH(QString, accepted);
    QFETCH(QString, refused);
    QFETCH(bool, unchanged);

    Fixture f;
    f.storage.values["RequirePassword"] = requireBefore;
    const QString hashTag = QStringLiteral("hash:");
    // "hash:Keep" is stored as HashPassword("Keep"), while "Legacy" goes into the storage as it
    // stands.
    const QString storedBefore =
        passwordBefore.startsWith(hashTag) ? HashPassword(passwordBefore.mid(hashTag.size())) : passwordBefore;
    f.storage.values["Password"] = storedBefore;
    f.store.GetRegistrySettings();
    f.store.record().strTempPassword = tempPassword;
    SettingsControlValues c;
    c.chkPassWord = ticked;
    c.newPasswordAccepted = newAccepted;

    QVERIFY(f.store.SaveRegistrySettings(c));

    const QString stored = f.storage.values["Password"];
    QCOMPARE(f.storage.values["RequirePassword"], ticked ? "1" : "0");
    QVERIFY(IsStoredPasswordForm(stored));
    // Compares two yes-or-no answers, so the test fails both when a kept value was rewritten and
    // when a value due for conversion was left.
    QCOMPARE(stored == storedBefore, unchanged);
    QVERIFY(CheckPassword(accepted, stored));
    QVERIFY(!CheckPassword(refused, stored));
    if (ticked)
        QCOMPARE(f.store.record().strPassword, stored);

    // After a restart, saving again with no new password keeps it.
    SettingsStore restarted(f.storage, f.messages);
    restarted.GetRegistrySettings();
    // This text was never accepted, so the second saving must ignore it.
    restarted.record().strTempPassword = QStringLiteral("Stray");
    c.newPasswordAccepted = false;
    QVERIFY(restarted.SaveRegistrySettings(c));
    // Also shows that a stored form is not hashed again, which would make the password fail from
    // then on.
    QCOMPARE(f.storage.values["Password"], stored);
    QVERIFY(f.messages.shown.isEmpty());
}

QTEST_APPLESS_MAIN(tst_SettingsStoreSaving)
#include "tst_SettingsStoreSaving.moc"

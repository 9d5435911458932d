/*
 * Exercises NetworkManagerDialup against the mock on a private bus: classifying profiles, parsing
 * paths, listing, hanging up, finding interfaces and following changes by signal. initTestCase()
 * starts the bus and the mock and saves nine profiles, whose paths the later tests look up in
 * m_profiles. The tests share that one mock, and cleanup() hangs up what each leaves active so the
 * next starts with an empty list. Tests of live updates use the QTRY macros, which run the event
 * loop so that D-Bus signals are delivered.
 */
#include "dialup/NetworkManagerDialup.h"
#include "dialup/NetworkManagerMock.h"

#include <QTest>

using namespace linetally;
using namespace Qt::StringLiterals;

namespace {

using Settings = NetworkManagerDialup::ProfileSettings;

// NetworkManager's numbers for the state of an active connection. The remaining one, 2 for
// activated, is written as a plain number in the tests.
constexpr uint Activating = 1;
constexpr uint Deactivating = 3;
constexpr uint Deactivated = 4;

// Builds the nested settings map by hand, without a bus. An invalid variant leaves "metered" out,
// which is different from passing 0. Profile("bluetooth", {}, "dun") gives {connection: {id:
// profile, type: bluetooth}, bluetooth: {type: dun}}.
Settings Profile(const QString& type, QVariant metered = {}, const QString& bluetoothType = {}) {
    Settings settings;
    QVariantMap connection{{u"id"_s, u"profile"_s}, {u"type"_s, type}};
    if (metered.isValid()) {
        connection.insert(u"metered"_s, metered);
    }
    settings.insert(u"connection"_s, connection);
    if (!bluetoothType.isEmpty()) {
        settings.insert(u"bluetooth"_s, QVariantMap{{u"type"_s, bluetoothType}});
    }
    return settings;
}

// A missing listing becomes a visible entry, so comparing it with an empty list fails and the two
// cases cannot be mixed up.
QStringList Names(const std::optional<QList<ActiveConnection>>& active) {
    QStringList names;
    if (!active) {
        names.append(u"(no listing)"_s);
        return names;
    }
    for (const ActiveConnection& connection : *active) {
        names.append(connection.name);
    }
    return names;
}

// Has to match the end of the mock's log line exactly, since loggedCalls() compares line endings.
const QString ListingCall = u"Get /org/freedesktop/NetworkManager org.freedesktop.NetworkManager.ActiveConnections"_s;

// The call that reads the properties of one active connection, as opposed to the list of them all.
QString ReadingCall(const QString& activePath) {
    return u"GetAll "_s + activePath + u" org.freedesktop.NetworkManager.Connection.Active"_s;
}

} // namespace

// Qt Test runs the slots in the order of declaration, apart from initTestCase(), which comes
// first, and cleanup(), which follows each test. The order matters because the mock's state and
// log carry over.
class TestNetworkManagerDialup : public QObject {
    Q_OBJECT

private slots:
    void isDialupProfile_data();
    void isDialupProfile();
    void handleOfPath_data();
    void handleOfPath();

    void initTestCase();
    void cleanup();
    void phonebookHoldsDialupAndMeteredProfilesInOrder();
    void activeConnectionsAreTheActivatedOnes();
    void hangUpDeactivatesTheConnection();
    void linkInterfaceIsTheDevicesDataInterface();
    void withoutNetworkManagerNothingCanBeListed();
    void withoutBusNothingCanBeListed();
    void dialCommandPassesNameAsOneArgument();
    void pollsReadTheLinesNetworkManagerAnnounces();
    // Last: it stops the stand-in.
    void followedListIsReadAgainWhenNetworkManagerRestarts();

private:
    NetworkManagerMock m_mock;
    QMap<QString, QString> m_profiles; // id -> settings path
};

void TestNetworkManagerDialup::isDialupProfile_data() {
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<bool>("dialup");
    QTest::newRow("mobile broadband gsm") << Profile(u"gsm"_s) << true;
    QTest::newRow("mobile broadband cdma") << Profile(u"cdma"_s) << true;
    QTest::newRow("pppoe") << Profile(u"pppoe"_s) << true;
    QTest::newRow("adsl") << Profile(u"adsl"_s) << true;
    // The type "bluetooth" does not decide the matter; the separate bluetooth setting does, with
    // "dun" for dial-up and "panu" for a network.
    QTest::newRow("bluetooth dial-up") << Profile(u"bluetooth"_s, {}, u"dun"_s) << true;
    QTest::newRow("bluetooth network") << Profile(u"bluetooth"_s, {}, u"panu"_s) << false;
    QTest::newRow("bluetooth without its setting") << Profile(u"bluetooth"_s) << false;
    QTest::newRow("ethernet") << Profile(u"802-3-ethernet"_s) << false;
    // A plain network type counts as dial-up when the user marked it as metered, which is the
    // value 1.
    QTest::newRow("wifi metered yes") << Profile(u"802-11-wireless"_s, 1) << true;
    QTest::newRow("ethernet metered no") << Profile(u"802-3-ethernet"_s, 2) << false;
    // The guessed values do not count: 3 means that NetworkManager supposes the network is
    // metered, not that anyone said so.
    QTest::newRow("metered guessed yes") << Profile(u"802-11-wireless"_s, 3) << false;
    QTest::newRow("metered unknown") << Profile(u"802-11-wireless"_s, 0) << false;
    QTest::newRow("vpn") << Profile(u"vpn"_s) << false;
    QTest::newRow("no settings") << Settings{} << false;
}

void TestNetworkManagerDialup::isDialupProfile() {
    QFETCH(Settings, settings);
    QFETCH(bool, dialup);
    QCOMPARE(NetworkManagerDialup::IsDialupProfile(settings), dialup);
}

void TestNetworkManagerDialup::handleOfPath_data() {
    QTest::addColumn<QString>("path");
    // Wider than the 32-bit handle, so that -1 can stand for "no handle" in the table.
    QTest::addColumn<qint64>("handle");
    const QString prefix = u"/org/freedesktop/NetworkManager/ActiveConnection/"_s;
    QTest::newRow("zero") << prefix + u"0"_s << qint64(0);
    QTest::newRow("number") << prefix + u"173"_s << qint64(173);
    // The largest value a qint32 holds; the next row is one more and has to be refused, not
    // wrapped to a negative handle.
    QTest::newRow("largest") << prefix + u"2147483647"_s << qint64(2147483647);
    QTest::newRow("too large") << prefix + u"2147483648"_s << qint64(-1);
    QTest::newRow("no number") << prefix << qint64(-1);
    QTest::newRow("negative") << prefix + u"-1"_s << qint64(-1);
    QTest::newRow("letters") << prefix + u"12a"_s << qint64(-1);
    // The Arabic-Indic digit one is a digit to Unicode, but must not be accepted in a path.
    QTest::newRow("non-ASCII digit") << prefix + QString(QChar(0x0661)) << qint64(-1);
    // It ends in a number too, so the prefix has to be checked and not just the last part.
    QTest::newRow("settings path") << u"/org/freedesktop/NetworkManager/Settings/3"_s << qint64(-1);
}

void TestNetworkManagerDialup::handleOfPath() {
    QFETCH(QString, path);
    QFETCH(qint64, handle);
    const std::optional<qint32> result = NetworkManagerDialup::HandleOfPath(path);
    QCOMPARE(result ? qint64(*result) : qint64(-1), handle);
}

void TestNetworkManagerDialup::initTestCase() {
    const QString missing = NetworkManagerMock::missingTools();
    if (!missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    QVERIFY2(m_mock.startBus(), qPrintable(m_mock.error()));
    QVERIFY2(m_mock.startNetworkManager(), qPrintable(m_mock.error()));
    QVERIFY2(!m_mock.addEthernetDevice(u"eth0"_s).isEmpty(), qPrintable(m_mock.error()));

    // Profile() gives each profile the same id, so it is replaced to tell the two Bluetooth
    // profiles apart in the phonebook.
    Settings bluetoothDun = Profile(u"bluetooth"_s, {}, u"dun"_s);
    bluetoothDun[u"connection"_s][u"id"_s] = u"Phone DUN"_s;
    Settings bluetoothPan = Profile(u"bluetooth"_s, {}, u"panu"_s);
    bluetoothPan[u"connection"_s][u"id"_s] = u"Phone PAN"_s;
    // The braces evaluate their entries from left to right, so the profiles are saved in this
    // order, on which the expected phonebook relies.
    const QList<std::pair<QString, QString>> plain{
        {u"Modem"_s, m_mock.addProfile(u"Modem"_s, u"gsm"_s)},
        {u"Office LAN"_s, m_mock.addProfile(u"Office LAN"_s, u"802-3-ethernet"_s)},
        {u"DSL"_s, m_mock.addProfile(u"DSL"_s, u"pppoe"_s)},
        {u"Phone DUN"_s, m_mock.addProfile(bluetoothDun)},
        {u"Phone PAN"_s, m_mock.addProfile(bluetoothPan)},
        {u"Hotspot"_s, m_mock.addProfile(u"Hotspot"_s, u"802-11-wireless"_s, 1)},
        {u"Home WiFi"_s, m_mock.addProfile(u"Home WiFi"_s, u"802-11-wireless"_s, 2)},
        {u"CDMA stick"_s, m_mock.addProfile(u"CDMA stick"_s, u"cdma"_s)},
        {u"ADSL box"_s, m_mock.addProfile(u"ADSL box"_s, u"adsl"_s)},
    };
    for (const auto& [id, path] : plain) {
        QVERIFY2(!path.isEmpty(), qPrintable(m_mock.error()));
        m_profiles.insert(id, path);
    }
}

void TestNetworkManagerDialup::cleanup() {
    // Without a bus address there is no connection to clean up over.
    if (!m_mock.busAddress().isEmpty()) {
        NetworkManagerDialup dialup(m_mock.connection());
        for (const QString& path : m_mock.activeConnectionPaths()) {
            // Dereferencing relies on the mock's paths ending in a number, as those the tests
            // create do.
            dialup.hangUp(*NetworkManagerDialup::HandleOfPath(path));
        }
    }
}

void TestNetworkManagerDialup::phonebookHoldsDialupAndMeteredProfilesInOrder() {
    NetworkManagerDialup dialup(m_mock.connection());
    // The order of saving, without Office LAN, Phone PAN and Home WiFi. Hotspot is a Wi-Fi profile
    // and is here because its metered value is 1.
    const QStringList expected{u"Modem"_s, u"DSL"_s, u"Phone DUN"_s, u"Hotspot"_s, u"CDMA stick"_s, u"ADSL box"_s};
    QCOMPARE(dialup.listEntries(), std::optional<QStringList>(expected));
}

void TestNetworkManagerDialup::activeConnectionsAreTheActivatedOnes() {
    NetworkManagerDialup dialup(m_mock.connection());
    QCOMPARE(dialup.listActiveConnections()->size(), 0);

    const QString modem = m_mock.activate(m_profiles.value(u"Modem"_s));
    const QString lan = m_mock.activate(m_profiles.value(u"Office LAN"_s));
    QVERIFY2(!modem.isEmpty() && !lan.isEmpty(), qPrintable(m_mock.error()));
    // States 1, 3 and 4 surround the activated state. Together with the three activated
    // connections there are six in the mock, of which three may be listed.
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"DSL"_s), u"40"_s, Activating).isEmpty());
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"Hotspot"_s), u"41"_s, Deactivating).isEmpty());
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"ADSL box"_s), u"42"_s, Deactivated).isEmpty());
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"CDMA stick"_s), u"17"_s, 2).isEmpty());

    const std::optional<QList<ActiveConnection>> active = dialup.listActiveConnections();
    QVERIFY(active.has_value());
    QCOMPARE(active->size(), 3);
    QCOMPARE(active->at(0).name, u"Modem"_s);
    QCOMPARE(active->at(0).handle, *NetworkManagerDialup::HandleOfPath(modem));
    // The LAN is not in the phonebook but is listed here: active connections are not filtered by
    // kind of profile.
    QCOMPARE(active->at(1).name, u"Office LAN"_s);
    QCOMPARE(active->at(1).handle, *NetworkManagerDialup::HandleOfPath(lan));
    QCOMPARE(active->at(2).name, u"CDMA stick"_s);
    // The number given to addActiveConnection() comes back as the handle.
    QCOMPARE(active->at(2).handle, 17);
}

void TestNetworkManagerDialup::hangUpDeactivatesTheConnection() {
    NetworkManagerDialup dialup(m_mock.connection());
    const QString modem = m_mock.activate(m_profiles.value(u"Modem"_s));
    const QString dsl = m_mock.activate(m_profiles.value(u"DSL"_s));
    QVERIFY2(!modem.isEmpty() && !dsl.isEmpty(), qPrintable(m_mock.error()));

    QVERIFY(dialup.hangUp(*NetworkManagerDialup::HandleOfPath(modem)));
    // Asks the mock itself, so the check does not depend on the listing of the class under test.
    QCOMPARE(m_mock.activeConnectionPaths(), QStringList{dsl});
    const std::optional<QList<ActiveConnection>> active = dialup.listActiveConnections();
    QCOMPARE(active->size(), 1);
    QCOMPARE(active->at(0).name, u"DSL"_s);
    // No path has a negative number, so this handle cannot name a connection.
    QVERIFY(!dialup.hangUp(-1));
}

void TestNetworkManagerDialup::linkInterfaceIsTheDevicesDataInterface() {
    NetworkManagerDialup dialup(m_mock.connection());
    // A modem has a control interface and a data interface, here cdc-wdm0 and wwan0; the traffic
    // passes through the second.
    const QString modem = m_mock.addDevice(u"modem0"_s, u"cdc-wdm0"_s, u"wwan0"_s);
    const QString serial = m_mock.addDevice(u"serial0"_s, u"ttyUSB0"_s, QString());
    QVERIFY2(!modem.isEmpty() && !serial.isEmpty(), qPrintable(m_mock.error()));
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"Modem"_s), u"50"_s, 2, {modem}).isEmpty());
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"DSL"_s), u"51"_s, 2, {serial}).isEmpty());
    // An activated connection with an empty device list, for the case without any interface to
    // report.
    QVERIFY(!m_mock.addActiveConnection(m_profiles.value(u"Hotspot"_s), u"52"_s, 2).isEmpty());

    QCOMPARE(dialup.linkInterface(50), std::optional<QString>(u"wwan0"_s));
    // Until the device names its data interface, its own interface is all there is.
    QCOMPARE(dialup.linkInterface(51), std::optional<QString>(u"ttyUSB0"_s));
    QCOMPARE(dialup.linkInterface(52), std::nullopt); // no device
    QCOMPARE(dialup.linkInterface(53), std::nullopt); // no such active connection
    QCOMPARE(dialup.linkInterface(-1), std::nullopt);
}

void TestNetworkManagerDialup::withoutNetworkManagerNothingCanBeListed() {
    // A second private bus with nothing on it, while the shared mock keeps running on its own, so
    // IsRunningOn() has to tell the two connections apart.
    NetworkManagerMock emptyBus;
    QVERIFY2(emptyBus.startBus(), qPrintable(emptyBus.error()));
    NetworkManagerDialup dialup(emptyBus.connection());
    QVERIFY(!NetworkManagerDialup::IsRunningOn(emptyBus.connection()));
    QVERIFY(NetworkManagerDialup::IsRunningOn(m_mock.connection()));
    // Missing, not empty: an empty phonebook would claim that NetworkManager had answered.
    QCOMPARE(dialup.listEntries(), std::nullopt);
    QCOMPARE(dialup.listActiveConnections().has_value(), false);
    // 0 is a valid handle, so the refusal comes from the absent service and not from the number.
    QVERIFY(!dialup.hangUp(0));
}

void TestNetworkManagerDialup::withoutBusNothingCanBeListed() {
    const QString name = u"linetally-test-no-bus"_s;
    // The socket does not exist, so the connection object is there but never connected.
    const QDBusConnection noBus = QDBusConnection::connectToBus(u"unix:path=/nonexistent/bus"_s, name);
    QVERIFY(!noBus.isConnected());
    NetworkManagerDialup dialup(noBus);
    QVERIFY(!NetworkManagerDialup::IsRunningOn(noBus));
    QCOMPARE(dialup.listEntries(), std::nullopt);
    QCOMPARE(dialup.listActiveConnections().has_value(), false);
    QVERIFY(!dialup.hangUp(0));
    // Removes the fixed name from Qt's process-wide table of connections.
    QDBusConnection::disconnectFromBus(name);
}

void TestNetworkManagerDialup::dialCommandPassesNameAsOneArgument() {
    NetworkManagerDialup dialup(m_mock.connection());
    const DialCommand command = dialup.dialCommand(u"My Modem; reboot"_s);
    QCOMPARE(command.program, u"nmcli"_s);
    // The command is just inspected, not run. As arguments are a list, the spaces and the
    // semicolon stay inside the name and no shell splits them.
    QCOMPARE(command.arguments, (QStringList{u"connection"_s, u"up"_s, u"id"_s, u"My Modem; reboot"_s}));
}

// Lines come and go as NetworkManager announces them; polls read what was announced and make
// no call on the bus. Each new active connection is read once, when it appears.
void TestNetworkManagerDialup::pollsReadTheLinesNetworkManagerAnnounces() {
    NetworkManagerDialup dialup(m_mock.connection());
    // The first poll asks NetworkManager, and starts following it.
    QCOMPARE(Names(dialup.listActiveConnections()), QStringList());
    // Following starts asynchronously. The activations below must come after it, or they could be
    // found by a listing and not by a signal.
    QTRY_VERIFY(dialup.followsActiveConnections());

    // The stand-in reuses the paths of earlier tests, whose readings are in its log.
    const QString modemPath = u"/org/freedesktop/NetworkManager/ActiveConnection/0"_s; // the first free number
    const QString dslPath = u"/org/freedesktop/NetworkManager/ActiveConnection/60"_s;
    // The counts are taken before anything is activated, so later checks compare against them:
    // with 3 old readings in the log, one new reading makes 4. That is why both paths have to be
    // known in advance.
    const int modemReadings = m_mock.loggedCalls(ReadingCall(modemPath));
    const int dslReadings = m_mock.loggedCalls(ReadingCall(dslPath));
    const QString modem = m_mock.activate(m_profiles.value(u"Modem"_s));
    QVERIFY2(!modem.isEmpty(), qPrintable(m_mock.error()));
    // Confirms the assumed path; with another one the count above would belong to the wrong
    // connection.
    QCOMPARE(modem, modemPath);
    QTRY_COMPARE(Names(dialup.listActiveConnections()), QStringList{u"Modem"_s});

    // A connection that is still activating is not up until its StateChanged says so.
    const QString dsl = m_mock.addActiveConnection(m_profiles.value(u"DSL"_s), u"60"_s, Activating);
    QCOMPARE(dsl, dslPath);
    // Waits until the new connection has been read. Comparing the names sooner could succeed
    // merely because DSL was not yet noticed.
    QTRY_COMPARE(m_mock.loggedCalls(ReadingCall(dsl)), dslReadings + 1);
    // The log shows that the mock received the call, not that the reply was handled; this runs the
    // event loop a little longer for that.
    QTest::qWait(50);
    QCOMPARE(Names(dialup.listActiveConnections()), QStringList{u"Modem"_s});
    // Just the signal carries the new state, so DSL can appear in the list through nothing but the
    // signal's own value.
    QVERIFY2(m_mock.emitStateChanged(dsl, 2), qPrintable(m_mock.error()));
    QTRY_COMPARE(Names(dialup.listActiveConnections()), (QStringList{u"Modem"_s, u"DSL"_s}));

    // Many polls, no change: nothing is asked of NetworkManager.
    const int listings = m_mock.loggedCalls(ListingCall);
    for (int i = 0; i < 100; ++i) {
        // No QTRY here: the answer has to be right at once, from what is already known.
        QCOMPARE(Names(dialup.listActiveConnections()), (QStringList{u"Modem"_s, u"DSL"_s}));
    }
    QCOMPARE(m_mock.loggedCalls(ListingCall), listings);
    // One reading since the start of the test, in spite of the hundred polls.
    QCOMPARE(m_mock.loggedCalls(ReadingCall(modem)), modemReadings + 1);
    QCOMPARE(m_mock.loggedCalls(ReadingCall(dsl)), dslReadings + 1);

    // Going down: deactivating, then gone from the list.
    QVERIFY2(m_mock.emitStateChanged(modem, Deactivating), qPrintable(m_mock.error()));
    QTRY_COMPARE(Names(dialup.listActiveConnections()), QStringList{u"DSL"_s});
    // 60 is the number at the end of dslPath. This time the connection itself is removed, not just
    // its state changed.
    QVERIFY(dialup.hangUp(60));
    QTRY_COMPARE(Names(dialup.listActiveConnections()), QStringList());
    // Neither the state change nor the removal led to another reading.
    QCOMPARE(m_mock.loggedCalls(ReadingCall(dsl)), dslReadings + 1);
}

void TestNetworkManagerDialup::followedListIsReadAgainWhenNetworkManagerRestarts() {
    NetworkManagerDialup dialup(m_mock.connection());
    // The result does not matter; the first listing is what starts the following.
    dialup.listActiveConnections();
    QTRY_VERIFY(dialup.followsActiveConnections());

    m_mock.stopNetworkManager();
    // Losing the service name ends the following, and the next check makes sure that the old list
    // is not served any longer.
    QTRY_VERIFY(!dialup.followsActiveConnections());
    QCOMPARE(dialup.listActiveConnections().has_value(), false);

    QVERIFY2(m_mock.startNetworkManager(), qPrintable(m_mock.error()));
    // Following resumes by itself once the name is back, with no listing asked for in between.
    QTRY_VERIFY(dialup.followsActiveConnections());
    QCOMPARE(Names(dialup.listActiveConnections()), QStringList());
    // The restarted mock is a new process without the saved profiles, so the paths in m_profiles
    // no longer apply and the modem is saved again.
    const QString modem = m_mock.addProfile(u"Modem"_s, u"gsm"_s);
    QVERIFY(!m_mock.addActiveConnection(modem, u"70"_s, 2).isEmpty());
    QTRY_COMPARE(Names(dialup.listActiveConnections()), QStringList{u"Modem"_s});
    // Counted in the new log, since the restart truncated the old one. The poll that follows must
    // not add a listing, which shows that following works fully again.
    const int listings = m_mock.loggedCalls(ListingCall);
    QCOMPARE(Names(dialup.listActiveConnections()), QStringList{u"Modem"_s});
    QCOMPARE(m_mock.loggedCalls(ListingCall), listings);
}

// The QCoreApplication made here provides the event loop that the signals need.
QTEST_GUILESS_MAIN(TestNetworkManagerDialup)
#include "tst_NetworkManagerDialup.moc"

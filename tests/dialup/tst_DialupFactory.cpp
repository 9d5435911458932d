/*
 * Checks which backend CreateDialupService() picks for a given bus and environment, and which
 * folders the pppd backend gets. The private bus has to be in DBUS_SYSTEM_BUS_ADDRESS before the
 * first use of the system bus, because QtDBus opens that connection once and keeps it. Each data
 * row then puts the mock into the wanted state, sets its variables, creates a service and looks at
 * its concrete type.
 */
#include "dialup/DialupService.h"
#include "dialup/NetworkManagerDialup.h"
#include "dialup/NetworkManagerMock.h"
#include "dialup/PppdDialup.h"

#include <QTest>

using namespace linetally;
using namespace Qt::StringLiterals;

// CreateDialupService reads the system bus; this test points the system bus at a private
// one before anything uses it, and starts or stops NetworkManager's stand-in there.
class TestDialupFactory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void choosesBackend_data();
    void choosesBackend();
    void pppdFoldersFromEnvironment_data();
    void pppdFoldersFromEnvironment();

private:
    void setNetworkManagerRunning(bool running);

    NetworkManagerMock m_mock;
    // What the last row left behind; it persists across rows, so the mock is touched just when a
    // row needs the other state.
    bool m_networkManagerRunning = false;
};

void TestDialupFactory::initTestCase() {
    // A skip in initTestCase() skips all the tests of this class.
    const QString missing = NetworkManagerMock::missingTools();
    if (!missing.isEmpty()) {
        QSKIP(qPrintable(missing));
    }
    QVERIFY2(m_mock.startBus(), qPrintable(m_mock.error()));
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_mock.busAddress().toUtf8());
}

// Qt Test calls this after each data row, so a choice forced in one row cannot leak into the next.
void TestDialupFactory::cleanup() {
    qunsetenv("LINETALLY_DIALUP");
    qunsetenv("LINETALLY_PPP_PEERS");
    qunsetenv("LINETALLY_PPP_RUN");
}

void TestDialupFactory::setNetworkManagerRunning(bool running) {
    if (running == m_networkManagerRunning) {
        return;
    }
    if (running) {
        // On failure QVERIFY2 returns from this function, so the flag below keeps its old value.
        QVERIFY2(m_mock.startNetworkManager(), qPrintable(m_mock.error()));
    } else {
        m_mock.stopNetworkManager();
    }
    m_networkManagerRunning = running;
}

void TestDialupFactory::choosesBackend_data() {
    QTest::addColumn<bool>("networkManagerRunning");
    QTest::addColumn<QByteArray>("forced");
    QTest::addColumn<QString>("expected");
    // Grouped by the state of the bus, so NetworkManager starts once.
    QTest::newRow("no NetworkManager: pppd") << false << QByteArray() << u"pppd"_s;
    // "modem" names no backend, so the result is the same as with the variable unset: pppd, as no
    // NetworkManager is on the bus.
    QTest::newRow("unknown choice: detected") << false << QByteArray("modem") << u"pppd"_s;
    // A forced choice wins even though the service is not there; its listing is then expected to
    // be missing.
    QTest::newRow("forced NetworkManager") << false << QByteArray("networkmanager") << u"networkmanager"_s;
    QTest::newRow("NetworkManager answers") << true << QByteArray() << u"networkmanager"_s;
    QTest::newRow("forced pppd") << true << QByteArray("pppd") << u"pppd"_s;
    QTest::newRow("forced pppd, any case") << true << QByteArray("PPPD") << u"pppd"_s;
}

void TestDialupFactory::choosesBackend() {
    QFETCH(bool, networkManagerRunning);
    QFETCH(QByteArray, forced);
    QFETCH(QString, expected);
    setNetworkManagerRunning(networkManagerRunning);
    // An empty value means that the variable stays unset.
    if (!forced.isEmpty()) {
        qputenv("LINETALLY_DIALUP", forced);
    }
    const std::unique_ptr<DialupService> service = CreateDialupService();
    QVERIFY(service);
    if (expected == u"pppd") {
        QVERIFY(dynamic_cast<PppdDialup*>(service.get()) != nullptr);
    } else {
        QVERIFY(dynamic_cast<NetworkManagerDialup*>(service.get()) != nullptr);
        // It talks to the system bus: the phonebook is there exactly when NetworkManager is.
        QCOMPARE(service->listEntries().has_value(), networkManagerRunning);
    }
}

void TestDialupFactory::pppdFoldersFromEnvironment_data() {
    QTest::addColumn<QByteArray>("peers");
    QTest::addColumn<QByteArray>("run");
    QTest::addColumn<QString>("expectedPeers");
    QTest::addColumn<QString>("expectedRun");
    QTest::newRow("defaults") << QByteArray() << QByteArray() << u"/etc/ppp/peers"_s << u"/var/run"_s;
    QTest::newRow("overridden") << QByteArray("/tmp/peers") << QByteArray("/tmp/run") << u"/tmp/peers"_s
                                << u"/tmp/run"_s;
}

void TestDialupFactory::pppdFoldersFromEnvironment() {
    QFETCH(QByteArray, peers);
    QFETCH(QByteArray, run);
    QFETCH(QString, expectedPeers);
    QFETCH(QString, expectedRun);
    // Forcing pppd makes these rows independent of whether the mock is still running from the test
    // before.
    qputenv("LINETALLY_DIALUP", "pppd");
    // The rows give both folders or neither, so one check covers the two variables.
    if (!peers.isEmpty()) {
        qputenv("LINETALLY_PPP_PEERS", peers);
        qputenv("LINETALLY_PPP_RUN", run);
    }
    const std::unique_ptr<DialupService> service = CreateDialupService();
    const auto* pppd = dynamic_cast<PppdDialup*>(service.get());
    QVERIFY(pppd != nullptr);
    QCOMPARE(pppd->peersFolder(), expectedPeers);
    QCOMPARE(pppd->runFolder(), expectedRun);
}

// Gives the test a QCoreApplication, so it needs no display.
QTEST_GUILESS_MAIN(TestDialupFactory)
#include "tst_DialupFactory.moc"

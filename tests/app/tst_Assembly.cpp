// The program as main() puts it together, started as a new user meets it.
#include "app/Assembly.h"
#include "app/ProgramIcon.h"
#include "common/Clock.h"
#include "common/ProcessStarter.h"
#include "dialup/NetworkManagerDialup.h"
#include "dialup/NetworkManagerMock.h"
#include "dialup/PppdDialup.h"
#include "fakes/FakeMessageBox.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/QtSysTray.h"
#include "settings/QSettingsStorage.h"
#include "store/UsageDatabaseLocation.h"
#include "traffic/SysfsInterfaceCounters.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace linetally;
using namespace linetally::test;

namespace {

const QString NoEntries = QStringLiteral("No dial up connections detected !!");

QStringList Items(const QComboBox* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->itemText(i));
    return texts;
}

} // namespace

class tst_Assembly : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithAnEmptyPhonebook_data();
    void firstStartWithAnEmptyPhonebook();
};

// A new user's first start: no settings, no usage file but the installation's empty one, no
// checkpoint, and a phonebook with nothing in it, from pppd's peers or from NetworkManager.
// The program comes up without a single box, and so does its history window.
void tst_Assembly::firstStartWithAnEmptyPhonebook_data() {
    QTest::addColumn<QString>("phonebook");
    QTest::addColumn<QStringList>("listed"); // what the main window's list holds
    QTest::newRow("pppd, an empty peers folder") << "pppd" << QStringList();
    QTest::newRow("pppd, no peers folder") << "pppd without peers" << QStringList{NoEntries};
    QTest::newRow("NetworkManager without a dial-up profile") << "networkmanager" << QStringList();
    QTest::newRow("no NetworkManager on the bus") << "no networkmanager" << QStringList{NoEntries};
}

void tst_Assembly::firstStartWithAnEmptyPhonebook() {
    QFETCH(QString, phonebook);
    QFETCH(QStringList, listed);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    std::unique_ptr<NetworkManagerMock> bus;
    std::unique_ptr<DialupService> dialup;
    if (phonebook.startsWith("pppd")) {
        if (phonebook == "pppd")
            QVERIFY(QDir().mkpath(home.filePath("peers")));
        dialup = std::make_unique<PppdDialup>(home.filePath("peers"), home.filePath("run"));
    } else {
        if (const QString missing = NetworkManagerMock::missingTools(); !missing.isEmpty())
            QSKIP(qPrintable(missing));
        bus = std::make_unique<NetworkManagerMock>();
        QVERIFY2(bus->startBus(), qPrintable(bus->error()));
        if (phonebook == "networkmanager")
            QVERIFY2(bus->startNetworkManager(), qPrintable(bus->error()));
        dialup = std::make_unique<NetworkManagerDialup>(bus->connection());
    }
    // The installation's empty usage file, which the start copies for the user.
    const UsageDatabaseLocation database(home.filePath("program"), home.filePath("data"),
                                         qEnvironmentVariable("LINETALLY_TEST_BIN") + "/db2.mdb");
    QSettingsStorage settings(home.filePath("config/Brisko/Linetally.conf"));
    FakeMessageBox messages;
    SystemClock clock;
    WatchingProcessStarter starter;
    QtSysTray tray;
    SysfsInterfaceCounters counters(SysfsInterfaceCounters::DefaultFolder());
    QApplication::setWindowIcon(ProgramIcon());
    Assembly assembly({.messages = messages,
                       .clock = clock,
                       .starter = starter,
                       .dialup = *dialup,
                       .tray = tray,
                       .settingsStorage = settings,
                       .interfaceCounters = counters,
                       .sessionBus = std::nullopt,
                       .usageDatabase = database.Prepare(),
                       .checkpointFolder = home.filePath("state/Linetally"),
                       .settingsFile = settings.fileName(),
                       .planWarningsFile = home.filePath("state/Linetally/plan-warnings.json")});
    assembly.Start(QString());
    frmMain& main = assembly.mainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCoreApplication::processEvents(); // the first activation
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'|')));
    QCOMPARE(Items(main.cboConnections), listed);
    QCOMPARE(main.lblTotalDuration->text(), QStringLiteral("0 Hours,0 Minutes."));
    QVERIFY(QFileInfo(database.perUser()).isFile());

    // The history window lists that no connection was found.
    QStringList historyItems;
    QTimer::singleShot(0, [&] {
        const frmQueries& history = assembly.historyWindow();
        historyItems = Items(history.cboConnections);
        history.form()->close();
    });
    QTest::mouseClick(main.cmdHistory, Qt::LeftButton);
    QCOMPARE(historyItems, QStringList{NoEntries});
    QVERIFY(main.Unload());
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'|')));
}

QTEST_MAIN(tst_Assembly)
#include "tst_Assembly.moc"

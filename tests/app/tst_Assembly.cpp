// The program as main() puts it together: started as a new user meets it, and as its features
// see it through the feature host.
#include "UsageDatabaseFixture.h"
#include "app/Assembly.h"
#include "app/ProgramIcon.h"
#include "app/ProgramOnFakes.h"
#include "common/Clock.h"
#include "common/ProcessStarter.h"
#include "dialup/NetworkManagerDialup.h"
#include "dialup/NetworkManagerMock.h"
#include "dialup/PppdDialup.h"
#include "fakes/FakeMessageBox.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/QtSysTray.h"
#include "monitor/TrayMenu.h"
#include "settings/QSettingsStorage.h"
#include "store/UsageDatabaseLocation.h"
#include "traffic/SysfsInterfaceCounters.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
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

QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions.append(action->text());
    return captions;
}

// Items other features placed in the tray menu, each after one of the program's.
using PlacedItems = QList<std::pair<FeatureHost::TrayItem, QString>>;

// The program on fakes over a fresh usage file; phonebook "A", "B"; monitoring from the start
// with one poll a minute.
struct StartedProgram : ProgramOnFakes {
    TempUsageDatabase file;
    QTemporaryDir state;

    StartedProgram() {
        monitorEveryMinute();
        start({file.path(), state.path()});
    }
    ~StartedProgram() { assembly.reset(); }
    FeatureHost& host() { return assembly->host(); }
};

} // namespace

class tst_Assembly : public QObject {
    Q_OBJECT

private slots:
    void firstStartWithAnEmptyPhonebook_data();
    void firstStartWithAnEmptyPhonebook();
    void hangUpThroughTheHost_data();
    void hangUpThroughTheHost();
    void trayItemsAfterTheirItem_data();
    void trayItemsAfterTheirItem();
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
        const frmQueries& history = *assembly.historyWindow();
        historyItems = Items(history.cboConnections);
        history.form()->close();
    });
    QTest::mouseClick(main.cmdHistory, Qt::LeftButton);
    QCOMPARE(historyItems, QStringList{NoEntries});
    QVERIFY(main.Unload());
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(u'|')));
}

// A feature's hang-up is the Connect button's: once the poll is over, the current period's line
// is hung up with the button's checks and its message; without a current period the button
// would dial, and the hang-up does nothing.
void tst_Assembly::hangUpThroughTheHost_data() {
    QTest::addColumn<bool>("online");
    QTest::addColumn<bool>("hangUpSucceeds");
    QTest::addColumn<bool>("unloaded");
    QTest::addColumn<QList<qint32>>("hungUp");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("online") << true << true << false << QList<qint32>{7} << QStringList();
    QTest::newRow("online, the hang-up fails")
        << true << false << false << QList<qint32>{7} << QStringList{"Can't hangup connection!!"};
    QTest::newRow("no current period") << false << true << false << QList<qint32>() << QStringList();
    QTest::newRow("the main window closed") << true << true << true << QList<qint32>() << QStringList();
}

void tst_Assembly::hangUpThroughTheHost() {
    QFETCH(bool, online);
    QFETCH(bool, hangUpSucceeds);
    QFETCH(bool, unloaded);
    QFETCH(QList<qint32>, hungUp);
    QFETCH(QStringList, said);
    StartedProgram p;
    p.dialup.hangUpSucceeds = hangUpSucceeds;
    if (online) {
        p.dialup.active = QList<ActiveConnection>{{"A", 7}};
        p.poll();
        QCOMPARE(p.host().onlinePeriod().connection, QStringLiteral("A"));
    }
    if (unloaded)
        QVERIFY(p.main().Unload());
    p.host().hangUp();
    QVERIFY(p.dialup.hungUp.isEmpty()); // not inside the poll that asked for it
    QCoreApplication::processEvents();
    QCOMPARE(p.dialup.hungUp, hungUp);
    QCOMPARE(p.messages.texts(), said);
    QVERIFY(p.starter.started.isEmpty()); // nothing dialled
    if (online && !unloaded)
        QCOMPARE(p.main().cmdConnect->text(), QStringLiteral("Disc&onnect")); // until the next poll
}

// A feature's tray item follows the item it names and the items placed after that one before
// it, wherever other items were placed; the plan's "&Usage..." follows "&History".
void tst_Assembly::trayItemsAfterTheirItem_data() {
    using TrayItem = FeatureHost::TrayItem;
    QTest::addColumn<PlacedItems>("before"); // items placed first
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("after the plan's") << PlacedItems()
                                      << QStringList{"C&onnect", "&Stop",        "&History", "&Usage...",
                                                     "&Added",   "Se&ttings...", "H&ide",    "E&xit"};
    QTest::newRow("others after the first and the last item")
        << PlacedItems{{TrayItem::Connect, "&First"}, {TrayItem::Exit, "&Last"}}
        << QStringList{"C&onnect", "&First",       "&Stop", "&History", "&Usage...",
                       "&Added",   "Se&ttings...", "H&ide", "E&xit",    "&Last"};
    QTest::newRow("another after the same item")
        << PlacedItems{{TrayItem::History, "&Other"}, {TrayItem::Settings, "&Next"}}
        << QStringList{"C&onnect", "&Stop",        "&History", "&Usage...", "&Other",
                       "&Added",   "Se&ttings...", "&Next",    "H&ide",     "E&xit"};
}

void tst_Assembly::trayItemsAfterTheirItem() {
    QFETCH(PlacedItems, before);
    QFETCH(QStringList, captions);
    StartedProgram p;
    for (const auto& [after, caption] : before)
        p.host().addTrayItem(after, caption);
    QAction* added = p.host().addTrayItem(FeatureHost::TrayItem::History, "&Added");
    QCOMPARE(Captions(p.main().trayMenu().mnuTaskBar()), captions);
    // Chosen, it is the feature's own: the main window does nothing with it.
    bool chosen = false;
    connect(added, &QAction::triggered, this, [&chosen] { chosen = true; });
    added->trigger();
    QVERIFY(chosen);
    QVERIFY(p.starter.started.isEmpty());
    QVERIFY(p.messages.shown.isEmpty());
    QVERIFY(p.main().isVisible());
}

QTEST_MAIN(tst_Assembly)
#include "tst_Assembly.moc"

// One running copy per user session: on a private session bus, and through the lock file
// where there is no bus.
#include "dialup/NetworkManagerMock.h"
#include "monitor/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <thread>

using namespace linetally;

namespace {

// A session bus connection of its own, as a separate process would have.
QDBusConnection OwnConnection(const QString& address, const QString& name) {
    return QDBusConnection::connectToBus(address, name);
}

} // namespace

class tst_SingleInstance : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void secondStartAsksTheFirst_data();
    void secondStartAsksTheFirst();

private:
    NetworkManagerMock m_bus;
};

void tst_SingleInstance::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY2(m_bus.startBus(), qPrintable(m_bus.error()));
}

void tst_SingleInstance::secondStartAsksTheFirst_data() {
    QTest::addColumn<bool>("sessionBus");
    QTest::newRow("session bus") << true;
    QTest::newRow("no session bus: lock file") << false;
}

void tst_SingleInstance::secondStartAsksTheFirst() {
    QFETCH(bool, sessionBus);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString lockFolder = folder.filePath(QStringLiteral("runtime"));
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    auto connection = [&](const QString& name) {
        return sessionBus ? OwnConnection(m_bus.busAddress(), tag + name) : QDBusConnection(QString());
    };

    auto first = std::make_unique<SingleInstance>(connection(QStringLiteral("first")), lockFolder);
    QSignalSpy asked(first.get(), &SingleInstance::activationRequested);
    QVERIFY(first->Claim());
    if (sessionBus) {
        QVERIFY(m_bus.connection().interface()->isServiceRegistered(SingleInstance::ServiceName).value());
        QVERIFY(!QFile::exists(lockFolder));
    } else {
        QVERIFY(QFile::exists(lockFolder + QStringLiteral("/linetally.lock")));
    }

    // The second start runs on a thread of its own, as in a process of its own, while this
    // thread's event loop serves the first.
    std::atomic<int> secondClaimed = -1;
    std::thread secondStart([&] {
        SingleInstance second(connection(QStringLiteral("second")), lockFolder);
        secondClaimed = second.Claim() ? 1 : 0;
    });
    const bool ended = QTest::qWaitFor([&] { return secondClaimed != -1; }, 20000);
    secondStart.join();
    QVERIFY(ended);
    QCOMPARE(secondClaimed.load(), 0);
    QTRY_COMPARE(asked.size(), 1);

    // Once the first has ended, the next start runs.
    first.reset();
    if (sessionBus) {
        QDBusConnection::disconnectFromBus(tag + QStringLiteral("first"));
        QTRY_VERIFY(!m_bus.connection().interface()->isServiceRegistered(SingleInstance::ServiceName).value());
    }
    SingleInstance third(connection(QStringLiteral("third")), lockFolder);
    QVERIFY(third.Claim());
    for (const QString& name : {QStringLiteral("second"), QStringLiteral("third")})
        QDBusConnection::disconnectFromBus(tag + name);
}

QTEST_GUILESS_MAIN(tst_SingleInstance)
#include "tst_SingleInstance.moc"

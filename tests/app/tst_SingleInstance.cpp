// One running copy per user session: on a private session bus, and through the lock file
// where there is no bus.
#include "app/SingleInstance.h"
#include "dialup/NetworkManagerMock.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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
    void lockOrSocketThatCannotBeUsed_data();
    void lockOrSocketThatCannotBeUsed();

private:
    NetworkManagerMock m_bus;
};

void tst_SingleInstance::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty())
        QSKIP("dbus-daemon is not installed");
    QVERIFY2(m_bus.startBus(), qPrintable(m_bus.error()));
}

// Without a session bus: a lock that cannot be taken over, or a socket that cannot be used,
// never keeps a start from running. Each start says why once (naming the file), and runs.
void tst_SingleInstance::lockOrSocketThatCannotBeUsed_data() {
    QTest::addColumn<QString>("trouble");
    QTest::addColumn<QString>("firstSays");  // the first copy's problem, "" for none
    QTest::addColumn<QString>("secondSays"); // the second copy's
    QTest::newRow("a folder where the socket goes") << "socket folder"
                                                    << "linetally.socket cannot be listened on (Is a directory)"
                                                    << "linetally.socket cannot be used (Is a directory)";
    QTest::newRow("the lock of another user") << "lock of another user"
                                              << ""
                                              << "linetally.lock belongs to another user (uid 4242)";
}

void tst_SingleInstance::lockOrSocketThatCannotBeUsed() {
    QFETCH(QString, trouble);
    QFETCH(QString, firstSays);
    QFETCH(QString, secondSays);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString lockFolder = folder.path();
    if (trouble == "socket folder") {
        QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("linetally.socket"))));
    }
    SingleInstance first(std::nullopt, lockFolder);
    QSignalSpy asked(&first, &SingleInstance::activationRequested);
    QVERIFY(first.Claim());
    QCOMPARE(first.problem().isEmpty(), firstSays.isEmpty());
    QVERIFY2(first.problem().contains(firstSays), qPrintable(first.problem()));
    if (trouble == "lock of another user") {
        if (::geteuid() != 0)
            QSKIP("handing a lock to another user needs the superuser");
        QVERIFY(::chown(QFile::encodeName(folder.filePath(QStringLiteral("linetally.lock"))).constData(), 4242, 4242) ==
                0);
    }

    // The second start, on a thread of its own as in a process of its own.
    QString said;
    std::atomic<int> secondClaimed = -1;
    std::thread secondStart([&] {
        SingleInstance second(std::nullopt, lockFolder);
        secondClaimed = second.Claim() ? 1 : 0;
        said = second.problem();
    });
    const bool ended = QTest::qWaitFor([&] { return secondClaimed != -1; }, 20000);
    secondStart.join();
    QVERIFY(ended);
    QCOMPARE(secondClaimed.load(), 1);
    QVERIFY2(said.startsWith(lockFolder + QLatin1Char('/')) && said.contains(secondSays), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("only one copy")) && said.contains(QStringLiteral("remove ")),
             qPrintable(said));
    QCOMPARE(asked.size(), 0);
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

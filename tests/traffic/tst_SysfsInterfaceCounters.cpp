// Reading interface counters from a folder shaped like /sys/class/net: counts, interfaces
// that are gone, counters that cannot be read, and names that must never reach outside it.

#include "fakes/TestFiles.h"
#include "traffic/SysfsInterfaceCounters.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace linetally;
using linetally::test::WriteFile;

namespace {

// Nests the interface folder "net" one level down in a temporary directory, so a test can also
// place files beside it, where ".." would lead. dir must stay declared before folder, whose
// initialiser uses it; the directory is deleted with the object.
struct CounterFolder {
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("net"));

    CounterFolder() { QDir().mkpath(folder); }
    // Makes no folders itself, so it relies on WriteFile to create the missing parents. If the
    // received count cannot be written, the sent count is not tried.
    bool set(const QString& interface, const QByteArray& received, const QByteArray& sent) const {
        return WriteFile(folder + u'/' + interface + QStringLiteral("/statistics/rx_bytes"), received) &&
               WriteFile(folder + u'/' + interface + QStringLiteral("/statistics/tx_bytes"), sent);
    }
};

} // namespace

// Qt Test runs the private slots as test functions. A slot ending in _data is no test of its own:
// it fills the table for the slot of the same name, which then runs once per row with a fresh
// CounterFolder.
class tst_SysfsInterfaceCounters : public QObject {
    Q_OBJECT

private slots:
    void readsBothCounters();
    void goneOrUnreadable_data();
    void goneOrUnreadable();
    void namesStayInsideTheFolder_data();
    void namesStayInsideTheFolder();
    void aFifoNeverBlocks();
    void folderFromTheEnvironment();
    void theMachinesLoopback();
};

void tst_SysfsInterfaceCounters::readsBothCounters() {
    CounterFolder f;
    QVERIFY(f.set("ppp0", "2500000\n", "48000\n"));
    QVERIFY(f.set("wwan0", "18446744073709551615\n", "0")); // the largest count; no line break
    SysfsInterfaceCounters counters(f.folder);

    const CounterReading ppp = counters.Read("ppp0");
    QCOMPARE(ppp.state, CounterReading::State::Counted);
    QCOMPARE(ppp.interfaceName, QStringLiteral("ppp0"));
    QCOMPARE(ppp.received, quint64(2500000));
    QCOMPARE(ppp.sent, quint64(48000));
    const CounterReading wwan = counters.Read("wwan0");
    QCOMPARE(wwan.state, CounterReading::State::Counted);
    QCOMPARE(wwan.received, std::numeric_limits<quint64>::max());
    QCOMPARE(wwan.sent, quint64(0));

    // A later reading sees the counters as they are then.
    QVERIFY(f.set("ppp0", "2600000\n", "50000\n"));
    // Read through the same object as before, so a value kept from the first reading, 2500000,
    // would fail here.
    QCOMPARE(counters.Read("ppp0").received, quint64(2600000));
}

void tst_SysfsInterfaceCounters::goneOrUnreadable_data() {
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<bool>("gone");
    // An empty text stands for no file; "-" for no interface at all.
    QTest::newRow("no such interface") << QByteArray("-") << QByteArray("-") << true;
    // The interface's statistics folder is made but holds neither file, which must give
    // Unreadable, not Gone.
    QTest::newRow("interface without counters") << QByteArray() << QByteArray() << false;
    QTest::newRow("sent counter missing") << QByteArray("5\n") << QByteArray() << false;
    // From here on the sent count is a valid 5, so only the received text can make the reading
    // fail.
    QTest::newRow("not a number") << QByteArray("12a\n") << QByteArray("5\n") << false;
    QTest::newRow("negative") << QByteArray("-12\n") << QByteArray("5\n") << false;
    // The file holds a lone line break, because a value with no bytes at all would mean that no
    // file is written.
    QTest::newRow("empty file") << QByteArray("\n") << QByteArray("5\n") << false;
    // One more than the largest count, which readsBothCounters expects to be accepted.
    QTest::newRow("past 2^64 - 1") << QByteArray("18446744073709551616\n") << QByteArray("5\n") << false;
    QTest::newRow("a long text") << QByteArray(200, '1') << QByteArray("5\n") << false;
    QTest::newRow("two lines") << QByteArray("5\n6\n") << QByteArray("5\n") << false;
}

void tst_SysfsInterfaceCounters::goneOrUnreadable() {
    QFETCH(QByteArray, received);
    QFETCH(QByteArray, sent);
    QFETCH(bool, gone);
    CounterFolder f;
    const QString statistics = f.folder + QStringLiteral("/ppp0/statistics/");
    // With "-" nothing is created under the folder, so ppp0 itself is absent while the folder
    // around it exists.
    if (received != "-") {
        QVERIFY(QDir().mkpath(statistics));
        if (!received.isEmpty()) {
            QVERIFY(WriteFile(statistics + "rx_bytes", received));
        }
        if (!sent.isEmpty()) {
            QVERIFY(WriteFile(statistics + "tx_bytes", sent));
        }
    }
    const CounterReading reading = SysfsInterfaceCounters(f.folder).Read("ppp0");
    QCOMPARE(reading.state, gone ? CounterReading::State::Gone : CounterReading::State::Unreadable);
}

void tst_SysfsInterfaceCounters::namesStayInsideTheFolder_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent folder") << "..";
    QTest::newRow("this folder") << ".";
    QTest::newRow("a path") << "../outside";
    QTest::newRow("a deeper path") << "ppp0/../../outside";
    QTest::newRow("empty") << "";
    // Sixteen characters; Linux allows fifteen, as its 16-byte name buffer also holds the
    // terminating null.
    QTest::newRow("longer than the kernel allows") << "abcdefghijklmnop";
    QTest::newRow("blank") << "eth 0";
    QTest::newRow("line break") << "ppp0\n";
}

// Each name would find readable counters if it were joined to the folder as it stands.
void tst_SysfsInterfaceCounters::namesStayInsideTheFolder() {
    QFETCH(QString, name);
    CounterFolder f;
    QVERIFY(WriteFile(f.dir.filePath("outside/statistics/rx_bytes"), "1\n"));
    QVERIFY(WriteFile(f.dir.filePath("outside/statistics/tx_bytes"), "1\n"));
    // These two are what ".." would reach from the net folder, as the pair above is for
    // "../outside".
    QVERIFY(WriteFile(f.dir.filePath("statistics/rx_bytes"), "1\n"));
    QVERIFY(WriteFile(f.dir.filePath("statistics/tx_bytes"), "1\n"));
    QVERIFY(f.set("abcdefghijklmnop", "1\n", "1\n"));
    QVERIFY(!SysfsInterfaceCounters::IsInterfaceName(name));
    // A refused name reads as Unreadable, not as Gone, so a caller can tell it from an interface
    // that has disappeared.
    QCOMPARE(SysfsInterfaceCounters(f.folder).Read(name).state, CounterReading::State::Unreadable);
}

// A FIFO where a counter belongs would block a plain read for good, and with it the poll.
void tst_SysfsInterfaceCounters::aFifoNeverBlocks() {
    CounterFolder f;
    QVERIFY(f.set("ppp0", "1\n", "1\n"));
    const QByteArray fifo = QFile::encodeName(f.folder + QStringLiteral("/ppp0/statistics/rx_bytes"));
    // mkfifo fails if the path already exists, so the regular file written by set has to go first.
    QVERIFY(QFile::remove(QString::fromLocal8Bit(fifo)));
    QVERIFY(mkfifo(fifo.constData(), 0600) == 0);

    SysfsInterfaceCounters counters(f.folder);
    std::atomic<bool> done = false;
    CounterReading reading;
    // The read runs on its own thread so that this one can time it. The thread uses counters,
    // reading and done by reference, so it must be joined before they go out of scope.
    std::thread reader([&] {
        reading = counters.Read("ppp0");
        done = true;
    });
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 5000);
    while (!done) { // lets a blocked reader go, so that the test fails instead of hanging
        // A non-blocking open for writing fails while nobody has the FIFO open for reading. Once
        // it succeeds, a reader waiting in open is released, and the close gives it end of file.
        // The loop repeats because the reader may not have got there yet.
        const int writer = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
        QTest::qWait(10);
    }
    // Joined before any check that can fail: a failing check returns from the function, and
    // destroying a thread that is still joinable ends the program. After the join, reading can be
    // used without a race.
    reader.join();
    QVERIFY2(finished, "reading the counters blocked on a FIFO");
    QCOMPARE(reading.state, CounterReading::State::Unreadable);
}

void tst_SysfsInterfaceCounters::folderFromTheEnvironment() {
    const QByteArray saved = qgetenv("LINETALLY_SYS_CLASS_NET");
    qunsetenv("LINETALLY_SYS_CLASS_NET");
    QCOMPARE(SysfsInterfaceCounters::DefaultFolder(), QStringLiteral("/sys/class/net"));
    qputenv("LINETALLY_SYS_CLASS_NET", "/tmp/counters");
    QCOMPARE(SysfsInterfaceCounters::DefaultFolder(), QStringLiteral("/tmp/counters"));
    // qgetenv gives a null array for an unset variable and an empty one for a variable set to
    // nothing, so isNull restores each case as it was.
    if (saved.isNull()) {
        qunsetenv("LINETALLY_SYS_CLASS_NET");
    } else {
        qputenv("LINETALLY_SYS_CLASS_NET", saved);
    }
}

// The kernel's own files read as the fake folder's do.
void tst_SysfsInterfaceCounters::theMachinesLoopback() {
    if (!QFileInfo::exists(QStringLiteral("/sys/class/net/lo/statistics/rx_bytes"))) {
        QSKIP("no /sys/class/net/lo here");
    }
    SysfsInterfaceCounters counters(QStringLiteral("/sys/class/net"));
    QCOMPARE(counters.Read("lo").state, CounterReading::State::Counted);
    // The name has ten characters and passes the name check; a refused one would give Unreadable
    // instead of Gone.
    QCOMPARE(counters.Read("no-such-if").state, CounterReading::State::Gone);
}

QTEST_GUILESS_MAIN(tst_SysfsInterfaceCounters)
#include "tst_SysfsInterfaceCounters.moc"

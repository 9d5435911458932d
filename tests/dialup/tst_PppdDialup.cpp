/*
 * Checks how PppdDialup reads a phonebook from a folder of peer files, finds running pppd lines
 * through their pid files and command lines, and hangs them up. The parsing functions are fed from
 * data tables. The other tests use real folders and processes: init() makes a new peers folder and
 * run folder, FakePppdLine starts fake pppd processes that use the run folder, and PppdDialup is
 * pointed at the same paths. Tests that expect a line to be listed call start() and then waitUp()
 * before they ask for it. The process id doubles as the connection handle.
 */
#include "dialup/FakePppdLine.h"
#include "dialup/PppdDialup.h"
#include "fakes/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <optional>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace linetally;
using linetally::test::WriteFile;
using namespace Qt::StringLiterals;

namespace {

// A harmless process that is not pppd; killed with this object.
class OtherProcess {
public:
    OtherProcess() {
        m_process.start(u"sleep"_s, {u"600"_s});
        // Without this wait processId() could still be 0, which the tests would then write to a
        // pid file or pass to hangUp().
        m_process.waitForStarted(10000);
    }
    ~OtherProcess() {
        m_process.kill();
        // Waits for the killed process to be reaped, so that it does not outlive the test and
        // QProcess is not destroyed while it is still running.
        m_process.waitForFinished(5000);
    }
    qint32 pid() const { return static_cast<qint32>(m_process.processId()); }
    // False means the process was still running when the time was up, which is how a test shows
    // that it was left alone.
    bool endsWithin(int ms) { return m_process.waitForFinished(ms); }

private:
    QProcess m_process;
};

// The id of a process that has ended, as a pid file left behind after a crash holds.
qint32 EndedProcessId() {
    QProcess process;
    process.start(u"true"_s, {});
    process.waitForStarted(10000);
    // The id must be taken before waitForFinished(), since QProcess reports 0 once it has seen the
    // process end.
    const auto pid = static_cast<qint32>(process.processId());
    // Waiting also reaps the process. Until then it would remain as a zombie and its id would
    // still exist.
    process.waitForFinished(10000);
    return pid;
}

} // namespace

class TestPppdDialup : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the private slots in the order declared here. A slot ending in _data fills the
    // table for the slot of the same name, which then runs once for each row.
    void initTestCase();
    void init();

    void isPeerName_data();
    void isPeerName();
    void peerOfCommandLine_data();
    void peerOfCommandLine();
    void unitOfPidFile_data();
    void unitOfPidFile();

    void phonebookListsPeerFilesSorted();
    void phonebookNotListable_data();
    void phonebookNotListable();
    void unreadablePeersFolderIsExplained();
    void unreadablePeersFolderText_data();
    void unreadablePeersFolderText();

    void activeConnectionsAreRunningPppdsWithLinkUp();
    void activeConnectionsWithoutRunFolder();
    void pidFilesThatAreNoRegularFiles();
    void hangUpEndsTheLine_data();
    void hangUpEndsTheLine();
    void hangUpRefusesOtherProcesses();
    void linkInterfaceIsTheUnitOfThePidFile();

    void dialledLineIsFoundAsItsEntry_data();
    void dialledLineIsFoundAsItsEntry();

private:
    void addPeers(const QStringList& names);

    // Owns the folder on disk. m_peers and m_run are paths inside it, so they stop being valid
    // when init() replaces it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_peers;
    QString m_run;
};

// A failure in initTestCase() makes Qt Test skip all the test functions, so a missing helper
// program gives one clear message instead of many failed starts.
void TestPppdDialup::initTestCase() { QVERIFY2(!FakePppdLine::toolPath().isEmpty(), "fake_pppd is not built"); }

// Runs before each test function and again before each data row. Replacing m_dir deletes the
// previous folder, so pid files and peer files of one test cannot show up in the next.
void TestPppdDialup::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_peers = m_dir->filePath(u"peers"_s);
    m_run = m_dir->filePath(u"run"_s);
    QVERIFY(QDir().mkpath(m_peers));
    QVERIFY(QDir().mkpath(m_run));
}

// Creates the files below the current m_peers, so init() must have run first. A PppdDialup made
// earlier is expected to see them too, as phonebookListsPeerFilesSorted() relies on.
void TestPppdDialup::addPeers(const QStringList& names) {
    for (const QString& name : names) {
        QVERIFY(WriteFile(m_peers + u'/' + name, "noauth\n"));
    }
}

void TestPppdDialup::isPeerName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("offered");
    QTest::newRow("plain") << u"provider"_s << true;
    QTest::newRow("blanks") << u"my isp"_s << true;
    // A trailing tilde is no reason to leave a name out, while a leading dot is, as the next row
    // shows.
    QTest::newRow("editor backup: pppd accepts it") << u"provider~"_s << true;
    QTest::newRow("hidden swap file") << u".provider.swp"_s << false;
    QTest::newRow("parent") << u".."_s << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("slash") << u"a/b"_s << false;
}

void TestPppdDialup::isPeerName() {
    QFETCH(QString, name);
    QFETCH(bool, offered);
    QCOMPARE(PppdDialup::IsPeerName(name), offered);
}

void TestPppdDialup::peerOfCommandLine_data() {
    QTest::addColumn<QByteArray>("commandLine");
    QTest::addColumn<QString>("peer");
    // Builds the bytes in the layout of /proc/PID/cmdline: each argument is followed by a zero
    // byte, the last one included. For example {"pppd", "call", ""} becomes 11 bytes: 5 for pppd,
    // 5 for call and a lone zero for the empty name.
    auto row = [](const char* tag, std::initializer_list<const char*> arguments, const QString& peer) {
        QByteArray commandLine;
        for (const char* argument : arguments) {
            commandLine += QByteArray(argument) + '\0';
        }
        QTest::newRow(tag) << commandLine << peer;
    };
    row("pppd call", {"pppd", "call", "isp"}, u"isp"_s);
    row("full path and more options", {"/usr/sbin/pppd", "call", "isp", "nodetach", "debug"}, u"isp"_s);
    row("name with blanks", {"pppd", "call", "my isp"}, u"my isp"_s);
    row("other pppd folder", {"/usr/local/sbin/pppd", "call", "isp"}, u"isp"_s);
    row("relative path", {"./pppd", "call", "isp"}, u"isp"_s);
    row("options before call", {"pppd", "debug", "call", "isp"}, u"isp"_s);
    row("options around call", {"/opt/x/pppd", "nodetach", "call", "isp", "persist"}, u"isp"_s);
    // The blank inside the name survives because only zero bytes separate arguments. The words
    // before call, an option and its value, are passed over.
    row("option values before call", {"pppd", "mtu", "1492", "call", "my isp"}, u"my isp"_s);
    // The first call is the keyword and the second is the name, so a search for the last call in
    // the line would find no name here.
    row("peer named call", {"pppd", "call", "call"}, u"call"_s);
    // The program name has to match as a whole: pppdump begins with the same four letters and is
    // still refused.
    row("other program", {"pppdump", "call", "isp"}, QString());
    // Only the last part of the program path counts, not a folder on the way to it.
    row("pppd as a folder", {"/opt/pppd/bin/dial", "call", "isp"}, QString());
    // The program is the first argument. A pppd further along does not make the process a pppd.
    row("script running pppd", {"sh", "pppd", "call", "isp"}, QString());
    row("not call", {"pppd", "file", "isp"}, QString());
    row("options without call", {"pppd", "debug", "nodetach"}, QString());
    row("call without name", {"pppd", "call"}, QString());
    row("call last after options", {"pppd", "debug", "call"}, QString());
    row("empty name", {"pppd", "call", ""}, QString());
    row("nothing", {}, QString());
    // The length is given because the text holds zero bytes: 5 for pppd, 5 for call and 2 for the
    // cut name make 12. The name has no closing zero, so it may be only the start of a longer one
    // and must not be reported as the peer "is".
    QTest::newRow("name cut off") << QByteArray("pppd\0call\0is", 12) << QString();
    QTest::newRow("name cut off after options") << QByteArray("pppd\0debug\0call\0is", 18) << QString();
    // Without any zero byte this is one unfinished argument, not three, so no peer may be read
    // from it.
    QTest::newRow("one rewritten title") << QByteArray("pppd call isp") << QString();
}

void TestPppdDialup::peerOfCommandLine() {
    QFETCH(QByteArray, commandLine);
    QFETCH(QString, peer);
    // value_or() turns "no peer" into an empty string, so an empty expected value in the table
    // stands for no result.
    QCOMPARE(PppdDialup::PeerOfCommandLine(commandLine).value_or(QString()), peer);
}

void TestPppdDialup::unitOfPidFile_data() {
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("unit");
    QTest::newRow("unit 0") << u"ppp0.pid"_s << 0;
    QTest::newRow("unit 12") << u"ppp12.pid"_s << 12;
    // In this table -1 means that the file name gives no unit. It cannot be mistaken for a real
    // one, since units start at 0.
    QTest::newRow("no number") << u"ppp.pid"_s << -1;
    QTest::newRow("link name file") << u"ppp-isp.pid"_s << -1;
    QTest::newRow("pppoe") << u"pppoe.pid"_s << -1;
    QTest::newRow("temporary") << u"ppp1.pid.tmp"_s << -1;
    QTest::newRow("prefix") << u"xppp1.pid"_s << -1;
    QTest::newRow("letters") << u"ppp1a.pid"_s << -1;
    // Ten digits are refused although 1234567890 would still fit in a 32-bit int, so the limit
    // lies in the number of digits and not in an overflow.
    QTest::newRow("too long") << u"ppp1234567890.pid"_s << -1;
}

void TestPppdDialup::unitOfPidFile() {
    QFETCH(QString, fileName);
    QFETCH(int, unit);
    QCOMPARE(PppdDialup::UnitOfPidFile(fileName).value_or(-1), unit);
}

void TestPppdDialup::phonebookListsPeerFilesSorted() {
    PppdDialup dialup(m_peers, m_run);
    // An empty folder gives an empty list, not nullopt. Nullopt is kept for a folder that cannot
    // be listed.
    QCOMPARE(dialup.listEntries(), std::optional<QStringList>(QStringList{}));

    // The same dialup object is used before and after the files appear, so the list must be read
    // from disk on each call.
    addPeers({u"zeta"_s, u"alpha"_s, u"Beta"_s, u"my isp"_s, u"alpha~"_s, u".alpha.swp"_s});
    // Neither the subfolder nor the dangling link may be listed, whereas a link that leads to a
    // regular file counts as an entry.
    QVERIFY(QDir(m_peers).mkdir(u"chatscripts"_s));
    QVERIFY(QFile::link(m_peers + u"/alpha"_s, m_peers + u"/linked"_s));
    QVERIFY(QFile::link(m_peers + u"/missing"_s, m_peers + u"/dangling"_s));

    // The order goes by character code, not by alphabet: B is 66 and a is 97, so Beta precedes
    // alpha. The hidden .alpha.swp is missing because of its leading dot.
    const QStringList expected{u"Beta"_s, u"alpha"_s, u"alpha~"_s, u"linked"_s, u"my isp"_s, u"zeta"_s};
    QCOMPARE(dialup.listEntries(), std::optional<QStringList>(expected));
}

void TestPppdDialup::phonebookNotListable_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << u"missing"_s;
    QTest::newRow("a file, not a folder") << u"file"_s;
    QTest::newRow("unreadable folder") << u"unreadable"_s;
}

void TestPppdDialup::phonebookNotListable() {
    QFETCH(QString, kind);
    QString peers = m_dir->filePath(kind);
    if (kind == u"file") {
        QVERIFY(WriteFile(peers, "x"));
    } else if (kind == u"unreadable") {
        // Permission bits do not keep root out, so the unreadable case cannot be set up for that
        // user.
        if (geteuid() == 0) {
            QSKIP("root reads any folder");
        }
        QVERIFY(QDir().mkpath(peers));
        QVERIFY(WriteFile(peers + u"/isp"_s, "x"));
        // With mode 0 even the owner, who is the user running the test, cannot list the folder.
        QVERIFY(chmod(QFile::encodeName(peers).constData(), 0) == 0);
    }
    PppdDialup dialup(peers, m_run);
    QCOMPARE(dialup.listEntries(), std::nullopt);
    // Gives the owner access again so that QTemporaryDir can remove the folder. For the missing
    // folder the call fails, which does no harm.
    chmod(QFile::encodeName(peers).constData(), 0700);
}

// The listing as a user without the right to read the folder sees it: as root, in a child
// process that has become the user nobody; otherwise in this process.
static std::pair<bool, QString> ListAsUnprivilegedUser(const QString& peers) {
    if (geteuid() != 0) {
        PppdDialup dialup(peers, QString());
        const bool listed = dialup.listEntries().has_value();
        return {listed, dialup.listEntriesProblem()};
    }
    // The child cannot hand objects back, so it sends its result through this pipe: one byte, 1 or
    // 0, for whether the folder was listed, then the problem text as UTF-8.
    int channel[2];
    if (pipe(channel) != 0)
        return {true, u"no pipe"_s};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        constexpr uid_t nobody = 65534;
        // The order matters: after setuid() the process no longer has the right to change its
        // groups. Clearing the extra groups is needed too, as one inherited from root could still
        // open the folder.
        if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
            _exit(2);
        PppdDialup dialup(peers, QString());
        const bool listed = dialup.listEntries().has_value();
        const QByteArray problem = dialup.listEntriesProblem().toUtf8();
        const char flag = listed ? '1' : '0';
        bool written = write(channel[1], &flag, 1) == 1;
        written =
            written && write(channel[1], problem.constData(), static_cast<size_t>(problem.size())) == problem.size();
        // _exit() ends the child without running exit handlers or flushing output buffers copied
        // from the test process, which would otherwise act twice.
        _exit(written ? 0 : 3);
    }
    // The parent must close its own writing end, or read() would never report the end of the data
    // and the loop below would wait for good.
    close(channel[1]);
    QByteArray output;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, n);
    close(channel[0]);
    int status = 0;
    // Called only after the pipe has been read to its end, so the child can never be stuck on a
    // full pipe while the parent waits for it.
    waitpid(child, &status, 0);
    // Every failure of the helper itself is returned as "listed", which makes the caller's check
    // fail instead of passing for a folder that was never tried.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || output.isEmpty())
        return {true, u"the unprivileged listing failed"_s};
    return {output.at(0) == '1', QString::fromUtf8(output.mid(1))};
}

// Debian's ppp keeps its peers folder for root and the group dip (mode 2750): a user outside
// the group is told which folder, why, and how to be let in. A missing folder says nothing.
void TestPppdDialup::unreadablePeersFolderIsExplained() {
    // The folders above must be open to the unprivileged user.
    QVERIFY(chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
    addPeers({u"isp"_s});
    // Run by root, the listing is done as nobody, whom mode 2750 shuts out as neither owner nor
    // group member. Run by another user, the lister owns the folder and 2750 would let it in, so
    // mode 0 is used.
    QVERIFY(chmod(QFile::encodeName(m_peers).constData(), geteuid() == 0 ? 02750 : 0) == 0);
    // The group is looked up from the folder just made, because the advice must name the group
    // that really owns it, whichever that is on the test machine.
    const struct group* owner = getgrgid(QFileInfo(m_peers).groupId());
    QVERIFY(owner);

    const auto [listed, problem] = ListAsUnprivilegedUser(m_peers);
    // Restored before the checks, since a failing QVERIFY returns at once and would leave a folder
    // that cannot be cleaned up.
    chmod(QFile::encodeName(m_peers).constData(), 0700);
    QVERIFY(!listed);
    QVERIFY2(problem.contains(m_peers), qPrintable(problem));
    QVERIFY2(problem.contains(QString::fromLocal8Bit(std::strerror(EACCES))), qPrintable(problem));
    QVERIFY2(problem.contains(u"sudo adduser $USER "_s + QString::fromLocal8Bit(owner->gr_name)), qPrintable(problem));
    QVERIFY2(problem.contains(u"log in again"_s), qPrintable(problem));

    // Readable again: listed, and nothing to explain.
    PppdDialup readable(m_peers, m_run);
    // listEntriesProblem() is asked after listEntries() on the same object, here and in the other
    // checks, as it explains the outcome of that listing.
    QCOMPARE(readable.listEntries(), QStringList{u"isp"_s});
    QCOMPARE(readable.listEntriesProblem(), QString());
    PppdDialup missing(m_dir->filePath(u"no such folder"_s), m_run);
    QCOMPARE(missing.listEntries(), std::nullopt);
    QCOMPARE(missing.listEntriesProblem(), QString());
}

void TestPppdDialup::unreadablePeersFolderText_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("remedy");
    QTest::newRow("no permission: join the group") << EACCES << true;
    QTest::newRow("not a folder: only the reason") << ENOTDIR << false;
    QTest::newRow("input/output error: only the reason") << EIO << false;
}

// Passes the error number and group in directly, so errors that are hard to provoke on a real
// folder, such as EIO, are covered too. The folder and the system's reason always appear; the
// adduser advice only for EACCES, where joining the group can help.
void TestPppdDialup::unreadablePeersFolderText() {
    QFETCH(int, error);
    QFETCH(bool, remedy);
    const QString text = PppdDialup::UnreadablePeersFolder(u"/etc/ppp/peers"_s, error, u"dip"_s);
    QVERIFY(text.contains(u"/etc/ppp/peers"_s));
    QVERIFY(text.contains(QString::fromLocal8Bit(std::strerror(error))));
    QCOMPARE(text.contains(u"sudo adduser $USER dip"_s), remedy);
}

void TestPppdDialup::activeConnectionsAreRunningPppdsWithLinkUp() {
    addPeers({u"alpha"_s, u"beta"_s, u"gamma"_s});
    // The units are chosen so that sorting as text and as numbers differ: ppp10 comes before ppp2
    // as text but last by number. The lines are also started out of unit order.
    FakePppdLine alpha(m_run, 10, u"alpha"_s);
    FakePppdLine beta(m_run, 2, u"beta"_s);
    FakePppdLine other(m_run, 7, u"not in the phonebook"_s);
    FakePppdLine dialling(m_run, 3, u"gamma"_s);
    FakePppdLine withOptions(m_run, 9, u"gamma"_s);
    QVERIFY(alpha.start() && alpha.waitUp());
    QVERIFY(withOptions.start(u"/opt/ppp/sbin/pppd"_s, true, {u"debug"_s, u"nodetach"_s}) && withOptions.waitUp());
    QVERIFY(beta.start(u"/usr/sbin/pppd"_s) && beta.waitUp());
    QVERIFY(other.start() && other.waitUp());
    // The false leaves this line without its link up, so there is no waitUp() and unit 3 must be
    // absent from the result.
    QVERIFY(dialling.start(u"pppd"_s, false));

    // Pid files that lead to no live pppd line.
    OtherProcess sleeper;
    // The id belongs to a live process, but its command line is not that of pppd, so the pid file
    // alone must not be believed.
    QVERIFY(WriteFile(m_run + u"/ppp4.pid"_s, QByteArray::number(sleeper.pid()) + "\nppp4\n"));
    QVERIFY(WriteFile(m_run + u"/ppp5.pid"_s, QByteArray::number(EndedProcessId()) + "\nppp5\n"));
    QVERIFY(WriteFile(m_run + u"/ppp6.pid"_s, "garbage\n"));
    QVERIFY(WriteFile(m_run + u"/ppp8.pid"_s, ""));
    // pppd's second pid file, named after the link, must not count the line twice.
    QVERIFY(WriteFile(m_run + u"/ppp-alpha.pid"_s, QByteArray::number(alpha.pid()) + "\nppp10\n"));

    PppdDialup dialup(m_peers, m_run);
    const std::optional<QList<ActiveConnection>> active = dialup.listActiveConnections();
    QVERIFY(active.has_value());
    // Of the units present, 2, 7, 9 and 10 remain, in that order. Dropped are 3 (link not up), 4
    // (another program), 5 (process ended), 6 (no number) and 8 (empty file). Unit 7 stays
    // although its peer has no file in the phonebook.
    QCOMPARE(active->size(), 4);
    QCOMPARE(active->at(0).name, u"beta"_s);
    QCOMPARE(active->at(0).handle, beta.pid());
    QCOMPARE(active->at(1).name, u"not in the phonebook"_s);
    QCOMPARE(active->at(1).handle, other.pid());
    QCOMPARE(active->at(2).name, u"gamma"_s);
    QCOMPARE(active->at(2).handle, withOptions.pid());
    QCOMPARE(active->at(3).name, u"alpha"_s);
    QCOMPARE(active->at(3).handle, alpha.pid());
}

void TestPppdDialup::activeConnectionsWithoutRunFolder() {
    PppdDialup empty(m_peers, m_run);
    // A readable run folder without pid files means no connections, while a missing one means that
    // the question could not be answered.
    QCOMPARE(empty.listActiveConnections()->size(), 0);
    PppdDialup missing(m_peers, m_dir->filePath(u"no such folder"_s));
    QCOMPARE(missing.listActiveConnections().has_value(), false);
}

// Anything in the run folder that is not a regular file is skipped at once: opening a FIFO
// would wait for a writer for good, a device could be read without end.
void TestPppdDialup::pidFilesThatAreNoRegularFiles() {
    addPeers({u"alpha"_s});
    FakePppdLine alpha(m_run, 1, u"alpha"_s);
    QVERIFY(alpha.start() && alpha.waitUp());
    const QByteArray fifo = QFile::encodeName(m_run + u"/ppp0.pid"_s);
    // Unit 0 sorts before the real line on unit 1, so a listing that stopped at the FIFO would
    // never reach alpha.
    QVERIFY(mkfifo(fifo.constData(), 0600) == 0);
    QVERIFY(QDir(m_run).mkdir(u"ppp2.pid"_s));
    QVERIFY(QFile::link(u"/dev/zero"_s, m_run + u"/ppp3.pid"_s));
    // Links are covered as well: what counts is what the link leads to, here the FIFO and above it
    // a device.
    QVERIFY(QFile::link(m_run + u"/ppp0.pid"_s, m_run + u"/ppp4.pid"_s));

    // Listed on a thread of its own, so that a read that blocks fails the test instead of
    // hanging it: a writer opening the FIFO lets a blocked reader go on.
    PppdDialup dialup(m_peers, m_run);
    std::optional<QList<ActiveConnection>> active;
    std::atomic<bool> done = false;
    std::thread listing([&] {
        active = dialup.listActiveConnections();
        // Set after active is filled. The test itself reads active only after join(), so the two
        // threads never touch it together.
        done = true;
    });
    // Remembers whether the listing ended by itself within 5 seconds. The loop below may free a
    // blocked one later, and that must still count as a failure.
    const bool finished = QTest::qWaitFor([&] { return done.load(); }, 5000);
    while (!done) {
        // With O_NONBLOCK, opening a FIFO for writing fails at once when nobody is reading, so
        // this loop cannot block. When a reader is waiting, the open succeeds and the close gives
        // that reader an end of file.
        const int writer = open(fifo.constData(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            close(writer);
        }
        QTest::qWait(10);
    }
    // Must come before any check that can return early, because destroying a thread that is still
    // joinable ends the whole program.
    listing.join();
    QVERIFY2(finished, "listing the lines blocked on a pid file");
    QVERIFY(active.has_value());
    QCOMPARE(active->size(), 1);
    QCOMPARE(active->at(0).name, u"alpha"_s);
    QCOMPARE(active->at(0).handle, alpha.pid());
}

void TestPppdDialup::linkInterfaceIsTheUnitOfThePidFile() {
    addPeers({u"alpha"_s, u"beta"_s});
    FakePppdLine alpha(m_run, 10, u"alpha"_s);
    FakePppdLine beta(m_run, 2, u"beta"_s);
    QVERIFY(alpha.start() && alpha.waitUp());
    QVERIFY(beta.start() && beta.waitUp());
    // pppd's second pid file, named after the link, names no unit.
    QVERIFY(WriteFile(m_run + u"/ppp-alpha.pid"_s, QByteArray::number(alpha.pid()) + "\nppp10\n"));
    QVERIFY(WriteFile(m_run + u"/ppp6.pid"_s, "garbage\n"));
    OtherProcess sleeper;

    PppdDialup dialup(m_peers, m_run);
    // The interface name follows from the pid file that holds the process id: alpha's is
    // ppp10.pid, which gives ppp10.
    QCOMPARE(dialup.linkInterface(alpha.pid()), std::optional<QString>(u"ppp10"_s));
    QCOMPARE(dialup.linkInterface(beta.pid()), std::optional<QString>(u"ppp2"_s));
    // A live process without a pid file has no interface, and neither have ids that cannot belong
    // to a process.
    QCOMPARE(dialup.linkInterface(sleeper.pid()), std::nullopt);
    QCOMPARE(dialup.linkInterface(0), std::nullopt);
    QCOMPARE(dialup.linkInterface(-1), std::nullopt);
    PppdDialup noRunFolder(m_peers, m_dir->filePath(u"no such folder"_s));
    QCOMPARE(noRunFolder.linkInterface(alpha.pid()), std::nullopt);
}

void TestPppdDialup::hangUpEndsTheLine_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("options");
    QTest::newRow("pppd call NAME") << u"pppd"_s << QStringList();
    QTest::newRow("another folder, options first") << u"/opt/ppp/sbin/pppd"_s << QStringList{u"debug"_s, u"nodetach"_s};
}

void TestPppdDialup::hangUpEndsTheLine() {
    QFETCH(QString, program);
    QFETCH(QStringList, options);
    addPeers({u"alpha"_s});
    FakePppdLine alpha(m_run, 0, u"alpha"_s);
    QVERIFY(alpha.start(program, true, options) && alpha.waitUp());
    PppdDialup dialup(m_peers, m_run);

    // Success is reported for the request, so the test then waits for the process to end before it
    // looks at the pid file and the listing.
    QVERIFY(dialup.hangUp(alpha.pid()));
    QVERIFY(alpha.waitEnded());
    QVERIFY(!QFile::exists(alpha.pidFile()));
    QCOMPARE(dialup.listActiveConnections()->size(), 0);
    // The line is gone; its id must not be signalled again.
    QVERIFY(!dialup.hangUp(alpha.pid()));
}

void TestPppdDialup::hangUpRefusesOtherProcesses() {
    addPeers({u"alpha"_s});
    // This one is a pppd by its command line, but its peer is not in the phonebook. Such a line is
    // listed as active and yet may not be hung up.
    FakePppdLine stranger(m_run, 1, u"stranger"_s);
    // The reverse case: the peer is in the phonebook, but the program is not pppd.
    FakePppdLine lookalike(m_run, 2, u"alpha"_s);
    QVERIFY(stranger.start() && stranger.waitUp());
    QVERIFY(lookalike.start(u"/usr/local/sbin/pppdump"_s) && lookalike.waitUp());
    OtherProcess sleeper;
    PppdDialup dialup(m_peers, m_run);

    QVERIFY(!dialup.hangUp(stranger.pid()));
    QVERIFY(!dialup.hangUp(lookalike.pid()));
    QVERIFY(!dialup.hangUp(sleeper.pid()));
    QVERIFY(!dialup.hangUp(EndedProcessId()));
    // For kill(), 0 means the caller's whole process group and -1 means every process it may
    // signal, so these ids must be turned away before any signal is sent.
    QVERIFY(!dialup.hangUp(0));
    QVERIFY(!dialup.hangUp(-1));
    // A refusal alone is not enough; the processes must also still run. The 300 ms give a wrongly
    // sent signal time to act, so the two checks after it need only 10 ms.
    QVERIFY(!stranger.waitEnded(300));
    QVERIFY(!lookalike.waitEnded(10));
    QVERIFY(!sleeper.endsWithin(10));
}

// The pppd that a dial starts runs with the whole entry name as its peer, whatever characters
// the name holds (no shell or script splits it), and so is found as that entry's line.
void TestPppdDialup::dialledLineIsFoundAsItsEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << u"provider"_s;
    QTest::newRow("blanks") << u"My ISP 2"_s;
    // A shell would split this name at the semicolon and expand the tilde and the star. It has to
    // arrive as one argument, unchanged.
    QTest::newRow("shell characters") << u"my isp; rm -rf ~ *"_s;
    QTest::newRow("leading dash") << u"-q"_s;
}

void TestPppdDialup::dialledLineIsFoundAsItsEntry() {
    QFETCH(QString, name);
    PppdDialup dialup(m_peers, m_run);
    const DialCommand command = dialup.dialCommand(name);
    // No process is started. The program and arguments are joined with zero bytes as the system
    // would show them, which ties dialCommand() to PeerOfCommandLine(): if either changes its form
    // alone, this test fails.
    QByteArray commandLine = QFile::encodeName(command.program) + '\0';
    for (const QString& argument : command.arguments)
        commandLine += QFile::encodeName(argument) + '\0';
    QCOMPARE(PppdDialup::PeerOfCommandLine(commandLine), std::optional<QString>(name));
}

QTEST_GUILESS_MAIN(TestPppdDialup)
#include "tst_PppdDialup.moc"

// Opening a file by its name without ever waiting: what stands at the name, followed or not
// when it is a link, and what is read of a regular file.
#include "common/RegularFile.h"
#include "fakes/Deadline.h"
#include "fakes/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>

using namespace linetally;
using namespace linetally::test;

using Links = RegularFile::Links;
using Status = RegularFile::Status;

// Checks RegularFile against each kind of thing that can stand at a name, then checks how it reads
// and hands over a file. The data function supplies rows of a kind, a link policy and the expected
// status and message; whatStandsAtTheName builds that kind in a fresh temporary folder and opens
// it under a Deadline. The two enums are declared as metatypes so that they can be columns of
// those rows.
Q_DECLARE_METATYPE(Links)
Q_DECLARE_METATYPE(Status)

class tst_RegularFile : public QObject {
    Q_OBJECT
private slots:
    void whatStandsAtTheName_data();
    void whatStandsAtTheName();
    void readsWhatIsLeft();
};

void tst_RegularFile::whatStandsAtTheName_data() {
    // Picks the branch that sets up the path in whatStandsAtTheName; a value without a branch
    // there, such as "nothing", leaves the path naming nothing.
    QTest::addColumn<QString>("there");
    QTest::addColumn<Links>("links");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("error"); // %1: the name
    QTest::newRow("a regular file") << "file" << Links::Follow << Status::Open << "";
    QTest::newRow("a link to a regular file") << "link to file" << Links::Follow << Status::Open << "";
    QTest::newRow("a link to a regular file, links refused")
        << "link to file" << Links::Refuse << Status::NotRegular << "%1 is not a regular file";
    QTest::newRow("nothing") << "nothing" << Links::Follow << Status::Missing << "%1: No such file or directory";
    QTest::newRow("a link to nothing") << "link to nothing" << Links::Follow << Status::Missing
                                       << "%1: No such file or directory";
    QTest::newRow("a file on the way") << "file on the way" << Links::Follow << Status::Missing
                                       << "%1: Not a directory";
    QTest::newRow("a FIFO") << "fifo" << Links::Follow << Status::NotRegular << "%1 is not a regular file";
    QTest::newRow("a link to a FIFO") << "link to fifo" << Links::Follow << Status::NotRegular
                                      << "%1 is not a regular file";
    QTest::newRow("a folder") << "folder" << Links::Follow << Status::NotRegular << "%1 is not a regular file";
    QTest::newRow("a device") << "device" << Links::Follow << Status::NotRegular << "%1 is not a regular file";
    QTest::newRow("a file it may not read")
        << "unreadable" << Links::Follow << Status::Failed << "%1: Permission denied";
}

void tst_RegularFile::whatStandsAtTheName() {
    QFETCH(QString, there);
    QFETCH(Links, links);
    QFETCH(Status, status);
    QFETCH(QString, error);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // QTemporaryDir gives access to its owner only. With the folder open to all, "Permission
    // denied" in the unreadable row comes from the file's own mode, even under another user's
    // identity.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    // The link rows create their link at this name, so the expected message names the link and not
    // its target.
    QString path = folder.filePath("name");
    const QString file = folder.filePath("file");
    const QString fifo = folder.filePath("fifo");
    QVERIFY(WriteFile(file, "content\n"));
    // No process holds the other end, so a plain blocking open for reading would wait here for
    // good.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    if (there == "file" || there == "unreadable")
        path = file;
    else if (there == "link to file")
        QVERIFY(QFile::link(file, path));
    else if (there == "link to nothing")
        QVERIFY(QFile::link(folder.filePath("nowhere"), path));
    else if (there == "file on the way")
        path = file + "/inside";
    else if (there == "fifo")
        path = fifo;
    else if (there == "link to fifo")
        QVERIFY(QFile::link(fifo, path));
    else if (there == "folder")
        path = folder.path();
    else if (there == "device")
        path = "/dev/null";
    // Declared outside the branch so that it lasts through the opening below, and after the folder
    // so that it is destroyed before the folder is removed.
    std::optional<RunAsNobodyWhenRoot> nobody;
    if (there == "unreadable") {
        QVERIFY(QFile::setPermissions(file, {}));
        nobody.emplace();
        if (!nobody->permissionsApply())
            QSKIP("running as root without the right to take another user's identity");
    }

    // Each row gets its own 30 seconds: the destructor cancels the alarm when the function
    // returns, by either path.
    const Deadline deadline(QTest::currentDataTag());
    RegularFile opened(path, links);
    QCOMPARE(opened.status(), status);
    QCOMPARE(opened.isOpen(), status == Status::Open);
    // QString::arg warns when there is no marker to replace, so the empty text of an open file is
    // compared as it is.
    QCOMPARE(opened.errorString(), error.contains("%1") ? error.arg(path) : error);
    if (status != Status::Open) {
        // A file that did not open reads as nullopt, unlike the end of an open file, which reads
        // as an empty array.
        QCOMPARE(opened.Read(), std::nullopt);
        return;
    }
    // Once open it reads as any file does, without O_NONBLOCK.
    QCOMPARE(::fcntl(opened.handle(), F_GETFL) & O_NONBLOCK, 0);
    QCOMPARE(opened.info().st_size, 8);
    QCOMPARE(opened.Read(), QByteArray("content\n"));
}

void tst_RegularFile::readsWhatIsLeft() {
    QTemporaryDir folder;
    const QString path = folder.filePath("file");
    // 40003 bytes in all: reading 39998 leaves five, "aaend", for the read without a limit.
    QVERIFY(WriteFile(path, QByteArray(40000, 'a') + "end"));
    RegularFile opened(path);
    QCOMPARE(opened.Read(39998), QByteArray(39998, 'a'));
    QCOMPARE(opened.Read(), QByteArray("aaend"));
    QCOMPARE(opened.Read(), QByteArray());
    // Handed to a QFile, which reads from where it was left.
    RegularFile again(path);
    QCOMPARE(again.Read(40000), QByteArray(40000, 'a'));
    QFile file;
    QVERIFY(again.HandTo(file));
    QVERIFY(!again.isOpen());
    QCOMPARE(file.readAll(), QByteArray("end"));
    // The first handover left this object closed, so a second one has nothing to give and returns
    // false.
    QVERIFY(!again.HandTo(file));
}

QTEST_MAIN(tst_RegularFile)
#include "tst_RegularFile.moc"

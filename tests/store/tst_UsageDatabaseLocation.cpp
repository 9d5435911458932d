// Which usage database the program opens, and the per-user copy of the shipped one.

#include "store/UsageDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

using namespace linetally;

namespace {

// Non-empty on purpose: an empty per-user value in the table below means that no file may exist,
// so a copied file must differ from that. The content is compared byte for byte, never opened as a
// database.
const QByteArray kShipped = QByteArrayLiteral("the shipped empty database");

// Makes the parent folders first, so a test can write to a path whose folder does not exist yet.
// WriteOnly truncates, so a second call on the same path replaces the old content.
void Write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(content);
}

// A missing file and an empty one both read as an empty array. Callers that care about the
// difference check existence separately.
QByteArray Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_UsageDatabaseLocation : public QObject {
    Q_OBJECT

private slots:
    void places();
    void choosesAndCopies_data();
    void choosesAndCopies();
    void copyIsTheUsersOwn();
    void secondStartKeepsTheUsersFile();
    void unusablePerUserFolderLeavesNothing();
    void runningProgramFindsTheShippedFileNextToItsBinFolder();
};

void tst_UsageDatabaseLocation::places() {
    // The inputs carry a trailing slash and a ".." segment, and neither may survive in the
    // resulting paths: "/opt/lt/bin/../share" becomes "/opt/lt/share".
    const UsageDatabaseLocation location(QStringLiteral("/opt/lt/bin"), QStringLiteral("/home/u/.local/share/"),
                                         QStringLiteral("/opt/lt/bin/../share/linetally/db2.mdb"));
    QCOMPARE(location.besideExecutable(), QStringLiteral("/opt/lt/bin/db2.mdb"));
    QCOMPARE(location.perUser(), QStringLiteral("/home/u/.local/share/Linetally/db2.mdb"));
    QCOMPARE(location.shipped(), QStringLiteral("/opt/lt/share/linetally/db2.mdb"));
}

void tst_UsageDatabaseLocation::choosesAndCopies_data() {
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<bool>("shippedIsFolder");
    QTest::addColumn<QString>("opened");     // "beside" or "perUser"
    QTest::addColumn<QByteArray>("perUser"); // what the per-user file holds afterwards; empty: no file

    QTest::newRow("a file beside the program wins, nothing copied")
        << true << true << false << "beside" << QByteArray();
    QTest::newRow("installed: the shipped file is copied for the user")
        << false << true << false << "perUser" << kShipped;
    QTest::newRow("shipped file missing: nothing is made from nothing")
        << false << false << false << "perUser" << QByteArray();
    // The shipped path exists here, but as a folder, so a test for mere existence would not be
    // enough to decide on the copy.
    QTest::newRow("shipped path is no file: nothing copied") << false << false << true << "perUser" << QByteArray();
}

void tst_UsageDatabaseLocation::choosesAndCopies() {
    QFETCH(bool, beside);
    QFETCH(bool, shipped);
    QFETCH(bool, shippedIsFolder);
    QFETCH(QString, opened);
    QFETCH(QByteArray, perUser);

    QTemporaryDir root;
    const UsageDatabaseLocation location(root.filePath(QStringLiteral("bin")), root.filePath(QStringLiteral("data")),
                                         root.filePath(QStringLiteral("share/linetally/db2.mdb")));
    // Only the program's folder is made. The data folder is left out, so Prepare has to create it
    // before it can copy.
    QDir().mkpath(root.filePath(QStringLiteral("bin")));
    if (beside) {
        Write(location.besideExecutable(), QByteArrayLiteral("portable history"));
    }
    if (shipped) {
        Write(location.shipped(), kShipped);
    }
    if (shippedIsFolder) {
        QDir().mkpath(location.shipped());
    }

    const QString path = location.Prepare();

    // The per-user path is returned even in the two rows where no file was made there. The path
    // alone therefore does not tell whether a database exists.
    QCOMPARE(path, opened == QLatin1String("beside") ? location.besideExecutable() : location.perUser());
    // Read gives the same result for a missing and an empty file, so existence is compared on its
    // own.
    QCOMPARE(QFileInfo::exists(location.perUser()), !perUser.isEmpty());
    QCOMPARE(Read(location.perUser()), perUser);
    // No temporary file of an abandoned copy is left in the user's folder.
    const QStringList left = QDir(QFileInfo(location.perUser()).absolutePath()).entryList(QDir::Files);
    QCOMPARE(left, perUser.isEmpty() ? QStringList() : QStringList{QStringLiteral("db2.mdb")});
    if (beside) {
        QCOMPARE(Read(location.besideExecutable()), QByteArrayLiteral("portable history"));
    }
}

void tst_UsageDatabaseLocation::copyIsTheUsersOwn() {
    QTemporaryDir root;
    // The program's folder is the empty root, so no db2.mdb lies beside the program and the
    // per-user copy is chosen.
    const UsageDatabaseLocation location(root.path(), root.filePath(QStringLiteral("data")),
                                         root.filePath(QStringLiteral("shipped.mdb")));
    Write(location.shipped(), kShipped);
    // Shipped files are read-only for users; their copy must take recordings.
    QFile::setPermissions(location.shipped(), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);

    QCOMPARE(location.Prepare(), location.perUser());
    // Qt also reports separate flags for the current user. The mask drops them, so that only the
    // owner, group and other bits are compared.
    const QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    QCOMPARE(QFile::permissions(location.perUser()) & everyone, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void tst_UsageDatabaseLocation::secondStartKeepsTheUsersFile() {
    QTemporaryDir root;
    const UsageDatabaseLocation location(root.path(), root.filePath(QStringLiteral("data")),
                                         root.filePath(QStringLiteral("shipped.mdb")));
    Write(location.shipped(), kShipped);
    QCOMPARE(location.Prepare(), location.perUser());
    // Makes the user's file differ from the shipped one. If the next Prepare copied again, this
    // content would be lost and the last comparison would fail.
    Write(location.perUser(), QByteArrayLiteral("recorded history"));

    QCOMPARE(location.Prepare(), location.perUser());
    QCOMPARE(Read(location.perUser()), QByteArrayLiteral("recorded history"));
}

void tst_UsageDatabaseLocation::unusablePerUserFolderLeavesNothing() {
    QTemporaryDir root;
    // The data folder is taken by a file: no folder can be made for the copy.
    Write(root.filePath(QStringLiteral("data")), QByteArrayLiteral("not a folder"));
    const UsageDatabaseLocation location(root.path(), root.filePath(QStringLiteral("data")),
                                         root.filePath(QStringLiteral("shipped.mdb")));
    Write(location.shipped(), kShipped);

    // The failed copy does not change the answer: the caller still gets the per-user path, and the
    // opening of the database has to deal with the missing file.
    QCOMPARE(location.Prepare(), location.perUser());
    QVERIFY(!QFileInfo::exists(location.perUser()));
}

void tst_UsageDatabaseLocation::runningProgramFindsTheShippedFileNextToItsBinFolder() {
    // Must be set before the location is made, because the expected per-user path lies under it.
    qputenv("XDG_DATA_HOME", "/tmp/linetally-data-home");
    const UsageDatabaseLocation location = UsageDatabaseLocation::ForRunningProgram();
    const QDir folder(QCoreApplication::applicationDirPath());
    QCOMPARE(location.besideExecutable(), folder.filePath(QStringLiteral("db2.mdb")));
    QCOMPARE(location.perUser(), QStringLiteral("/tmp/linetally-data-home/Linetally/db2.mdb"));
    // The expected path is cleaned, since the shipped path is given without the step through
    // "bin/..".
    QCOMPARE(location.shipped(), QDir::cleanPath(folder.filePath(QStringLiteral("../share/linetally/db2.mdb"))));
}

// Creates a QCoreApplication without a display, which applicationDirPath needs.
QTEST_GUILESS_MAIN(tst_UsageDatabaseLocation)
#include "tst_UsageDatabaseLocation.moc"

// A file written whole through a temporary file of a fresh name and a rename.
#include "common/ReplacingFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace linetally;

namespace {

// The permission bits without the file type, or -1 when there is no such file, the same mark the
// table uses for "no file yet".
int Mode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

// A file that cannot be opened reads as empty, so this alone does not tell a missing file from an
// empty one.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Needed for the table's column of this type. It stands outside the unnamed namespace because the
// macro specialises a template of Qt's.
Q_DECLARE_METATYPE(linetally::ReplacingFile::Access)

class tst_ReplacingFile : public QObject {
    Q_OBJECT
private slots:
    void replacesTheFileWhole_data();
    void replacesTheFileWhole();
    void contentWrittenByPathAfterClose();
    void failureLeavesTheFileAsItWas();
};

void tst_ReplacingFile::replacesTheFileWhole_data() {
    QTest::addColumn<ReplacingFile::Access>("access");
    QTest::addColumn<int>("before"); // the mode of the file replaced, -1: no file yet
    QTest::addColumn<int>("after");
    QTest::newRow("owner only, new") << ReplacingFile::Access::OwnerOnly << -1 << 0600;
    QTest::newRow("owner only, replacing a shared file") << ReplacingFile::Access::OwnerOnly << 0644 << 0600;
    // 0666 less the umask of 022 set by the test gives 0644.
    QTest::newRow("shared, new: the umask's choice") << ReplacingFile::Access::Shared << -1 << 0644;
    // 0640 is not what the umask would give a new file, so the row shows that the old file's mode
    // was carried over.
    QTest::newRow("shared, replacing: its own permissions") << ReplacingFile::Access::Shared << 0640 << 0640;
}

void tst_ReplacingFile::replacesTheFileWhole() {
    QFETCH(ReplacingFile::Access, access);
    QFETCH(int, before);
    QFETCH(int, after);
    // The umask belongs to the whole process. It is fixed so that the expected modes do not depend
    // on who runs the test, and the former one is put back below.
    const mode_t umask = ::umask(022);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("file"));
    if (before >= 0) {
        QFile old(path);
        // Longer than the new content, so that a write over the old file without truncating it
        // would leave a tail behind.
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old and longer") > 0);
        old.close();
        // The mode is set by chmod because, unlike a mode given on creation, the umask does not
        // reduce it.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(before)) == 0);
    }
    {
        ReplacingFile file(path, access);
        QVERIFY(file.open());
        QVERIFY(file.temporaryPath().startsWith(path + QStringLiteral(".new-")));
        QVERIFY(file.write("new"));
        // Until the commit, a reader of the path still sees the old content, or no file at all.
        QCOMPARE(ReadAll(path), before >= 0 ? QByteArray("old and longer") : QByteArray());
        QVERIFY2(file.commit(), qPrintable(file.errorString()));
    }
    ::umask(umask);
    QCOMPARE(ReadAll(path), QByteArray("new"));
    QCOMPARE(Mode(path), after);
    // The temporary file would lie in this same folder, so a single entry shows that it was
    // renamed and not copied.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

// QSettings writes a file by its path: what stands at the temporary path then is committed.
void tst_ReplacingFile::contentWrittenByPathAfterClose() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("settings.conf"));
    ReplacingFile file(path);
    QVERIFY(file.open());
    QVERIFY(file.write("copied"));
    // Closing ends the writing but neither removes the temporary file nor replaces the target, so
    // another writer can work on it before the commit.
    QVERIFY(file.close());
    QFile other(file.temporaryPath());
    QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Truncate) && other.write("rewritten") > 0);
    other.close();
    QVERIFY(file.commit());
    QCOMPARE(ReadAll(path), QByteArray("rewritten"));
}

void tst_ReplacingFile::failureLeavesTheFileAsItWas() {
    QTemporaryDir folder;
    // No folder to make the temporary file in.
    ReplacingFile nowhere(folder.filePath(QStringLiteral("missing/file")));
    QVERIFY(!nowhere.open());
    QVERIFY2(nowhere.errorString().startsWith(QStringLiteral("cannot create ") + folder.filePath("missing/file.new-")),
             qPrintable(nowhere.errorString()));
    // A commit after a failed open must fail too, not pass for an empty write.
    QVERIFY(!nowhere.commit());

    // A folder where the file should be cannot be replaced: the temporary file goes.
    const QString blocked = folder.filePath(QStringLiteral("blocked"));
    // The rename cannot put a plain file over a folder, so opening and writing succeed and only
    // the commit fails.
    QVERIFY(QDir().mkpath(blocked));
    {
        ReplacingFile file(blocked);
        QVERIFY(file.open());
        QVERIFY(file.write("lost"));
        QVERIFY(!file.commit());
        QCOMPARE(file.errorString(), QStringLiteral("cannot replace %1: Is a directory").arg(blocked));
    }
    // Listed after the object is gone, with folders and hidden files included: the blocking folder
    // is still there and no temporary file is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"blocked"});
}

QTEST_GUILESS_MAIN(tst_ReplacingFile)
#include "tst_ReplacingFile.moc"

/*
 * Runs the settings storage against a real file in a temporary configuration folder, then once
 * through SettingsStore as the settings window uses it. The tests share that one file and Qt Test
 * runs them in the order they are declared, so each finds what the one before it left: a file
 * written by the round trips is loosened and made private again, then removed, and the
 * failed-write tests count on starting without it. Most tests write through one storage object and
 * check the result through a second one or through the raw bytes, so that a value held in memory
 * cannot pass for a stored one.
 */
#include "common/AppError.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/TestFiles.h"
#include "settings/PasswordHash.h"
#include "settings/QSettingsStorage.h"
#include "settings/SettingsControlValues.h"
#include "settings/SettingsStorage.h"
#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace linetally;
using linetally::test::FileSizeLimit;

namespace {

// Gives the permission bits without the file type, or -1 when the path cannot be examined. A
// missing path also fails the masked check for the folder, because -1 & 077 is 077 and not 0.
int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

// Turns both outcomes into text, so one QCOMPARE can expect either "saved" or an error number such
// as "75" and print what came instead. Exceptions other than AppError pass through and fail the
// test.
QString SavingError(SettingsStorage& storage, const QString& key, const QString& value) {
    try {
        storage.SaveSetting(key, value);
        return QStringLiteral("saved");
    } catch (const AppError& error) {
        return QString::number(error.number());
    }
}

} // namespace

class tst_QSettingsStorage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void defaultWhenNothingStored();
    void existingFileMadePrivate();
    void unwritableFileRaisesError();
    void failedWriteDoesNotStick_data();
    void failedWriteDoesNotStick();
    void quickWritesOfAlikeSizeAreRead();
    void damagedFileNamesItsCause_data();
    void damagedFileNamesItsCause();
    void damagedFileIsSavedOver();

private:
    QTemporaryDir m_config;
    QString m_file;
};

// With umask 022 an ordinary new file would get mode 0644 (0666 without 022), so the 0600 expected
// later cannot be a gift of the environment the tests run in.
void tst_QSettingsStorage::initTestCase() {
    QVERIFY(m_config.isValid());
    // Before any QSettings exists, which fixes the configuration folder for the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    ::umask(022);
    // This spells out where the storage is expected to put its file; roundTrip compares it with
    // fileName() before the other tests rely on it.
    m_file = m_config.path() + QStringLiteral("/Brisko/Linetally.conf");
}

// The values are ones the INI format gives a meaning of its own: QSettings splits at commas, reads
// a leading @ as a typed value, and needs quotes or escapes for blanks, line ends and semicolons.
// Each has to come back unchanged as plain text.
void tst_QSettingsStorage::roundTrip_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("digit") << "1";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  spaced  ";
    QTest::newRow("commas") << "a, b,c";
    // The doubled backslashes put a backslash and a digit into the value, not a NUL, so this is
    // ordinary text that merely looks like a serialized variant.
    QTest::newRow("variant-like") << "@Variant(\\0\\0\\0\\x7f)";
    QTest::newRow("at signs") << "@@x";
    QTest::newRow("ini syntax") << "[Settings]\nkey=value ; #comment";
    QTest::newRow("quotes and backslashes") << "\"C:\\dir\\\" '\\n'";
    QTest::newRow("control characters") << "tab\there\r\nend";
    QTest::newRow("non-latin") << QString::fromUtf8("Verbindung Ünïcödé € 接続");
    QTest::newRow("stored password form") << "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
    QTest::newRow("percent") << "100%25 %";
}

// The first storage is destroyed at the end of its block before the second one is made, so the
// values read back have gone through the file. The second key gets the value with "!" added, which
// would show up two keys being mixed up.
void tst_QSettingsStorage::roundTrip() {
    QFETCH(QString, value);
    {
        QSettingsStorage storage;
        QCOMPARE(storage.fileName(), m_file);
        storage.SaveSetting(QStringLiteral("MonitoredConnection"), value);
        storage.SaveSetting(QStringLiteral("Password"), value + QStringLiteral("!"));
    }
    QVERIFY(QFile::exists(m_file));
    QCOMPARE(Mode(m_file), 0600);
    // Masking with 077 asks just that group and others have no access to the folder and leaves the
    // owner's bits open.
    QCOMPARE(Mode(m_config.path() + QStringLiteral("/Brisko")) & 077, 0);

    QSettingsStorage reopened;
    // The default "none" tells a stored empty value from a missing one: in the "empty" row the
    // answer must be "" and not "none".
    QCOMPARE(reopened.GetSetting(QStringLiteral("MonitoredConnection"), QStringLiteral("none")), value);
    QCOMPARE(reopened.GetSetting(QStringLiteral("Password"), QStringLiteral("none")), value + QStringLiteral("!"));

    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("[Settings]\n"));
}

void tst_QSettingsStorage::defaultWhenNothingStored() {
    QSettingsStorage storage;
    QCOMPARE(storage.GetSetting(QStringLiteral("NeverWritten"), QStringLiteral("4")), QStringLiteral("4"));
    QCOMPARE(storage.GetSetting(QStringLiteral("NeverWritten"), QString()), QString());
}

// Works on the file roundTrip left behind. It is first opened up to 0644, and a single save must
// bring it back to 0600.
void tst_QSettingsStorage::existingFileMadePrivate() {
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
    QCOMPARE(Mode(m_file), 0644);
    QSettingsStorage storage;
    storage.SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("1"));
    QCOMPARE(Mode(m_file), 0600);
}

// Needs the file to exist at the start and leaves none at the end. The failed-write test depends
// on that, since it expects no stored Password.
void tst_QSettingsStorage::unwritableFileRaisesError() {
    // A folder where the file should be cannot be replaced, not even by the superuser.
    QVERIFY(QFile::remove(m_file));
    QVERIFY(QDir().mkdir(m_file));
    QSettingsStorage storage;
    try {
        storage.SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("0"));
        QFAIL("no error raised");
    } catch (const AppError& error) {
        QCOMPARE(error.number(), 75);
        QCOMPARE(error.description(), QStringLiteral("Path/File access error"));
    }
    // The folder has to go again, because the tests that follow create a file under the same name.
    QVERIFY(QDir().rmdir(m_file));
}

// A write that failed (a full disk, a read-only file) leaves nothing behind: reads show
// what the file holds, and once the cause is gone the next writes land.
void tst_QSettingsStorage::failedWriteDoesNotStick_data() {
    QTest::addColumn<QString>("cause");
    QTest::newRow("disk full") << "full";
    QTest::newRow("read-only file") << "read-only";
}

void tst_QSettingsStorage::failedWriteDoesNotStick() {
    QFETCH(QString, cause);
    if (cause == "read-only" && ::geteuid() == 0)
        QSKIP("the superuser writes read-only files");
    // The first save creates the file or overwrites its key, and the bytes read afterwards are the
    // state every failed write must leave untouched.
    const QString key = QStringLiteral("MonitoredConnection");
    QSettingsStorage storage;
    QCOMPARE(SavingError(storage, key, QStringLiteral("before")), QStringLiteral("saved"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();

    // The limit leaves room for just 16 more bytes than the file holds, so 400 characters cannot
    // fit. With a file of 38 bytes, for example, the limit would be 54.
    const QString longer(400, QLatin1Char('x'));
    if (cause == "full") {
        const FileSizeLimit full(rlim_t(stored.size()) + 16);
        QVERIFY(full.isSet());
        QCOMPARE(SavingError(storage, key, longer), QStringLiteral("75"));
        QCOMPARE(SavingError(storage, QStringLiteral("Password"), longer), QStringLiteral("75"));
    } else {
        // The file alone loses its write permission and the folder keeps its own, so a new file
        // could still be put in its place by name. The error therefore has to follow from the mode
        // of the file itself.
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner));
        QCOMPARE(SavingError(storage, key, longer), QStringLiteral("75"));
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    // The same storage object is asked, so a rejected value still waiting in its memory would show
    // here.
    QCOMPARE(storage.GetSetting(key, QString()), QStringLiteral("before"));
    QCOMPARE(storage.GetSetting(QStringLiteral("Password"), QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    file.close();
    // Hidden files are listed too, so a temporary or lock file left by the failed write would be
    // found.
    QCOMPARE(QDir(m_config.path() + QStringLiteral("/Brisko")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Linetally.conf")});

    // The cause is gone: the same storage writes again, and reads back what it wrote.
    QCOMPARE(SavingError(storage, key, QStringLiteral("after")), QStringLiteral("saved"));
    QCOMPARE(SavingError(storage, QStringLiteral("HideOnStart"), QStringLiteral("1")), QStringLiteral("saved"));
    QCOMPARE(storage.GetSetting(key, QString()), QStringLiteral("after"));
    // A new object reads what really reached the disk. Password must still be missing: a write
    // that failed earlier must not ride along with a later one that succeeds.
    QSettingsStorage fresh;
    QCOMPARE(fresh.GetSetting(key, QString()), QStringLiteral("after"));
    QCOMPARE(fresh.GetSetting(QStringLiteral("HideOnStart"), QString()), QStringLiteral("1"));
    QCOMPARE(fresh.GetSetting(QStringLiteral("Password"), QStringLiteral("none")), QStringLiteral("none"));
}

// Two writes in a row that leave the file's size alike are both seen by the next read.
void tst_QSettingsStorage::quickWritesOfAlikeSizeAreRead() {
    // Each value is a single digit, so the file keeps its length from write to write. A reader
    // that noticed changes by size and a coarse modification time would hand back the previous
    // digit.
    QSettingsStorage storage;
    for (int i = 0; i < 20; ++i) {
        const QString value = QString::number(i % 10);
        storage.SaveSetting(QStringLiteral("HideOnStart"), value);
        QCOMPARE(storage.GetSetting(QStringLiteral("HideOnStart"), QString()), value);
    }
}

// A file QSettings cannot parse (and so could never write again) is reported with its path
// and the first line that shows why; what it can parse is read as ever.
void tst_QSettingsStorage::damagedFileNamesItsCause_data() {
    // The content is a byte array because several rows hold bytes that are no valid text. The
    // cause is the part of the message that follows the file's path.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("cause"); // empty: the file is sound
    QTest::newRow("sound") << QByteArray("[Settings]\nHideOnStart=1\n; a comment\n\n") << "";
    QTest::newRow("a byte that is not text inside a value") << QByteArray("[Settings]\nHideOnStart=1\xff\n") << "";
    QTest::newRow("section left open") << QByteArray("[Settings\nHideOnStart=1\n")
                                       << "line 1, \"[Settings\", opens a section name without closing "
                                          "it with ']'";
    // The length is given because the text holds a NUL, at which a plain literal would end: 11
    // bytes for the section line, 14 for the setting, then the NUL and a line end make 27.
    QTest::newRow("a NUL line") << QByteArray("[Settings]\nHideOnStart=1\n\0\n", 27)
                                << "line 3, \"\\x00\", holds a NUL byte";
    QTest::newRow("a line of a byte that is not text")
        << QByteArray("[Settings]\nHideOnStart=1\n\xff\n") << "line 3, \"\\xff\", holds bytes that are not UTF-8 text";
    QTest::newRow("a byte order mark") << QByteArray("[Settings]\nHideOnStart=1\n").prepend("\xef\xbb\xbf")
                                       << "line 1, \"\\xef\\xbb\\xbf[Settings]\", begins with a byte order mark";
    QTest::newRow("a line of no kind") << QByteArray("[Settings]\nHideOnStart=1\nsomething\n")
                                       << "line 3, \"something\", is neither a section, a setting nor a comment";
    // The key ends in a backslash. This row expects the general wording, without a line number or
    // a quoted line.
    QTest::newRow("a key QSettings cannot take")
        << QByteArray("[Settings]\nHideOnStart=1\nx\\=1\n") << "it is not in the settings format";
}

void tst_QSettingsStorage::damagedFileNamesItsCause() {
    QFETCH(QByteArray, content);
    QFETCH(QString, cause);
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(content), content.size());
    file.close();

    // Made after the file is complete, so that it meets the damage from the start.
    QSettingsStorage storage;
    QCOMPARE(storage.Damage(), cause.isEmpty()
                                   ? QString()
                                   : QStringLiteral("The settings file %1 cannot be read: %2.").arg(m_file, cause));
    // What can be parsed is read as ever.
    QCOMPARE(storage.GetSetting(QStringLiteral("HideOnStart"), QString()).left(1), QStringLiteral("1"));
}

// Every saving of a damaged file used to fail for good. Now the settings window's OK keeps the
// damaged file beside it and writes a sound one with every setting the window holds.
void tst_QSettingsStorage::damagedFileIsSavedOver() {
    const QString stored = HashPassword(QStringLiteral("pw"));
    // The section name is left open, while the settings below it are well formed. The password
    // stands in quotes because its form holds commas, which QSettings would otherwise take as
    // separators of a list.
    const QByteArray damaged = "[Settings\nAllConnections=0\nMonitoredConnection=Office\nCostEntered=1\nCost=12\n"
                               "RequirePassword=1\nPassword=\"" +
                               stored.toLatin1() + "\"\nCheckIntervalIndex=9\nHideOnStart=1\n";
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(damaged), damaged.size());
    file.close();

    QSettingsStorage storage;
    test::FakeMessageBox messages;
    SettingsStore store(storage, messages);
    // Reading must report the damage exactly once, however many settings are read, and still fill
    // the record from the lines that can be parsed.
    store.GetRegistrySettings();
    QCOMPARE(messages.texts().size(), 1);
    QVERIFY2(messages.texts().first().startsWith(
                 "Error number: 321\r\nDescription: The settings file " + m_file +
                 " cannot be read: line 1, \"[Settings\", opens a section name without closing it with ']'."),
             qPrintable(messages.texts().first()));
    QCOMPARE(store.record().strMonitoredConnection, "Office");
    QCOMPARE(store.record().strPassword, stored);

    // The window as it shows the record: OK.
    SettingsControlValues window;
    // Index 0 of two entries is a single connection, so AllConnections is expected as "0" and the
    // name is stored.
    window.cboConnectionsListIndex = 0;
    window.cboConnectionsListCount = 2;
    window.cboConnectionsText = QStringLiteral("Office");
    window.chkEnterCost = true;
    window.txtCost = QStringLiteral("12");
    window.chkPassWord = true;
    window.cboCheckIntervalListIndex = 9;
    window.chkHideOnStart = true;
    // Clears the damage report from the reading, so the check after saving sees new messages
    // alone.
    messages.clear();
    QVERIFY(store.SaveRegistrySettings(window));
    QVERIFY2(messages.shown.isEmpty(), qPrintable(messages.texts().join(QLatin1Char('\n'))));

    // The damaged file is kept under its name with a suffix that varies, hence the pattern.
    // Exactly one copy may exist, holding the old bytes unchanged.
    const QStringList kept = QDir(m_config.path() + QStringLiteral("/Brisko"))
                                 .entryList({QStringLiteral("Linetally.conf.damaged-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QFile keptFile(m_config.path() + QStringLiteral("/Brisko/") + kept.first());
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);
    QCOMPARE(storage.Damage(), QString());
    QSettingsStorage reread;
    // StartWithWindows and EnableMonitorOnStart were not in the damaged file; their "0" comes from
    // the unticked boxes. Password must equal the old stored form, since no new password was
    // entered.
    const QMap<QString, QString> expected{{"AllConnections", "0"},       {"MonitoredConnection", "Office"},
                                          {"CostEntered", "1"},          {"Cost", "12"},
                                          {"StartWithWindows", "0"},     {"RequirePassword", "1"},
                                          {"Password", stored},          {"CheckIntervalIndex", "9"},
                                          {"EnableMonitorOnStart", "0"}, {"HideOnStart", "1"}};
    // The default "(none)" equals no expected value, so a key that was not written fails the
    // comparison.
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QCOMPARE(reread.GetSetting(it.key(), QStringLiteral("(none)")), it.value());
    }
    QCOMPARE(Mode(m_file), 0600);
}

// Needs no display, as nothing here creates a widget.
QTEST_GUILESS_MAIN(tst_QSettingsStorage)
#include "tst_QSettingsStorage.moc"

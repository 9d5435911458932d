#include "common/AppError.h"
#include "settings/QSettingsStorage.h"
#include "settings/SettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace linetally;

namespace {

int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
}

QString SavingError(SettingsStorage& storage, const QString& key, const QString& value) {
    try {
        storage.SaveSetting(key, value);
        return QStringLiteral("saved");
    } catch (const AppError& error) {
        return QString::number(error.number());
    }
}

// Files of this process may grow no larger than `bytes` while it lives, as on a full
// disk; the superuser is held to it too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        m_set = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_set = false;
};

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

private:
    QTemporaryDir m_config;
    QString m_file;
};

void tst_QSettingsStorage::initTestCase() {
    QVERIFY(m_config.isValid());
    // Before any QSettings exists, which fixes the configuration folder for the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
    ::umask(022);
    m_file = m_config.path() + QStringLiteral("/Brisko/Linetally.conf");
}

void tst_QSettingsStorage::roundTrip_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("digit") << "1";
    QTest::newRow("empty") << "";
    QTest::newRow("blanks around") << "  spaced  ";
    QTest::newRow("commas") << "a, b,c";
    QTest::newRow("variant-like") << "@Variant(\\0\\0\\0\\x7f)";
    QTest::newRow("at signs") << "@@x";
    QTest::newRow("ini syntax") << "[Settings]\nkey=value ; #comment";
    QTest::newRow("quotes and backslashes") << "\"C:\\dir\\\" '\\n'";
    QTest::newRow("control characters") << "tab\there\r\nend";
    QTest::newRow("non-latin") << QString::fromUtf8("Verbindung Ünïcödé € 接続");
    QTest::newRow("stored password form") << "$argon2id$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA";
    QTest::newRow("percent") << "100%25 %";
}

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
    QCOMPARE(Mode(m_config.path() + QStringLiteral("/Brisko")) & 077, 0);

    QSettingsStorage reopened;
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

void tst_QSettingsStorage::existingFileMadePrivate() {
    QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                              QFileDevice::ReadOther));
    QCOMPARE(Mode(m_file), 0644);
    QSettingsStorage storage;
    storage.SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("1"));
    QCOMPARE(Mode(m_file), 0600);
}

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
    const QString key = QStringLiteral("MonitoredConnection");
    QSettingsStorage storage;
    QCOMPARE(SavingError(storage, key, QStringLiteral("before")), QStringLiteral("saved"));
    QFile file(m_file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();

    const QString longer(400, QLatin1Char('x'));
    if (cause == "full") {
        const FileSizeLimit full(rlim_t(stored.size()) + 16);
        QVERIFY(full.isSet());
        QCOMPARE(SavingError(storage, key, longer), QStringLiteral("75"));
        QCOMPARE(SavingError(storage, QStringLiteral("Password"), longer), QStringLiteral("75"));
    } else {
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner));
        QCOMPARE(SavingError(storage, key, longer), QStringLiteral("75"));
        QVERIFY(QFile::setPermissions(m_file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    QCOMPARE(storage.GetSetting(key, QString()), QStringLiteral("before"));
    QCOMPARE(storage.GetSetting(QStringLiteral("Password"), QStringLiteral("none")), QStringLiteral("none"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), stored);
    file.close();
    QCOMPARE(QDir(m_config.path() + QStringLiteral("/Brisko")).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Linetally.conf")});

    // The cause is gone: the same storage writes again, and reads back what it wrote.
    QCOMPARE(SavingError(storage, key, QStringLiteral("after")), QStringLiteral("saved"));
    QCOMPARE(SavingError(storage, QStringLiteral("HideOnStart"), QStringLiteral("1")), QStringLiteral("saved"));
    QCOMPARE(storage.GetSetting(key, QString()), QStringLiteral("after"));
    QSettingsStorage fresh;
    QCOMPARE(fresh.GetSetting(key, QString()), QStringLiteral("after"));
    QCOMPARE(fresh.GetSetting(QStringLiteral("HideOnStart"), QString()), QStringLiteral("1"));
    QCOMPARE(fresh.GetSetting(QStringLiteral("Password"), QStringLiteral("none")), QStringLiteral("none"));
}

// Two writes in a row that leave the file's size alike are both seen by the next read.
void tst_QSettingsStorage::quickWritesOfAlikeSizeAreRead() {
    QSettingsStorage storage;
    for (int i = 0; i < 20; ++i) {
        const QString value = QString::number(i % 10);
        storage.SaveSetting(QStringLiteral("HideOnStart"), value);
        QCOMPARE(storage.GetSetting(QStringLiteral("HideOnStart"), QString()), value);
    }
}

QTEST_GUILESS_MAIN(tst_QSettingsStorage)
#include "tst_QSettingsStorage.moc"

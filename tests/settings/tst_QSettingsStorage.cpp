#include "common/AppError.h"
#include "settings/QSettingsStorage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

using namespace linetally;

namespace {

int Mode(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return -1;
    return int(info.st_mode & 07777);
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

QTEST_GUILESS_MAIN(tst_QSettingsStorage)
#include "tst_QSettingsStorage.moc"

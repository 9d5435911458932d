// Every file the program writes by temporary file and rename, with a link planted where its
// temporary file would be, or where the file itself is: a file behind a link is never written
// through, and no temporary file is left behind.
#include "common/AppError.h"
#include "fakes/FakeRowSource.h"
#include "history/ResultGridModel.h"
#include "monitor/PeriodCheckpoint.h"
#include "settings/QSettingsStorage.h"
#include "settings/Registry.h"
#include "store/UsageDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace linetally;
using namespace linetally::test;

namespace {

enum class Writer { Checkpoint, Settings, AutostartEntry, DatabaseCopy, CsvExport };
enum class Trap {
    LinkAtTemporaryName, // <file>.new, a link to a file of someone else's
    LinkAtFile,          // the file itself, a link to a file of someone else's
    DanglingLinkAtFile,  // the file itself, a link to a file that is not there yet
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(Writer)
Q_DECLARE_METATYPE(Trap)

class tst_FilesWrittenByRename : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void linksAreNeverWrittenThrough_data();
    void linksAreNeverWrittenThrough();

private:
    // Writes the writer's file under root; returns its path and what it should hold (a part
    // of it), or an empty text when the writer leaves a file that is there alone.
    QPair<QString, QByteArray> Target(Writer writer, const QString& root) const;
    void Write(Writer writer, const QString& root) const;

    QTemporaryDir m_config;
};

void tst_FilesWrittenByRename::initTestCase() {
    QVERIFY(m_config.isValid());
    // Before any QSettings exists, which fixes the configuration folder for the process.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

QPair<QString, QByteArray> tst_FilesWrittenByRename::Target(Writer writer, const QString& root) const {
    switch (writer) {
    case Writer::Checkpoint:
        return {root + QStringLiteral("/state/current-period.json"), "\"connection\": \"Provider\""};
    case Writer::Settings:
        return {m_config.path() + QStringLiteral("/Brisko/Linetally.conf"), "HideOnStart=1"};
    case Writer::AutostartEntry:
        return {root + QStringLiteral("/autostart/linetally.desktop"), "Exec=\"/opt/linetally\" startup"};
    case Writer::DatabaseCopy:
        return {root + QStringLiteral("/data/Linetally/db2.mdb"), "the shipped database"};
    case Writer::CsvExport:
        break;
    }
    return {root + QStringLiteral("/export/result.csv"), "Duration\r\n42\r\n"};
}

void tst_FilesWrittenByRename::Write(Writer writer, const QString& root) const {
    switch (writer) {
    case Writer::Checkpoint:
        PeriodCheckpoint(root + QStringLiteral("/state"))
            .Save({"Provider", QTime(9, 0, 0), QDate(2026, 12, 16), 0, QDateTime(), false});
        return;
    case Writer::Settings:
        QSettingsStorage().SaveSetting(QStringLiteral("HideOnStart"), QStringLiteral("1"));
        return;
    case Writer::AutostartEntry: {
        Registry::RegistryKey key;
        QVERIFY(Registry::OpenRegistryKey(root + QStringLiteral("/autostart"), key));
        QVERIFY(Registry::SetRegistryValue(key, Registry::EntryFileName(), Registry::EntryText("/opt/linetally")));
        return;
    }
    case Writer::DatabaseCopy: {
        const QString shipped = root + QStringLiteral("/shipped.mdb");
        QFile file(shipped);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("the shipped database") > 0);
        file.close();
        UsageDatabaseLocation(root + QStringLiteral("/program"), root + QStringLiteral("/data"), shipped).Prepare();
        return;
    }
    case Writer::CsvExport:
        break;
    }
    ResultGridModel model;
    model.setSource(std::make_shared<FakeRowSource>(QStringList{"Duration"}, QList<QVariantList>{{42}}));
    model.WriteCsv(root + QStringLiteral("/export/result.csv"));
}

void tst_FilesWrittenByRename::linksAreNeverWrittenThrough_data() {
    QTest::addColumn<Writer>("writer");
    QTest::addColumn<Trap>("trap");
    const QList<QPair<const char*, Writer>> writers{{"checkpoint", Writer::Checkpoint},
                                                    {"settings", Writer::Settings},
                                                    {"autostart entry", Writer::AutostartEntry},
                                                    {"database copy", Writer::DatabaseCopy},
                                                    {"CSV export", Writer::CsvExport}};
    for (const auto& [name, writer] : writers) {
        QTest::addRow("%s: link at its temporary name", name) << writer << Trap::LinkAtTemporaryName;
        QTest::addRow("%s: dangling link at the file", name) << writer << Trap::DanglingLinkAtFile;
        if (writer != Writer::DatabaseCopy) { // a database that is there is never copied over
            QTest::addRow("%s: link at the file", name) << writer << Trap::LinkAtFile;
        }
    }
}

void tst_FilesWrittenByRename::linksAreNeverWrittenThrough() {
    QFETCH(Writer, writer);
    QFETCH(Trap, trap);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    QDir(m_config.path()).removeRecursively();
    const auto [target, holds] = Target(writer, root.path());
    QVERIFY(QDir().mkpath(QFileInfo(target).path()));
    // Someone else's file, and a place where nothing may appear.
    const QString victim = root.filePath(QStringLiteral("elsewhere/victim"));
    const QString nowhere = root.filePath(QStringLiteral("elsewhere/nowhere"));
    QVERIFY(QDir().mkpath(QFileInfo(victim).path()));
    QFile victimFile(victim);
    const QByteArray kept = "[Other]\nkeep=me\n";
    QVERIFY(victimFile.open(QIODevice::WriteOnly) && victimFile.write(kept) == kept.size());
    victimFile.close();

    const QString link = trap == Trap::LinkAtTemporaryName ? target + QStringLiteral(".new") : target;
    QVERIFY(QFile::link(trap == Trap::DanglingLinkAtFile ? nowhere : victim, link));
    try {
        Write(writer, root.path());
    } catch (const AppError& error) {
        QFAIL(qPrintable(error.description()));
    }

    QCOMPARE(ReadAll(victim), kept);
    QVERIFY(!QFileInfo::exists(nowhere));
    QVERIFY2(ReadAll(target).contains(holds), ReadAll(target).constData());
    QVERIFY(!QFileInfo(target).isSymLink());
    if (trap == Trap::LinkAtTemporaryName) {
        QVERIFY(QFileInfo(link).isSymLink());
    }
    const QStringList left = QDir(QFileInfo(target).path()).entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& name : left) {
        QVERIFY2(!name.contains(QLatin1String(".new-")), qPrintable(name));
    }
}

QTEST_MAIN(tst_FilesWrittenByRename)
#include "tst_FilesWrittenByRename.moc"

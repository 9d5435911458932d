// Every file the program reads by its name, with a FIFO, a folder, a link to a FIFO or a file
// it may not read in its place: none of them waits (a FIFO's opening would wait for a writer
// for good), and each is reported the way its reader reports a file it cannot read, naming
// the file. (The record of the plan's notices and the report's files have tables of their
// own, beside their other cases.)
#include "UsageDatabaseFixture.h"
#include "app/SingleInstance.h"
#include "common/AppError.h"
#include "fakes/Deadline.h"
#include "fakes/FakeMessageBox.h"
#include "fakes/RecordingUsageStore.h"
#include "fakes/TestFiles.h"
#include "history/frmQueries.h"
#include "monitor/LeftOverPeriods.h"
#include "monitor/PeriodCheckpoint.h"
#include "plan/PlanSettings.h"
#include "plan/UsageChartModule.h"
#include "settings/QSettingsStorage.h"
#include "settings/Registry.h"
#include "settings/SettingsStore.h"
#include "store/DatabaseUsageStore.h"
#include "store/UsageDatabaseLocation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>
#include <sys/stat.h>

using namespace linetally;
using namespace linetally::test;

namespace {

enum class Reader {
    Checkpoint,      // the current period left by an earlier run, read at the start
    Settings,        // the settings file, read by the settings store
    PlanSettings,    // the same file, read by the plan at each counted minute
    UsageFile,       // the usage database, opened by the history window
    UsageJournal,    // the journal beside it, which SQLite opens when it is there
    AutostartEntry,  // the entry that starts the program at log-in
    LockFile,        // the lock of the one running copy without a session bus
    ChartModule,     // the module that draws the usage window's charts
    ShippedDatabase, // the empty database copied at the first start
};
enum class Kind { Fifo, Folder, LinkToFifo, Unreadable };

} // namespace

Q_DECLARE_METATYPE(Reader)
Q_DECLARE_METATYPE(Kind)

class tst_FilesReadByName : public QObject {
    Q_OBJECT
private slots:
    void nothingWaitsAndEachSaysWhy_data();
    void nothingWaitsAndEachSaysWhy();

private:
    // Where the reader finds its file under root.
    static QString PathOf(Reader reader, const QString& root, const QString& usageFile);
    // What the reader makes of what is there: its message, or what it did.
    static QString Outcome(Reader reader, const QString& root, const QString& usageFile);
};

QString tst_FilesReadByName::PathOf(Reader reader, const QString& root, const QString& usageFile) {
    switch (reader) {
    case Reader::Checkpoint:
        return root + "/state/current-period.json";
    case Reader::Settings:
    case Reader::PlanSettings:
        return root + "/config/Linetally.conf";
    case Reader::UsageFile:
        return root + "/data/db2.mdb";
    case Reader::UsageJournal:
        return usageFile + "-journal";
    case Reader::AutostartEntry:
        return root + "/autostart/" + Registry::EntryFileName();
    case Reader::LockFile:
        return root + "/run/linetally.lock";
    case Reader::ChartModule:
        return root + "/lib/linetally-charts.so";
    case Reader::ShippedDatabase:
        break;
    }
    return root + "/shipped/db2.mdb";
}

QString tst_FilesReadByName::Outcome(Reader reader, const QString& root, const QString& usageFile) {
    switch (reader) {
    case Reader::Checkpoint: {
        PeriodCheckpoint checkpoint(root + "/state");
        RecordingUsageStore usage;
        QStringList problems;
        for (const AppError& problem : LeftOverPeriods(checkpoint, usage).RecordAll(QDateTime::currentDateTime()))
            problems.append(problem.description());
        return problems.join('\n');
    }
    case Reader::Settings: {
        QSettingsStorage storage(PathOf(reader, root, usageFile));
        FakeMessageBox messages;
        SettingsStore(storage, messages).GetRegistrySettings();
        return messages.texts().join('\n');
    }
    case Reader::PlanSettings:
        return plan::ReadPlanSettings(PathOf(reader, root, usageFile)) == plan::PlanSettings() ? "the plan's defaults"
                                                                                               : "a plan";
    case Reader::UsageFile:
    case Reader::UsageJournal: {
        frmQueries history(reader == Reader::UsageFile ? PathOf(reader, root, usageFile) : usageFile);
        DatabaseUsageStore store(history);
        try {
            return QString("%1 minutes").arg(store.TotalMinutes());
        } catch (const AppError& error) {
            return QString("%1 %2").arg(error.number()).arg(error.description());
        }
    }
    case Reader::AutostartEntry: {
        Registry::RegistryKey key;
        if (!Registry::OpenRegistryKey(root + "/autostart", key))
            return "no autostart folder";
        QString command;
        if (Registry::QueryRegistryValue(key, Registry::EntryFileName(), command))
            return "an entry: " + command;
        return Registry::IsRegistryValueSwitchedOff(key, Registry::EntryFileName()) ? "an entry switched off"
                                                                                    : "no entry";
    }
    case Reader::LockFile: {
        SingleInstance instance(std::nullopt, root + "/run");
        return instance.Claim() ? instance.problem() : "another copy runs";
    }
    case Reader::ChartModule:
        return plan::UsageChartModule({PathOf(reader, root, usageFile)}).failure();
    case Reader::ShippedDatabase:
        break;
    }
    const QString chosen =
        UsageDatabaseLocation(root + "/program", root + "/home-data", PathOf(reader, root, usageFile)).Prepare();
    return QFileInfo::exists(chosen) ? "copied" : "not copied";
}

void tst_FilesReadByName::nothingWaitsAndEachSaysWhy_data() {
    QTest::addColumn<Reader>("reader");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("says"); // all of it, or a part of it when it ends with "..."; %1 is the path
    const QList<std::pair<const char*, Kind>> notRegular{
        {"FIFO", Kind::Fifo}, {"folder", Kind::Folder}, {"link to a FIFO", Kind::LinkToFifo}};
    const QList<std::tuple<const char*, Reader, QString>> readers{
        {"checkpoint", Reader::Checkpoint,
         "The online period left by an earlier run cannot be read (%1 is not a regular file). The file is kept "
         "as ..."},
        {"settings", Reader::Settings,
         "Error number: 321\r\nDescription: The settings file %1 is not a regular file. Settings it holds may be "
         "missing. ..."},
        {"plan settings", Reader::PlanSettings, "the plan's defaults"},
        {"usage file", Reader::UsageFile, "3051 Could not open the file: '%1' is not a regular file."},
        {"usage file's journal", Reader::UsageJournal, "3051 Could not open the file: '%1' is not a regular file."},
        {"autostart entry", Reader::AutostartEntry, "no entry"},
        {"lock file", Reader::LockFile,
         "%1 is not a regular file, so Linetally cannot make sure that only one copy of it runs. ..."},
        {"chart module", Reader::ChartModule, "%1 is not a regular file"},
        {"shipped database", Reader::ShippedDatabase, "not copied"},
    };
    for (const auto& [name, reader, says] : readers) {
        for (const auto& [what, kind] : notRegular)
            QTest::addRow("%s: %s", name, what) << reader << kind << says;
    }
    // A file it may not read is reported as it ever was.
    QTest::addRow("checkpoint: unreadable")
        << Reader::Checkpoint << Kind::Unreadable
        << "The online period left by an earlier run cannot be read (%1: Permission denied). ...";
    QTest::addRow("settings: unreadable") << Reader::Settings << Kind::Unreadable << ""; // read as none
    QTest::addRow("plan settings: unreadable") << Reader::PlanSettings << Kind::Unreadable << "the plan's defaults";
    QTest::addRow("usage file: unreadable")
        << Reader::UsageFile << Kind::Unreadable
        << "3051 Could not open the file; it is read-only or you do not have permission to use it. '%1'";
    QTest::addRow("autostart entry: unreadable") << Reader::AutostartEntry << Kind::Unreadable << "no entry";
    QTest::addRow("chart module: unreadable") << Reader::ChartModule << Kind::Unreadable << "...Permission denied...";
    QTest::addRow("shipped database: unreadable") << Reader::ShippedDatabase << Kind::Unreadable << "not copied";
}

void tst_FilesReadByName::nothingWaitsAndEachSaysWhy() {
    QFETCH(Reader, reader);
    QFETCH(Kind, kind);
    QFETCH(QString, says);
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const TempUsageDatabase usage;
    QVERIFY(usage.isValid());
    const QString path = PathOf(reader, root.path(), usage.path());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Kind::Fifo:
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        break;
    case Kind::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case Kind::LinkToFifo:
        QCOMPARE(::mkfifo(QFile::encodeName(root.filePath("fifo")).constData(), 0600), 0);
        QVERIFY(QFile::link(root.filePath("fifo"), path));
        break;
    case Kind::Unreadable:
        QVERIFY(reader == Reader::UsageFile ? QFile::copy(usage.path(), path) : WriteFile(path, "[Settings]\n"));
        QVERIFY(QFile::setPermissions(path, {}));
        break;
    }
    // Every folder on the way is open to anyone, for the cases read as another user.
    for (QString folder = QFileInfo(path).path(); folder.startsWith(root.path()); folder = QFileInfo(folder).path())
        QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions(0x7777)));

    std::optional<RunAsNobodyWhenRoot> nobody;
    if (kind == Kind::Unreadable) {
        nobody.emplace();
        if (!nobody->permissionsApply())
            QSKIP("running as root without the right to take another user's identity");
    }
    QString outcome;
    {
        const Deadline deadline(QTest::currentDataTag());
        outcome = Outcome(reader, root.path(), usage.path());
    }
    nobody.reset();
    const QString expected = says.contains("%1") ? says.arg(path) : says;
    if (expected.startsWith("...") && expected.endsWith("..."))
        QVERIFY2(outcome.contains(expected.mid(3).chopped(3)), qPrintable(outcome));
    else if (expected.endsWith("..."))
        QVERIFY2(outcome.startsWith(expected.chopped(3)), qPrintable(outcome));
    else
        QCOMPARE(outcome, expected);
}

QTEST_MAIN(tst_FilesReadByName)
#include "tst_FilesReadByName.moc"

/*
 * Follows the setting for starting at login from the tick box in the settings window down to the
 * desktop entry file in the autostart folder. Most tests prepare a stored flag and perhaps an
 * entry file, open the window, click, press OK and then compare the file and the saved values.
 * Small helpers read and age files and take stamps that reveal a rewrite. The command in the entry
 * is checked by a parser written here, by desktop-file-validate and by a real launch through gio,
 * so both programs must be installed. Permissions, inodes and file times make these tests depend
 * on a Unix system.
 */
#include "SettingsWindowFixture.h"
#include "settings/Registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using namespace linetally;
using namespace linetally::test;

namespace {

// A file that cannot be opened gives the same empty result as an empty file. The test of
// unwritable folders relies on this where no entry can exist.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A failing QVERIFY leaves just this helper: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Identifies one state of a file. Writing in place changes the time, and putting a new file in its
// place changes the inode, so comparing both catches either way of rewriting.
struct FileStamp {
    ino_t inode = 0;
    time_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};

FileStamp Stamp(const QString& path) {
    struct stat info {};
    // A file that cannot be examined gives the zero stamp, which equals that of another missing
    // file.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {info.st_ino, info.st_mtime};
}

// Sets a file's modification time an hour back, so that any rewrite shows.
void Age(const QString& path) {
    struct stat info {};
    QVERIFY(::stat(QFile::encodeName(path).constData(), &info) == 0);
    // The times compared are whole seconds, so without the shift a rewrite within the second of
    // the first writing could go unnoticed.
    const struct utimbuf times { info.st_atime - 3600, info.st_mtime - 3600 };
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

// The Exec value of a desktop entry file.
QString ExecValue(const QString& path) {
    // The first line that starts with "Exec=" wins, whatever group it is in; 5 is the length of
    // that prefix.
    for (const QString& line : QString::fromUtf8(Bytes(path)).split('\n')) {
        if (line.startsWith("Exec="))
            return line.mid(5);
    }
    return {};
}

// The arguments of an Exec value as a desktop launcher reads them: first the escapes of
// every string value, then the quoting of arguments, then the field codes ("%%" is "%").
// An empty list when the value breaks the rules.
QStringList ParseExec(const QString& value) {
    // The order of the passes matters for backslashes. A single one in a path is doubled by the
    // quoting and doubled again as a string value, so four stand in the file; this pass turns them
    // into two and the next into one.
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            unescaped += value[i];
            continue;
        }
        // A backslash at the very end has nothing to escape, so the value is invalid.
        if (++i == value.size())
            return {};
        const QChar c = value[i];
        unescaped += c == 's'   ? QChar(' ')
                     : c == 'n' ? QChar('\n')
                     : c == 't' ? QChar('\t')
                     : c == 'r' ? QChar('\r')
                                : c;
    }
    QStringList arguments;
    QString current;
    // Kept apart from the text in current, so that an empty pair of quotes still counts as an
    // argument, though an empty one.
    bool inArgument = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped[i];
        if (c == ' ') {
            if (inArgument)
                arguments << current;
            current.clear();
            inArgument = false;
        } else if (c == '"') {
            inArgument = true;
            // Moves the index of the outer loop, which then goes on after the closing quote.
            // Quoted text joins what stands directly before or after it, since a blank alone ends
            // an argument.
            for (++i; i < unescaped.size() && unescaped[i] != '"'; ++i) {
                if (unescaped[i] == '\\') {
                    // Within quotes a backslash may stand before a double quote, a backquote, a
                    // dollar sign or another backslash, and before nothing else.
                    if (++i == unescaped.size() || !QStringLiteral("\"`$\\").contains(unescaped[i]))
                        return {};
                }
                current += unescaped[i];
            }
            // The end was reached without a closing quote.
            if (i == unescaped.size())
                return {};
        } else if (QStringLiteral("\t\n'\\><~|&;$*?#()`").contains(c)) {
            return {}; // reserved outside quotes
        } else {
            inArgument = true;
            current += c;
        }
    }
    // The last argument has no blank after it to end it, so it is added here.
    if (inArgument)
        arguments << current;
    // Done after the splitting, so a percent sign cannot change where an argument ends. "100%%"
    // becomes "100%", while a single code such as "%f" makes the whole value invalid, as the entry
    // is not meant to use any.
    for (QString& argument : arguments) {
        QString expanded;
        for (qsizetype i = 0; i < argument.size(); ++i) {
            if (argument[i] == '%') {
                if (++i == argument.size() || argument[i] != '%')
                    return {};
            }
            expanded += argument[i];
        }
        argument = expanded;
    }
    return arguments;
}

} // namespace

class tst_StartAtLogin : public QObject {
    Q_OBJECT
private slots:
    void autostartFolder_data();
    void autostartFolder();
    void entryStartsTheRightFile_data();
    void entryStartsTheRightFile();
    void writtenOnlyWhenItDiffers_data();
    void writtenOnlyWhenItDiffers();
    void untickDeletes_data();
    void untickDeletes();
    void folderMadeOnlyForAnEntry_data();
    void folderMadeOnlyForAnEntry();
    void switchedOffEntryReadsAsNone_data();
    void switchedOffEntryReadsAsNone();
    void unwritableFolderSavesEverythingElse_data();
    void unwritableFolderSavesEverythingElse();
};

void tst_StartAtLogin::autostartFolder_data() {
    QTest::addColumn<QByteArray>("xdgConfigHome");
    QTest::addColumn<QString>("expected");
    QTest::newRow("set") << QByteArray("/tmp/config") << "/tmp/config/autostart";
    QTest::newRow("not set") << QByteArray() << QDir::homePath() + "/.config/autostart";
    QTest::newRow("relative, so ignored") << QByteArray("config") << QDir::homePath() + "/.config/autostart";
}

void tst_StartAtLogin::autostartFolder() {
    QFETCH(QByteArray, xdgConfigHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // A null array stands for a variable that is not set, which differs from one set to an empty
    // text.
    if (xdgConfigHome.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdgConfigHome);
    const QString folder = Registry::AutostartFolder();
    // Comes before the comparison because a failing QCOMPARE leaves the method at once, and the
    // value of this row would then reach the tests after it.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(folder, expected);
}

void tst_StartAtLogin::entryStartsTheRightFile_data() {
    QTest::addColumn<QString>("folderName");
    QTest::newRow("plain") << "bin";
    QTest::newRow("blanks") << "my programs";
    QTest::newRow("double quotes") << "say \"hi\"";
    QTest::newRow("single quote") << "it's";
    QTest::newRow("dollar") << "$HOME";
    QTest::newRow("backquotes") << "`id`";
    // After the C++ escapes the folder name holds one backslash after the a and two after the b,
    // so single and double ones are both covered.
    QTest::newRow("backslashes") << "a\\b\\\\c";
    // The name contains what looks like a field code and a doubled percent sign; both must come
    // back unchanged and not be expanded or halved.
    QTest::newRow("percent") << "100% %f %%";
    QTest::newRow("all at once") << "a \"b\" $c `d` \\e %f";
}

// The written entry is valid and starts the program at its own path with "startup", read
// by the rules of a desktop launcher and by a real one (gio).
void tst_StartAtLogin::entryStartsTheRightFile() {
    QFETCH(QString, folderName);
    SettingsWindowFixture f;
    const QString folder = f.home.filePath(folderName);
    QVERIFY(QDir().mkpath(folder));
    // The blank in the file name means that even the row with a plain folder name needs quoting.
    const QString program = folder + "/run me";
    const QString record = f.home.filePath("arguments");
    // The script writes its own path and then its arguments, one per line, into the file named by
    // the variable, which shows exactly what a launcher passed on.
    WriteBytes(program, "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$LINETALLY_ARGUMENTS\"\n");
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // Must precede SetStartWithWindows, which writes the entry for the path set here.
    f.window.setExecutablePath(program);

    f.window.SetStartWithWindows(true);
    QVERIFY(QFile::exists(f.entryPath()));
    QCOMPARE(ParseExec(ExecValue(f.entryPath())), QStringList({program, "startup"}));

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    QVERIFY2(!validator.isEmpty(), "desktop-file-validate (desktop-file-utils) is needed");
    QProcess validate;
    validate.start(validator, {f.entryPath()});
    QVERIFY(validate.waitForFinished());
    const QByteArray complaints = validate.readAll();
    // Any output fails the test, so an entry that is accepted with a mere warning does not pass.
    QVERIFY2(validate.exitCode() == 0 && complaints.isEmpty(), complaints.constData());

    // GLib looks for the program under its path with "%%" still doubled, so it refuses an
    // entry whose path holds "%"; other launchers read it by the rules above.
    if (program.contains('%'))
        return;
    const QString gio = QStandardPaths::findExecutable("gio");
    QVERIFY2(!gio.isEmpty(), "gio (libglib2.0-bin) is needed");
    QProcess launch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The launched script inherits this from gio and learns from it where to write.
    environment.insert("LINETALLY_ARGUMENTS", record);
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    launch.setProcessEnvironment(environment);
    launch.start(gio, {"launch", f.entryPath()});
    QVERIFY(launch.waitForFinished());
    QCOMPARE(launch.exitCode(), 0);
    // gio does not wait for the program it starts, so the file is checked repeatedly until the
    // text is there or the time runs out.
    QTRY_COMPARE(QString::fromUtf8(Bytes(record)), program + "\nstartup\n");
}

void tst_StartAtLogin::writtenOnlyWhenItDiffers_data() {
    QTest::addColumn<QString>("present"); // the entry before the saving: none, same, upper, other
    QTest::addColumn<bool>("rewritten");
    QTest::newRow("same entry") << "same" << false;
    QTest::newRow("differs only in letter case") << "upper" << false;
    QTest::newRow("another program's path") << "other" << true;
    QTest::newRow("entry without a command") << "broken" << true;
}

// Saving with the box ticked writes the entry only when the stored command differs from
// the new one, letter case aside; the second of two savings writes nothing.
void tst_StartAtLogin::writtenOnlyWhenItDiffers() {
    QFETCH(QString, present);
    QFETCH(bool, rewritten);
    SettingsWindowFixture f;
    f.setting("StartWithWindows", "1");
    const QString command = Registry::EntryText("/opt/linetally/bin/linetally");
    // The window writes this entry itself, so the saving further down is the second one with the
    // same command.
    if (present == "same") {
        f.open();
        f.window.cmdOK->click();
        QCOMPARE(ExecValue(f.entryPath()), command);
    } else if (present == "upper") {
        // The whole command is in capitals, the argument included. It counts as equal, so the file
        // must keep its capitals.
        WriteBytes(f.entryPath(), Registry::EntryFileText(command.toUpper()));
    } else if (present == "other") {
        WriteBytes(f.entryPath(), Registry::EntryFileText(Registry::EntryText("/usr/old/linetally")));
    } else {
        WriteBytes(f.entryPath(), "[Desktop Entry]\nType=Application\n");
    }
    // The entry is aged first and stamped afterwards; the other way round the ageing itself would
    // look like a rewrite.
    Age(f.entryPath());
    const FileStamp before = Stamp(f.entryPath());
    const QByteArray bytes = Bytes(f.entryPath());

    f.open();
    QVERIFY(f.window.chkStartWindows->isChecked());
    f.window.cmdOK->click();
    QVERIFY(f.messages.shown.isEmpty());
    // Equal stamps mean that the file was neither written in place nor replaced by another with
    // the same content.
    QCOMPARE(Stamp(f.entryPath()) == before, !rewritten);
    if (rewritten)
        QCOMPARE(ExecValue(f.entryPath()), command);
    else
        QCOMPARE(Bytes(f.entryPath()), bytes);
    // Nothing but the entry is left in the folder.
    QCOMPARE(QDir(f.autostartFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"linetally.desktop"});
}

void tst_StartAtLogin::untickDeletes_data() {
    QTest::addColumn<bool>("present");
    QTest::newRow("entry present") << true;
    QTest::newRow("no entry") << false;
}

// Unticking deletes the entry; with none there is nothing to see.
void tst_StartAtLogin::untickDeletes() {
    QFETCH(bool, present);
    SettingsWindowFixture f;
    // The flag is stored as "1" in both rows, and the single click must end at "0" even when there
    // is no entry file.
    f.setting("StartWithWindows", "1");
    if (present)
        WriteBytes(f.entryPath(), Registry::EntryFileText(Registry::EntryText("/opt/linetally/bin/linetally")));
    f.open();
    f.click(f.window.chkStartWindows);
    f.window.cmdOK->click();
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.storage.values.value("StartWithWindows"), "0");
    QVERIFY(!QFile::exists(f.entryPath()));
    // HideOnStart is the last key a saving writes, so finding it shows that a missing entry did
    // not stop the saving.
    QVERIFY(f.storage.values.contains("HideOnStart"));
}

void tst_StartAtLogin::folderMadeOnlyForAnEntry_data() {
    QTest::addColumn<bool>("tick");
    QTest::newRow("box unticked") << false;
    QTest::newRow("box ticked") << true;
}

// Saving makes the autostart folder only when it writes an entry into it.
void tst_StartAtLogin::folderMadeOnlyForAnEntry() {
    QFETCH(bool, tick);
    SettingsWindowFixture f;
    // Without this starting point the check for the folder after the saving would prove nothing.
    QVERIFY(!QFileInfo::exists(f.autostartFolder()));
    f.open();
    if (tick)
        f.click(f.window.chkStartWindows);
    f.window.cmdOK->click();
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.storage.values.value("StartWithWindows"), tick ? "1" : "0");
    QCOMPARE(QFileInfo::exists(f.autostartFolder()), tick);
    QCOMPARE(QFile::exists(f.entryPath()), tick);
}

void tst_StartAtLogin::switchedOffEntryReadsAsNone_data() {
    QTest::addColumn<QByteArray>("line"); // added to the program's own entry
    QTest::addColumn<bool>("on");
    QTest::newRow("Hidden=true") << QByteArray("Hidden=true") << false;
    QTest::newRow("Hidden = true") << QByteArray("Hidden = true") << false;
    QTest::newRow("X-GNOME-Autostart-enabled=false") << QByteArray("X-GNOME-Autostart-enabled=false") << false;
    QTest::newRow("Hidden=false") << QByteArray("Hidden=false") << true;
    QTest::newRow("X-GNOME-Autostart-enabled=true") << QByteArray("X-GNOME-Autostart-enabled=true") << true;
    // The line belongs to the group that starts just before it and not to the main one, so the
    // entry still counts as on.
    QTest::newRow("Hidden=true in another group") << QByteArray("[Desktop Action Other]\nHidden=true") << true;
}

// A desktop switches an entry off without deleting it. The box shows such an entry as
// none, unticked; ticking the box and saving writes an entry that is on.
void tst_StartAtLogin::switchedOffEntryReadsAsNone() {
    QFETCH(QByteArray, line);
    QFETCH(bool, on);
    SettingsWindowFixture f;
    f.setting("StartWithWindows", "1");
    const QString command = Registry::EntryText("/opt/linetally/bin/linetally");
    WriteBytes(f.entryPath(), Registry::EntryFileText(command) + line + '\n');
    f.open();
    QCOMPARE(f.window.chkStartWindows->isChecked(), on);
    // An entry that is off opens unticked and needs the click; one that is on is already ticked.
    // The box is therefore ticked at OK in every row.
    if (!on)
        f.click(f.window.chkStartWindows);
    f.window.cmdOK->click();
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.storage.values.value("StartWithWindows"), "1");
    QCOMPARE(ExecValue(f.entryPath()), command);
    const QByteArray entry = Bytes(f.entryPath());
    if (on) {
        QVERIFY(entry.contains(line)); // an entry that is on is left as it was
    } else {
        // The command was the same all along, yet the file is written anew, because an entry that
        // is off counts as none. Comparing the whole file shows that the added line is gone.
        QCOMPARE(entry, Registry::EntryFileText(command));
        f.open();
        QVERIFY(f.window.chkStartWindows->isChecked());
    }
}

void tst_StartAtLogin::unwritableFolderSavesEverythingElse_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("tick");
    QTest::newRow("folder cannot be created, tick") << "under a file" << true;
    QTest::newRow("folder cannot be created, untick") << "under a file" << false;
    QTest::newRow("read-only folder, tick") << "read-only" << true;
    QTest::newRow("read-only folder, untick") << "read-only" << false;
}

// A folder that cannot be written leaves the entry as it was, silently, and every other
// setting is saved.
void tst_StartAtLogin::unwritableFolderSavesEverythingElse() {
    QFETCH(QString, how);
    QFETCH(bool, tick);
    SettingsWindowFixture f;
    QString folder;
    QByteArray entryBefore;
    if (how == "under a file") {
        // A plain file stands where the parent folder would have to be, so the autostart folder
        // cannot be created, not even by the superuser.
        WriteBytes(f.home.filePath("config"), "a file, not a folder");
        folder = f.home.filePath("config/autostart");
    } else {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders; the folder that cannot be created covers this");
        // The command belongs to another path, so a saving with the box ticked has a reason to
        // write and one with it unticked a reason to delete.
        entryBefore = Registry::EntryFileText(Registry::EntryText("/usr/old/linetally"));
        WriteBytes(f.entryPath(), entryBefore);
        folder = f.autostartFolder();
        // Without write permission the entry can still be read, but nothing in the folder can be
        // created, renamed or deleted.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    f.window.setAutostartFolder(folder);
    // The stored flag is the opposite of the wanted one, so the click on the box changes the
    // setting in both directions.
    f.setting("StartWithWindows", tick ? "0" : "1");
    f.open();
    f.click(f.window.chkStartWindows);
    f.click(f.window.chkHideOnStart);
    f.window.cboCheckInterval->setCurrentIndex(0);
    f.window.cmdOK->click();

    QVERIFY(f.messages.shown.isEmpty());
    // The flag follows the user's choice even though the entry file could not.
    QCOMPARE(f.storage.values.value("StartWithWindows"), tick ? "1" : "0");
    QCOMPARE(f.storage.values.value("HideOnStart"), "1");
    QCOMPARE(f.storage.values.value("CheckIntervalIndex"), "0");
    // This box was not clicked, but its key must be there too: a missing key would give an empty
    // text and not "0".
    QCOMPARE(f.storage.values.value("EnableMonitorOnStart"), "0");
    // Where the folder could not be created, both sides are empty; in the read-only folder the old
    // entry must be intact.
    QCOMPARE(Bytes(folder + "/linetally.desktop"), entryBefore);
    if (how == "read-only") {
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"linetally.desktop"});
        // Gives the write permission back, as the entry inside could not be deleted without it.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

// The settings window needs an application object, which QTEST_MAIN creates and QTEST_APPLESS_MAIN
// does not.
QTEST_MAIN(tst_StartAtLogin)
#include "tst_StartAtLogin.moc"

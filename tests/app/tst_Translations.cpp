// The translations: the user's languages as Qt reads them from the environment, the folders
// the program's translations are found in, and Qt's own translations of the same language.
// Qt reads the environment once per process, so each case runs this test program again as a
// child ("--install") with the case's environment; the child installs the translations and
// prints what it got.
//
// The fixture translations (made by the build) translate one text each into the name of
// their language: "linetally" in linetally_<language>.qm, "qtbase" in qtbase_<language>.qm.

#include "app/Translations.h"
#include "common/TextLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>

using namespace linetally;

namespace {

using Environment = QMap<QString, QString>;

// What the child prints: the language installed, the program's and Qt's fixture texts and
// Qt's own Cancel button.
QString InstallAndDescribe(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString language =
        argc == 4 ? InstallTranslations(app, QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]))
                  : InstallTranslations(app);
    return QStringList{language, QCoreApplication::translate("Fixture", "linetally"),
                       QCoreApplication::translate("Fixture", "qtbase"),
                       QCoreApplication::translate("QPlatformTheme", "Cancel")}
        .join(QLatin1Char('|'));
}

// What the child prints for --text-locale: the locale of the language of the texts once the
// running program's translations are installed.
QString InstallAndNameTextLocale(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    InstallTranslations(app);
    return TextLocale() ? TextLocale()->name() : QStringLiteral("English");
}

// The child's output under the environment, with no variable of the locale but those given.
QString RunChild(const Environment& variables, const QStringList& arguments,
                 const QString& mode = QStringLiteral("--install")) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name : environment.keys()) {
        if (name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_")))
            environment.remove(name);
    }
    for (auto variable = variables.begin(); variable != variables.end(); ++variable)
        environment.insert(variable.key(), variable.value());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), QStringList{mode} + arguments);
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return QStringLiteral("child failed: ") + QString::fromLocal8Bit(child.readAllStandardError());
    return QString::fromUtf8(child.readAllStandardOutput());
}

} // namespace

class tst_Translations : public QObject {
    Q_OBJECT

private slots:
    void chosenLanguage_data();
    void chosenLanguage();
    void runningProgramsFolders_data();
    void runningProgramsFolders();
    void languageOfTheTexts_data();
    void languageOfTheTexts();
};

void tst_Translations::chosenLanguage_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QStringList>("beside"); // languages in "translations" beside the executable
    QTest::addColumn<QStringList>("shared"); // languages in share/linetally/translations
    QTest::addColumn<QString>("expected");   // what the child prints

    const QStringList shipped{"de", "fr", "es", "pt_BR"};
    const QString english = QStringLiteral("|linetally|qtbase|Cancel");
    using E = Environment;
    QTest::newRow("LANG de") << E{{"LANG", "de_DE.UTF-8"}} << QStringList() << shipped << "de|de|de|Cancel";
    QTest::newRow("LANG region falls back to the language")
        << E{{"LANG", "de_AT.UTF-8"}} << QStringList() << shipped << "de|de|de|Cancel";
    QTest::newRow("LANG=C") << E{{"LANG", "C"}} << QStringList() << shipped << english;
    QTest::newRow("LANG=C.UTF-8") << E{{"LANG", "C.UTF-8"}} << QStringList() << shipped << english;
    QTest::newRow("no locale variable") << E{} << QStringList() << shipped << english;
    QTest::newRow("en_GB") << E{{"LANG", "en_GB.UTF-8"}} << QStringList() << shipped << english;
    QTest::newRow("English first in LANGUAGE")
        << E{{"LANGUAGE", "en_US:de"}, {"LANG", "de_DE.UTF-8"}} << QStringList() << shipped << english;
    QTest::newRow("LANGUAGE before LANG")
        << E{{"LANGUAGE", "fr"}, {"LANG", "de_DE.UTF-8"}} << QStringList() << shipped << "fr|fr|fr|Cancel";
    QTest::newRow("LANGUAGE de:fr, only fr there") << E{{"LANGUAGE", "de:fr"}, {"LANG", "de_DE.UTF-8"}} << QStringList()
                                                   << QStringList{"fr", "es"} << "fr|fr|fr|Cancel";
    QTest::newRow("unknown language first in LANGUAGE")
        << E{{"LANGUAGE", "zz:de"}} << QStringList() << shipped << "de|de|de|Cancel";
    // Qt takes LANGUAGE's list even when the locale itself is C.
    QTest::newRow("LANGUAGE with LANG=C")
        << E{{"LANGUAGE", "de"}, {"LANG", "C"}} << QStringList() << shipped << "de|de|de|Cancel";
    QTest::newRow("LC_ALL before LANG") << E{{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}} << QStringList()
                                        << shipped << "fr|fr|fr|Cancel";
    QTest::newRow("LC_MESSAGES before LANG")
        << E{{"LC_MESSAGES", "de_DE.UTF-8"}, {"LANG", "fr_FR.UTF-8"}} << QStringList() << shipped << "de|de|de|Cancel";
    QTest::newRow("LC_ALL=C before LANG de")
        << E{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}} << QStringList() << shipped << english;
    // Brazilian Portuguese is pt_BR; Portugal's Portuguese takes a plain pt only.
    QTest::newRow("pt_BR before pt") << E{{"LANG", "pt_BR.UTF-8"}} << QStringList() << QStringList{"pt", "pt_BR"}
                                     << "pt_BR|pt_BR|pt_BR|Cancel";
    QTest::newRow("pt_PT without pt") << E{{"LANG", "pt_PT.UTF-8"}} << QStringList() << shipped << english;
    QTest::newRow("pt_PT with pt, Qt has no pt")
        << E{{"LANG", "pt_PT.UTF-8"}} << QStringList() << QStringList{"pt", "pt_BR"} << "pt|pt|qtbase|Cancel";
    // Qt reads a plain pt as Brazilian.
    QTest::newRow("LANGUAGE=pt") << E{{"LANGUAGE", "pt"}} << QStringList() << shipped << "pt_BR|pt_BR|pt_BR|Cancel";
    QTest::newRow("no translation for the language")
        << E{{"LANG", "es_ES.UTF-8"}} << QStringList() << QStringList{"de"} << english;
    QTest::newRow("no translations at all") << E{{"LANG", "de_DE.UTF-8"}} << QStringList() << QStringList() << english;
    // A portable copy's own translations, not the installation's.
    QTest::newRow("beside the executable first")
        << E{{"LANGUAGE", "de:fr"}} << QStringList{"fr"} << QStringList{"de"} << "fr|fr|fr|Cancel";
    QTest::newRow("beside the executable only")
        << E{{"LANG", "de_DE.UTF-8"}} << QStringList{"de"} << QStringList() << "de|de|de|Cancel";
}

void tst_Translations::chosenLanguage() {
    QFETCH(Environment, environment);
    QFETCH(QStringList, beside);
    QFETCH(QStringList, shared);
    QFETCH(QString, expected);

    const QDir fixture(QStringLiteral(LINETALLY_TRANSLATIONS_FIXTURE));
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QDir executableFolder(root.filePath(QStringLiteral("bin")));
    const auto lay = [&](const QStringList& languages, const QString& folderPath) {
        if (languages.isEmpty())
            return true;
        const QDir folder(QDir::cleanPath(folderPath));
        if (!folder.mkpath(QStringLiteral(".")))
            return false;
        for (const QString& language : languages) {
            const QString name = QStringLiteral("linetally_%1.qm").arg(language);
            if (!QFile::copy(fixture.filePath(name), folder.filePath(name)))
                return false;
        }
        return true;
    };
    QVERIFY(QDir().mkpath(executableFolder.path()));
    QVERIFY(lay(beside, executableFolder.filePath(QStringLiteral("translations"))));
    QVERIFY(lay(shared, executableFolder.filePath(QStringLiteral(LINETALLY_TRANSLATIONS_FROM_BINDIR))));

    QCOMPARE(RunChild(environment, {executableFolder.path(), fixture.path()}), expected);
}

// The running program's own folders: from the build folder, this test program finds the
// translations the build made for the program, and Qt's own from the system.
void tst_Translations::runningProgramsFolders_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("de") << "de_DE.UTF-8"
                        << "de|linetally|qtbase|Abbrechen";
    QTest::newRow("fr") << "fr_FR.UTF-8"
                        << "fr|linetally|qtbase|Annuler";
    QTest::newRow("es") << "es_ES.UTF-8"
                        << "es|linetally|qtbase|Cancelar";
    QTest::newRow("pt_BR") << "pt_BR.UTF-8"
                           << "pt_BR|linetally|qtbase|Cancelar";
    QTest::newRow("C") << "C.UTF-8"
                       << "|linetally|qtbase|Cancel";
}

void tst_Translations::runningProgramsFolders() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    QCOMPARE(RunChild({{QStringLiteral("LANG"), locale}}, {}), expected);
}

// The figures of the texts follow the language installed (common/TextLanguage.h); with no
// translation installed they stay as the English texts write them, whatever the locale.
void tst_Translations::languageOfTheTexts_data() {
    QTest::addColumn<Environment>("environment");
    QTest::addColumn<QString>("expected");
    using E = Environment;
    QTest::newRow("de") << E{{"LANG", "de_DE.UTF-8"}} << "de_DE";
    QTest::newRow("de_AT takes de") << E{{"LANG", "de_AT.UTF-8"}} << "de_DE";
    QTest::newRow("pt_BR") << E{{"LANG", "pt_BR.UTF-8"}} << "pt_BR";
    QTest::newRow("LANGUAGE fr with LANG=C") << E{{"LANGUAGE", "fr"}, {"LANG", "C"}} << "fr_FR";
    QTest::newRow("C") << E{{"LANG", "C.UTF-8"}} << "English";
    QTest::newRow("English texts on a German locale") << E{{"LANGUAGE", "en"}, {"LANG", "de_DE.UTF-8"}} << "English";
    QTest::newRow("no translation for the language") << E{{"LANG", "ja_JP.UTF-8"}} << "English";
}

void tst_Translations::languageOfTheTexts() {
    QFETCH(Environment, environment);
    QFETCH(QString, expected);
    QCOMPARE(RunChild(environment, {}, QStringLiteral("--text-locale")), expected);
}

int main(int argc, char* argv[]) {
    if (argc >= 2 && qstrcmp(argv[1], "--install") == 0) {
        std::fputs(InstallAndDescribe(argc, argv).toUtf8().constData(), stdout);
        return 0;
    }
    if (argc >= 2 && qstrcmp(argv[1], "--text-locale") == 0) {
        std::fputs(InstallAndNameTextLocale(argc, argv).toUtf8().constData(), stdout);
        return 0;
    }
    QCoreApplication app(argc, argv);
    tst_Translations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Translations.moc"

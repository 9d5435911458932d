#include "Translations.h"

#include "common/TextLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSet>
#include <QStringList>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <optional>

#ifndef LINETALLY_TRANSLATIONS_FROM_BINDIR
#define LINETALLY_TRANSLATIONS_FROM_BINDIR "../share/linetally/translations"
#endif

namespace linetally {

namespace {

// English is the language of the sources.
bool IsEnglish(const QString& language) {
    return language.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           language.startsWith(QLatin1String("en-"), Qt::CaseInsensitive) ||
           language.startsWith(QLatin1String("en_"), Qt::CaseInsensitive);
}

// C and POSIX name no language: the locale C.UTF-8 alone, or what Qt puts after a language
// it does not know.
bool IsNoLanguage(const QString& language) {
    return language == QLatin1String("C") || language == QLatin1String("POSIX");
}

// A language's names as the translation files carry them, from the most precise to the
// language alone: de-Latn-AT gives de_Latn_AT, de_Latn and de. The names become part of a
// file's path: a language that is not made of letters, digits and separators gives none.
QStringList Names(QString language) {
    for (const QChar c : language) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('-') && c != QLatin1Char('_'))
            return {};
    }
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList names;
    while (!language.isEmpty()) {
        names.append(language);
        language.truncate(std::max<qsizetype>(language.lastIndexOf(QLatin1Char('_')), 0));
    }
    return names;
}

QString ProgramTranslationsFolder(const QString& executableFolder) {
    const QDir folder(executableFolder);
    for (const QString& candidate : {folder.filePath(QStringLiteral("translations")),
                                     folder.filePath(QLatin1String(LINETALLY_TRANSLATIONS_FROM_BINDIR))}) {
        if (QFileInfo(candidate).isDir())
            return QDir::cleanPath(candidate);
    }
    return {};
}

// A translator of app holding the file, or null when there is no such file or it is no
// translation. The path is taken as it stands: QTranslator would otherwise try shorter
// names of its own, down through the folders' names.
QTranslator* Load(QCoreApplication& app, const QString& path) {
    auto* translator = new QTranslator(&app);
    if (translator->load(path, QString(), QStringLiteral(""), QStringLiteral("")))
        return translator;
    delete translator;
    return nullptr;
}

// The folders are asked for only when a language needs a translation: for English, the
// program's folder and Qt's configuration are not looked at.
QString Install(QCoreApplication& app, const std::function<QString()>& executableFolder,
                const std::function<QString()>& qtFolder) {
    std::optional<QString> folder;
    QSet<QString> tried;
    for (const QString& language : QLocale::system().uiLanguages()) {
        if (IsEnglish(language))
            return {};
        if (IsNoLanguage(language))
            continue;
        for (const QString& name : Names(language)) {
            if (tried.contains(name))
                continue;
            tried.insert(name);
            if (!folder)
                folder = ProgramTranslationsFolder(executableFolder());
            if (folder->isEmpty())
                return {};
            QTranslator* program = Load(app, *folder + QStringLiteral("/linetally_") + name + QStringLiteral(".qm"));
            if (program == nullptr)
                continue;
            // Qt's first, so that a text of the program's own translation wins over Qt's.
            const QDir qt(qtFolder());
            for (const QString& qtName : Names(name)) {
                if (QTranslator* translator = Load(app, qt.filePath(QStringLiteral("qtbase_%1.qm").arg(qtName)))) {
                    QCoreApplication::installTranslator(translator);
                    break;
                }
            }
            QCoreApplication::installTranslator(program);
            return name;
        }
    }
    return {};
}

} // namespace

QString InstallTranslations(QCoreApplication& app, const QString& executableFolder, const QString& qtFolder) {
    const QString language = Install(
        app, [&executableFolder] { return executableFolder; }, [&qtFolder] { return qtFolder; });
    SetTextLanguage(language);
    return language;
}

QString InstallTranslations(QCoreApplication& app) {
    const QString language = Install(app, &QCoreApplication::applicationDirPath,
                                     [] { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); });
    SetTextLanguage(language);
    return language;
}

} // namespace linetally

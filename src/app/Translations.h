#pragma once

#include <QString>

class QCoreApplication;

namespace linetally {

// The program's texts, and Qt's own (the buttons of the message boxes, the file dialog), in
// the user's language. The languages are Qt's reading of the environment,
// QLocale::system().uiLanguages(): LANGUAGE's list when it is set, else the language of
// LC_ALL, LC_MESSAGES or LANG. They are taken in the user's order, each from its most
// precise form to its language alone (de-AT, then de); the first that has a translation of
// the program's is installed, together with Qt's translation of the same language. English
// met first means the sources' own texts, and so does a locale of no language (C, POSIX):
// then nothing is looked up or loaded.
//
// The program's translations, linetally_<language>.qm, come from the first of these folders
// that exists: "translations" beside the executable (a portable copy), then the
// installation's share/linetally/translations next to the executable's folder, which the
// build folder lays out the same way. Qt's own, qtbase_<language>.qm, come from qtFolder.
//
// Call once, right after the application object is made and before any text is: the
// translators belong to app. Returns the language installed ("de", "pt_BR"), or an empty
// text when the program speaks English, and makes it the language of the texts' figures
// (common/TextLanguage.h).
QString InstallTranslations(QCoreApplication& app, const QString& executableFolder, const QString& qtFolder);

// The same for the running program: its own folder and the folder of Qt's translations
// (QLibraryInfo::TranslationsPath).
QString InstallTranslations(QCoreApplication& app);

} // namespace linetally

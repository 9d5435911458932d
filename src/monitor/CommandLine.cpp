/*
 * Turns the argument list into a decision the caller carries out: run with an argument text, or
 * print a text and end. A parse error is settled first, then help, then version, and the first
 * that applies returns. Nothing is printed and the process is not ended here, because parse()
 * reports errors where process() would exit.
 */
#include "CommandLine.h"

#include "common/AppInfo.h"
#include "store/UsageDatabaseLocation.h"

#include <QCommandLineParser>

namespace linetally {

CommandLine::CommandLine(const QStringList& arguments, const UsageDatabaseLocation& database) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Logs the time this computer spends online over dial-up links.\n\n"
                                                    "Usage database: %1 when that file exists,\notherwise %2\n"
                                                    "(copied at the first start from %3).")
                                         .arg(database.besideExecutable(), database.perUser(), database.shipped()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("startup"),
                                 QStringLiteral("Start with the main window hidden in the notification area."),
                                 QStringLiteral("[startup]"));
    if (!parser.parse(arguments)) {
        m_outcome = Outcome::Exit;
        m_exitCode = 1;
        m_output = parser.errorText() + QLatin1Char('\n');
        return;
    }
    // addHelpOption() also registers --help-all, which `help` does not match; unless asked for by
    // name it would fall through and start the program.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        m_outcome = Outcome::Exit;
        m_output = parser.helpText();
        return;
    }
    if (parser.isSet(version)) {
        m_outcome = Outcome::Exit;
        m_output = AppTitle() + QLatin1Char('\n');
        return;
    }
    // Positional words are passed on unchecked; with none the text is empty.
    m_argumentText = parser.positionalArguments().join(QLatin1Char(' '));
}

} // namespace linetally

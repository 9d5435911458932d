#pragma once

#include <QString>
#include <QStringList>

namespace linetally {

class UsageDatabaseLocation;

// The program's command line: --help and --version as on any desktop program, and the
// one argument "startup" that hides the main window at its first activation. It is read
// before anything needs a display, so that what only prints (help, the version, an
// unknown option) is answered on a terminal without one. A first argument "report" or "status"
// names a command that runs without windows: what follows it is that command's own.
class CommandLine {
public:
    // Run: start the windows with argumentText(). Exit: print output() (to standard error
    // when exitCode() is not 0) and end with exitCode(); no display is needed for it.
    // Report, Status: run `linetally report` or `linetally status` with commandArguments(),
    // without windows.
    enum class Outcome { Run, Exit, Report, Status };

    // arguments: as main() receives them, the program's own path first. The window
    // system's own options (-platform, -display, -style, ...) may be among them: they are
    // left to it.
    explicit CommandLine(const QStringList& arguments);
    // main()'s arguments as text.
    static QStringList Arguments(int argc, const char* const argv[]);

    Outcome outcome() const { return m_outcome; }
    QString argumentText() const { return m_argumentText; }
    int exitCode() const { return m_exitCode; }
    // The arguments after "report" or "status".
    const QStringList& commandArguments() const { return m_commandArguments; }
    // An Exit that prints the help.
    bool isHelp() const { return m_help; }
    // What an Exit prints; the help names the places of the usage database. Its usage line
    // names the program as the running application does. Made when asked, so that it comes
    // in the language of the translations installed by then.
    QString output(const UsageDatabaseLocation& database) const;

private:
    Outcome m_outcome = Outcome::Run;
    bool m_help = false;
    QString m_argumentText;
    QStringList m_commandArguments;
    QStringList m_arguments; // of a command line the parser refused
    QString m_output;
    int m_exitCode = 0;
};

} // namespace linetally

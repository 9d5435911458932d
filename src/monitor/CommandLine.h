#pragma once

#include <QString>
#include <QStringList>

namespace linetally {

class UsageDatabaseLocation;

// The program's command line: --help and --version as on any desktop program, and the
// one argument "startup" that hides the main window at its first activation.
class CommandLine {
public:
    enum class Outcome { Run, Exit };

    // arguments: the program's own path first, as QCoreApplication::arguments() gives them.
    CommandLine(const QStringList& arguments, const UsageDatabaseLocation& database);

    // Run: start the program with argumentText(). Exit: print output() (to standard error
    // when exitCode() is not 0) and end with exitCode().
    Outcome outcome() const { return m_outcome; }
    QString argumentText() const { return m_argumentText; }
    QString output() const { return m_output; }
    int exitCode() const { return m_exitCode; }

private:
    Outcome m_outcome = Outcome::Run;
    QString m_argumentText;
    QString m_output;
    int m_exitCode = 0;
};

} // namespace linetally

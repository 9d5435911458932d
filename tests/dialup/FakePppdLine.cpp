/*
 * Runs the fake_pppd tool as a child process under a chosen argv[0], so that tests can watch a
 * dial-up line come and go. start() comes first: it creates the process and hands it the run
 * folder and unit through the environment. waitUp() then polls for the pid file, whose path
 * pidFile() builds from the same two values, while waitEnded() and isRunning() follow the process
 * itself and return false before start().
 */
#include "FakePppdLine.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace linetally {

FakePppdLine::FakePppdLine(QString runFolder, int unit, QString peer)
    : m_runFolder(std::move(runFolder)), m_unit(unit), m_peer(std::move(peer)) {}

FakePppdLine::~FakePppdLine() {
    if (m_process && m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
}

QString FakePppdLine::toolPath() {
    QStringList candidates;
    // The folder from the environment goes first, and the first executable candidate wins, so it
    // takes precedence over the folders near the test program.
    const QString tools = qEnvironmentVariable("LINETALLY_TEST_TOOLS");
    if (!tools.isEmpty()) {
        candidates << tools + QStringLiteral("/fake_pppd");
    }
    const QString here = QCoreApplication::applicationDirPath();
    candidates << here + QStringLiteral("/fake_pppd") << here + QStringLiteral("/../tests/fake_pppd");
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isExecutable()) {
            return QFileInfo(candidate).canonicalFilePath();
        }
    }
    return {};
}

bool FakePppdLine::start(const QString& argv0, bool linkUp, const QStringList& options) {
    m_process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("FAKE_PPPD_RUN"), m_runFolder);
    environment.insert(QStringLiteral("FAKE_PPPD_UNIT"), QString::number(m_unit));
    // A link that never comes up: the pid file would be written after a day.
    environment.insert(QStringLiteral("FAKE_PPPD_DELAY_MS"), linkUp ? QStringLiteral("0") : QStringLiteral("86400000"));
    m_process->setProcessEnvironment(environment);
    m_process->setStandardOutputFile(QProcess::nullDevice());
    m_process->setStandardErrorFile(QProcess::nullDevice());
    // bash's exec -a sets argv[0] exactly as pppd is started by pon or by hand.
    // bash -c SCRIPT TOOL ARGV0 PEER OPTION...: the options reach the tool before `call`.
    m_process->start(QStringLiteral("bash"),
                     QStringList{QStringLiteral("-c"), QStringLiteral("exec -a \"$1\" \"$0\" \"${@:3}\" call \"$2\""),
                                 toolPath(), argv0, m_peer} +
                         options);
    if (!m_process->waitForStarted(10000)) {
        return false;
    }
    // /proc separates arguments with NUL bytes, so the NUL added here demands a whole argv[0]:
    // "pppd" does not match "pppd2". Until bash has done its exec, the command line still begins
    // with "bash".
    const QByteArray expected = QFile::encodeName(argv0) + '\0';
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QFile commandLine(QStringLiteral("/proc/%1/cmdline").arg(pid()));
        if (commandLine.open(QIODevice::ReadOnly) && commandLine.readAll().startsWith(expected)) {
            return true;
        }
        // Also notices a process that ended before it got there.
        if (m_process->waitForFinished(5)) {
            return false;
        }
    }
    return false;
}

bool FakePppdLine::waitUp(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (!QFile::exists(pidFile())) {
        if (deadline.hasExpired() || !m_process || m_process->waitForFinished(5)) {
            return false;
        }
    }
    return true;
}

bool FakePppdLine::waitEnded(int timeoutMs) { return m_process && m_process->waitForFinished(timeoutMs); }

bool FakePppdLine::isRunning() {
    // state() can be out of date when no event loop runs; waitForFinished(0) makes QProcess look
    // for an exit without blocking.
    return m_process && m_process->state() != QProcess::NotRunning && !m_process->waitForFinished(0);
}

qint32 FakePppdLine::pid() const { return m_process ? static_cast<qint32>(m_process->processId()) : 0; }

QString FakePppdLine::pidFile() const { return m_runFolder + QStringLiteral("/ppp%1.pid").arg(m_unit); }

} // namespace linetally

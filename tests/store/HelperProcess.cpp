/*
 * Runs a second program beside a test: start() blocks until that program reports itself ready, the
 * test then acts, and release() ends the wait on its input.
 */
#include "HelperProcess.h"

#include <QDeadlineTimer>

namespace linetally::test {

HelperProcess::~HelperProcess() {
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool HelperProcess::start(const QStringList& arguments, const QString& expectedLine) {
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(qEnvironmentVariable("LINETALLY_TEST_TOOLS") + QStringLiteral("/usage_db_helper"), arguments);
    if (!m_process.waitForStarted(5000))
        return false;
    // One deadline covers all the reads, since a line can arrive in pieces: after 4 seconds of
    // partial output, 6 remain.
    const QDeadlineTimer deadline(10000);
    while (!m_process.canReadLine()) {
        if (deadline.hasExpired() || !m_process.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    return QString::fromUtf8(m_process.readLine()).trimmed() == expectedLine;
}

void HelperProcess::release() {
    m_process.write("\n");
    m_process.closeWriteChannel();
    m_process.waitForFinished(5000);
}

} // namespace linetally::test

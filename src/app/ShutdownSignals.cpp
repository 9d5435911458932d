/*
 * Carries a signal out of its handler as one byte: written to g_fds[0], it wakes the notifier on
 * g_fds[1], and readSignal emits it. The pair is file-wide because a handler receives no object.
 * The write end does not block, so a full buffer drops the byte instead of stalling the handler.
 */
#include "ShutdownSignals.h"

#include "common/AppError.h"

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace linetally {

namespace {

int g_fds[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGINT, SIGHUP};

extern "C" void OnShutdownSignal(int signalNumber) {
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_fds[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

ShutdownSignals::ShutdownSignals(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_fds) != 0) {
        throw AppError(ErrorNumber::InvalidProcedureCall, tr("Cannot watch for shut-down signals"));
    }
    ::fcntl(g_fds[0], F_SETFL, ::fcntl(g_fds[0], F_GETFL) | O_NONBLOCK);
    m_notifier = new QSocketNotifier(g_fds[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ShutdownSignals::readSignal);

    // Installed last, so the handler finds the pair open.
    struct sigaction action = {};
    action.sa_handler = OnShutdownSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : Signals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

ShutdownSignals::~ShutdownSignals() {
    // Defaults return before the descriptors close, so no later signal writes to a closed one.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : Signals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
    delete m_notifier;
    ::close(g_fds[0]);
    ::close(g_fds[1]);
    g_fds[0] = g_fds[1] = -1;
}

void ShutdownSignals::readSignal() {
    unsigned char byte = 0;
    // Bytes still waiting activate the notifier again.
    if (::read(g_fds[1], &byte, 1) == 1) {
        emit received(byte);
    }
}

} // namespace linetally

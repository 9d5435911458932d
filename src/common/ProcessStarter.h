#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <sys/types.h>

namespace linetally {

// Starts another program that the caller does not wait for. The program gets its
// arguments as they stand: no shell is involved.
class ProcessStarter {
public:
    // Receives the message of a started program that ended with a failure.
    using FailureReport = std::function<void(const QString& message)>;

    virtual ~ProcessStarter() = default;
    // Raises AppError 53 when the program cannot be started. When it later ends with a
    // failure (an exit status other than 0, or a signal), `onFailure` gets what it wrote to
    // its standard error and output, trimmed and bounded, or else a line saying how it ended.
    virtual void start(const QString& program, const QStringList& arguments, FailureReport onFailure) = 0;
};

// Starts programs in a session of their own, their output kept in memory, and looks for
// their end while the event loop runs. A program still running when the starter goes is left
// alone: it is neither waited for nor stopped (a dialler must not take the line down with it).
class WatchingProcessStarter : public ProcessStarter {
public:
    WatchingProcessStarter();
    ~WatchingProcessStarter() override;
    WatchingProcessStarter(const WatchingProcessStarter&) = delete;
    WatchingProcessStarter& operator=(const WatchingProcessStarter&) = delete;

    void start(const QString& program, const QStringList& arguments, FailureReport onFailure) override;

    // The longest message handed to a FailureReport, in characters.
    static constexpr int MaxMessageLength = 1000;

private:
    struct Started {
        pid_t pid;
        int outputFd;
        QString program;
        FailureReport onFailure;
    };
    void LookForEnds();

    QList<Started> m_started;
    QTimer m_watch;
};

} // namespace linetally

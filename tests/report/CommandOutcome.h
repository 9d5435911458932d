#pragma once

#include <QBuffer>
#include <QString>

namespace linetally::test {

// What a command run in the test's process (`linetally report`, `linetally status`) ended
// with and wrote.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs `command(out, err)` with standard output and error as buffers.
template <typename Command> Outcome RunOnBuffers(Command command) {
    QBuffer out;
    QBuffer err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Outcome outcome;
    outcome.exitCode = command(out, err);
    outcome.out = QString::fromUtf8(out.data());
    outcome.err = QString::fromUtf8(err.data());
    return outcome;
}

} // namespace linetally::test

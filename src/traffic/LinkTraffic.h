#pragma once

#include <QString>
#include <QtGlobal>

namespace linetally {

// The bytes a link carried in one online period.
struct LinkTraffic {
    qint64 bytesIn = 0;  // received
    qint64 bytesOut = 0; // sent

    bool operator==(const LinkTraffic&) const = default;
};

// One reading of a network interface's byte counters (rx_bytes and tx_bytes).
struct CounterReading {
    enum class State {
        Counted,    // both counters were read
        Gone,       // the interface does not exist (now): it went away
        Unreadable, // the interface is there (or cannot be told) but its counters cannot be read
    };
    State state = State::Unreadable;
    QString interfaceName;
    quint64 received = 0;
    quint64 sent = 0;

    static CounterReading Counted(const QString& interfaceName, quint64 received, quint64 sent) {
        return {State::Counted, interfaceName, received, sent};
    }
    static CounterReading Gone(const QString& interfaceName) { return {State::Gone, interfaceName, 0, 0}; }
    static CounterReading Unreadable(const QString& interfaceName = {}) {
        return {State::Unreadable, interfaceName, 0, 0};
    }
};

} // namespace linetally

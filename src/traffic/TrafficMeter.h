#pragma once

#include "LinkTraffic.h"

#include <optional>

namespace linetally {

// The traffic of one online period, worked out from readings of its link's byte counters:
// the first reading is where the period starts, and every later one adds what each counter
// rose by since the reading before.
//
// - A counter that went down has started again from zero (the interface went away and came
//   back between two readings, or a counter wrapped): its new value is the increase, never
//   a negative or huge figure.
// - An interface that is gone at a reading will come back with its counters at zero: the
//   next reading's values are the increase. The bytes since the last reading before it went
//   are the only ones missed.
// - A reading of another interface than the one before (the line was made anew on another
//   unit) starts again from that interface's counters, adding nothing: its counters may
//   count more than this period.
// - A period whose first reading is not a count, or any of whose readings cannot be read,
//   has no traffic (Null): never a wrong figure.
class TrafficMeter {
public:
    // A new period: nothing read yet.
    void Start();
    // One reading of the period's link, in the order they were taken.
    void Add(const CounterReading& reading);
    // The period's traffic so far; nothing when it cannot be known.
    std::optional<LinkTraffic> Total() const;

private:
    enum class Phase { NotRead, Counting, Unknown };
    Phase m_phase = Phase::NotRead;
    QString m_interface;
    quint64 m_lastReceived = 0;
    quint64 m_lastSent = 0;
    quint64 m_received = 0;
    quint64 m_sent = 0;
};

} // namespace linetally

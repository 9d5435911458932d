#include "TrafficMeter.h"

#include <limits>

namespace linetally {

namespace {

constexpr quint64 MaxBytes = static_cast<quint64>(std::numeric_limits<qint64>::max());

// What a counter rose by from `last` to `now`; a counter that went down started again
// from zero.
quint64 Increase(quint64 last, quint64 now) { return now >= last ? now - last : now; }

// Adds without passing the largest figure the usage file can hold.
quint64 AddCapped(quint64 total, quint64 increase) { return increase > MaxBytes - total ? MaxBytes : total + increase; }

} // namespace

void TrafficMeter::Start() { *this = TrafficMeter(); }

void TrafficMeter::Add(const CounterReading& reading) {
    if (m_phase == Phase::Unknown) {
        return;
    }
    switch (reading.state) {
    case CounterReading::State::Unreadable:
        m_phase = Phase::Unknown;
        return;
    case CounterReading::State::Gone:
        if (m_phase == Phase::NotRead) {
            m_phase = Phase::Unknown; // no start to count from
            return;
        }
        // It comes back with its counters at zero.
        m_lastReceived = 0;
        m_lastSent = 0;
        return;
    case CounterReading::State::Counted:
        break;
    }
    if (m_phase == Phase::Counting && reading.interfaceName == m_interface) {
        m_received = AddCapped(m_received, Increase(m_lastReceived, reading.received));
        m_sent = AddCapped(m_sent, Increase(m_lastSent, reading.sent));
    }
    m_phase = Phase::Counting;
    m_interface = reading.interfaceName;
    m_lastReceived = reading.received;
    m_lastSent = reading.sent;
}

std::optional<LinkTraffic> TrafficMeter::Total() const {
    if (m_phase != Phase::Counting) {
        return std::nullopt;
    }
    return LinkTraffic{static_cast<qint64>(m_received), static_cast<qint64>(m_sent)};
}

} // namespace linetally

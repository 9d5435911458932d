/*
 * Turns timer ticks into due polls, and successful polls into whole minutes.
 */
#include "MinuteCounter.h"

namespace linetally {

bool MinuteCounter::tick() {
    if (m_intervalTime <= 0) {
        return false;
    }
    ++m_tickCounter;
    if (m_tickCounter != m_intervalTime) {
        return false;
    }
    m_tickCounter = 0;
    return true;
}

bool MinuteCounter::addPolledSeconds() {
    m_secondCounter = static_cast<qint16>(m_secondCounter + m_intervalTime);
    // With an interval of 15, the fourth poll brings the sum to 60 and completes a minute.
    if (m_secondCounter != 60) {
        return false;
    }
    ++m_minutes;
    m_secondCounter = 0;
    return true;
}

qint32 MinuteCounter::finish() {
    // 7 minutes become 8, while 0 stays 0. Each call adds again, so call it once per period.
    if (m_minutes > 0) {
        ++m_minutes;
    }
    return m_minutes;
}

void MinuteCounter::reset() {
    m_minutes = 0;
    m_secondCounter = 0;
    m_tickCounter = 0;
}

} // namespace linetally

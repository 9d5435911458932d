/*
 * The start of the wait is the only state: Begin sets it, and Poll clears it on success or expiry.
 */
#include "LateStartHide.h"

#include "common/Clock.h"

namespace linetally {

void LateStartHide::Begin() { m_since = m_clock.now(); }

bool LateStartHide::Poll(bool trayAvailable) {
    if (!m_since) {
        return false;
    }
    const qint64 waited = m_since->secsTo(m_clock.now());
    // A wait of 120 seconds still counts; at 121 it ends, even if a notification area is there by
    // then.
    if (waited < 0 || waited > kWaitSeconds) {
        m_since.reset();
        return false;
    }
    if (trayAvailable) {
        m_since.reset();
        return true;
    }
    return false;
}

} // namespace linetally

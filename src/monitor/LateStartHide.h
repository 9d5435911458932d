#pragma once

#include <QDateTime>
#include <optional>

namespace linetally {

class Clock;

// At log-in the desktop's panel may come up after the programs started with the session.
// A window that was to start hidden while there was no notification area yet stays shown
// (it could not be brought back otherwise), and is hidden once a notification area appears
// within the first two minutes. After that the window stays as the user left it.
class LateStartHide {
public:
    static constexpr int kWaitSeconds = 120;

    explicit LateStartHide(const Clock& clock) : m_clock(clock) {}

    // The window was to hide at start but no notification area exists: wait for one.
    void Begin();
    bool isWaiting() const { return m_since.has_value(); }
    // One look at the notification area: true when the window is to be hidden now. The
    // wait ends then, or once two minutes have passed (or the clock was set back).
    bool Poll(bool trayAvailable);

private:
    const Clock& m_clock;
    std::optional<QDateTime> m_since;
};

} // namespace linetally

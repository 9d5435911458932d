#pragma once

#include <QtGlobal>

namespace linetally {

// Counts the time of one online period from the polls that saw the line up.
// The one-second timer feeds tick(); each poll that finds the line feeds addPolledSeconds().
class MinuteCounter {
public:
    // The poll interval in seconds; 0 when no usable interval was read (then no poll ever runs).
    void setInterval(qint16 seconds) { m_intervalTime = seconds; }
    qint16 intervalTime() const { return m_intervalTime; }

    // One timer tick. True when a poll is due; the tick counter then starts again at 0.
    // Without a usable interval nothing is counted, so the counter can never overflow.
    bool tick();

    // A poll saw the line: adds one interval of seconds. True when that completed a whole
    // minute, which then counts in minutes().
    bool addPolledSeconds();

    // The end of the period: the last, partial minute counts as a whole one when at least one
    // whole minute was counted. Returns the minutes to record (0: nothing to record).
    qint32 finish();

    // Back to the start of a period: no minutes, no seconds, no ticks.
    void reset();

    qint32 minutes() const { return m_minutes; }
    qint16 tickCounter() const { return m_tickCounter; }
    qint16 secondCounter() const { return m_secondCounter; }

private:
    qint16 m_intervalTime = 0;
    qint16 m_tickCounter = 0;
    qint16 m_secondCounter = 0;
    qint32 m_minutes = 0;
};

} // namespace linetally

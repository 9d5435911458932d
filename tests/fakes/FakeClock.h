#pragma once

#include "common/Clock.h"

namespace linetally::test {

// A clock that stands still until the test moves it.
class FakeClock : public Clock {
public:
    explicit FakeClock(QDateTime start = QDateTime(QDate(2026, 12, 16), QTime(10, 0, 0))) : current(start) {}
    QDateTime now() const override { return current; }
    void advanceSeconds(int seconds) { current = current.addSecs(seconds); }

    QDateTime current;
};

} // namespace linetally::test

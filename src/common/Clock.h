#pragma once

#include <QDateTime>

namespace linetally {

// The current local date and time. Tests replace it to run at any chosen moment.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    QDate today() const { return now().date(); }
    // The time of day, whole seconds.
    QTime timeOfDay() const {
        const QTime t = now().time();
        return QTime(t.hour(), t.minute(), t.second());
    }
};

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace linetally

#pragma once

#include "traffic/InterfaceCounters.h"

#include <QHash>
#include <QStringList>

namespace linetally::test {

// Interface counters the test sets: an interface without an entry is gone; `unreadable`
// ones cannot be read. Every name asked for is kept in `read`.
class FakeInterfaceCounters : public InterfaceCounters {
public:
    struct Counts {
        quint64 received = 0;
        quint64 sent = 0;
    };

    CounterReading Read(const QString& interfaceName) override {
        read.append(interfaceName);
        if (unreadable.contains(interfaceName)) {
            return CounterReading::Unreadable(interfaceName);
        }
        const auto found = counters.constFind(interfaceName);
        if (found == counters.constEnd()) {
            return CounterReading::Gone(interfaceName);
        }
        return CounterReading::Counted(interfaceName, found->received, found->sent);
    }

    QHash<QString, Counts> counters;
    QStringList unreadable;
    QStringList read;
};

} // namespace linetally::test

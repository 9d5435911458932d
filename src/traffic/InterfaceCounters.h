#pragma once

#include "LinkTraffic.h"

#include <QString>

namespace linetally {

// Where the byte counters of the machine's network interfaces are read.
class InterfaceCounters {
public:
    virtual ~InterfaceCounters() = default;
    // The received and sent bytes of the interface with that name; Gone when there is no
    // such interface, Unreadable when its counters cannot be read. Never raises.
    virtual CounterReading Read(const QString& interfaceName) = 0;
};

} // namespace linetally

#pragma once

#include "TrafficColumns.h"
#include "TrafficRecorder.h"

namespace linetally {

class DialupService;
class FeatureHost;
class InterfaceCounters;

// Traffic per period: the bytes each online period received and sent over its link,
// counted from its interface's counters, recorded beside the period in the usage file's
// table `traffic`, and shown in the history window when "&Traffic" is ticked.
class TrafficFeature {
public:
    // The links' counters: SysfsInterfaceCounters in the program.
    TrafficFeature(DialupService& dialup, InterfaceCounters& counters);

    // Plugs the feature into the program before it starts: the monitor has each period's
    // traffic followed and recorded (also for a period an earlier run left), Clear History
    // empties the table `traffic`, and the history window gains the check box and the
    // columns. The table and its sums are the traffic's step of the usage file's schema
    // (TrafficSchema.h), which the program's schema lists (app/ProgramSchema.h).
    void Install(FeatureHost& host);

    TrafficRecorder& recorder() { return m_recorder; }
    TrafficColumns& columns() { return m_columns; }

private:
    TrafficRecorder m_recorder;
    TrafficColumns m_columns;
};

} // namespace linetally

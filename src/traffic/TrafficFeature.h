#pragma once

#include "TrafficColumns.h"
#include "TrafficRecorder.h"

namespace linetally {

class DialupService;
class InterfaceCounters;
class Program;
class ProgramWindows;
class frmQueries;

// Traffic per period: the bytes each online period received and sent over its link,
// counted from its interface's counters, recorded beside the period in the usage file's
// table `traffic`, and shown in the history window when "&Traffic" is ticked.
class TrafficFeature {
public:
    // The links' counters: SysfsInterfaceCounters in the program.
    TrafficFeature(DialupService& dialup, InterfaceCounters& counters);

    // Plugs the feature into the program before it starts: the monitor has each period's
    // traffic followed and recorded (also for a period an earlier run left), the usage file's
    // schema gains the table `traffic` and its sums (TrafficSchema.h), Clear History empties
    // that table, and the history window gains the check box and the columns.
    void Install(Program& program, frmQueries& history, ProgramWindows& windows);

    TrafficRecorder& recorder() { return m_recorder; }
    TrafficColumns& columns() { return m_columns; }

private:
    TrafficRecorder m_recorder;
    TrafficColumns m_columns;
};

} // namespace linetally

#pragma once

#include "SysfsInterfaceCounters.h"
#include "TrafficColumns.h"
#include "TrafficRecorder.h"

namespace linetally {

class DialupService;
class Program;
class ProgramWindows;
class frmQueries;

// Traffic per period: the bytes each online period received and sent over its link,
// counted from its interface's counters, recorded beside the period in the usage file's
// table `traffic`, and shown in the history window when "&Traffic" is ticked.
class TrafficFeature {
public:
    // Counters from sysfs (SysfsInterfaceCounters::DefaultFolder()).
    explicit TrafficFeature(DialupService& dialup);
    // Counters from another source (tests).
    TrafficFeature(DialupService& dialup, InterfaceCounters& counters);

    // Plugs the feature into the program before it starts: the monitor has each period's
    // traffic followed and recorded (also for a period an earlier run left), the usage file's
    // schema gains the table `traffic` and its sums (TrafficSchema.h), Clear History empties
    // that table, and the history window gains the check box and the columns.
    void Install(Program& program, frmQueries& history, ProgramWindows& windows);

    TrafficRecorder& recorder() { return m_recorder; }
    TrafficColumns& columns() { return m_columns; }

private:
    SysfsInterfaceCounters m_sysfs;
    TrafficRecorder m_recorder;
    TrafficColumns m_columns;
};

} // namespace linetally

/*
 * Joins a source of interface counters to the traffic recorder, then hands the recorder, schema
 * step, columns and clearing function to the parts of the program that call them.
 */
#include "TrafficFeature.h"

#include "TrafficSchema.h"
#include "TrafficTable.h"
#include "app/Program.h"
#include "app/ProgramWindows.h"
#include "history/frmQueries.h"

namespace linetally {

// m_sysfs is declared before m_recorder, so it is already built when the recorder takes it.
TrafficFeature::TrafficFeature(DialupService& dialup)
    : m_sysfs(SysfsInterfaceCounters::DefaultFolder()), m_recorder(dialup, m_sysfs) {}

TrafficFeature::TrafficFeature(DialupService& dialup, InterfaceCounters& counters)
    : m_sysfs(SysfsInterfaceCounters::DefaultFolder()), m_recorder(dialup, counters) {}

void TrafficFeature::Install(Program& program, frmQueries& history, ProgramWindows& windows) {
    program.setPeriodObserver(m_recorder);
    TrafficSchema::Register(history.usageSchema());
    history.setExtraColumns(m_columns);
    windows.setAlsoClearedWithHistory(&TrafficTable::Clear);
}

} // namespace linetally

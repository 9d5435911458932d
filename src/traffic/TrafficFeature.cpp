#include "TrafficFeature.h"

#include "TrafficTable.h"
#include "host/FeatureHost.h"

namespace linetally {

TrafficFeature::TrafficFeature(DialupService& dialup, InterfaceCounters& counters) : m_recorder(dialup, counters) {}

void TrafficFeature::Install(FeatureHost& host) {
    host.setPeriodObserver(m_recorder);
    host.setExtraColumns(m_columns);
    host.setAlsoClearedWithHistory(&TrafficTable::Clear);
}

} // namespace linetally

/*
 * Supplies the abstract host interface's destructor.
 */
#include "FeatureHost.h"

namespace linetally {

// Holds no data itself; QObject's destructor then deletes child objects.
FeatureHost::~FeatureHost() = default;

} // namespace linetally

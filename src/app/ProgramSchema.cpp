/*
 * Adds the traffic steps to a default-constructed schema and returns it.
 */
#include "ProgramSchema.h"

#include "traffic/TrafficSchema.h"

namespace linetally {

UsageSchema ProgramUsageSchema() {
    UsageSchema schema;
    TrafficSchema::Register(schema);
    return schema;
}

} // namespace linetally

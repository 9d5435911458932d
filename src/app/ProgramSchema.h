#pragma once

#include "store/UsageSchema.h"

namespace linetally {

// The usage file's schema as the program brings a file up to at every opening: the store's own
// steps and those of every feature the program plugs in (the traffic's). The one list of
// them: linetally-mkdb makes new files with the same, without the program's windows.
UsageSchema ProgramUsageSchema();

} // namespace linetally

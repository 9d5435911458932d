#pragma once

#include "store/UsageSchema.h"

#include <QString>

namespace linetally {

// Makes the usage database as it is delivered beside the program: the empty tables `days`
// and `durations`, their indexes and the table of stored queries holding `History`
// (UsageSchema::DeliveredFile), then brought up to date with `schema` as the program brings a
// file it opens (the store's own steps unless given; linetally-mkdb gives every feature's
// too). Only the tool linetally-mkdb, the tests and the benchmarks use this; the program
// itself never creates the file.
//
// The file is built under a temporary name in the same folder and then moved to `path`
// without replacing anything, so `path` either does not exist or holds a whole file.
// Returns false with `error` set when `path` already exists or the file cannot be made.
bool CreateUsageDatabase(const QString& path, QString* error, const UsageSchema& schema = UsageSchema::Store());

} // namespace linetally

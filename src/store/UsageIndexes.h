#pragma once

namespace linetally {

// An index that lets the history's summaries add up a period's minutes from the index
// alone, without reading the rows of `durations`. Its entries of one day come in the
// order of DurationID, the order in which the periods were recorded, so a statement that
// walks it meets a day's periods in the same order as through the plain index on DayID.
// The delivered file has it; the program adds it to an older file when it opens one.
inline constexpr const char* kDayTotalsIndex =
    "CREATE INDEX IF NOT EXISTS durations_DayTotals ON durations (DayID, DurationID, Duration, ConnectionName)";

} // namespace linetally

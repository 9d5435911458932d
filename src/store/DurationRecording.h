#pragma once

#include "UsageStore.h"

#include <QDate>

namespace linetally {

class Database;
class QueryDef;
class Recordset;

// Makes sure `days` has a row for `today` and returns its DayID. Only the row with the
// highest DayID is compared with today: a missing or different date (a Null DayDate
// counts as the zero date) adds a row one above it, the first row of an empty table
// gets 0. `myQueryDef` is the stored query History; `myRecordset` receives each row set
// opened on the way. Raises Overflow (6) when the new DayID would pass 2147483647.
qint32 CheckTodaySaved(QueryDef& myQueryDef, Recordset& myRecordset, const QDate& today);

// Records one finished online period under `today` (the day it ended) as a new
// `durations` row with the next DurationID. Raises at the first failing step; when the
// day's row cannot be found or added, the period is not stored. The DurationID passing
// 2147483647 raises Overflow (6). With `alsoRecord`, the row is added in one transaction
// with what that step stores: both or neither.
void SaveDuration(Database& database, const DurationRecord& record, const QDate& today,
                  const RecordingStep& alsoRecord = {});

// Whether `durations` holds a period with the same times, minutes and connection name under
// the `days` row of `day`: a period recorded once is not recorded again.
bool HasDuration(Database& database, const DurationRecord& record, const QDate& day);

} // namespace linetally

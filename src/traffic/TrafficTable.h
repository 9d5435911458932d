#pragma once

#include "LinkTraffic.h"
#include "history/HistoryChoices.h"
#include "history/PeriodStep.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace linetally {

class Database;

// The table `traffic` of the usage file, beside `durations`: the bytes each recorded period
// received (BytesIn) and sent (BytesOut), Null when they could not be counted. A period
// without a row has no traffic either. Deleting a period deletes its row in the same
// statement (the foreign key cascades); Clear History empties the table with `durations`.
//
// Every opening for writing makes the table when the file lacks it and has SQLite enforce its
// foreign key on the program's connection (TrafficSchema.h). The key stays unenforced when
// `durations` has no unique index on DurationID (a file not made by linetally-mkdb), since
// SQLite would then refuse every change of `durations`. A file that could not be changed at
// its opening (locked by another program) gains the table at a later opening or at the next
// recording.
namespace TrafficTable {

// Whether the file has the table.
bool Exists(Database& database);

// Empties the table, when the file has it: Clear History runs it in one transaction with its
// deletion of the periods, before it, so that the table is emptied with them also in a file
// whose key SQLite does not enforce. Raises the store's error.
void Clear(Database& database);

// Stores a period's traffic (Null when unknown) under its DurationID, replacing any row
// left there, making the table first when it is missing. Meant for the transaction that
// records the period (RecordingStep); raises the store's error.
void Record(Database& database, qint32 durationId, const std::optional<LinkTraffic>& traffic);

// The traffic of the periods with these DurationIDs: BytesIn and BytesOut of each that has a
// row (either may be Null). Raises the store's error.
QHash<qint64, std::pair<QVariant, QVariant>> OfPeriods(Database& database, const QList<qint64>& durationIds);

// The traffic of the history's summary for these choices: for each of its groups (by its
// key, the first column of a summary by date or by connection; one group with an empty key
// for the total), the sums of BytesIn and BytesOut over its periods that have a row. The
// periods are chosen by the history statement's own filter, with its parameters bound as
// the history query binds them. Groups without a row are left out. With the connection
// names of a summary by connection (up to kMaxNamedConnections), their sums are worked out in one pass instead
// of sorting the periods by name. While the file's traffic sums by day can stand in for
// the rows (TrafficDayTotals), the groups' sums are read from them instead, in a moment
// whatever the history's length. Raises the store's error.
inline constexpr qsizetype kMaxNamedConnections = 32;
QHash<QString, std::pair<QVariant, QVariant>> SummaryTotals(Database& database, const HistoryChoices& choices,
                                                            const PeriodBounds& bounds,
                                                            const QVariantList& connections = {});

// The statement SummaryTotals runs over the rows, in the query dialect: the group's key, then
// the sums.
QString SummaryStatement(const HistoryChoices& choices);

// The statement of the sums SummaryTotals gives, in the query dialect, for a reader that may
// not write (the report) and joins them to the summary's rows itself: over the day's sums
// when those of the days from `first` to `last` can stand in for the rows as they are
// (TrafficDayTotals::UsableFor), else SummaryStatement. Never raises.
QString SummaryTotalsStatement(Database& database, const HistoryChoices& choices, const QDate& first,
                               const QDate& last);

// The key under which SummaryTotals files the group whose first column holds `value`.
QString GroupKey(const QVariant& value);

} // namespace TrafficTable

} // namespace linetally

/*
 * Answers each request on the database its holder returns, and carries the running total across a
 * recording.
 */
#include "DatabaseUsageStore.h"

#include "DurationRecording.h"
#include "UsageDatabase.h"
#include "common/AppError.h"

namespace linetally {

qint32 DatabaseUsageStore::TotalMinutes() { return m_total.Of(m_holder.OpenDatabase()); }

void DatabaseUsageStore::SaveDuration(const DurationRecord& record, const QDate& today,
                                      const RecordingStep& alsoRecord) {
    Database& database = m_holder.OpenDatabase();
    bool totalWasCurrent = false;
    try {
        // Asked before the recording, because afterwards the file already contains the new period.
        totalWasCurrent = m_total.IsCurrent(database);
    } catch (const AppError&) {
        // The file cannot be read now: the recording meets the same fault and reports it.
    }
    // Qualified, since the bare name would find this member function. If it throws, the total is
    // not told of the period.
    linetally::SaveDuration(database, record, today, alsoRecord);
    m_total.Recorded(database, record.minutes, totalWasCurrent);
}

bool DatabaseUsageStore::HasDuration(const DurationRecord& record, const QDate& day) {
    return linetally::HasDuration(m_holder.OpenDatabase(), record, day);
}

} // namespace linetally

#include "DatabaseUsageStore.h"

#include "DurationRecording.h"
#include "UsageDatabase.h"

namespace linetally {

qint32 DatabaseUsageStore::TotalMinutes() { return linetally::TotalMinutes(m_holder.OpenDatabase()); }

void DatabaseUsageStore::SaveDuration(const DurationRecord& record, const QDate& today,
                                      const RecordingStep& alsoRecord) {
    linetally::SaveDuration(m_holder.OpenDatabase(), record, today, alsoRecord);
}

bool DatabaseUsageStore::HasDuration(const DurationRecord& record, const QDate& day) {
    return linetally::HasDuration(m_holder.OpenDatabase(), record, day);
}

} // namespace linetally

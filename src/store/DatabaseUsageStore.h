#pragma once

#include "DatabaseHolder.h"
#include "UsageStore.h"

namespace linetally {

// The usage store of the program: the usage database reached through its holder, the
// history window (`DatabaseUsageStore store(frmQueries)`), which loads itself hidden to
// open the file when it is not loaded.
class DatabaseUsageStore : public UsageStore {
public:
    explicit DatabaseUsageStore(DatabaseHolder& holder) : m_holder(holder) {}

    qint32 TotalMinutes() override;
    void SaveDuration(const DurationRecord& record, const QDate& today, const RecordingStep& alsoRecord = {}) override;
    bool HasDuration(const DurationRecord& record, const QDate& day) override;

private:
    DatabaseHolder& m_holder;
};

} // namespace linetally

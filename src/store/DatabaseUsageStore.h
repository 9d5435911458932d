#pragma once

#include "DatabaseHolder.h"
#include "RunningTotal.h"
#include "UsageStore.h"

namespace linetally {

// The usage store of the program: the usage database reached through its holder, the
// history window (`DatabaseUsageStore store(frmQueries)`), which loads itself hidden to
// open the file when it is not loaded.
//
// The total is summed over the file once and then kept up to date with the periods recorded
// here; it is summed again whenever the file may have changed otherwise (RunningTotal.h).
class DatabaseUsageStore : public UsageStore {
public:
    explicit DatabaseUsageStore(DatabaseHolder& holder) : m_holder(holder) {}

    qint32 TotalMinutes() override;
    void SaveDuration(const DurationRecord& record, const QDate& today, const RecordingStep& alsoRecord = {}) override;
    bool HasDuration(const DurationRecord& record, const QDate& day) override;

    // How many times the total was summed over the file.
    quint64 totalSums() const { return m_total.Sums(); }

private:
    DatabaseHolder& m_holder;
    RunningTotal m_total;
};

} // namespace linetally

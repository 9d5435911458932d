#pragma once

#include "common/AppError.h"
#include "store/UsageStore.h"

#include <QList>

namespace linetally::test {

// A usage store in memory that keeps every period handed to it; `failSave` and `failTotal`
// make it raise as a broken database does (`saveError` with the number of a full disk, 3026,
// or of a rejected record, 3022).
class RecordingUsageStore : public UsageStore {
public:
    struct Saved {
        DurationRecord record;
        QDate today;
        bool withRecordingStep = false; // something was to be stored beside the period
    };

    qint32 TotalMinutes() override {
        if (failTotal) {
            throw AppError(3024, QStringLiteral("Could not find file 'linetally.db'."));
        }
        qint32 total = initialTotal;
        for (const Saved& period : saved)
            total += period.record.minutes;
        return total;
    }
    void SaveDuration(const DurationRecord& record, const QDate& today, const RecordingStep& alsoRecord = {}) override {
        if (failSave) {
            throw saveError;
        }
        saved.append({record, today, static_cast<bool>(alsoRecord)});
    }
    bool HasDuration(const DurationRecord& record, const QDate& day) override {
        if (failSave) {
            throw AppError(3022, QStringLiteral("The record could not be added."));
        }
        for (const Saved& period : saved) {
            if (period.today == day && period.record.fromTime == record.fromTime &&
                period.record.toTime == record.toTime && period.record.minutes == record.minutes &&
                period.record.connectionName == record.connectionName) {
                return true;
            }
        }
        return false;
    }

    qint32 initialTotal = 0;
    bool failSave = false;
    AppError saveError{3022, QStringLiteral("The record could not be added.")};
    bool failTotal = false;
    QList<Saved> saved;
};

} // namespace linetally::test

#pragma once

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

namespace linetally {

class Database;

// What a feature stores beside a period as it is recorded, run in the same transaction
// right after the period's `durations` row is added, with that row's DurationID: both are
// stored or neither. Raising undoes the whole recording.
using RecordingStep = std::function<void(Database& database, qint32 durationId)>;

// One finished online period, as the main window hands it over for recording.
struct DurationRecord {
    QTime fromTime;         // time of day the period began
    QTime toTime;           // time of day it ended
    qint32 minutes = 0;     // minutes to record
    QString connectionName; // the entry shown in the connection list

    bool operator==(const DurationRecord&) const = default;
};

// What the main window asks of the usage database. Every operation raises AppError on
// failure; the caller shows the error box.
class UsageStore {
public:
    virtual ~UsageStore() = default;
    // The sum of all recorded minutes; 0 when nothing is recorded.
    virtual qint32 TotalMinutes() = 0;
    // Records one period under the day `today`, and with it what `alsoRecord` stores.
    virtual void SaveDuration(const DurationRecord& record, const QDate& today,
                              const RecordingStep& alsoRecord = {}) = 0;
    // Whether a period with exactly these times, minutes and connection is recorded under `day`.
    virtual bool HasDuration(const DurationRecord& record, const QDate& day) = 0;
};

} // namespace linetally

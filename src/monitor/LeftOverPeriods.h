#pragma once

#include "common/AppError.h"

#include "store/UsageStore.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace linetally {

class PeriodCheckpoint;

// The online periods that the usage database has not taken yet, kept in the state folder:
// the checkpoint of a period that a crashed run left, and periods whose recording failed (a
// full disk, a locked file). Each is recorded exactly once: its file goes only after the
// period is in the database, and a period found there already is not recorded again.
class LeftOverPeriods {
public:
    // What else to record with a period, from what a period observer kept beside it.
    using ObservedStep = std::function<RecordingStep(const QJsonObject& observed)>;

    LeftOverPeriods(PeriodCheckpoint& checkpoint, UsageStore& usage, ObservedStep observedStep = {})
        : m_checkpoint(checkpoint), m_usage(usage), m_observedStep(std::move(observedStep)) {}

    // Records every left-over period, oldest first, and removes its file. A file that cannot
    // be read, or holds no period this program counted, is set aside for the user. When the
    // database fails, that period and the ones after it stay where they are for the next try.
    // Returns what to report, each saying where the period is kept.
    QList<AppError> RecordAll(const QDateTime& now);

    // The sentence that tells the user where an unrecorded period waits and when it is recorded.
    static QString KeptText(const QString& path);

private:
    PeriodCheckpoint& m_checkpoint;
    UsageStore& m_usage;
    ObservedStep m_observedStep;
};

} // namespace linetally

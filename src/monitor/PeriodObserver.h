#pragma once

#include "store/UsageStore.h"

#include <QJsonObject>
#include <QtGlobal>

namespace linetally {

// Something that follows each online period beside the monitor's own counting (the
// program's traffic recorder is one): told when a period begins, at every poll that still
// sees its line and when it ends, it measures what it measures, keeps it in the period's
// checkpoint and has it recorded with the period. It never raises.
class PeriodObserver {
public:
    virtual ~PeriodObserver() = default;

    // A period began for the active connection with that handle.
    virtual void PeriodBegan(qint32 handle) = 0;
    // A poll saw the period's line (also the poll that began it), under the handle this
    // poll's listing gave it.
    virtual void LinePolled(qint32 handle) = 0;
    // The period is ending (a poll missed the line, Stop, or the program closes): the last
    // measurement, before the checkpoint is updated and the period recorded.
    virtual void PeriodEnding() = 0;

    // What the observer keeps in the current period's checkpoint (empty: nothing).
    virtual QJsonObject CheckpointFields() const = 0;
    // What to record beside a period whose kept fields are these: the current period's
    // CheckpointFields() as it ends, or the fields an earlier run left with its period.
    virtual RecordingStep RecordingStepFor(const QJsonObject& checkpointFields) const = 0;
};

} // namespace linetally

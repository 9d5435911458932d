#pragma once

#include "store/UsageStore.h"

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace linetally {

// The current online period as it stands, kept on disk so that a run that ends without
// ending its period (a crash, a kill, a power cut) loses at most the minute being counted.
struct CurrentPeriod {
    QString connectionName; // the entry the period is for
    QTime fromTime;         // dtFromTime: time of day the period began
    QDate beganOn;          // the day it began
    qint32 minutes = 0;     // whole minutes counted so far; once ended, the minutes to record
    QDateTime lastMinute;   // when the last whole minute was counted (none yet: invalid);
                            // once ended, the end of the period
    bool ended = false;     // the period has ended and is being recorded
    QJsonObject extra = {}; // what a period observer keeps with the period (none: empty)

    bool operator==(const CurrentPeriod&) const = default;
};

// What a period left behind by an earlier run records: as the end of the period would have
// at its last counted minute (the minutes plus one, under that minute's day, with its time
// as the end), or, for a period that had already ended, its own final record. Nothing when
// no whole minute was counted.
struct InterruptedRecord {
    DurationRecord record;
    QDate day;
};
std::optional<InterruptedRecord> RecordOfInterruptedPeriod(const CurrentPeriod& period);

// The checkpoint file of the current period in a state folder. Saving replaces the file
// atomically (temporary file, fsync, rename, fsync of the folder), so that a crash leaves
// either the old or the new checkpoint, never half of one.
//
// A period whose recording failed (a full disk, a locked database) stays in the checkpoint
// until the next period begins; it then waits beside it as
// current-period.json.unrecorded-<time>, so that several such periods can wait for the
// database at once.
class PeriodCheckpoint {
public:
    explicit PeriodCheckpoint(QString folder);

    // $XDG_STATE_HOME/Linetally, or ~/.local/state/Linetally when that is not set.
    static QString DefaultFolder();

    const QString& folder() const { return m_folder; }
    QString filePath() const;

    // Raises AppError 75 when the file cannot be written.
    void Save(const CurrentPeriod& period);
    // Makes room for the checkpoint of a period that begins: a checkpoint still in place holds
    // a period that was not recorded, and moves to a waiting file rather than be overwritten.
    // Raises AppError 75 when it cannot be moved.
    void KeepUnrecorded();
    // Removes the checkpoint; no file is no error. Raises AppError 75 when it stays.
    void Remove() { Remove(filePath()); }

    struct Loaded {
        enum class Kind { None, Period, Unreadable };
        Kind kind = Kind::None;
        CurrentPeriod period; // for Period
        QString problem;      // for Unreadable: what is wrong with the file
    };
    // Reads the checkpoint. A checkpoint is evidence of a period, not a command: it is a
    // Period only when every field is of its kind and in range and the fields agree with each
    // other and with `now` (see CheckpointRules in the source); otherwise it is Unreadable.
    Loaded Load(const QDateTime& now) const { return Load(filePath(), now); }
    // Moves a checkpoint that cannot be read or recorded out of the way, under a name of its
    // own beside it, and returns that path. Raises AppError 75 when it cannot be moved.
    QString SetAside() { return SetAside(filePath()); }

    // Every file of a period not recorded yet: the waiting files, oldest first, then the
    // checkpoint, each only when it is there.
    QStringList LeftOverFiles() const;
    // The same operations on any of those files.
    Loaded Load(const QString& path, const QDateTime& now) const;
    void Remove(const QString& path);
    QString SetAside(const QString& path);

private:
    QString m_folder;
};

} // namespace linetally

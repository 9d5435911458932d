#pragma once

#include "PlanStanding.h"

#include <QList>
#include <QSet>
#include <QString>
#include <functional>

namespace linetally::plan {

// A desktop notification about the plan.
struct PlanNotice {
    QString summary;
    QString body;
    bool limitReached = false; // the limit itself, not the warning before it
};

// Which notices of a billing cycle have been sent, kept in a small file so that a restart
// does not send them again: {"cycle": "2027-01-15", "sent": ["minutes-warn:600", ...]}. An entry
// names the limit it was sent for, so that a limit changed during the cycle warns again.
class WarningState {
public:
    explicit WarningState(QString filePath);

    const QString& filePath() const { return m_filePath; }
    // The file's state for that cycle; nothing sent when the file holds another cycle, is
    // missing, damaged or no regular file.
    QSet<QString> SentIn(const QDate& cycleFirst) const;
    // Writes the cycle's sent notices, replacing the file whole. What kept it from being
    // written, naming the file; empty when it was. Something that is not a regular file (a
    // FIFO, a folder) is never replaced.
    QString Save(const QDate& cycleFirst, const QSet<QString>& sent) const;

    // Where the program keeps it: beside the current period's checkpoint.
    static QString DefaultPath();

private:
    QString m_filePath;
};

// The once-per-cycle rule of the warnings: at each counted minute, the first time the
// cycle's use reaches the plan's warning percentage of a limit one warning is due, and the
// first time it reaches the limit one notice of the limit. When both are reached at the same
// minute only the limit's notice is sent. A limit of 0 never warns. A pack is one cycle: it
// warns once, and not at all once it has ended.
//
// What was sent in the cycle is kept in memory while the program runs, and in the state for
// the next run; the state is read when a cycle is first met. A state that cannot be written
// keeps nothing from going out once per cycle; `unsaved` hears of it once, with the reason,
// and again only after the state was written in between.
class PlanWarnings {
public:
    explicit PlanWarnings(WarningState& state, std::function<void(const QString& problem)> unsaved = {})
        : m_state(state), m_unsavedSaid(std::move(unsaved)) {}

    // The notices due for this standing, each marked sent at once.
    QList<PlanNotice> Due(const PlanStanding& standing);
    // Whether this standing has reached one of the plan's limits.
    static bool LimitReached(const PlanStanding& standing);

private:
    WarningState& m_state;
    std::function<void(const QString&)> m_unsavedSaid;
    QDate m_cycle;        // the first day of the cycle of m_sent
    QSet<QString> m_sent; // what was sent in it
    bool m_unsaved = false;
};

} // namespace linetally::plan

#pragma once

#include "CycleUsage.h"
#include "PlanStanding.h"
#include "PlanWarnings.h"
#include "common/MessageBox.h"

#include <QList>
#include <QObject>
#include <functional>

namespace linetally {
class Clock;
class Database;
} // namespace linetally

namespace linetally::plan {

class PlanNotifier;

// What the plan reads: the settings file, the open usage file, the date and the current
// online period.
struct PlanSources {
    QString settingsFile;
    std::function<Database&()> database;
    const Clock* clock = nullptr;
    std::function<CurrentUse()> current;
};

// The use of one past or current billing cycle, for the chart of the last cycles.
struct CycleTotal {
    BillingCycle cycle;
    DayUse use;
    bool recorded = false; // some use is recorded in it (or goes on now)
};

// The plan while the program runs: where the current cycle stands, the use of its days and of
// the last cycles, and, at each counted minute, the warnings and the hang-up at the limit.
// The recorded use is read from the usage file only when the file has changed since the last
// reading (CycleUsageCache): a minute without a new recording reads nothing but the file's
// change mark.
class PlanMonitor : public QObject {
    Q_OBJECT
public:
    // A state of the sent notices that cannot be written is said once in an error box of
    // `messages` that does not wait.
    PlanMonitor(PlanSources sources, WarningState& state, PlanNotifier& notifier, MessageBox& messages,
                QObject* parent = nullptr);

    const QString& settingsFile() const { return m_sources.settingsFile; }
    // The plan as the settings file holds it, and what is wrong with it.
    PlanReading Reading() const;
    // The plan in force: what the settings file holds; no plan when a value of it is damaged.
    PlanSettings Plan() const;
    // Where the plan stands today. Raises the store's error.
    PlanStanding Standing();
    // The cycle's use of each of its days, the current period on today's. Raises the store's
    // error.
    DailyUse CycleDays();
    // The last `count` cycles, oldest first, the current one (with the current period) last;
    // for a pack, the pack and the periods of as many days before it.
    // Raises the store's error.
    QList<CycleTotal> LastCycles(int count);

    // A poll counted another minute: sends the notices that are due and, with the plan's
    // hang-up at the limit, asks for the line to be hung up while the limit is reached. Never
    // raises: a usage file that cannot be read now is tried again at the next minute.
    void MinuteCounted();

    // How many times the usage file was read for the figures (for benchmarks).
    int readings() const { return m_cycleCache.readings() + m_historyCache.readings(); }

signals:
    // The plan's limit is reached and it asks for the line to be hung up.
    void hangUpRequested();
    // The figures may have changed (a counted minute): an open usage window shows them anew.
    void figuresChanged();

private:
    PlanSources m_sources;
    NonBlockingMessageBox m_messages;
    PlanWarnings m_warnings;
    PlanNotifier& m_notifier;
    CycleUsageCache m_cycleCache;
    CycleUsageCache m_historyCache;
};

} // namespace linetally::plan

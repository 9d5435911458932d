/*
 * Works out where the plan stands and acts on it at each counted minute. The figures start from
 * the settings file and today's date, which give the period; its recorded days come through a
 * cache, and the current online period is added on top. MinuteCounted sends the due notices, may
 * ask for a hang-up and then announces new figures. Standing and CycleDays share one cache and
 * LastCycles has its own, as their different spans would otherwise push each other out.
 */
#include "PlanMonitor.h"

#include "PlanNotifier.h"
#include "common/AppError.h"
#include "common/Clock.h"

#include <exception>

namespace linetally::plan {

PlanMonitor::PlanMonitor(PlanSources sources, WarningState& state, PlanNotifier& notifier, MessageBox& messages,
                         QObject* parent)
    : QObject(parent), m_sources(std::move(sources)), m_messages(messages),
      m_warnings(state,
                 [this](const QString& problem) {
                     ShowErrorBox(m_messages, AppError(ErrorNumber::PathFileAccessError,
                                                       //: %1 why the file cannot be written.
                                                       tr("Path/File access error: the plan's notices sent in this "
                                                          "cycle cannot be kept (%1). They are not sent again while "
                                                          "Linetally runs, but may be once it is started again.")
                                                           .arg(problem)));
                 }),
      m_notifier(notifier) {}

// The file is read at each call, so a changed plan takes effect at the next minute without a
// restart.
PlanReading PlanMonitor::Reading() const { return ReadPlan(m_sources.settingsFile); }

PlanSettings PlanMonitor::Plan() const { return Reading().plan; }

PlanStanding PlanMonitor::Standing() {
    const PlanSettings plan = Plan();
    const QDate today = m_sources.clock->today();
    const BillingCycle cycle = PlanPeriod(plan, today);
    const DailyUse& recorded = m_cycleCache.Read(m_sources.database(), cycle.first, cycle.last, plan.scope);
    return StandingOf(plan, today, recorded, m_sources.current());
}

DailyUse PlanMonitor::CycleDays() {
    const PlanSettings plan = Plan();
    const QDate today = m_sources.clock->today();
    const BillingCycle cycle = PlanPeriod(plan, today);
    // A copy, unlike in Standing: adding the current period to the cache's own map would count it
    // once more at every call.
    DailyUse days = m_cycleCache.Read(m_sources.database(), cycle.first, cycle.last, plan.scope);
    const CurrentUse current = m_sources.current();
    if (InScope(plan, current) && cycle.contains(today))
        AddUse(days[today], UseOf(current));
    return days;
}

QList<CycleTotal> PlanMonitor::LastCycles(int count) {
    const PlanSettings plan = Plan();
    const QDate today = m_sources.clock->today();
    QList<CycleTotal> totals;
    BillingCycle cycle = PlanPeriod(plan, today);
    for (int i = 0; i < count; ++i) {
        totals.prepend(CycleTotal{cycle, {}, false});
        cycle = PeriodBefore(plan, cycle);
    }
    // A count of 0 or less ends here, before first() and last(), which need a list that is not
    // empty.
    if (totals.isEmpty())
        return totals;
    // One reading over the days of all of them.
    const DailyUse& days =
        m_historyCache.Read(m_sources.database(), totals.first().cycle.first, totals.last().cycle.last, plan.scope);
    qsizetype index = 0;
    // Days and periods both ascend, so one pass is enough: with periods ending on 31 January and
    // 28 February, 3 February moves the index to the second. Only the last days are compared, so
    // the periods must follow each other without gaps.
    for (auto it = days.constBegin(); it != days.constEnd(); ++it) {
        while (index < totals.size() && it.key() > totals.at(index).cycle.last)
            ++index;
        if (index == totals.size())
            break;
        AddUse(totals[index].use, *it);
        totals[index].recorded = true;
    }
    const CurrentUse current = m_sources.current();
    if (InScope(plan, current) && totals.last().cycle.contains(today)) {
        AddUse(totals.last().use, UseOf(current));
        totals.last().recorded = true;
    }
    return totals;
}

void PlanMonitor::MinuteCounted() {
    try {
        const PlanStanding standing = Standing();
        for (const PlanNotice& notice : m_warnings.Due(standing))
            m_notifier.Notify(notice.summary, notice.body, notice.limitReached);
        // The scope is checked so that a connection the plan does not cover is not hung up.
        if (standing.plan.hangUpAtLimit && PlanWarnings::LimitReached(standing) &&
            InScope(standing.plan, m_sources.current()))
            emit hangUpRequested();
    } catch (const std::exception&) {
        // The usage file cannot be read now (locked by another program, gone): the next
        // minute tries again; the monitor's own recording reports a file that stays lost.
    }
    // Outside the try, so an open window is told even when the reading failed.
    emit figuresChanged();
}

} // namespace linetally::plan

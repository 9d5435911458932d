#pragma once

#include <QDate>
#include <QList>
#include <QSize>
#include <QString>
#include <QtGlobal>

namespace linetally::plan {

// How the plan's allowance comes: every month from a set day, or once, as a pack of days
// bought ahead that does not renew.
enum class PlanKind { Monthly, Pack };

// The user's plan: when a billing cycle begins (or the days of a pack), the allowance of
// minutes online and of data per cycle or pack (0 is no limit), which connections count (all of
// them, or the one named), when to warn, and whether the line is hung up when the allowance is
// used up.
struct PlanSettings {
    PlanKind kind = PlanKind::Monthly;
    int cycleStartDay = 1;
    QDate packStart;   // a pack's first day
    int packDays = 30; // the days of a pack, its first day included
    qint64 limitMinutes = 0;
    qint64 limitMegabytes = 0;
    QString scope; // the one connection that counts (any name, "all" too); empty: all of them
    int warnPercent = 80;
    bool hangUpAtLimit = false;

    bool allConnections() const { return scope.isEmpty(); }
    bool isPack() const { return kind == PlanKind::Pack; }
    bool hasLimit() const { return limitMinutes > 0 || limitMegabytes > 0; }
    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

// The bounds a plan's values keep to. A limit beyond them is no allowance any line could use
// up in a month; keeping to them keeps every sum of the plan well inside 64 bits.
constexpr qint64 MaxLimitMinutes = 1000000000;
constexpr qint64 MaxLimitMegabytes = 1000000000000;
constexpr int MaxScopeLength = 256;
constexpr int MaxPackDays = 366;
constexpr qint64 BytesPerMegabyte = 1000000;

// Whether the text is a connection name a plan can hold: not empty, at most MaxScopeLength
// characters, no control characters.
bool IsConnectionName(const QString& text);
// Whether a pack can start on that day: its days, up to the last, lie in the years 100 to 9999.
bool IsPackStart(const QDate& day, int packDays);

// The plan with every value out of its range put back to its default.
PlanSettings UsablePlan(const PlanSettings& plan);

// One value of group [Plan] that cannot be taken: its key (empty for the file as a whole) and
// what is wrong with it, in a sentence that quotes at most 40 characters of the value.
struct PlanProblem {
    QString key;
    QString text;
};

// The plan as the settings file has it, and what is wrong with it.
struct PlanReading {
    // The plan in force: no plan at all (PlanSettings()) when a value of the group is damaged,
    // so that a limit never counts other days or connections than the ones set.
    PlanSettings plan;
    QList<PlanProblem> problems;

    bool damaged() const { return !problems.isEmpty(); }
};

// Reads group [Plan] of the INI settings file. A missing file or group is no plan, and so is a
// key that is missing or empty: its default. Which connections count is kept in two keys,
// AllConnections=1 for all of them, or AllConnections=0 and Scope=<name> for one, so that no
// connection's name (not even "all") stands for all connections; a file written before
// AllConnections has Scope alone, and there Scope=all is all connections, as it was. Kind=pack
// is a pack of PackDays (1 to MaxPackDays) days from PackStart (YYYY-MM-DD); Kind=monthly, or no
// Kind, the cycle from CycleStartDay. Any other value, a file that cannot be read or parsed,
// or a pack without its days reads as no plan, with its problems.
PlanReading ReadPlan(const QString& settingsFile);
// The plan in force (ReadPlan's).
PlanSettings ReadPlanSettings(const QString& settingsFile);

// The problems in one sentence for a message: "The plan in the settings cannot be used (...);
// no plan applies." naming the keys and, with `values`, what is wrong with each.
QString PlanProblemsText(const PlanReading& reading, bool values);

// Writes group [Plan] of the settings file and leaves every other group as it is. The file
// is replaced whole, so that it is never seen half written, and a new file is private to the
// user like the settings file itself. A pack's keys are written only for a pack. Raises a
// path/file access error (75) when it cannot be written.
void WritePlanSettings(const QString& settingsFile, const PlanSettings& plan);

// The usage window's size as it was last left, in group [Plan] of the settings file
// (UsageWindowWidth, UsageWindowHeight, in pixels); an invalid size without one, or where a
// value is no whole number from 1 to MaxWindowExtent.
constexpr int MaxWindowExtent = 100000;
QSize ReadUsageWindowSize(const QString& settingsFile);
// Writes it as WritePlanSettings writes the plan, every other key as it is. Raises a path/file
// access error (75) when the file cannot be written.
void WriteUsageWindowSize(const QString& settingsFile, const QSize& size);

} // namespace linetally::plan

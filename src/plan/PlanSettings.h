#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>

namespace linetally::plan {

// The user's plan: when a billing cycle begins, the allowance of minutes online and of data
// per cycle (0 is no limit), which connections count (all of them, or the one named), when to
// warn, and whether the line is hung up when the allowance is used up.
struct PlanSettings {
    int cycleStartDay = 1;
    qint64 limitMinutes = 0;
    qint64 limitMegabytes = 0;
    QString scope; // the one connection that counts (any name, "all" too); empty: all of them
    int warnPercent = 80;
    bool hangUpAtLimit = false;

    bool allConnections() const { return scope.isEmpty(); }
    bool hasLimit() const { return limitMinutes > 0 || limitMegabytes > 0; }
    friend bool operator==(const PlanSettings&, const PlanSettings&) = default;
};

// The bounds a plan's values keep to. A limit beyond them is no allowance any line could use
// up in a month; keeping to them keeps every sum of the plan well inside 64 bits.
constexpr qint64 MaxLimitMinutes = 1000000000;
constexpr qint64 MaxLimitMegabytes = 1000000000000;
constexpr int MaxScopeLength = 256;
constexpr qint64 BytesPerMegabyte = 1000000;

// The value of each key as it is stored, or its default when the text is no whole number in
// its range.
int CycleStartDayFromText(const QString& text);
qint64 LimitMinutesFromText(const QString& text);
qint64 LimitMegabytesFromText(const QString& text);
// Whether the text is a connection name a plan can hold: not empty, at most MaxScopeLength
// characters, no control characters.
bool IsConnectionName(const QString& text);
int WarnPercentFromText(const QString& text);
bool HangUpAtLimitFromText(const QString& text);

// The plan with every value out of its range put back to its default.
PlanSettings UsablePlan(const PlanSettings& plan);

// Reads group [Plan] of the INI settings file; hostile/out-of-range values -> defaults. A
// missing or unreadable file is the default plan. Which connections count is kept in two keys,
// AllConnections=1 for all of them, or AllConnections=0 and Scope=<name> for one, so that no
// connection's name (not even "all") stands for all connections. A file written before
// AllConnections has Scope alone: there Scope=all is all connections, as it was.
PlanSettings ReadPlanSettings(const QString& settingsFile);

// Writes group [Plan] of the settings file and leaves every other group as it is. The file
// is replaced whole, so that it is never seen half written, and a new file is private to the
// user like the settings file itself. Raises a path/file access error (75) when it cannot be
// written.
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

#pragma once

#include "plan/PlanStanding.h"

#include <QString>

namespace linetally {

// How `linetally status` writes the plan's standing. Each takes its figures and texts from
// the one standing (plan::PlanStanding), as the usage window, the warnings and the tray do.
enum class StatusFormat { Text, Json, Waybar, OneLine };

// The usage window's lines, for a terminal: "Cycle:" (or "Pack:"), "Days left:", "Minutes:" and
// "Data:" with their texts, then the line under them (a pack that is not running, the day a
// limit runs out, or the projection) and the daily allowance when there is one. Control
// characters of a connection's name are written \xHH.
QString StatusText(const plan::PlanStanding& standing);

// Version 1 of the standing as one JSON object on one line, its keys in this order: version,
// plan ("none", "monthly", "pack"), pack (null, "ahead", "running", "ended"), from, to (the
// cycle's or pack's days, YYYY-MM-DD), today, days_left, connection (null: all connections),
// warn_percent, state ("ok", "warning", "limit": the worse of the two below), then minutes and
// data, objects of used, limit, percent, projected, allowance_per_day and state. The data's
// figures are in bytes. Every figure is a whole number or null: limit, percent and
// allowance_per_day without a limit in force, and the data's used, percent, projected and
// allowance_per_day while the data is not known (PlanStanding::dataKnown: minutes are used but
// none of their traffic is recorded).
QString StatusJson(const plan::PlanStanding& standing);

// The object waybar's custom module reads with `return-type: json`: text (StatusOneLine), alt
// and class (the state's name), tooltip (StatusText's lines, the captions not aligned) and
// percentage (the larger share of a limit, at most 100; 0 without a limit). Waybar reads text
// and tooltip as Pango markup: &, < and > are written as entities.
QString StatusWaybar(const plan::PlanStanding& standing);

// One short line for a status bar: "630/1,500 min (42 %), 105.0 MB/2.0 GB (5 %), 30 days left".
QString StatusOneLine(const plan::PlanStanding& standing);

// The Monitoring Plugins' output of the standing: its one line and exit status.
struct PluginResult {
    int exitStatus = 3;
    QString line;
};
// "LINETALLY OK|WARNING|CRITICAL - <summary> | minutes=<used>;<warn>;<limit>;0
// data=<bytes>B;<warn>;<limit>;0", exit status 0 below the warning percentage, 1 at or past it,
// 2 at or past a limit. Without a limit its thresholds are empty; while the data is not known
// it is U.
PluginResult StatusCheck(const plan::PlanStanding& standing);
// "LINETALLY UNKNOWN - <problem>", exit status 3.
PluginResult StatusUnknown(const QString& problem);

// Exit statuses of `--check`, as the Monitoring Plugins have them.
namespace PluginExit {
constexpr int Ok = 0;
constexpr int Warning = 1;
constexpr int Critical = 2;
constexpr int Unknown = 3;
} // namespace PluginExit

} // namespace linetally

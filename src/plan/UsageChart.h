#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace linetally::plan {

// A chart of the usage window: minutes as bars, data as a line on an axis of its own, and
// the limits as level lines. The charts are drawn with Qt Charts by a module of their own
// (linetally-charts.so) that is loaded when the first usage window is made, so that the
// program does not load Qt Charts at every start.

// What a chart says, set when it is made.
struct UsageChartTexts {
    QString title;           // also its accessible name
    QString categoryTitle;   // under the bars
    QString minuteLimitName; // the legend's name of the line of the minutes' limit
    QString dataLimitName;   // ... and of the data's
};

// What a chart shows: one bar of minutes and one point of data for each of the first categories,
// nothing for the categories after them (days still to come), and the limits (none where 0). The
// categories' labels are shown as many as fit side by side, each under its own bar.
struct UsageChartFigures {
    QStringList categories;
    QList<double> minutes;
    QList<double> megabytes;
    bool showData = false;
    double minuteLimit = 0;
    double dataLimit = 0;
};

// The module's two functions, by these names.
using MakeUsageChartFunction = QWidget* (*)(QWidget* parent, const QString& objectName, const UsageChartTexts& texts);
using FillUsageChartFunction = void (*)(QWidget* chart, const UsageChartFigures& figures);
inline constexpr const char* kMakeUsageChart = "linetally_make_usage_chart";
inline constexpr const char* kFillUsageChart = "linetally_fill_usage_chart";

} // namespace linetally::plan

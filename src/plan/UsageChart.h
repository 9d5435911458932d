#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QWidget;

namespace linetally::plan {

// A chart of the usage window: one quantity (the minutes or the data) as a bar for each
// category that has come, on one value axis, with a level line (the limit, or the daily share
// of it) and the projection at the rate so far as a dashed line. The charts are drawn with Qt
// Charts by a module of their own (linetally-charts.so) that is loaded when the first usage
// window is made, so that the program does not load Qt Charts at every start.
//
// The module's chart follows its palette (background, texts, grid and series in colours that
// read on it) and font; hovering a bar or a line shows its text in a tooltip, and so does the
// keyboard: with the focus on the chart, Left, Right, Home and End go from bar to bar. On the
// accessibility bus the chart is a chart whose children are its bars, each named by its text,
// the one the keyboard is on focused. Its actions (QWidget::addAction) make its context menu.

// What a chart says, set when it is made.
struct UsageChartTexts {
    QString title;         // also its accessible name
    QString categoryTitle; // under the bars
};

// What a chart shows. The categories' labels are shown as many as fit side by side, each under
// its own bar.
struct UsageChartFigures {
    QString title;       // the chart's title and accessible name
    QString valueTitle;  // the value axis's title, the unit of the values ("Minutes", "MB", "GB")
    QString seriesName;  // the legend's name of the bars
    QString currentName; // ... and of the current category's bar ("Today")
    QStringList categories;
    // One for each of the first categories (none for the categories after them, days still
    // to come); a category without a record has no bar at all, and not one of 0.
    QList<double> values;
    QList<bool> recorded;
    QStringList tips;       // what each of those says, on hovering and on the accessibility bus
    qsizetype current = -1; // the category that is going on (today, this cycle): marked
    // A level line across the chart; none where 0.
    double level = 0;
    bool levelIsShare = false; // a daily share of the limit (its own line style), or the limit
    QString levelName;         // in the legend: "Limit", "Daily share of the limit"
    QString levelLabel;        // where it is drawn: "Limit 4,000 min"
    // The projection at the rate so far, in category and value coordinates; none when empty.
    // The value axis reaches the bars and the level line: the projection may go past its top.
    QList<QPointF> projection;
    bool projectionPasses = false; // past the limit: drawn in the warning colour
    QString projectionName;        // in the legend: "At this rate"
    QString projectionTip;         // on hovering it

    friend bool operator==(const UsageChartFigures&, const UsageChartFigures&) = default;
};

// The module's two functions, by these names (with the version of these structures in them, so
// that a module built for other ones is not taken for this one).
using MakeUsageChartFunction = QWidget* (*)(QWidget* parent, const QString& objectName, const UsageChartTexts& texts);
using FillUsageChartFunction = void (*)(QWidget* chart, const UsageChartFigures& figures);
inline constexpr const char* kMakeUsageChart = "linetally_make_usage_chart_2";
inline constexpr const char* kFillUsageChart = "linetally_fill_usage_chart_2";

} // namespace linetally::plan

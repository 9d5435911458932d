// The usage window's charts, drawn with Qt Charts: a module of its own, loaded when the first
// usage window is made (see UsageChart.h).

#include "plan/UsageChart.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <cmath>

namespace linetally::plan {

namespace {

// The top of a value axis from 0 that shows `top` with some room above it, in four round
// steps (1, 2, 2.5 or 5 times a power of ten), so that its five labels are round numbers.
double AxisTop(double top) {
    if (top <= 0)
        return 4;
    const double rough = top * 1.05 / 4;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        if (factor * power >= rough)
            return std::max(4.0, 4 * factor * power);
    }
    return 40 * power;
}

// Changes the axis only when its range changes: every change lays the chart out anew.
void FitAxis(QValueAxis* axis, double top) {
    const double wanted = AxisTop(top);
    if (axis->min() != 0 || axis->max() != wanted)
        axis->setRange(0, wanted);
    if (axis->tickCount() != 5)
        axis->setTickCount(5);
}

void SetVisible(QAbstractSeries* series, bool visible) {
    if (series->isVisible() != visible)
        series->setVisible(visible);
}

void ReplacePoints(QLineSeries* line, const QList<QPointF>& points) {
    if (line->points() != points)
        line->replace(points);
}

// The labels under a chart's bars, one category to a bar: as many as stand level and whole side
// by side in the plot area's width (every one, else every second, third, ... from the first), each
// centred under its own bar. Qt's own category axis gives each label the width of one category
// and cuts it short where it does not fit; here the chart's axis holds the shown labels alone, at
// their bars, and they are chosen anew whenever the plot area changes (the window's size, the
// font, the vertical axes' labels).
class CategoryLabels : public QObject {
    Q_OBJECT
public:
    CategoryLabels(QChart* chart, QCategoryAxis* axis) : QObject(chart), m_chart(chart), m_axis(axis) {
        setObjectName(QStringLiteral("categoryLabels"));
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setTruncateLabels(false); // the labels shown are chosen to fit
        axis->setGridLineVisible(false);
        connect(chart, &QChart::plotAreaChanged, this, &CategoryLabels::Place);
    }

    // The categories, left to right.
    void Show(const QStringList& texts) {
        if (texts == m_texts)
            return;
        m_texts = texts;
        const qreal left = -0.5;
        const qreal right = double(texts.size()) - 0.5;
        if (m_axis->min() != left || m_axis->max() != right) {
            m_axis->setStartValue(left);
            m_axis->setRange(left, right);
        }
        Place();
    }

private:
    void Place() {
        const qsizetype count = m_texts.size();
        const qreal width = m_chart->plotArea().width();
        QList<std::pair<QString, qreal>> wanted;
        if (count > 0 && width > 0) {
            const QFontMetricsF metrics(m_axis->labelsFont());
            qreal widest = 0;
            for (const QString& text : m_texts)
                widest = std::max(widest, metrics.horizontalAdvance(text));
            // Each label with room of a line's height beside it.
            const qreal room = widest + metrics.height();
            qsizetype step = 1;
            while (step < count && double(step) * width / double(count) < room)
                ++step;
            for (qsizetype i = 0; i < count; i += step)
                wanted.append({m_texts.at(i), double(i)});
        }
        if (wanted == m_shown)
            return;
        for (const QString& label : m_axis->categoriesLabels())
            m_axis->remove(label);
        for (const auto& [label, at] : wanted)
            m_axis->append(label, at);
        m_shown = wanted;
    }

    QChart* m_chart;
    QCategoryAxis* m_axis;
    QStringList m_texts;
    QList<std::pair<QString, qreal>> m_shown;
};

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(2, 2, 2, 2));
    return chart;
}

QChartView* NewChartView(QWidget* parent, const QString& name, const QString& title) {
    auto* view = new QChartView(NewChart(title), parent);
    view->setObjectName(name);
    view->setAccessibleName(title);
    view->setRenderHint(QPainter::Antialiasing);
    view->setFocusPolicy(Qt::TabFocus);
    return view;
}

// The parts of a chart of minutes as bars, data as a line on an axis of its own, and the
// limits as lines. Made once; the figures change.
struct ChartParts {
    QBarSet* minutes;
    QBarSeries* bars;
    QLineSeries* data;
    QLineSeries* minuteLimit;
    QLineSeries* dataLimit;
    CategoryLabels* categories;
    QValueAxis* minuteAxis;
    QValueAxis* dataAxis;
};

ChartParts MakeParts(QChart* chart, const QString& categoryTitle, const QString& minuteLimitName,
                     const QString& dataLimitName) {
    ChartParts parts{};
    parts.minutes = new QBarSet(QStringLiteral("Minutes"));
    parts.bars = new QBarSeries;
    parts.bars->append(parts.minutes);
    parts.data = new QLineSeries;
    parts.data->setName(QStringLiteral("Data (MB)"));
    parts.data->setPointsVisible(true);
    parts.minuteLimit = new QLineSeries;
    parts.minuteLimit->setName(minuteLimitName);
    parts.minuteLimit->setPen(QPen(QColor(0xb4, 0x23, 0x18), 2, Qt::DashLine));
    parts.dataLimit = new QLineSeries;
    parts.dataLimit->setName(dataLimitName);
    parts.dataLimit->setPen(QPen(QColor(0x6d, 0x28, 0xd9), 2, Qt::DotLine));
    for (QAbstractSeries* series :
         std::initializer_list<QAbstractSeries*>{parts.bars, parts.minuteLimit, parts.data, parts.dataLimit})
        chart->addSeries(series);

    auto* categoryAxis = new QCategoryAxis;
    categoryAxis->setTitleText(categoryTitle);
    parts.minuteAxis = new QValueAxis;
    parts.minuteAxis->setTitleText(QStringLiteral("Minutes"));
    parts.minuteAxis->setLabelFormat(QStringLiteral("%d"));
    parts.dataAxis = new QValueAxis;
    parts.dataAxis->setTitleText(QStringLiteral("MB"));
    parts.dataAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(categoryAxis, Qt::AlignBottom);
    parts.categories = new CategoryLabels(chart, categoryAxis);
    chart->addAxis(parts.minuteAxis, Qt::AlignLeft);
    chart->addAxis(parts.dataAxis, Qt::AlignRight);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(parts.bars), static_cast<QAbstractSeries*>(parts.minuteLimit)}) {
        series->attachAxis(categoryAxis);
        series->attachAxis(parts.minuteAxis);
    }
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(parts.data), static_cast<QAbstractSeries*>(parts.dataLimit)}) {
        series->attachAxis(categoryAxis);
        series->attachAxis(parts.dataAxis);
    }
    return parts;
}

ChartParts PartsOf(QChart* chart) {
    ChartParts parts{};
    const QList<QAbstractSeries*> series = chart->series();
    parts.bars = static_cast<QBarSeries*>(series.at(0));
    parts.minutes = parts.bars->barSets().at(0);
    parts.minuteLimit = static_cast<QLineSeries*>(series.at(1));
    parts.data = static_cast<QLineSeries*>(series.at(2));
    parts.dataLimit = static_cast<QLineSeries*>(series.at(3));
    parts.categories = chart->findChild<CategoryLabels*>(QStringLiteral("categoryLabels"), Qt::FindDirectChildrenOnly);
    const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
    parts.minuteAxis = static_cast<QValueAxis*>(vertical.at(0));
    parts.dataAxis = static_cast<QValueAxis*>(vertical.at(1));
    return parts;
}

// Puts the figures into the chart: one bar of minutes and one point of data for each of the
// first categories that have figures (none for those still to come), the limits as level lines
// across the whole chart (none where there is no limit).
void Fill(const ChartParts& parts, const UsageChartFigures& figures) {
    const QStringList& categories = figures.categories;
    const QList<double>& minutes = figures.minutes;
    const QList<double>& megabytes = figures.megabytes;
    const bool showData = figures.showData;
    const double minuteLimit = figures.minuteLimit;
    const double dataLimit = figures.dataLimit;
    parts.categories->Show(categories);
    if (parts.minutes->count() != minutes.size()) {
        parts.minutes->remove(0, parts.minutes->count());
        parts.minutes->append(minutes);
    } else {
        for (qsizetype i = 0; i < minutes.size(); ++i) {
            if (parts.minutes->at(i) != minutes.at(i))
                parts.minutes->replace(i, minutes.at(i));
        }
    }
    const double left = -0.5;
    const double right = double(categories.size()) - 0.5;
    const auto level = [left, right](QLineSeries* line, double value) {
        ReplacePoints(line, value > 0 ? QList<QPointF>{{left, value}, {right, value}} : QList<QPointF>());
        SetVisible(line, value > 0);
    };
    level(parts.minuteLimit, minuteLimit);

    QList<QPointF> points;
    if (showData) {
        points.reserve(megabytes.size());
        for (qsizetype i = 0; i < megabytes.size(); ++i)
            points.append({double(i), megabytes.at(i)});
    }
    ReplacePoints(parts.data, points);
    SetVisible(parts.data, showData);
    level(parts.dataLimit, showData ? dataLimit : 0);
    if (parts.dataAxis->isVisible() != showData)
        parts.dataAxis->setVisible(showData);

    double topMinutes = minuteLimit;
    for (const double value : minutes)
        topMinutes = std::max(topMinutes, value);
    FitAxis(parts.minuteAxis, topMinutes);
    double topData = showData ? dataLimit : 0;
    for (const double value : megabytes)
        topData = std::max(topData, value);
    FitAxis(parts.dataAxis, topData);
}

} // namespace

} // namespace linetally::plan

using namespace linetally::plan;

extern "C" Q_DECL_EXPORT QWidget* linetally_make_usage_chart(QWidget* parent, const QString& objectName,
                                                             const UsageChartTexts& texts) {
    QChartView* view = NewChartView(parent, objectName, texts.title);
    MakeParts(view->chart(), texts.categoryTitle, texts.minuteLimitName, texts.dataLimitName);
    return view;
}

extern "C" Q_DECL_EXPORT void linetally_fill_usage_chart(QWidget* chart, const UsageChartFigures& figures) {
    if (auto* view = qobject_cast<QChartView*>(chart))
        Fill(PartsOf(view->chart()), figures);
}

#include "UsageChartView.moc"

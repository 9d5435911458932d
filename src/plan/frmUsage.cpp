#include "frmUsage.h"

#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/ReadableBlue.h"
#include "common/WindowLayout.h"
#include "monitor/Caption.h"
#include "traffic/TrafficUnits.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPen>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QValueAxis>
#include <cmath>

namespace linetally::plan {

namespace {

constexpr int CycleCount = 12;
const QString WidestCycle = QStringLiteral("28/12/2026 to 27/01/2027, all connections");
const QString WidestMinutes = QStringLiteral("100,000 of 100,000 minutes (100 %)");
const QString WidestData = QStringLiteral("999.9 GB of 999.9 GB (100 %)");
const QString WidestProjection =
    QStringLiteral("At this rate: 100,000 of 100,000 minutes; 999.9 GB of 999.9 GB by 27/01/2027");
constexpr double MegabytesPerByte = 1.0 / double(BytesPerMegabyte);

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

QChart* NewChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setMargins(QMargins(2, 2, 2, 2));
    return chart;
}

QChartView* NewChartView(QWidget* parent, const char* name, const QString& title) {
    auto* view = new QChartView(NewChart(title), parent);
    view->setObjectName(QLatin1String(name));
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
    QBarCategoryAxis* categories;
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

    parts.categories = new QBarCategoryAxis;
    parts.categories->setTitleText(categoryTitle);
    parts.minuteAxis = new QValueAxis;
    parts.minuteAxis->setTitleText(QStringLiteral("Minutes"));
    parts.minuteAxis->setLabelFormat(QStringLiteral("%d"));
    parts.dataAxis = new QValueAxis;
    parts.dataAxis->setTitleText(QStringLiteral("MB"));
    parts.dataAxis->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(parts.categories, Qt::AlignBottom);
    chart->addAxis(parts.minuteAxis, Qt::AlignLeft);
    chart->addAxis(parts.dataAxis, Qt::AlignRight);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(parts.bars), static_cast<QAbstractSeries*>(parts.minuteLimit)}) {
        series->attachAxis(parts.categories);
        series->attachAxis(parts.minuteAxis);
    }
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(parts.data), static_cast<QAbstractSeries*>(parts.dataLimit)}) {
        series->attachAxis(parts.categories);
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
    parts.categories = static_cast<QBarCategoryAxis*>(chart->axes(Qt::Horizontal).at(0));
    const QList<QAbstractAxis*> vertical = chart->axes(Qt::Vertical);
    parts.minuteAxis = static_cast<QValueAxis*>(vertical.at(0));
    parts.dataAxis = static_cast<QValueAxis*>(vertical.at(1));
    return parts;
}

// Puts the figures into the chart: one bar of minutes and one point of data per category,
// the limits as level lines across the whole chart (none where there is no limit).
void Fill(const ChartParts& parts, const QStringList& categories, const QList<double>& minutes,
          const QList<double>& megabytes, bool showData, double minuteLimit, double dataLimit) {
    if (parts.categories->categories() != categories) {
        parts.categories->clear();
        parts.categories->append(categories);
    }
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

void ShowShare(QProgressBar* bar, bool hasLimit, int percent, int warnPercent, const QString& withoutLimit) {
    const bool warning = hasLimit && percent >= warnPercent;
    if (bar->isEnabled() != hasLimit)
        bar->setEnabled(hasLimit);
    const int value = hasLimit ? std::min(percent, 100) : 0;
    if (bar->value() != value)
        bar->setValue(value);
    const QString format = hasLimit ? QStringLiteral("%1 %").arg(percent) : withoutLimit;
    if (bar->format() != format)
        bar->setFormat(format);
    // A new palette polishes the bar anew: only when its colour changes.
    if (!bar->property("warning").isValid() || bar->property("warning").toBool() != warning) {
        bar->setProperty("warning", warning);
        QPalette palette = bar->parentWidget() ? bar->parentWidget()->palette() : bar->palette();
        if (warning)
            palette.setColor(QPalette::Highlight, frmUsage::WarningColour());
        bar->setPalette(palette);
        bar->setAccessibleDescription(warning ? QStringLiteral("At or past the warning of the plan") : QString());
    }
}

QColor frmUsage::WarningColour() { return QColor(0xc2, 0x41, 0x0c); }

frmUsage::frmUsage(PlanMonitor& monitor, MessageBox& messages, std::function<bool(QWidget*)> openPlan, QWidget* parent)
    : QDialog(parent), m_monitor(monitor), m_messages(messages), m_openPlan(std::move(openPlan)) {
    setObjectName(QStringLiteral("frmUsage"));
    setWindowTitle(QStringLiteral("Usage"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreateControls();
    tmrRefresh = new QTimer(this);
    tmrRefresh->setObjectName(QStringLiteral("tmrRefresh"));
    tmrRefresh->setInterval(60 * 1000);
    connect(tmrRefresh, &QTimer::timeout, this, &frmUsage::Refresh);
    connect(&m_monitor, &PlanMonitor::figuresChanged, this, [this] {
        if (isVisible())
            Refresh();
    });
}

void frmUsage::CreateControls() {
    WindowLayout layout(this, 9090, 7755);
    const auto label = [this, &layout](const char* name, const QString& caption, const Twips& place, bool value = false,
                                       const QStringList& laterTexts = {}) {
        auto* control = new QLabel(this);
        control->setObjectName(QLatin1String(name));
        control->setTextFormat(Qt::PlainText);
        SetCaption(control, caption);
        if (value) {
            QPalette palette = control->palette();
            palette.setColor(QPalette::WindowText, ReadableBlue(palette));
            control->setPalette(palette);
        }
        layout.place(control, place, laterTexts);
        return control;
    };
    const auto bar = [this, &layout](const char* name, const QString& accessibleName, const Twips& place) {
        auto* control = new QProgressBar(this);
        control->setObjectName(QLatin1String(name));
        control->setAccessibleName(accessibleName);
        control->setRange(0, 100);
        control->setTextVisible(true);
        layout.place(control, place);
        return control;
    };

    lblCycleLabel = label("lblCycleLabel", QStringLiteral("Cycle:"), {90, 135, 1365, 195});
    lblCycle =
        label("lblCycle", QStringLiteral("01/01/2000 to 31/01/2000, all connections"), {1500, 135, 7500, 195}, true);
    lblDaysLeftLabel = label("lblDaysLeftLabel", QStringLiteral("Days left:"), {90, 420, 1365, 195});
    lblDaysLeft = label("lblDaysLeft", QString(), {1500, 420, 7500, 195}, true);
    lblMinutesLabel = label("lblMinutesLabel", QStringLiteral("Minutes:"), {90, 735, 1365, 195});
    lblMinutes = label("lblMinutes", QString(), {1500, 735, 3930, 195}, true);
    prgMinutes = bar("prgMinutes", QStringLiteral("Minutes of the limit"), {5520, 690, 3480, 285});
    lblDataLabel = label("lblDataLabel", QStringLiteral("Data:"), {90, 1065, 1365, 195});
    lblData = label("lblData", QString(), {1500, 1065, 3930, 195}, true, {WidestData});
    prgData = bar("prgData", QStringLiteral("Data of the limit"), {5520, 1020, 3480, 285});
    lblProjection = label("lblProjection", QString(), {90, 1395, 8910, 195}, true, {WidestProjection});

    chtDays = NewChartView(this, "chtDays", QStringLiteral("Minutes per day"));
    const ChartParts days =
        MakeParts(chtDays->chart(), QStringLiteral("Day of the cycle"), QStringLiteral("Daily share of the limit"),
                  QStringLiteral("Daily share of the data limit"));
    // Up to 31 day numbers side by side: upright, so that two digits fit every bar.
    days.categories->setLabelsAngle(-90);
    layout.place(chtDays, {90, 1710, 8910, 2760});
    chtCycles = NewChartView(this, "chtCycles", QStringLiteral("Last 12 cycles"));
    MakeParts(chtCycles->chart(), QStringLiteral("Cycle starting (month/year)"), QStringLiteral("Limit"),
              QStringLiteral("Data limit"));
    layout.place(chtCycles, {90, 4560, 8910, 2640});

    cmdPlan = new QPushButton(this);
    cmdPlan->setObjectName(QStringLiteral("cmdPlan"));
    SetCaption(cmdPlan, QStringLiteral("&Plan..."));
    cmdPlan->setAutoDefault(false);
    layout.place(cmdPlan, {90, 7290, 1200, 375});
    connect(cmdPlan, &QPushButton::clicked, this, &frmUsage::cmdPlan_Click);
    cmdClose = new QPushButton(this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    SetCaption(cmdClose, QStringLiteral("&Close"));
    cmdClose->setDefault(true);
    layout.place(cmdClose, {7800, 7290, 1200, 375});
    connect(cmdClose, &QPushButton::clicked, this, &frmUsage::cmdClose_Click);

    layout.fitCaptions();
    setTabOrder(cmdPlan, cmdClose);
}

void frmUsage::Refresh() {
    try {
        const PlanStanding standing = m_monitor.Standing();
        ShowStanding(standing);
        ShowDays(standing, m_monitor.CycleDays());
        ShowCycles(standing, m_monitor.LastCycles(CycleCount));
    } catch (const AppError& error) {
        tmrRefresh->stop();
        ShowErrorBox(m_messages, error);
    }
}

namespace {

void ShowText(QLabel* label, const QString& text) {
    if (label->text() != text)
        SetCaption(label, text);
}

void ShowDescription(QWidget* control, const QString& text) {
    if (control->accessibleDescription() != text)
        control->setAccessibleDescription(text);
}

} // namespace

void frmUsage::ShowStanding(const PlanStanding& standing) {
    const QString scope = standing.plan.allConnections() ? QStringLiteral("all connections") : standing.plan.scope;
    SetCaption(
        lblCycle,
        QStringLiteral("%1 to %2, %3").arg(DateText(standing.cycle.first), DateText(standing.cycle.last), scope));
    ShowText(lblDaysLeft, DaysLeftText(standing));
    ShowText(lblMinutes, MinutesUsedText(standing));
    ShowShare(prgMinutes, standing.plan.limitMinutes > 0, standing.minutesPercent(), standing.plan.warnPercent);
    ShowText(lblData, DataUsedText(standing));
    ShowShare(prgData, standing.plan.limitMegabytes > 0 && standing.trafficKnown, standing.dataPercent(),
              standing.plan.warnPercent,
              standing.plan.limitMegabytes > 0 ? QStringLiteral("No traffic") : QStringLiteral("No limit"));
    ShowText(lblProjection, ProjectionText(standing));
}

void frmUsage::ShowDays(const PlanStanding& standing, const DailyUse& days) {
    QStringList categories;
    QList<double> minutes;
    QList<double> megabytes;
    bool traffic = false;
    QStringList spoken;
    for (QDate day = standing.cycle.first; day <= standing.cycle.last; day = day.addDays(1)) {
        const DayUse use = days.value(day);
        categories.append(QString::number(day.day()));
        minutes.append(double(use.minutes));
        megabytes.append(double(use.bytes) * MegabytesPerByte);
        traffic = traffic || use.hasTraffic;
        if (use.minutes > 0)
            spoken.append(QStringLiteral("%1: %2 minutes")
                              .arg(day.toString(QStringLiteral("dd/MM")), GroupedNumber(use.minutes)));
    }
    const double days_ = double(standing.cycle.dayCount());
    Fill(PartsOf(chtDays->chart()), categories, minutes, megabytes, traffic, double(standing.plan.limitMinutes) / days_,
         double(standing.plan.limitMegabytes) / days_);
    ShowDescription(chtDays, spoken.isEmpty() ? QStringLiteral("No minutes in this cycle yet")
                                              : spoken.join(QStringLiteral("; ")));
}

void frmUsage::ShowCycles(const PlanStanding& standing, const QList<CycleTotal>& cycles) {
    QStringList categories;
    QList<double> minutes;
    QList<double> megabytes;
    bool traffic = false;
    QStringList spoken;
    for (const CycleTotal& total : cycles) {
        categories.append(total.cycle.first.toString(QStringLiteral("MM/yy")));
        minutes.append(double(total.minutes));
        megabytes.append(double(total.bytes) * MegabytesPerByte);
        traffic = traffic || total.hasTraffic;
        spoken.append(QStringLiteral("%1: %2 minutes").arg(DateText(total.cycle.first), GroupedNumber(total.minutes)));
    }
    Fill(PartsOf(chtCycles->chart()), categories, minutes, megabytes, traffic, double(standing.plan.limitMinutes),
         double(standing.plan.limitMegabytes));
    ShowDescription(chtCycles, spoken.join(QStringLiteral("; ")));
}

void frmUsage::cmdPlan_Click() {
    if (m_openPlan && m_openPlan(this))
        Refresh();
}

void frmUsage::cmdClose_Click() { close(); }

void frmUsage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Refresh();
    tmrRefresh->start();
}

void frmUsage::hideEvent(QHideEvent* event) {
    tmrRefresh->stop();
    QDialog::hideEvent(event);
}

} // namespace linetally::plan

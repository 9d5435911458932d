#include "frmUsage.h"

#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/widgets/Caption.h"
#include "common/widgets/ReadableBlue.h"
#include "common/widgets/WindowLayout.h"
#include "traffic/TrafficUnits.h"

#include "UsageChartModule.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

namespace linetally::plan {

namespace {

constexpr int CycleCount = 12;
const QString WidestCycle = QStringLiteral("28/12/2026 to 27/01/2027, all connections");
const QString WidestMinutes = QStringLiteral("100,000 of 100,000 minutes (100 %)");
const QString WidestData = QStringLiteral("999.9 GB of 999.9 GB (100 %)");
const QString WidestProjection =
    QStringLiteral("At this rate: 100,000 of 100,000 minutes; 999.9 GB of 999.9 GB by 27/01/2027");
constexpr double MegabytesPerByte = 1.0 / double(BytesPerMegabyte);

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

    UsageChartModule& charts = UsageChartModule::Instance();
    chtDays =
        charts.MakeChart(this, QStringLiteral("chtDays"),
                         {QStringLiteral("Minutes per day"), QStringLiteral("Day of the cycle"),
                          QStringLiteral("Daily share of the limit"), QStringLiteral("Daily share of the data limit")});
    layout.place(chtDays, {90, 1710, 8910, 2760});
    chtCycles = charts.MakeChart(this, QStringLiteral("chtCycles"),
                                 {QStringLiteral("Last 12 cycles"), QStringLiteral("Cycle starting (month/year)"),
                                  QStringLiteral("Limit"), QStringLiteral("Data limit")});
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
        categories.append(QString::number(day.day()));
        if (day > standing.today)
            continue; // still to come: no figures
        const DayUse use = days.value(day);
        minutes.append(double(use.minutes));
        megabytes.append(double(use.bytes) * MegabytesPerByte);
        traffic = traffic || use.hasTraffic;
        if (use.minutes > 0)
            spoken.append(QStringLiteral("%1: %2 minutes")
                              .arg(day.toString(QStringLiteral("dd/MM")), GroupedNumber(use.minutes)));
    }
    const double days_ = double(standing.cycle.dayCount());
    UsageChartModule::Instance().Fill(chtDays, {categories, minutes, megabytes, traffic,
                                                double(standing.plan.limitMinutes) / days_,
                                                double(standing.plan.limitMegabytes) / days_});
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
        minutes.append(double(total.use.minutes));
        megabytes.append(double(total.use.bytes) * MegabytesPerByte);
        traffic = traffic || total.use.hasTraffic;
        spoken.append(
            QStringLiteral("%1: %2 minutes").arg(DateText(total.cycle.first), GroupedNumber(total.use.minutes)));
    }
    UsageChartModule::Instance().Fill(chtCycles,
                                      {categories, minutes, megabytes, traffic, double(standing.plan.limitMinutes),
                                       double(standing.plan.limitMegabytes)});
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

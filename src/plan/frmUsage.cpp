#include "frmUsage.h"

#include "common/AppError.h"
#include "common/MessageBox.h"
#include "common/ReplacingFile.h"
#include "common/TextLanguage.h"
#include "common/widgets/Caption.h"
#include "common/widgets/ReadableBlue.h"
#include "common/widgets/WindowLayout.h"

#include "UsageChartModule.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStandardPaths>
#include <QSvgGenerator>
#include <QTimer>
#include <cmath>

namespace linetally::plan {

namespace {

constexpr int CycleCount = 12;
// The widest texts the value labels are laid out for, in the words of PlanStanding.h.
QString WidestData() {
    const QString most = BytesText(999'900'000'000);
    return QCoreApplication::translate("PlanStanding", "%1 of %2 (%3 %)").arg(most, most).arg(100);
}
QString WidestProjection() {
    const QString minutes = GroupedNumber(100'000);
    const QString data = BytesText(999'900'000'000);
    return QCoreApplication::translate("PlanStanding", "%1 by %2")
        .arg(QCoreApplication::translate("PlanStanding", "At this rate: %1 of %2 minutes").arg(minutes, minutes) +
                 QCoreApplication::translate("PlanStanding", "; %1 of %2").arg(data, data),
             DateText(QDate(2027, 1, 27)));
}
QString WidestRunOut() {
    const QString day = DateText(QDate(2026, 12, 28));
    return QCoreApplication::translate("PlanStanding", "At this rate the minutes run out on %1, the data on %2")
        .arg(day, day);
}
QString WidestAllowance() {
    return QCoreApplication::translate("PlanStanding", "You can use %1 minutes and %2 a day until %3")
        .arg(GroupedNumber(100'000), BytesText(999'999'000'000), DateText(QDate(2026, 12, 28)));
}
QString WidestPack() {
    return QCoreApplication::translate("PlanStanding",
                                       "The pack ended on %1: no limit applies until a new one is entered.")
        .arg(DateText(QDate(2026, 12, 28)));
}
QString WidestProblem() {
    return QCoreApplication::translate("PlanSettings", "The plan in the settings cannot be used (%1): no plan applies.")
        .arg(QStringLiteral("CycleStartDay; LimitMinutes"));
}

// The unit of a chart's values: minutes; for the data MB, and GB from 10 GB on.
struct Unit {
    double size; // in minutes or bytes
    QString name;
};
Unit UnitFor(bool data, double topBytes) {
    if (!data)
        //: The title of a chart's value axis: the values are minutes.
        return {1, frmUsage::tr("Minutes")};
    //: The title of a chart's value axis: the values are gigabytes.
    if (topBytes >= 10e9)
        return {1e9, frmUsage::tr("GB")};
    //: The title of a chart's value axis: the values are megabytes.
    return {double(BytesPerMegabyte), frmUsage::tr("MB")};
}

// "270 min"; below 10, with a decimal: "1.6 min".
QString MinutesText(double minutes) {
    if (minutes < 10 && minutes != std::floor(minutes))
        //: An amount of minutes, short: "1.6 min", "270 min".
        return frmUsage::tr("%1 min").arg(TextLocale() ? TextLocale()->toString(minutes, 'f', 1)
                                                       : QString::number(minutes, 'f', 1));
    return frmUsage::tr("%1 min").arg(GroupedNumber(qRound64(minutes)));
}

// An amount of minutes ("270 min") or bytes ("1.9 GB").
QString AmountText(bool data, double amount) {
    return data ? BytesText(qint64(std::llround(amount))) : MinutesText(amount);
}

// A day's or a cycle's use as the chart's description tells it: "600 minutes", "100.0 MB".
QString SpokenUse(bool data, const DayUse& use) {
    return data ? BytesText(use.bytes) : frmUsage::tr("%1 minutes").arg(GroupedNumber(use.minutes));
}

// Whether the rate so far reaches the limit of the minutes or of the data in the cycle.
bool RunsOut(bool data, const PlanStanding& standing) {
    return (data ? standing.dataRunOutDay() : standing.minutesRunOutDay()).has_value();
}

// What a day or a cycle used: "270 min, 1.9 GB", "270 min, no traffic recorded", "no record".
QString UseText(const DayUse& use, bool recorded) {
    if (!recorded)
        //: A chart's tip for a day or cycle with no recorded period.
        return frmUsage::tr("no record");
    //: A chart's tip: %1 the minutes ("270 min"), %2 the data ("1.9 GB" or "no traffic recorded").
    return frmUsage::tr("%1, %2").arg(MinutesText(double(use.minutes)),
                                      use.hasTraffic ? BytesText(use.bytes) : frmUsage::tr("no traffic recorded"));
}

QString FileDate(const QDate& day) { return day.toString(QStringLiteral("yyyy-MM-dd")); }

// The file dialog of the desktop (or Qt's own), for a PNG or an SVG file.
QString AskChartPath(QWidget* parent, const QString& proposed) {
    QFileDialog dialog(parent, frmUsage::tr("Save chart"));
    dialog.setObjectName(QStringLiteral("dlgSaveChart"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QStringList filters{frmUsage::tr("PNG image (*.png)"), frmUsage::tr("SVG image (*.svg)")};
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, filters](const QString& filter) {
        dialog.setDefaultSuffix(filter == filters.at(1) ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    const QFileInfo file(proposed);
    dialog.setDirectory(file.absolutePath());
    dialog.selectFile(file.fileName());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

// The chart as it is shown, as an SVG drawing or a PNG picture of its pixels.
QByteArray ChartPicture(QWidget* chart, bool svg) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (svg) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&buffer);
        drawing.setSize(chart->size());
        drawing.setViewBox(QRect(QPoint(0, 0), chart->size()));
        drawing.setResolution(96); // its pixels as CSS pixels
        drawing.setTitle(chart->accessibleName());
        drawing.setDescription(chart->accessibleDescription());
        QPainter painter(&drawing);
        chart->render(&painter);
    } else {
        chart->grab().toImage().save(&buffer, "PNG");
    }
    return bytes;
}

} // namespace

void ShowShare(QProgressBar* bar, bool hasLimit, int percent, int warnPercent, const QString& withoutLimit) {
    const bool warning = hasLimit && percent >= warnPercent;
    if (bar->isEnabled() != hasLimit)
        bar->setEnabled(hasLimit);
    const int value = hasLimit ? std::min(percent, 100) : 0;
    if (bar->value() != value)
        bar->setValue(value);
    //: A progress bar's text: %1 the percentage of the limit used.
    const QString format = hasLimit ? frmUsage::tr("%1 %").arg(percent) : withoutLimit;
    if (bar->format() != format)
        bar->setFormat(format);
    // A new palette polishes the bar anew: only when its colour changes.
    if (!bar->property("warning").isValid() || bar->property("warning").toBool() != warning) {
        bar->setProperty("warning", warning);
        QPalette palette = bar->parentWidget() ? bar->parentWidget()->palette() : bar->palette();
        if (warning)
            palette.setColor(QPalette::Highlight, frmUsage::WarningColour());
        bar->setPalette(palette);
        bar->setAccessibleDescription(warning ? frmUsage::tr("At or past the warning of the plan") : QString());
    }
}

QColor frmUsage::WarningColour() { return QColor(0xc2, 0x41, 0x0c); }

QColor frmUsage::WarningTextColour(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QList<QColor> colours{WarningColour(), QColor(0x9a, 0x34, 0x12), QColor(0xff, 0xa0, 0x5a)};
    QColor best = colours.first();
    for (const QColor& colour : colours) {
        if (ContrastRatio(colour, window) >= ReadableContrast)
            return colour;
        if (ContrastRatio(colour, window) > ContrastRatio(best, window))
            best = colour;
    }
    return best;
}

frmUsage::frmUsage(PlanMonitor& monitor, MessageBox& messages, std::function<bool(QWidget*)> openPlan, QWidget* parent)
    : QDialog(parent), m_monitor(monitor), m_messages(messages), m_openPlan(std::move(openPlan)),
      m_savePathDialog(AskChartPath) {
    setObjectName(QStringLiteral("frmUsage"));
    setWindowTitle(tr("Usage"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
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

frmUsage::~frmUsage() {
    if (isVisible())
        KeepSize();
}

void frmUsage::CreateControls() {
    WindowLayout layout(this, 9090, 8070);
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
    const auto button = [this, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QPushButton(this);
        control->setObjectName(QLatin1String(name));
        SetCaption(control, caption);
        control->setAutoDefault(false);
        layout.place(control, place);
        return control;
    };
    const auto option = [this, &layout](const char* name, const QString& caption, const Twips& place) {
        auto* control = new QRadioButton(this);
        control->setObjectName(QLatin1String(name));
        SetCaption(control, caption);
        layout.place(control, place);
        connect(control, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                ShowCharts();
        });
        return control;
    };

    lblCycleLabel = label("lblCycleLabel", tr("Cycle:"), {90, 135, 1365, 195});
    lblCycle = label("lblCycle",
                     QCoreApplication::translate("PlanStanding", "%1 to %2, %3")
                         .arg(DateText(QDate(2000, 1, 1)), DateText(QDate(2000, 1, 31)),
                              QCoreApplication::translate("PlanStanding", "all connections")),
                     {1500, 135, 7500, 195}, true);
    lblDaysLeftLabel = label("lblDaysLeftLabel", tr("Days left:"), {90, 420, 1365, 195});
    lblDaysLeft = label("lblDaysLeft", QString(), {1500, 420, 7500, 195}, true);
    lblMinutesLabel = label("lblMinutesLabel", tr("Minutes:"), {90, 735, 1365, 195});
    lblMinutes = label("lblMinutes", QString(), {1500, 735, 3930, 195}, true);
    prgMinutes = bar("prgMinutes", tr("Minutes of the limit"), {5520, 690, 3480, 285});
    lblDataLabel = label("lblDataLabel", tr("Data:"), {90, 1065, 1365, 195});
    lblData = label("lblData", QString(), {1500, 1065, 3930, 195}, true, {WidestData()});
    prgData = bar("prgData", tr("Data of the limit"), {5520, 1020, 3480, 285});
    lblProjection = label("lblProjection", QString(), {90, 1395, 8910, 195}, true,
                          {WidestProjection(), WidestRunOut(), WidestPack(), WidestProblem()});
    lblAllowance = label("lblAllowance", QString(), {90, 1710, 8910, 195}, true, {WidestAllowance()});

    UsageChartModule& charts = UsageChartModule::Instance();
    chtDays = charts.MakeChart(this, QStringLiteral("chtDays"), {tr("Minutes per day"), tr("Day of the cycle")});
    layout.place(chtDays, {90, 2025, 8910, 2760});
    chtCycles =
        charts.MakeChart(this, QStringLiteral("chtCycles"), {tr("Last 12 cycles"), tr("Cycle starting (month/year)")});
    layout.place(chtCycles, {90, 4875, 8910, 2640});
    for (QWidget* chart : {chtDays, chtCycles}) {
        auto* save = new QAction(tr("&Save chart..."), chart);
        save->setObjectName(QStringLiteral("actSaveChart"));
        connect(save, &QAction::triggered, this, [this, chart] { SaveChart(chart); });
        chart->addAction(save);
        chart->setContextMenuPolicy(Qt::ActionsContextMenu);
    }

    cmdPlan = button("cmdPlan", tr("&Plan..."), {90, 7605, 1200, 375});
    connect(cmdPlan, &QPushButton::clicked, this, &frmUsage::cmdPlan_Click);
    cmdSave = button("cmdSave", tr("&Save chart..."), {1380, 7605, 1440, 375});
    connect(cmdSave, &QPushButton::clicked, this, &frmUsage::cmdSave_Click);
    lblChartsLabel = label("lblChartsLabel", tr("Charts:"), {3090, 7695, 600, 195});
    optMinutes = option("optMinutes", tr("&Minutes"), {3735, 7665, 1005, 255});
    optData = option("optData", tr("&Data"), {4830, 7665, 900, 255});
    optMinutes->setChecked(true);
    cmdClose = button("cmdClose", tr("&Close"), {7800, 7605, 1200, 375});
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &frmUsage::cmdClose_Click);

    layout.fitCaptions();
    setTabOrder(chtDays, chtCycles);
    setTabOrder(chtCycles, optMinutes);
    setTabOrder(optMinutes, optData);
    setTabOrder(optData, cmdPlan);
    setTabOrder(cmdPlan, cmdSave);
    setTabOrder(cmdSave, cmdClose);
    cmdClose->setFocus();

    // The window grows from the size laid out, its charts taking the room, and opens at the
    // size it was left at.
    m_leastSize = size();
    setMinimumSize(m_leastSize);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const auto stretch = [this](QWidget* control, qreal moveX, qreal growX, qreal moveY, qreal growY) {
        m_stretches.append({control, control->geometry(), moveX, growX, moveY, growY});
    };
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblCycle, lblDaysLeft, prgMinutes, prgData, lblProjection, lblAllowance})
        stretch(control, 0, 1, 0, 0);
    stretch(chtDays, 0, 1, 0, 0.5);
    stretch(chtCycles, 0, 1, 0.5, 0.5);
    for (QWidget* control : std::initializer_list<QWidget*>{cmdPlan, cmdSave, lblChartsLabel, optMinutes, optData})
        stretch(control, 0, 0, 1, 0);
    stretch(cmdClose, 1, 0, 1, 0);
    m_keptSize = ReadUsageWindowSize(m_monitor.settingsFile());
    if (m_keptSize.isValid()) {
        QSize room = m_keptSize;
        if (const QScreen* screen = this->screen())
            room = room.boundedTo(screen->availableSize());
        resize(room.expandedTo(m_leastSize));
    }
}

void frmUsage::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const QSize growth = (size() - m_leastSize).expandedTo(QSize(0, 0));
    for (const Stretch& stretch : std::as_const(m_stretches)) {
        QRect place =
            stretch.least.translated(int(growth.width() * stretch.moveX), int(growth.height() * stretch.moveY));
        place.setSize(place.size() + QSize(int(growth.width() * stretch.growX), int(growth.height() * stretch.growY)));
        if (stretch.control->geometry() != place)
            stretch.control->setGeometry(place);
    }
}

// The size the window is left at goes into the settings file, when it differs from what is
// there; a file that cannot be written keeps the size it has.
void frmUsage::KeepSize() {
    if (size() == m_keptSize || (!m_keptSize.isValid() && size() == m_leastSize))
        return;
    try {
        WriteUsageWindowSize(m_monitor.settingsFile(), size());
        m_keptSize = size();
    } catch (const AppError& error) {
        qWarning("The usage window's size is not kept: %s", error.what());
    }
}

void frmUsage::Refresh() {
    try {
        const PlanReading reading = m_monitor.Reading();
        m_standing = m_monitor.Standing();
        m_days = m_monitor.CycleDays();
        m_cycles = m_monitor.LastCycles(CycleCount);
        ShowStanding(m_standing, reading.damaged() ? PlanProblemsText(reading, false) : QString());
        ShowCharts();
    } catch (const AppError& error) {
        tmrRefresh->stop();
        ShowErrorBox(m_messages, error);
    }
}

namespace {

// Leaves a label alone when its text is unchanged, as on a refresh within the same minute.
void ShowText(QLabel* label, const QString& text) {
    if (label->text() != text)
        SetCaption(label, text);
}

void ShowDescription(QWidget* control, const QString& text) {
    if (control->accessibleDescription() != text)
        control->setAccessibleDescription(text);
}

} // namespace

void frmUsage::ShowStanding(const PlanStanding& standing, const QString& problem) {
    ShowText(lblCycleLabel, CycleCaption(standing));
    ShowText(lblCycle, CycleText(standing));
    ShowText(lblDaysLeft, DaysLeftText(standing));
    ShowText(lblMinutes, MinutesUsedText(standing));
    ShowShare(prgMinutes, standing.limitMinutes() > 0, standing.minutesPercent(), standing.plan.warnPercent);
    ShowText(lblData, DataUsedText(standing));
    ShowShare(prgData, standing.limitBytes() > 0 && standing.trafficKnown, standing.dataPercent(),
              standing.plan.warnPercent,
              //: The data bar's text while no traffic is recorded.
              standing.limitBytes() > 0 ? tr("No traffic") : tr("No limit"));
    // Under the figures (OutlookText), in the warning colour: a plan that cannot be used, a pack
    // that has ended, or the day a limit runs out where the rate reaches one.
    const QString text = problem.isEmpty() ? OutlookText(standing) : problem;
    QString warning;
    if (!problem.isEmpty())
        warning = tr("The plan cannot be used");
    else if (standing.packPhase() == PackPhase::Ended)
        warning = tr("No limit applies");
    else if (PackText(standing).isEmpty() && !RunOutText(standing).isEmpty())
        warning = tr("Past the limit of the plan");
    ShowText(lblProjection, text);
    const bool warned = !warning.isEmpty();
    if (!lblProjection->property("warning").isValid() || lblProjection->property("warning").toBool() != warned) {
        lblProjection->setProperty("warning", warned);
        QPalette palette = lblProjection->palette();
        palette.setColor(QPalette::WindowText, warned ? WarningTextColour(palette) : ReadableBlue(palette));
        lblProjection->setPalette(palette);
        lblProjection->setAccessibleDescription(warning);
    }
    if (lblProjection->accessibleDescription() != warning)
        lblProjection->setAccessibleDescription(warning);
    ShowText(lblAllowance, AllowanceText(standing));
}

void frmUsage::ShowCharts() {
    if (!m_standing.cycle.first.isValid())
        return; // nothing read yet
    ShowDays(optData->isChecked());
    ShowCycles(optData->isChecked());
}

// Each day of the cycle: a bar for each day that has come and has a record of the quantity,
// today's marked; the daily share of the limit; at the rate so far, the days to come.
void frmUsage::ShowDays(bool data) {
    const PlanStanding& standing = m_standing;
    const double dayCount = double(standing.cycle.dayCount());
    const double limit = data ? double(standing.limitBytes()) : double(standing.limitMinutes());
    const double used = data ? double(standing.usedBytes) : double(standing.usedMinutes);
    const bool known = !data || standing.trafficKnown;
    const double rate = known && standing.daysGone() > 0 ? used / double(standing.daysGone()) : 0; // none ahead
    double topBytes = std::max(limit / dayCount, rate);
    for (const DayUse& use : std::as_const(m_days))
        topBytes = std::max(topBytes, double(use.bytes));
    const Unit unit = UnitFor(data, topBytes);

    UsageChartFigures figures;
    figures.title = data ? tr("Data per day") : tr("Minutes per day");
    figures.valueTitle = unit.name;
    //: In a chart's legend: the bars of the data used.
    figures.seriesName = data ? tr("Data") : tr("Minutes");
    //: In the chart's legend: today's bar.
    figures.currentName = tr("Today");
    QStringList spoken;
    for (QDate day = standing.cycle.first; day <= standing.cycle.last; day = day.addDays(1)) {
        figures.categories.append(QString::number(day.day()));
        if (day > standing.today)
            continue; // still to come: no figures
        const auto found = m_days.constFind(day);
        const bool recorded = found != m_days.constEnd();
        const DayUse use = recorded ? *found : DayUse{};
        figures.values.append((data ? double(use.bytes) : double(use.minutes)) / unit.size);
        figures.recorded.append(recorded && (!data || use.hasTraffic));
        // The day's name in the language of the texts ("Mon 5 Jan").
        const QString name = TextLocale() ? TextLocale()->toString(day, QStringLiteral("ddd d MMM"))
                                          : day.toString(QStringLiteral("ddd d MMM"));
        //: A bar's tip: %1 the day ("Mon 5 Jan"), %2 its use ("270 min, 1.9 GB").
        figures.tips.append(
            (day == standing.today ? tr("%1, today: %2") : tr("%1: %2")).arg(name, UseText(use, recorded)));
        if (data ? use.hasTraffic : use.minutes > 0)
            spoken.append(tr("%1: %2").arg(day.toString(QStringLiteral("dd/MM")), SpokenUse(data, use)));
    }
    figures.current = figures.values.size() - 1;
    if (limit > 0) {
        figures.level = limit / dayCount / unit.size;
        figures.levelIsShare = true;
        //: In the chart's legend: the line of the limit divided by the cycle's days.
        figures.levelName = tr("Daily share of the limit");
        //: On the chart, by the line of the daily share: %1 its amount ("129 min").
        figures.levelLabel = tr("Daily share %1").arg(AmountText(data, limit / dayCount));
    }
    if (rate > 0 && standing.today < standing.cycle.last) {
        const double at = rate / unit.size;
        figures.projection = {{double(figures.current) + 0.5, at}, {dayCount - 0.5, at}};
        figures.projectionPasses = RunsOut(data, standing);
        //: In the chart's legend: the use to come at the rate so far.
        figures.projectionName = tr("At this rate");
        figures.projectionTip = tr("At this rate: %1 a day").arg(AmountText(data, rate));
    }
    UsageChartModule::Instance().Fill(chtDays, figures);
    ShowDescription(chtDays, !spoken.isEmpty() ? spoken.join(QStringLiteral("; "))
                             : data            ? tr("No traffic in this cycle yet")
                                               : tr("No minutes in this cycle yet"));
}

// The last cycles: a bar for each that has a record of the quantity, this one marked; the
// limit; at the rate so far, this cycle's use at its end.
void frmUsage::ShowCycles(bool data) {
    const PlanStanding& standing = m_standing;
    const double limit = data ? double(standing.limitBytes()) : double(standing.limitMinutes());
    const double projected = data ? double(standing.projectedBytes()) : double(standing.projectedMinutes());
    double topBytes = std::max(limit, projected);
    for (const CycleTotal& total : std::as_const(m_cycles))
        topBytes = std::max(topBytes, double(total.use.bytes));
    const Unit unit = UnitFor(data, topBytes);

    UsageChartFigures figures;
    figures.title = tr("Last 12 cycles");
    figures.valueTitle = unit.name;
    figures.seriesName = data ? tr("Data") : tr("Minutes");
    //: In the chart's legend: the current cycle's bar.
    figures.currentName = tr("This cycle");
    QStringList spoken;
    for (const CycleTotal& total : std::as_const(m_cycles)) {
        figures.categories.append(total.cycle.first.toString(QStringLiteral("MM/yy")));
        figures.values.append((data ? double(total.use.bytes) : double(total.use.minutes)) / unit.size);
        figures.recorded.append(total.recorded && (!data || total.use.hasTraffic));
        //: A cycle's days: %1 its first, %2 its last.
        const QString name = tr("%1 to %2").arg(DateText(total.cycle.first), DateText(total.cycle.last));
        const bool current = &total == &m_cycles.constLast();
        //: A bar's tip: %1 the cycle ("01/01/2027 to 31/01/2027"), %2 its use ("270 min, 1.9 GB").
        figures.tips.append(
            (current ? tr("%1, this cycle: %2") : tr("%1: %2")).arg(name, UseText(total.use, total.recorded)));
        if (figures.recorded.constLast())
            spoken.append(tr("%1: %2").arg(DateText(total.cycle.first), SpokenUse(data, total.use)));
    }
    figures.current = figures.values.size() - 1;
    if (limit > 0) {
        figures.level = limit / unit.size;
        //: In the chart's legend: the line of the plan's limit.
        figures.levelName = tr("Limit");
        //: On the chart, by the line of the limit: %1 its amount ("4,000 min").
        figures.levelLabel = tr("Limit %1").arg(AmountText(data, limit));
    }
    const bool known = !data || standing.trafficKnown;
    if (known && figures.current >= 0 && projected > figures.values.constLast() * unit.size &&
        standing.today < standing.cycle.last) {
        // Above this cycle's bar, an open box up to its use at the end.
        const double at = double(figures.current);
        const double from = figures.values.constLast();
        const double to = projected / unit.size;
        figures.projection = {{at - 0.35, from}, {at - 0.35, to}, {at + 0.35, to}, {at + 0.35, from}};
        figures.projectionPasses = RunsOut(data, standing);
        figures.projectionName = tr("At this rate");
        //: %1 the cycle's use at its end at this rate, %2 its last day.
        figures.projectionTip =
            tr("At this rate: %1 by %2").arg(AmountText(data, projected), DateText(standing.cycle.last));
    }
    UsageChartModule::Instance().Fill(chtCycles, figures);
    ShowDescription(chtCycles,
                    spoken.isEmpty() ? tr("Nothing recorded in these cycles") : spoken.join(QStringLiteral("; ")));
}

void frmUsage::cmdPlan_Click() {
    // The callback may be empty. Its result tells whether to fetch the figures again, because a
    // new plan can move the cycle as well as the limits.
    if (m_openPlan && m_openPlan(this))
        Refresh();
}

void frmUsage::cmdSave_Click() {
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuSaveChart"));
    for (QWidget* chart : {chtDays, chtCycles}) {
        QAction* action = menu.addAction(chart->accessibleName() + QStringLiteral("..."));
        connect(action, &QAction::triggered, this, [this, chart] { SaveChart(chart); });
    }
    menu.exec(cmdSave->mapToGlobal(QPoint(0, cmdSave->height())));
}

QString frmUsage::ProposedChartName(const QWidget* chart) const {
    const QString what = optData->isChecked() ? QStringLiteral("data") : QStringLiteral("minutes");
    const QString which = chart == chtDays ? QStringLiteral("per-day") : QStringLiteral("last-12-cycles");
    return QStringLiteral("linetally-%1-%2-%3-to-%4-on-%5.png")
        .arg(what, which, FileDate(m_standing.cycle.first), FileDate(m_standing.cycle.last),
             FileDate(m_standing.today));
}

void frmUsage::SaveChart(QWidget* chart) {
    if (m_saveFolder.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        m_saveFolder = !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
    }
    const QString path = m_savePathDialog(this, QDir(m_saveFolder).filePath(ProposedChartName(chart)));
    if (path.isEmpty())
        return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        ShowMessage(m_messages, tr("A chart is saved as a PNG file (.png) or an SVG file (.svg)."));
        return;
    }
    m_saveFolder = QFileInfo(path).absolutePath();
    ReplacingFile file(path, ReplacingFile::Access::Shared);
    if (!file.open() || !file.write(ChartPicture(chart, suffix == QLatin1String("svg"))) || !file.commit())
        ShowErrorBox(m_messages, AppError(ErrorNumber::PathFileAccessError, file.errorString()));
}

void frmUsage::cmdClose_Click() { close(); }

void frmUsage::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Catches up on what changed while the window was hidden, before the timer starts counting its
    // first minute.
    Refresh();
    tmrRefresh->start();
}

void frmUsage::hideEvent(QHideEvent* event) {
    tmrRefresh->stop();
    KeepSize();
    QDialog::hideEvent(event);
}

} // namespace linetally::plan

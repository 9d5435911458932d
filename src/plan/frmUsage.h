#pragma once

#include "PlanMonitor.h"
#include "common/MessageBox.h"

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace linetally::plan {

// The usage window, "Usage": where the current billing cycle (or the pack, "Pack:") stands
// against the plan, for the plan's connections. The minutes and the data used against their
// limits, each with a bar that turns to the warning colour at the plan's warning percentage;
// the days left and the projection at the cycle's rate so far (in the warning colour in its
// place: a plan in the settings that cannot be used, a pack that has ended, or the day a limit
// runs out when the rate reaches one; a pack still ahead says when it starts); the daily
// allowance to the cycle's end (PlanStanding's figures, as everywhere else); a chart of each day of the cycle and one
// of the last 12 cycles, of the minutes or of the data ("&Minutes", "&Data"), with the daily share of the limit and the
// limit drawn as lines and the projection as a dashed continuation. Shown, it shows its figures anew at each counted
// minute (Refresh) and once a minute of its own, so that a period just recorded shows too. "&Plan..." opens the plan
// window; "&Save chart..." (and each chart's context menu) saves a chart as PNG or SVG. It can be made larger, its
// charts taking the room, and opens at the size it was last left at (group [Plan] of the settings file).
class frmUsage : public QDialog {
    Q_OBJECT
public:
    // openPlan: shows the plan window modally over this one; true when a plan was saved.
    frmUsage(PlanMonitor& monitor, MessageBox& messages, std::function<bool(QWidget*)> openPlan,
             QWidget* parent = nullptr);
    ~frmUsage() override;

    // Reads the figures and shows them; a usage file that cannot be read shows the error box
    // without waiting for it to be closed.
    void Refresh();
    void cmdPlan_Click();
    // A menu of the two charts, each saved by SaveChart.
    void cmdSave_Click();
    void cmdClose_Click();
    // Asks for a file (the seam below) and saves the chart in it as it is shown, as SVG for a
    // name ending in .svg and as PNG for one ending in .png.
    void SaveChart(QWidget* chart);
    // The file name proposed for a chart: what it shows, the cycle and today's date.
    QString ProposedChartName(const QWidget* chart) const;

    // Asks where to save a chart, proposing a path; returns the chosen one, empty for none.
    using SavePathDialog = std::function<QString(QWidget* parent, const QString& proposed)>;
    void setSavePathDialog(SavePathDialog dialog) { m_savePathDialog = std::move(dialog); }

    // The colour of a bar at or past the warning percentage.
    static QColor WarningColour();
    // The warning colour for a text on the palette's window, readable there (4.5:1).
    static QColor WarningTextColour(const QPalette& palette);

    QLabel* lblCycleLabel = nullptr;
    QLabel* lblCycle = nullptr;
    QLabel* lblDaysLeftLabel = nullptr;
    QLabel* lblDaysLeft = nullptr;
    QLabel* lblMinutesLabel = nullptr;
    QLabel* lblMinutes = nullptr;
    QProgressBar* prgMinutes = nullptr;
    QLabel* lblDataLabel = nullptr;
    QLabel* lblData = nullptr;
    QProgressBar* prgData = nullptr;
    QLabel* lblProjection = nullptr;
    // What may still be used a day until the cycle's end.
    QLabel* lblAllowance = nullptr;
    // The charts (a QChartView each) from the chart module; a label in their place when it
    // cannot be loaded.
    QWidget* chtDays = nullptr;
    QWidget* chtCycles = nullptr;
    QPushButton* cmdPlan = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* lblChartsLabel = nullptr;
    QRadioButton* optMinutes = nullptr;
    QRadioButton* optData = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrRefresh = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    // problem: why the plan in the settings cannot be used; empty when it can.
    void ShowStanding(const PlanStanding& standing, const QString& problem);
    void ShowCharts();
    void ShowDays(bool data);
    void ShowCycles(bool data);
    void KeepSize();

    // How a control follows the window's growth past its least size: its place at that size,
    // moved and grown by these shares of the growth.
    struct Stretch {
        QWidget* control;
        QRect least;
        qreal moveX, growX, moveY, growY;
    };

    PlanMonitor& m_monitor;
    // Refreshed from the monitor's timer too: its messages never wait for the user.
    NonBlockingMessageBox m_messages;
    std::function<bool(QWidget*)> m_openPlan;
    SavePathDialog m_savePathDialog;
    // The figures last read.
    PlanStanding m_standing;
    DailyUse m_days;
    QList<CycleTotal> m_cycles;
    QList<Stretch> m_stretches;
    QSize m_leastSize;
    QSize m_keptSize; // as the settings file has it
    QString m_saveFolder;
};

// Shows a bar's share of a limit: the percentage used (at most 100), withoutLimit without one,
// and the warning colour from the warning percentage on. The bar's "warning" property says
// whether it shows the warning colour.
void ShowShare(QProgressBar* bar, bool hasLimit, int percent, int warnPercent,
               const QString& withoutLimit = frmUsage::tr("No limit"));

} // namespace linetally::plan

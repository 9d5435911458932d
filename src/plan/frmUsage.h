#pragma once

#include "PlanMonitor.h"
#include "common/MessageBox.h"

#include <QDialog>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace linetally::plan {

// The usage window, "Usage": where the current billing cycle stands against the plan, for
// the plan's connections. The minutes and the data used against their limits, each with a
// bar that turns to the warning colour at the plan's warning percentage; the days left and
// the projection at the cycle's rate so far; a chart of the minutes (and data) of each day of
// the cycle and one of the last 12 cycles, each with its limit drawn as a line. Shown, it
// shows its figures anew at each counted minute (Refresh) and once a minute of its own, so
// that a period just recorded shows too. "&Plan..." opens the plan window.
class frmUsage : public QDialog {
    Q_OBJECT
public:
    // openPlan: shows the plan window modally over this one; true when a plan was saved.
    frmUsage(PlanMonitor& monitor, MessageBox& messages, std::function<bool(QWidget*)> openPlan,
             QWidget* parent = nullptr);

    // Reads the figures and shows them; a usage file that cannot be read shows the error box
    // without waiting for it to be closed.
    void Refresh();
    void cmdPlan_Click();
    void cmdClose_Click();

    // The colour of a bar at or past the warning percentage.
    static QColor WarningColour();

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
    // The charts (a QChartView each) from the chart module; a label in their place when it
    // cannot be loaded.
    QWidget* chtDays = nullptr;
    QWidget* chtCycles = nullptr;
    QPushButton* cmdPlan = nullptr;
    QPushButton* cmdClose = nullptr;
    QTimer* tmrRefresh = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void CreateControls();
    void ShowStanding(const PlanStanding& standing);
    void ShowDays(const PlanStanding& standing, const DailyUse& days);
    void ShowCycles(const PlanStanding& standing, const QList<CycleTotal>& cycles);

    PlanMonitor& m_monitor;
    // Refreshed from the monitor's timer too: its messages never wait for the user.
    NonBlockingMessageBox m_messages;
    std::function<bool(QWidget*)> m_openPlan;
};

// Shows a bar's share of a limit: the percentage used (at most 100), withoutLimit without one,
// and the warning colour from the warning percentage on. The bar's "warning" property says
// whether it shows the warning colour.
void ShowShare(QProgressBar* bar, bool hasLimit, int percent, int warnPercent,
               const QString& withoutLimit = QStringLiteral("No limit"));

} // namespace linetally::plan

#pragma once

#include "PlanMonitor.h"
#include "PlanNotifier.h"
#include "PlanWarnings.h"
#include "monitor/TrayNote.h"

#include <QDBusConnection>
#include <QPointer>
#include <memory>
#include <optional>

class QAction;
class QTimer;

namespace linetally {
class Clock;
class FeatureHost;
class MessageBox;
class SysTray;
class TrafficFeature;
} // namespace linetally

namespace linetally::plan {

class frmUsage;

// The plan: a billing cycle that starts again on a set day of the month, limits in minutes
// and data, warnings before the limit and at it, the hang-up at the limit, and the usage
// window with its charts.
class PlanFeature {
public:
    struct Services {
        QString settingsFile;
        QString warningStateFile; // WarningState::DefaultPath()
        MessageBox& messages;
        const Clock& clock;
        SysTray& tray;
        std::optional<QDBusConnection> sessionBus;
        // Where the notices go; none: the desktop's notifications over `sessionBus`.
        PlanNotifier* notifier = nullptr;
    };
    explicit PlanFeature(Services services);
    ~PlanFeature();
    PlanFeature(const PlanFeature&) = delete;
    PlanFeature& operator=(const PlanFeature&) = delete;

    // Plugs the plan into the program before it starts: every counted minute checks the
    // plan (warnings, hang-up at the limit) and shows an open usage window anew; the tray
    // menu gains "&Usage..." after "&History" and the main window Ctrl+U, both showing the
    // usage window. With a plan set, the tray icon's tooltip gains a line of the plan at a
    // glance and its badge a ring of the nearer limit's share (TrayNoteNow), shown anew at each
    // refresh of the tooltip, once a minute and when a plan is saved. The cycle's use is read
    // through the program's open usage file, its current period's data through the traffic
    // recorder.
    void Install(FeatureHost& host, TrafficFeature& traffic);

    // The plan at a glance for the tray icon: GlanceText under the tooltip, and the share of the
    // limit nearer to being used up as a ring (blue, amber from the warning percentage, red at
    // the limit); nothing without a plan. While the usage file cannot be read, the last note.
    TrayNote TrayNoteNow();

    // Shows the usage window (made at its first showing) and brings it to the front.
    void ShowUsage();
    // The usage window; null until first shown.
    frmUsage* usageWindow() const;
    PlanMonitor& monitor() { return *m_monitor; }
    PlanNotifier& notifier() { return *m_notifier; }
    // The tray menu's "&Usage..."; null until installed.
    QAction* usageMenuItem() const { return m_usageMenuItem; }

private:
    Services m_services;
    WarningState m_state;
    std::unique_ptr<DesktopNotifier> m_desktop;
    PlanNotifier* m_notifier;
    std::unique_ptr<PlanMonitor> m_monitor;
    FeatureHost* m_host = nullptr;
    QAction* m_usageMenuItem = nullptr;
    QPointer<frmUsage> m_usage;
    TrayNote m_trayNote;
    QTimer* m_trayTimer = nullptr;
};

} // namespace linetally::plan

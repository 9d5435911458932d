/*
 * Connects the plan to the running program. Install builds the PlanMonitor over the host's usage
 * database, the clock and the traffic recorder, and ties it to the host's minute signal, tray
 * menu, shortcut and tray note. Counted minutes go from the host to the monitor, and a request to
 * hang up goes back from the monitor to the host. Until Install has run there is no monitor:
 * TrayNoteNow then gives an empty note and ShowUsage does nothing.
 */
#include "PlanFeature.h"

#include "frmPlan.h"
#include "frmUsage.h"
#include "host/FeatureHost.h"
#include "store/DatabaseHolder.h"
#include "traffic/TrafficFeature.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>
#include <QTimer>
#include <exception>

namespace linetally::plan {

// m_notifier takes its pointer from m_desktop, so m_desktop has to stay declared before it. A
// notifier passed in the services is used as it is, and no DesktopNotifier is made.
PlanFeature::PlanFeature(Services services)
    : m_services(std::move(services)), m_state(m_services.warningStateFile),
      m_desktop(m_services.notifier ? nullptr
                                    : std::make_unique<DesktopNotifier>(m_services.sessionBus, m_services.tray)),
      m_notifier(m_services.notifier ? m_services.notifier : m_desktop.get()) {}

// The window works on the monitor, so it goes before the members are destroyed. If its owner has
// deleted it already, the QPointer is null and the delete does nothing.
PlanFeature::~PlanFeature() { delete m_usage.data(); }

frmUsage* PlanFeature::usageWindow() const { return m_usage.data(); }

void PlanFeature::Install(FeatureHost& host, TrafficFeature& traffic) {
    m_host = &host;
    TrafficRecorder& recorder = traffic.recorder();
    // These functions hold references to the host and the recorder, so both must outlive the
    // monitor. The database is asked for at each reading, not kept.
    PlanSources sources{m_services.settingsFile, [&host]() -> Database& { return host.usageDatabase().OpenDatabase(); },
                        &m_services.clock,
                        [&host, &recorder] {
                            const FeatureHost::OnlinePeriod period = host.onlinePeriod();
                            CurrentUse current;
                            current.online = period.online;
                            if (current.online) {
                                current.connection = period.connection;
                                current.minutes = period.minutes;
                                current.traffic = recorder.Traffic();
                            }
                            return current;
                        }};
    m_monitor = std::make_unique<PlanMonitor>(std::move(sources), m_state, *m_notifier, m_services.messages);

    QObject::connect(&host, &FeatureHost::minuteCounted, m_monitor.get(), &PlanMonitor::MinuteCounted);
    // The main window's own hang-up, after the poll that counted the minute; the next poll
    // records the period.
    QObject::connect(m_monitor.get(), &PlanMonitor::hangUpRequested, &host, &FeatureHost::hangUp);

    m_usageMenuItem = host.addTrayItem(FeatureHost::TrayItem::History,
                                       //: The tray menu's item that opens the usage window.
                                       QCoreApplication::translate("PlanFeature", "&Usage..."));
    m_usageMenuItem->setObjectName(QStringLiteral("mnuUsage"));
    // With the monitor as context, this connection ends when the monitor is destroyed, so the
    // lambda cannot run on a feature that is gone.
    QObject::connect(m_usageMenuItem, &QAction::triggered, m_monitor.get(), [this] { ShowUsage(); });
    QShortcut* shortcut = host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    shortcut->setObjectName(QStringLiteral("shortcutUsage"));
    QObject::connect(shortcut, &QShortcut::activated, m_monitor.get(), [this] { ShowUsage(); });

    host.setTrayNote([this] { return TrayNoteNow(); });
    // The days left change at midnight, and another program may record: the note is looked
    // at once a minute between the tooltip's refreshes too.
    m_trayTimer = new QTimer(m_monitor.get());
    m_trayTimer->setObjectName(QStringLiteral("tmrTrayNote"));
    m_trayTimer->setInterval(60 * 1000);
    QObject::connect(m_trayTimer, &QTimer::timeout, &host, &FeatureHost::refreshTrayNote);
    m_trayTimer->start();
}

TrayNote PlanFeature::TrayNoteNow() {
    if (!m_monitor)
        return {};
    try {
        const PlanStanding standing = m_monitor->Standing();
        TrayNote note{GlanceText(standing)};
        if (const std::optional<int> percent = standing.nearerPercent()) {
            const UseState state = standing.state();
            // The ring stops at a full circle: a use of 130 percent gives a gauge of 100, and the
            // level comes from the state, not from the capped share.
            note.gauge = TrayGauge{std::min(*percent, 100), state == UseState::Limit     ? TrayGauge::Level::Limit
                                                            : state == UseState::Warning ? TrayGauge::Level::Warning
                                                                                         : TrayGauge::Level::Normal};
        }
        // Stored only once the whole note is built, so an exception above leaves the previous one
        // intact.
        m_trayNote = note;
    } catch (const std::exception&) {
        // The usage file cannot be read now: the note stays as it was.
    }
    return m_trayNote;
}

void PlanFeature::ShowUsage() {
    if (!m_monitor)
        return;
    // The QPointer turns null when the window is deleted elsewhere; it is then made anew.
    if (!m_usage) {
        const auto openPlan = [this](QWidget* over) {
            frmPlan plan(m_services.settingsFile, m_services.messages, m_host->connectionNames(), over);
            const bool saved = plan.exec() == QDialog::Accepted;
            // Shows the new plan at once instead of at the next tick of the timer, up to a minute
            // later.
            if (saved)
                m_host->refreshTrayNote();
            return saved;
        };
        m_usage = new frmUsage(*m_monitor, m_services.messages, openPlan, m_host->windowOwner());
    }
    m_usage->show();
    m_usage->raise();
    m_usage->activateWindow();
}

} // namespace linetally::plan

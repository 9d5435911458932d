#include "PlanFeature.h"

#include "frmPlan.h"
#include "frmUsage.h"
#include "host/FeatureHost.h"
#include "store/DatabaseHolder.h"
#include "traffic/TrafficFeature.h"

#include <QAction>
#include <QCoreApplication>
#include <QShortcut>

namespace linetally::plan {

PlanFeature::PlanFeature(Services services)
    : m_services(std::move(services)), m_state(m_services.warningStateFile),
      m_desktop(m_services.notifier ? nullptr
                                    : std::make_unique<DesktopNotifier>(m_services.sessionBus, m_services.tray)),
      m_notifier(m_services.notifier ? m_services.notifier : m_desktop.get()) {}

PlanFeature::~PlanFeature() { delete m_usage.data(); }

frmUsage* PlanFeature::usageWindow() const { return m_usage.data(); }

void PlanFeature::Install(FeatureHost& host, TrafficFeature& traffic) {
    m_host = &host;
    TrafficRecorder& recorder = traffic.recorder();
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
    QObject::connect(m_usageMenuItem, &QAction::triggered, m_monitor.get(), [this] { ShowUsage(); });
    QShortcut* shortcut = host.addShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    shortcut->setObjectName(QStringLiteral("shortcutUsage"));
    QObject::connect(shortcut, &QShortcut::activated, m_monitor.get(), [this] { ShowUsage(); });
}

void PlanFeature::ShowUsage() {
    if (!m_monitor)
        return;
    if (!m_usage) {
        const auto openPlan = [this](QWidget* over) {
            frmPlan plan(m_services.settingsFile, m_services.messages, m_host->connectionNames(), over);
            return plan.exec() == QDialog::Accepted;
        };
        m_usage = new frmUsage(*m_monitor, m_services.messages, openPlan, m_host->windowOwner());
    }
    m_usage->show();
    m_usage->raise();
    m_usage->activateWindow();
}

} // namespace linetally::plan

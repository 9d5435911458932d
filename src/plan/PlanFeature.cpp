#include "PlanFeature.h"

#include "app/Program.h"
#include "dialup/ConnectionList.h"
#include "frmPlan.h"
#include "frmUsage.h"
#include "history/frmQueries.h"
#include "monitor/ConnectionComboBox.h"
#include "monitor/MainWindowTexts.h"
#include "monitor/frmMain.h"
#include "traffic/TrafficFeature.h"

#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace linetally::plan {

PlanFeature::PlanFeature(Services services)
    : m_services(std::move(services)), m_state(m_services.warningStateFile),
      m_desktop(std::make_unique<DesktopNotifier>(m_services.sessionBus, m_services.tray)),
      m_notifier(m_desktop.get()) {}

PlanFeature::PlanFeature(Services services, PlanNotifier& notifier)
    : m_services(std::move(services)), m_state(m_services.warningStateFile), m_notifier(&notifier) {}

PlanFeature::~PlanFeature() { delete m_usage.data(); }

frmUsage* PlanFeature::usageWindow() const { return m_usage.data(); }

void PlanFeature::Install(Program& program, frmQueries& history, TrafficFeature& traffic) {
    m_program = &program;
    frmMain& main = program.mainWindow();
    TrafficRecorder& recorder = traffic.recorder();
    PlanSources sources{m_services.settingsFile, [&history]() -> Database& { return history.OpenDatabase(); },
                        &m_services.clock,
                        [&main, &recorder] {
                            CurrentUse current;
                            current.online = main.boolConnected;
                            if (current.online) {
                                current.connection = main.cboConnections->currentText();
                                current.minutes = main.lMinutes();
                                current.traffic = recorder.Traffic();
                            }
                            return current;
                        }};
    m_monitor = std::make_unique<PlanMonitor>(std::move(sources), m_state, *m_notifier, m_services.messages);

    QObject::connect(&main, &frmMain::minuteCounted, m_monitor.get(), &PlanMonitor::MinuteCounted);
    // The hang-up runs after the poll that counted the minute, as a click on the Connect
    // button would: the main window's own hang-up with its checks and its message, and the
    // next poll records the period.
    QObject::connect(m_monitor.get(), &PlanMonitor::hangUpRequested, &main, [&main] {
        QTimer::singleShot(0, &main, [&main] {
            if (!main.isUnloaded() && main.cmdConnect->text() == MainWindowTexts::Disconnect())
                main.cmdConnect_Click();
        });
    });

    main.trayMenu().insertItem(UsageMenuIndex, QStringLiteral("&Usage..."), TrayMenu::Settings);
    QObject::connect(&main.trayMenu(), &TrayMenu::chosen, m_monitor.get(), [this](int index) {
        if (index == UsageMenuIndex)
            ShowUsage();
    });
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_U), &main);
    shortcut->setObjectName(QStringLiteral("shortcutUsage"));
    QObject::connect(shortcut, &QShortcut::activated, m_monitor.get(), [this] { ShowUsage(); });
}

void PlanFeature::ShowUsage() {
    if (!m_monitor)
        return;
    if (!m_usage) {
        frmMain& main = m_program->mainWindow();
        const auto openPlan = [this, &main](QWidget* over) {
            const ConnectionList connections =
                ConnectionList::CopyOf(*main.cboConnections->model(), ConnectionList::WhenEmpty::NoEntries);
            frmPlan plan(m_services.settingsFile, m_services.messages, connections.names(), over);
            return plan.exec() == QDialog::Accepted;
        };
        m_usage = new frmUsage(*m_monitor, m_services.messages, openPlan, &main);
    }
    m_usage->show();
    m_usage->raise();
    m_usage->activateWindow();
}

} // namespace linetally::plan

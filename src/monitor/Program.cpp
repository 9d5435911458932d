/*
 * Ties the program's life to its main window. A request to quit unloads that window, whose
 * unloaded signal leads to End(); a shut-down signal also calls End() directly. Watching for such
 * requests starts only when WatchShutdownRequests() is called.
 */
#include "Program.h"

#include "ShutdownSignals.h"

#include <QGuiApplication>
#include <QSessionManager>

namespace linetally {

Program::Program(const ProgramServices& services, QObject* parent)
    : QObject(parent), m_ras(services.dialup), m_settings(services.settingsStorage, services.messages),
      m_main(MainWindowServices{services.messages, services.clock, services.starter, m_ras, services.tray, m_settings,
                                services.usage}) {
    connect(&m_main, &frmMain::unloaded, this, &Program::End);
}

Program::~Program() = default;

void Program::Start(const QString& argumentText) {
    m_main.setCommandLine(argumentText);
    m_main.Form_Load();
    m_main.show();
}

void Program::BringToFront() {
    if (m_ended || m_main.isUnloaded()) {
        return;
    }
    if (!m_main.isVisible()) {
        m_main.ToggleShowForm();
        return;
    }
    // Clears only the minimized bit, so a maximized window comes back maximized.
    m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    m_main.raise();
    m_main.activateWindow();
}

void Program::WatchShutdownRequests() {
    // m_signals doubles as the mark that watching has begun: a second call would connect the
    // handlers below twice.
    if (m_signals) {
        return;
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) {
            emit endingUnattended();
            m_main.Unload();
        });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_main.Unload(); });
    }
    m_signals = std::make_unique<ShutdownSignals>();
    connect(m_signals.get(), &ShutdownSignals::received, this, &Program::OnShutdownSignal);
}

void Program::OnShutdownSignal() {
    // Sent before the unload, so that listeners know nobody can answer a message box the unload
    // may raise.
    emit endingUnattended();
    m_main.Unload();
    // Asked from outside to end: the program ends even if the window could not close cleanly.
    End();
}

void Program::End() {
    // A signal can arrive here twice, through the unload and directly; the flag keeps ended() to
    // one emission.
    if (!m_ended) {
        m_ended = true;
        emit ended();
    }
}

} // namespace linetally

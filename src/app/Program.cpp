#include "Program.h"

#include "ProgramIcon.h"
#include "ShutdownSignals.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QThread>
#include <algorithm>
#include <utility>

namespace linetally {

Program::Program(const ProgramServices& services, QObject* parent)
    : QObject(parent), m_ras(services.dialup), m_settings(services.settingsStorage, services.messages),
      m_main(MainWindowServices{services.messages, services.clock, services.starter, m_ras, services.tray, m_settings,
                                services.usage}) {
    m_main.setWindowIcon(ProgramIcon());
    connect(&m_main, &frmMain::unloaded, this, &Program::End);
}

Program::~Program() = default;

void Program::Start(const QString& argumentText) {
    m_main.setCommandLine(argumentText);
    m_starting = true;
    m_main.Form_Load();
    m_starting = false;
    RunEndRequest();
    if (!m_ended && !m_main.isUnloaded()) {
        m_main.show();
    }
}

void Program::BringToFront() {
    if (m_ended || m_main.isUnloaded()) {
        return;
    }
    if (!m_main.isVisible()) {
        m_main.ToggleShowForm();
        return;
    }
    m_main.setWindowState(m_main.windowState() & ~Qt::WindowMinimized);
    m_main.raise();
    m_main.activateWindow();
}

void Program::WatchShutdownRequests() {
    if (m_signals) {
        return;
    }
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { RequestEnd(EndRequest::Unload); });
        connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_main.Unload(); });
    }
    m_signals = std::make_unique<ShutdownSignals>();
    connect(m_signals.get(), &ShutdownSignals::received, this, &Program::OnShutdownSignal);
}

// Asked from outside to end: the program ends even if the window could not close cleanly.
void Program::OnShutdownSignal() { RequestEnd(EndRequest::Forced); }

void Program::RequestEnd(EndRequest request) {
    m_endRequest = std::max(m_endRequest, request);
    // Nobody is there to answer a box: one waiting now is answered, later ones do not wait.
    emit endingUnattended();
    if (m_starting) {
        return; // Start() ends the program once the start-up has run
    }
    if (QThread::currentThread()->loopLevel() > 1) {
        // Inside an event loop that a procedure waits in: the end comes from the event loop
        // after this, once the answered box's loop has ended and the procedure returned.
        QMetaObject::invokeMethod(this, &Program::RunEndRequest, Qt::QueuedConnection);
        return;
    }
    RunEndRequest();
}

void Program::RunEndRequest() {
    const EndRequest request = std::exchange(m_endRequest, EndRequest::None);
    if (request == EndRequest::None || m_ended) {
        return;
    }
    m_main.Unload();
    if (request == EndRequest::Forced) {
        End();
    }
}

void Program::End() {
    if (!m_ended) {
        m_ended = true;
        emit ended();
    }
}

} // namespace linetally

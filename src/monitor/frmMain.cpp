// The main window: its controls, start-up, shut-down and buttons.
#include "frmMain.h"

#include "ConnectionComboBox.h"
#include "DurationText.h"
#include "MainWindowTexts.h"
#include "SysTray.h"
#include "WindowHooks.h"
#include "common/MessageBox.h"
#include "common/widgets/Caption.h"
#include "common/widgets/ReadableBlue.h"
#include "common/widgets/WindowLayout.h"
#include "settings/SettingsStore.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace linetally {

using namespace MainWindowTexts;

namespace {

// The widest total the value labels are laid out for: eleven years online.
QString WidestDuration() { return DurationText(99999 * 60 + 59); }

// m_hooks points here until setWindowHooks names another object, so the buttons and the unloading
// call through it without a null check.
NoWindowHooks g_noWindowHooks;

} // namespace

// The services are kept as references, so they must outlive the window. CreateControls has to run
// before ColourValueLabels, which uses four of the label pointers it sets.
frmMain::frmMain(const MainWindowServices& services, QWidget* parent)
    : QWidget(parent), m_messages(services.messages), m_monitorMessages(services.messages), m_clock(services.clock),
      m_starter(services.starter), m_ras(services.ras), m_tray(services.tray), m_settings(services.settings),
      m_usage(services.usage), m_hooks(&g_noWindowHooks), m_lateStartHide(services.clock),
      m_trayWatch(new QTimer(this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Linetally"));
    setAccessibleName(QStringLiteral("Linetally"));
    // CustomizeWindowHint switches off the default title bar set, which leaves what is listed
    // here: title, system menu and close box, with no minimise or maximise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    WindowLayout layout(this, 4305, 2355);
    CreateControls(layout);
    ColourValueLabels();

    m_tray.setContextMenu(m_trayMenu.mnuTaskBar());
    connect(&m_trayMenu, &TrayMenu::chosen, this, &frmMain::mnuTaskBarComponents_Click);
    connect(&m_tray, &SysTray::doubleClicked, this, &frmMain::TrayIcon_DoubleClick);
    m_trayWatch->setObjectName(QStringLiteral("tmrTrayWatch"));
    m_trayWatch->setInterval(1000);
    connect(m_trayWatch, &QTimer::timeout, this, &frmMain::HideWhenTrayAppears);
}

// The menu comes from m_trayMenu, a member destroyed right after this body, while the tray is a
// service the window does not own. It must not be left with a pointer to that menu.
frmMain::~frmMain() { m_tray.setContextMenu(nullptr); }

void frmMain::CreateControls(WindowLayout& layout) {
    // laterTexts lists the captions a control can take on later, so the layout is told of them
    // along with the first one: the button that begins as Start also names Stop.
    const auto label = [this, &layout](const char* name, const QString& caption, const Twips& place, qreal pointSize,
                                       const QStringList& laterTexts = {}) {
        auto* control = new QLabel(this);
        control->setObjectName(QLatin1String(name));
        control->setTextFormat(Qt::PlainText);
        control->setFont(layout.scale().Font(pointSize, true));
        SetCaption(control, caption);
        layout.place(control, place, laterTexts);
        return control;
    };
    const auto button = [this, &layout](const char* name, const QString& caption, const Twips& place, auto handler,
                                        const QStringList& laterTexts = {}) {
        auto* control = new QPushButton(this);
        control->setObjectName(QLatin1String(name));
        SetCaption(control, caption);
        layout.place(control, place, laterTexts);
        connect(control, &QPushButton::clicked, this, handler);
        return control;
    };

    lblConnections = new QLabel(this);
    lblConnections->setObjectName(QStringLiteral("lblConnections"));
    SetCaption(lblConnections, tr("&Connections:"));
    layout.place(lblConnections, {90, 135, 1005, 195});

    cboConnections = new ConnectionComboBox(this);
    cboConnections->setObjectName(QStringLiteral("cboConnections"));
    cboConnections->setAccessibleName(tr("Connections"));
    layout.place(cboConnections, {45, 360, 2850, 315});
    lblConnections->setBuddy(cboConnections);

    // Button captions double as state: TogglecmdConnect, TogglecmdMonitor and QueryUnload compare
    // them with Connect(), Start() and Disconnect() to choose what to do. A caption set any other
    // way would send them down the wrong branch.
    cmdConnect = button("cmdConnect", Connect(), {3236, 360, 960, 330}, &frmMain::cmdConnect_Click, {Disconnect()});
    // Qt acts on a default button inside a QDialog. This window is a plain QWidget, so
    // keyPressEvent itself clicks cmdConnect on Enter.
    cmdConnect->setDefault(true);
    cmdMonitor = button("cmdMonitor", Start(), {109, 765, 960, 330}, &frmMain::cmdMonitor_Click, {Stop()});
    cmdHistory = button("cmdHistory", History(), {1151, 765, 960, 330}, &frmMain::cmdHistory_Click);
    cmdSettings = button("cmdSettings", Settings(), {2205, 765, 960, 330}, &frmMain::cmdSettings_Click);
    cmdHide = button("cmdHide", Hide(), {3236, 765, 960, 330}, &frmMain::cmdHide_Click);

    lblMonitorStatusLabel = label("lblMonitorStatusLabel", tr("Monitor Status :"), {90, 1170, 1410, 195}, 8.25);
    lblMonitorStatus = label("lblMonitorStatus", Inactive(), {1665, 1170, 2175, 195}, 9.75, {Active()});
    lblStatusLabel = label("lblStatusLabel", tr("Status: "), {90, 1440, 645, 195}, 8.25);
    lblStatus = label("lblStatus", Offline(), {1665, 1440, 2040, 195}, 9.75, {Online()});
    lblCurrentDurationLabel = label("lblCurrentDurationLabel", tr("Current Duration: "), {90, 1710, 1500, 195}, 8.25);
    lblCurrentDuration = label("lblCurrentDuration", NoDuration(), {1665, 1710, 2040, 195}, 8.25, {WidestDuration()});
    lblTotalDurationLAbel = label("lblTotalDurationLAbel", tr("Total Duration:"), {90, 1980, 1320, 195}, 8.25);
    lblTotalDuration = label("lblTotalDuration", NoDuration(), {1665, 1980, 2040, 195}, 8.25, {WidestDuration()});

    layout.fitCaptions();

    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    // The timer is created stopped; TogglecmdMonitor starts it. Its ticks go to m_counter, which
    // tells which of them are to poll.
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &frmMain::tmrClock_Timer);
}

// The values are blue, in the blue that is readable on the theme's window colour.
void frmMain::ColourValueLabels() {
    const QColor blue = ReadableBlue(palette());
    for (QLabel* value : {lblMonitorStatus, lblStatus, lblCurrentDuration, lblTotalDuration}) {
        // Starting from the label's own palette changes its text colour alone. The blue is worked
        // out from the window's palette, so running this again after a theme change gives the new
        // shade.
        QPalette colours = value->palette();
        colours.setColor(QPalette::WindowText, blue);
        value->setPalette(colours);
    }
}

// Only the address is kept: the hooks must stay alive until the window has unloaded, because
// QueryUnload still calls them.
void frmMain::setWindowHooks(WindowHooks& hooks) { m_hooks = &hooks; }

// ---- Start-up

void frmMain::Form_Load() { Initialize(); }

// The list is filled before monitoring can start, because polls match active lines against its
// items. The settings are loaded before the check interval and the start option are read from
// them.
void frmMain::Initialize() {
    EnumerateConnectionEntries();
    ShowTaskBarIcon(true);
    m_settings.GetRegistrySettings();
    RecoverInterruptedPeriod();
    RunGuarded(m_messages, [this] {
        m_counter.setInterval(m_settings.record().intCheckInterval);
        if (m_settings.record().boolEnableMonitorOnStart) {
            // The click is a toggle. The caption is still Start here, so it switches the monitor
            // on.
            cmdMonitor_Click();
        }
        // Without a monitor started above, this is what first fills in the total and the tooltip.
        // It comes after the left-over periods have been offered to the store.
        UpdateLabels(false, 0);
    });
}

void frmMain::Form_Activate() {
    RunGuarded(m_messages, [this] {
        // showEvent and changeEvent both lead here, on later activations too. Only the first one
        // may decide about hiding, or a window the user brings back would vanish again.
        if (m_firstActivation == 0) {
            CheckIfHideOnStart();
            m_firstActivation = 1;
        }
    });
}

void frmMain::CheckIfHideOnStart() {
    RunGuarded(m_messages, [this] {
        // The argument text must equal StartupArgument() as a whole. With another argument beside
        // it, only the setting can hide the window.
        const bool hide = m_commandLine == StartupArgument() || m_settings.record().boolHideOnStart;
        if (!hide) {
            return;
        }
        // Without a notification area the window would have nowhere to come back from: it
        // stays shown and hides when the desktop's panel comes up soon after.
        if (m_tray.isAvailable()) {
            cmdHide_Click();
        } else {
            m_lateStartHide.Begin();
            m_trayWatch->start();
        }
    });
}

void frmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show centres the window, so later ones leave it where the user moved it. For
    // an available area of 1920 by 1040 at 0,0 the centre is 959,519; a window of 300 by 160 goes
    // to 809,439.
    if (!m_shownOnce) {
        m_shownOnce = true;
        if (const QScreen* shown = screen()) {
            const QRect area = shown->availableGeometry();
            move(area.center() - QPoint(width() / 2, height() / 2));
        }
    }
    // The window counts as activated once it is on screen, whether or not the window manager
    // hands it the focus.
    QMetaObject::invokeMethod(this, &frmMain::Form_Activate, Qt::QueuedConnection);
}

void frmMain::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event also comes when the window loses activation, hence the second test.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        Form_Activate();
    }
    // The desktop switched to another theme (a dark one, say): its window colour changed.
    if (event->type() == QEvent::PaletteChange) {
        ColourValueLabels();
    }
}

// ---- Shut-down

void frmMain::closeEvent(QCloseEvent* event) {
    // FinishUnload has already run: a further close must not end the period or unload the other
    // windows a second time.
    if (m_unloaded) {
        event->accept();
        return;
    }
    bool Cancel = false;
    Form_QueryUnload(Cancel);
    event->setAccepted(!Cancel);
    if (!Cancel) {
        FinishUnload();
    }
}

// Takes the same steps as closeEvent without needing a close event. Calling it again after the
// window has unloaded returns true and does nothing.
bool frmMain::Unload() {
    if (m_unloaded) {
        return true;
    }
    bool Cancel = false;
    Form_QueryUnload(Cancel);
    if (Cancel) {
        return false;
    }
    FinishUnload();
    return true;
}

void frmMain::Form_QueryUnload(bool& Cancel) {
    Cancel = !QueryUnload();
    if (Cancel) {
        // The window stays: give it back its icon, or a hidden window could not be reached.
        ShowTaskBarIcon(true);
    }
}

// The result turns true only after the last step, so an error raised in between keeps the window
// open.
bool frmMain::QueryUnload() {
    bool done = false;
    RunGuarded(m_messages, [this, &done] {
        ShowTaskBarIcon(false);
        // StartOfConnection sets this caption when a period begins and takes it back at the end,
        // so it tells whether one is still open.
        if (cmdConnect->text() == Disconnect()) {
            // Ends and records the period; the line itself stays up.
            StartOfConnection(false, 0, 0);
        }
        m_hooks->UnloadSettings();
        // This closes the usage database, so the period above has to be recorded first.
        m_hooks->UnloadHistory();
        done = true;
    });
    return done;
}

// The flag is set before anything else, so a close request arriving during hide() or from a
// receiver of unloaded() is accepted at once. With both timers stopped, no later tick can begin a
// period.
void frmMain::FinishUnload() {
    m_unloaded = true;
    tmrClock->stop();
    m_trayWatch->stop();
    hide();
    emit unloaded();
}

// ---- Buttons

void frmMain::cmdConnect_Click() {
    RunGuarded(m_messages, [this] { TogglecmdConnect(); });
}

void frmMain::cmdMonitor_Click() {
    RunGuarded(m_messages, [this] { TogglecmdMonitor(); });
}

void frmMain::cmdHistory_Click() {
    RunGuarded(m_messages, [this] { m_hooks->ShowHistory(); });
}

void frmMain::cmdSettings_Click() {
    RunGuarded(m_messages, [this] { m_hooks->ShowSettings(); });
}

void frmMain::cmdHide_Click() {
    RunGuarded(m_messages, [this] { ToggleShowForm(); });
}

// Keys arrive here when the focused control has not used them itself.
void frmMain::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, otherwise the default button.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
            focused->click();
        } else {
            cmdConnect->click();
        }
        return;
    case Qt::Key_Escape:
        // Escape goes through the button, so it has the same effect as clicking Hide and does not
        // close the window.
        cmdHide->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace linetally

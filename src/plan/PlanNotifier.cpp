/*
 * Sends a notice to the desktop's notification server and falls back to the tray icon's message.
 * With no usable bus the fallback comes at once; otherwise it waits for the server's reply, so
 * delivered may be emitted well after Notify has returned.
 */
#include "PlanNotifier.h"

#include "monitor/SysTray.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace linetally::plan {

namespace {

// A server that has not answered by then is taken as none.
constexpr int ReplyTimeoutMs = 5000;

} // namespace

DesktopNotifier::DesktopNotifier(std::optional<QDBusConnection> sessionBus, SysTray& tray, QObject* parent)
    : QObject(parent), m_bus(std::move(sessionBus)), m_tray(tray) {}

void DesktopNotifier::Notify(const QString& summary, const QString& body, bool urgent) {
    if (!m_bus || !m_bus->isConnected()) {
        ShowBesideIcon(summary, body);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Service, QStringLiteral("Notify"));
    // The notification specification wants the urgency as a byte, hence the uchar: 2 is critical,
    // 1 is normal.
    const QVariantMap hints{{QStringLiteral("desktop-entry"), QStringLiteral("linetally")},
                            {QStringLiteral("urgency"), QVariant::fromValue<uchar>(urgent ? 2 : 1)}};
    // The argument types must match the method's D-Bus signature. The 0 replaces no earlier
    // notification, and -1 leaves the display time to the server.
    call << QStringLiteral("Linetally") << uint(0) << IconName << summary << body << QStringList() << hints
         << qint32(-1);
    // Asked without waiting: the monitor goes on while the server answers.
    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call, ReplyTimeoutMs), this);
    // The texts are captured by value because Notify has returned by the time the reply arrives.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, summary, body] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        // A timeout arrives here as an error as well.
        if (reply.isError()) {
            ShowBesideIcon(summary, body);
            return;
        }
        emit delivered(true);
    });
}

void DesktopNotifier::ShowBesideIcon(const QString& summary, const QString& body) {
    m_tray.showMessage(summary, body);
    emit delivered(false);
}

} // namespace linetally::plan

#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

namespace linetally {
class SysTray;
}

namespace linetally::plan {

// Where the plan's notices go: the desktop's notifications.
class PlanNotifier {
public:
    virtual ~PlanNotifier() = default;
    // urgent: the limit itself, not the warning before it.
    virtual void Notify(const QString& summary, const QString& body, bool urgent) = 0;
};

// The desktop's notification server (org.freedesktop.Notifications on the session bus) when
// there is one; without a session bus, or when the server does not answer or refuses, the
// notification area icon's own message beside the icon.
class DesktopNotifier : public QObject, public PlanNotifier {
    Q_OBJECT
public:
    DesktopNotifier(std::optional<QDBusConnection> sessionBus, SysTray& tray, QObject* parent = nullptr);

    void Notify(const QString& summary, const QString& body, bool urgent) override;

    static inline const QString Service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString Path = QStringLiteral("/org/freedesktop/Notifications");
    // The program's icon by its name in the icon theme, as its desktop entry names it.
    static inline const QString IconName = QStringLiteral("linetally");

signals:
    // A notification went to the server (true) or beside the tray icon (false).
    void delivered(bool byServer);

private:
    void ShowBesideIcon(const QString& summary, const QString& body);

    std::optional<QDBusConnection> m_bus;
    SysTray& m_tray;
};

} // namespace linetally::plan

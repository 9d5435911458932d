#pragma once

#include <QString>

namespace linetally::MainWindowTexts {

// Captions that double as state: the Connect button reads Disconnect while an online period
// is current, the Start button reads Stop while monitoring is on.
inline QString Connect() { return QStringLiteral("C&onnect"); }
inline QString Disconnect() { return QStringLiteral("Disc&onnect"); }
inline QString Start() { return QStringLiteral("&Start"); }
inline QString Stop() { return QStringLiteral("&Stop"); }
inline QString Hide() { return QStringLiteral("H&ide"); }
inline QString Show() { return QStringLiteral("Sh&ow"); }

inline QString Active() { return QStringLiteral("Active"); }
inline QString Inactive() { return QStringLiteral("Inactive"); }
inline QString Online() { return QStringLiteral("Online"); }
inline QString Offline() { return QStringLiteral("Offline"); }
inline QString NoDuration() { return QStringLiteral("0 Hours,0 Minutes."); }

inline QString CannotHangUp() { return QStringLiteral("Can't hangup connection!!"); }
inline QString CannotHide() {
    return QStringLiteral("Linetally cannot hide: there is no notification area to show it again from.");
}

// The argument with which the system starts the program at log-on.
inline QString StartupArgument() { return QStringLiteral("startup"); }

} // namespace linetally::MainWindowTexts

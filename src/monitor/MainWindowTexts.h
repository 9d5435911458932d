#pragma once

#include "DurationText.h"

#include <QCoreApplication>
#include <QString>

namespace linetally::MainWindowTexts {

// Captions that double as state: the Connect button reads Disconnect while an online period
// is current, the Start button reads Stop while monitoring is on. The captions are compared
// with these same texts, in the language installed, so each pair must differ in every
// language.
//: Button and tray item: dial the chosen connection. Must differ from "Disc&onnect".
inline QString Connect() { return QCoreApplication::translate("MainWindowTexts", "C&onnect"); }
//: Button and tray item: hang up the current connection. Must differ from "C&onnect".
inline QString Disconnect() { return QCoreApplication::translate("MainWindowTexts", "Disc&onnect"); }
//: Button and tray item: start monitoring. Must differ from "&Stop".
inline QString Start() { return QCoreApplication::translate("MainWindowTexts", "&Start"); }
//: Button and tray item: stop monitoring. Must differ from "&Start".
inline QString Stop() { return QCoreApplication::translate("MainWindowTexts", "&Stop"); }
//: Button and tray item: hide the main window in the notification area.
inline QString Hide() { return QCoreApplication::translate("MainWindowTexts", "H&ide"); }
//: Tray item: show the hidden main window.
inline QString Show() { return QCoreApplication::translate("MainWindowTexts", "Sh&ow"); }

// The captions the main window's buttons and the tray menu's items share.
//: Button and tray item: opens the history window.
inline QString History() { return QCoreApplication::translate("MainWindowTexts", "&History"); }
//: Button and tray item: opens the settings window.
inline QString Settings() { return QCoreApplication::translate("MainWindowTexts", "Se&ttings..."); }

//: Monitor status: monitoring is on.
inline QString Active() { return QCoreApplication::translate("MainWindowTexts", "Active"); }
//: Monitor status: monitoring is off.
inline QString Inactive() { return QCoreApplication::translate("MainWindowTexts", "Inactive"); }
//: Line status: an online period is current.
inline QString Online() { return QCoreApplication::translate("MainWindowTexts", "Online"); }
//: Line status: no online period is current.
inline QString Offline() { return QCoreApplication::translate("MainWindowTexts", "Offline"); }
// "0 Hours,0 Minutes.", the duration text of no minutes.
inline QString NoDuration() { return DurationText(0); }

inline QString CannotHangUp() { return QCoreApplication::translate("MainWindowTexts", "Can't hangup connection!!"); }
inline QString CannotHide() {
    return QCoreApplication::translate("MainWindowTexts",
                                       "Linetally cannot hide: there is no notification area to show it again from.");
}

// The argument with which the system starts the program at log-on.
inline QString StartupArgument() { return QStringLiteral("startup"); }

} // namespace linetally::MainWindowTexts

#pragma once

#include <QString>
#include <optional>

namespace linetally {

// A share shown at a glance on the notification-area icon: a ring around its badge that fills
// clockwise from the top, in a colour that says how the share stands.
struct TrayGauge {
    enum class Level {
        Normal,  // blue, lighter than the program icon's own
        Warning, // amber
        Limit,   // red
    };
    int percent = 0; // 0 to 100; more is a full ring
    Level level = Level::Normal;

    friend bool operator==(const TrayGauge&, const TrayGauge&) = default;
};

// What a feature adds to the notification-area icon: a line under the tooltip's own text and a
// gauge around the badge. Empty, the icon and its tooltip are the program's own.
struct TrayNote {
    QString line;
    std::optional<TrayGauge> gauge = std::nullopt;

    friend bool operator==(const TrayNote&, const TrayNote&) = default;
};

} // namespace linetally

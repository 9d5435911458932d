"""Scenarios of the program as a citizen of the desktop: its windows at a larger desktop font,
and its notification-area icon showing the line's state."""

import os
import shutil

from waiting import wait_until

# The badge colours of the icon's three states: monitoring off, on and offline, online.
BADGES = {"off": (0x6c, 0x7a, 0x89), "offline": (0xf3, 0x9c, 0x12), "online": (0x27, 0xae, 0x60)}
# The main window's inner size in twips, and the font the places were designed for.
MAIN_TWIPS = (4305, 2355)
DESIGN_POINTS = 8.25


class DesktopScenarios:
    # -- the icon's picture -----------------------------------------------------------------
    def tray_badges(self):
        """How many pixels of each state's badge colour the icon in the tray shows now."""
        counts = dict.fromkeys(BADGES, 0)
        for pixel in self.session.x.window_pixels(self.tray_icon().id):
            for state, colour in BADGES.items():
                if all(abs(a - b) < 24 for a, b in zip(pixel, colour)):
                    counts[state] += 1
        return counts

    def wait_tray_state(self, state, timeout=15):
        def shows():
            counts = self.tray_badges()
            alone = counts[state] >= 12 and all(n < 12 for other, n in counts.items() if other != state)
            return counts if alone else None

        return wait_until(shows, timeout, f"the icon to show the {state} badge")

    def test_tray_icon_shows_the_line_coming_up_and_going_down(self):
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        self.wait_status(20, monitor="Active", line="Offline")
        self.wait_tray_state("offline")
        self.save_artifact("tray-icon-offline.png", self.tray_icon().id)

        line = self.sandbox.bring_line_up("Provider")
        self.wait_status(10, line="Online")
        self.wait_tray_state("online")
        self.save_artifact("tray-icon-online.png", self.tray_icon().id)

        line.hang_up()
        self.wait_status(10, line="Offline")
        self.wait_tray_state("offline")

        # Stopping the monitor turns the badge grey.
        self.session.x.activate(self.main_window(only_visible=True))
        self.session.x.click(*self.button_centre("Stop"))
        self.wait_status(10, monitor="Inactive")
        self.wait_tray_state("off")
        # The tooltip's texts are as they were.
        self.assertEqual(self.tray_tooltip(), "[Linetally 1.0] Inactive Offline")

    # -- the desktop's font -----------------------------------------------------------------
    def save_window(self, name, title):
        window = self.wait_window(title)
        wait_until(lambda: self.session.x.managed_windows_of(self.pid, f"^{title}$", only_visible=True), 10,
                   f"the {title!r} window to be framed")
        self.save_artifact(name, window)
        return window

    def test_windows_follow_a_larger_desktop_font(self):
        self.sandbox.set_desktop_font(11)
        self.start_program()
        x = self.session.x
        main = self.main_window(only_visible=True)
        # 11 points over the design's 8.25: four thirds of the designed size, at 15 twips a pixel.
        window = next(w for w in x.tree() if w.id == main)
        scale = 11 / DESIGN_POINTS / 15
        self.assertGreaterEqual(window.width, round(MAIN_TWIPS[0] * scale) - 1)
        self.assertGreaterEqual(window.height, round(MAIN_TWIPS[1] * scale) - 1)
        self.assertLess(window.width, MAIN_TWIPS[0] * scale * 1.25)
        self.save_artifact("main-window-11pt.png", main)

        x.activate(main)
        x.key("alt+h")
        self.save_window("history-window-11pt.png", "History")
        x.key("Escape")
        self.wait_window_gone("History")

        self.open_settings_from_main_window()
        settings = self.save_window("settings-window-11pt.png", "Settings")
        x.activate(settings)
        x.key("alt+r")
        x.activate(self.save_window("new-password-window-11pt.png", "New Password"))
        self.type_text("pw")
        x.key("alt+c")
        self.type_text("pw")
        x.key("Return")
        self.wait_window_gone("New Password")
        x.activate(settings)
        change = next(n for n in self.window_nodes("Settings") if n["role"] == "push button" and n["name"] == "Change...")
        left, top, width, height = change["extents"]
        x.click(left + width // 2, top + height // 2)
        x.activate(self.save_window("change-password-window-11pt.png", "Change Password"))
        x.key("Escape")
        self.wait_window_gone("Change Password")
        x.activate(settings)
        x.key("alt+o")
        self.wait_window_gone("Settings")

        self.open_settings_from_main_window()
        x.activate(self.save_window("login-window-11pt.png", "Login"))
        x.key("Escape")
        self.wait_window_gone("Login")
        self.assertTrue(os.path.exists(os.path.join(self.artifacts, "login-window-11pt.png")))
        shutil.copy2(self.sandbox.settings_file, os.path.join(self.artifacts, "settings.conf"))

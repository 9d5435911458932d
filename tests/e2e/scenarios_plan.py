"""End-to-end scenario of the plan: a usage file eight minutes into a ten-minute plan warned
at 85 %, a stand-in pppd line up for two minutes, and a stand-in notification server on the
scenario's session bus that receives the warning at the first counted minute and the limit's
notice at the second; the usage window opened with Ctrl+U and read through the accessibility
bus, its chart's bars read with the keyboard, a chart saved through the keyboard and the file
dialog, the window made larger with the window manager and opened at that size after a restart,
at 8.25 and 11 points and in a dark colour scheme."""

import datetime
import json
import os
import sqlite3
import shutil
import struct
import sys

from waiting import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
NOTIFICATION_SERVER = os.path.join(HERE, "notification_server.py")
# The colours of the ring around the tray icon's badge: below the warning, from it, at the limit.
RINGS = {"normal": (0x35, 0x84, 0xe4), "warning": (0xff, 0xbf, 0x00), "limit": (0xe0, 0x1b, 0x24)}


class PlanScenarios:
    def notifications(self, log):
        with open(log, encoding="utf-8") as lines:
            return [json.loads(line) for line in lines if line.strip()]

    def usage_window(self):
        windows = [w for w in self.session.x.managed_windows_of(self.pid, "Usage", True) if w.name == "Usage"]
        return windows[0].id if windows else None

    def open_usage_window(self, figures):
        """Ctrl+U in the main window; the usage window once it shows the figures."""
        x = self.session.x
        x.activate(self.main_window())
        x.key("ctrl+u")
        window = wait_until(self.usage_window, 20, "the usage window to show")
        wait_until(lambda: figures in {n["name"] for n in self.window_nodes("Usage")}, 20, "the usage window's figures")
        return window

    def tray_rings(self):
        """How many pixels of each ring colour the icon in the tray shows now."""
        counts = dict.fromkeys(RINGS, 0)
        for pixel in self.session.x.window_pixels(self.tray_icon().id):
            for level, colour in RINGS.items():
                if all(abs(a - b) < 24 for a, b in zip(pixel, colour)):
                    counts[level] += 1
        return counts

    def wait_tray_ring(self, level, timeout=15):
        def shows():
            counts = self.tray_rings()
            alone = counts[level] >= 6 and all(n == 0 for other, n in counts.items() if other != level)
            return counts if alone else None

        return wait_until(shows, timeout, f"the icon to show the {level} ring")

    def window_size(self, window_id):
        return next((w.width, w.height) for w in self.session.x.tree() if w.id == window_id)

    def chart(self, name):
        charts = [n for n in self.window_nodes("Usage") if n["name"] == name and n["role"] == "chart"]
        return charts[0] if charts else None

    def restart(self, points, dark=False):
        """Ends the program from its tray menu and starts it again at another desktop font."""
        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        self.sandbox.set_desktop_font(points, dark=dark)
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")

    @staticmethod
    def png_size(path):
        with open(path, "rb") as picture:
            header = picture.read(24)
        if header[:8] != b"\x89PNG\r\n\x1a\n":
            return None
        return struct.unpack(">II", header[16:24])

    def test_plan_warns_at_the_threshold_and_the_limit_and_shows_the_cycle(self):
        log = os.path.join(self.root, "notifications.jsonl")
        self.session.table.start("notification-server", [sys.executable, NOTIFICATION_SERVER, log], self.session.env)
        wait_until(lambda: os.path.exists(log), 15, "the notification server on the session bus")

        today = datetime.date.today()
        connection = sqlite3.connect(self.sandbox.database, timeout=10)
        try:
            connection.execute("INSERT INTO days (DayID, DayDate) VALUES (0, ?)", (today.isoformat(),))
            connection.execute("INSERT INTO durations VALUES (0, 0, '06:00:00', '06:08:00', 8, 'Provider')")
            connection.commit()
        finally:
            connection.close()
        self.sandbox.write_settings(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        with open(self.sandbox.settings_file, "a", encoding="utf-8") as conf:
            conf.write("\n[Plan]\nCycleStartDay=1\nLimitMinutes=10\nWarnPercent=85\n")
        self.sandbox.set_desktop_font(8.25)
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        self.wait_status(20, monitor="Active", line="Offline", total="0 Hours,8 Minutes.")
        # The tray: the plan at a glance under the program's own tooltip, a blue ring at 80 %.
        last = (today.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
        left = (last - today).days + 1
        days = "1 day left" if left == 1 else f"{left} days left"
        self.assertEqual(self.tray_tooltip(), f"[Linetally 1.0] Active Offline\nPlan: 80 % of minutes, {days}")
        self.wait_tray_ring("normal")
        self.save_artifact("tray-icon-plan-normal.png", self.tray_icon().id)

        line = self.sandbox.bring_line_up("Provider", unit=0)
        self.wait_status(10, line="Online")
        self.wait_status(90, current="0 Hours,1 Minutes.")
        self.wait_tray_ring("warning")
        self.save_artifact("tray-icon-plan-warning.png", self.tray_icon().id)
        warning = wait_until(lambda: self.notifications(log), 15, "the warning")
        self.assertEqual(len(warning), 1, warning)
        self.assertEqual(warning[0]["app"], "Linetally")
        self.assertEqual(warning[0]["icon"], "linetally")
        self.assertEqual(warning[0]["summary"], "Linetally: 90 % of the plan used")
        self.assertTrue(warning[0]["body"].startswith("Minutes used: 9 of 10.\n"), warning[0]["body"])

        self.wait_status(90, current="0 Hours,2 Minutes.")
        both = wait_until(lambda: len(self.notifications(log)) == 2 and self.notifications(log), 15, "the limit")
        self.assertEqual(both[1]["summary"], "Linetally: plan limit reached")
        self.assertTrue(both[1]["body"].startswith("Minutes used: 10 of 10.\n"), both[1]["body"])
        self.assertEqual(both[1]["hints"].get("urgency"), 2)
        self.wait_tray_ring("limit")
        self.save_artifact("tray-icon-plan-limit.png", self.tray_icon().id)
        # The line hung up: the period is recorded as usual (2 minutes counted, 3 recorded).
        line.hang_up()
        self.wait_status(15, line="Offline", total="0 Hours,11 Minutes.")
        self.assertEqual(self.tray_tooltip(), f"[Linetally 1.0] Active Offline\nPlan: 110 % of minutes, {days}")
        self.wait_tray_ring("limit")

        # Ctrl+U in the main window: the usage window, read through the accessibility bus.
        x = self.session.x
        window = self.open_usage_window("11 of 10 minutes (110 %)")
        least = self.window_size(window)
        names = {n["name"] for n in self.window_nodes("Usage")}
        first = today.replace(day=1).strftime("%d/%m/%Y")
        for expected in (f"{first} to {last.strftime('%d/%m/%Y')}, all connections", "Minutes of the limit",
                         "Data of the limit", "Minutes per day", "Last 12 cycles", "Plan...", "Save chart...",
                         "Minutes", "Data", "Close"):
            self.assertIn(expected, names)
        # 11 of 10 minutes: the limit is used up, said in the projection's place, and nothing
        # more may be used a day.
        self.assertIn("The minutes are used up", names)
        self.assertIn(f"You can use 0 minutes a day until {last.strftime('%d/%m/%Y')}", names)
        bars = [n for n in self.window_nodes("Usage") if n["name"] == "Minutes of the limit"]
        self.assertTrue(bars and bars[0]["role"] == "progress bar", bars)
        # The charts are drawn (the chart module was loaded), not the lines that stand in for them,
        # each bar a child of its chart named by its values.
        self.assertTrue(self.chart("Minutes per day") and self.chart("Last 12 cycles"), names)
        today_bar = f"{today:%a} {today.day} {today:%b}, today: 11 min, no traffic recorded"
        self.assertIn(today_bar, names)
        self.save_artifact("usage-window-8.25pt.png", window)

        # Tab onto the chart: today's bar is focused and its values show in a tooltip.
        self.tab_to("Usage", "Minutes per day", role="chart")

        def tooltip():
            tips = [n["name"] for n in self.session.accessibility_snapshot(self.pid)
                    if n["role"] == "tool tip" and "showing" in n["states"]]
            return tips if today_bar in tips else None

        wait_until(tooltip, 10, "the tooltip of today's bar")
        focused = [n for n in self.window_nodes("Usage") if "focused" in n["states"] and n["name"] == today_bar]
        self.assertTrue(focused, "today's bar is not focused on the accessibility bus")

        # The chart's context menu from the keyboard saves it: the file dialog proposes a name with
        # the cycle and the date in the home folder (there is no Pictures folder), Enter saves it
        # there as PNG at the chart's size.
        chart = self.chart("Minutes per day")
        before = set(x.windows_of(self.pid, only_visible=True))
        x.key("Menu")
        menu = wait_until(lambda: set(x.windows_of(self.pid, only_visible=True)) - before, 10, "the chart's context menu")
        self.save_artifact("usage-chart-menu.png")
        x.key("s")
        wait_until(lambda: not menu & set(x.windows_of(self.pid, only_visible=True)), 10, "the menu to close")
        dialog = wait_until(lambda: self.visible_window("Save chart"), 15, "the file dialog")
        self.save_artifact("usage-save-chart-dialog.png", dialog)
        x.key("Return")
        saved = os.path.join(self.session.home, f"linetally-minutes-per-day-{today.replace(day=1):%Y-%m-%d}-to-"
                                                f"{last:%Y-%m-%d}-on-{today:%Y-%m-%d}.png")
        wait_until(lambda: os.path.exists(saved), 15, f"the chart saved in {saved}")
        self.wait_window_gone("Save chart")
        self.assertEqual(self.png_size(saved), tuple(chart["extents"][2:]))
        shutil.copy2(saved, os.path.join(self.artifacts, "usage-chart-saved.png"))
        self.tab_to("Usage", "Plan...")

        # Made larger with the window manager, the charts take the room.
        x.xdotool("windowsize", str(window), "900", "760")
        wait_until(lambda: self.window_size(window) == (900, 760), 10, "the usage window at 900 x 760")
        wait_until(lambda: self.chart("Minutes per day")["extents"][2] >= chart["extents"][2] + 900 - least[0] - 2, 10,
                   "the chart to take the room")
        self.save_artifact("usage-window-larger.png", window)

        # Closed with Esc; nothing more was sent; the size is kept.
        x.key("Escape")
        wait_until(lambda: not self.usage_window(), 10, "the usage window to close")
        self.assertEqual(len(self.notifications(log)), 2)
        kept = self.settings_file().splitlines()
        self.assertTrue({"UsageWindowWidth=900", "UsageWindowHeight=760"} <= set(kept), kept)

        # Started again at 11 points, it opens at that size; and in a dark colour scheme.
        self.restart(11)
        window = self.open_usage_window("11 of 10 minutes (110 %)")
        self.assertEqual(self.window_size(window), (900, 760))
        self.save_artifact("usage-window-11pt.png", window)
        self.restart(8.25, dark=True)
        window = self.open_usage_window("11 of 10 minutes (110 %)")
        pixels = x.window_pixels(window)
        dark = sum(1 for red, green, blue in pixels if red + green + blue < 3 * 0x50)
        self.assertGreater(dark, len(pixels) * 0.7, "the usage window is not dark in a dark colour scheme")
        self.save_artifact("usage-window-dark.png", window)

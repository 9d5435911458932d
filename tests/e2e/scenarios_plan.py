"""End-to-end scenario of the plan: a usage file eight minutes into a ten-minute plan warned
at 85 %, a stand-in pppd line up for two minutes, and a stand-in notification server on the
scenario's session bus that receives the warning at the first counted minute and the limit's
notice at the second; the usage window opened with Ctrl+U and read through the accessibility
bus."""

import datetime
import json
import os
import sqlite3
import sys

from waiting import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
NOTIFICATION_SERVER = os.path.join(HERE, "notification_server.py")


class PlanScenarios:
    def notifications(self, log):
        with open(log, encoding="utf-8") as lines:
            return [json.loads(line) for line in lines if line.strip()]

    def usage_window(self):
        windows = [w for w in self.session.x.managed_windows_of(self.pid, "Usage", True) if w.name == "Usage"]
        return windows[0].id if windows else None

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
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        self.wait_status(20, monitor="Active", line="Offline", total="0 Hours,8 Minutes.")

        line = self.sandbox.bring_line_up("Provider", unit=0)
        self.wait_status(10, line="Online")
        self.wait_status(90, current="0 Hours,1 Minutes.")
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
        # The line hung up: the period is recorded as usual (2 minutes counted, 3 recorded).
        line.hang_up()
        self.wait_status(15, line="Offline", total="0 Hours,11 Minutes.")

        # Ctrl+U in the main window: the usage window, read through the accessibility bus.
        x = self.session.x
        x.activate(self.main_window())
        x.key("ctrl+u")
        window = wait_until(self.usage_window, 20, "the usage window to show")

        def figures():
            names = {n["name"] for n in self.window_nodes("Usage")}
            return names if "11 of 10 minutes (110 %)" in names else False

        names = wait_until(figures, 20, "the usage window's figures")
        first = today.replace(day=1).strftime("%d/%m/%Y")
        last = (today.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - datetime.timedelta(days=1)
        for expected in (f"{first} to {last.strftime('%d/%m/%Y')}, all connections", "Minutes of the limit",
                         "Data of the limit", "Minutes per day", "Last 12 cycles", "Plan...", "Close"):
            self.assertIn(expected, names)
        self.assertTrue(any(n.startswith("At this rate: ") and n.endswith(last.strftime(" by %d/%m/%Y"))
                            for n in names), names)
        bars = [n for n in self.window_nodes("Usage") if n["name"] == "Minutes of the limit"]
        self.assertTrue(bars and bars[0]["role"] == "progress bar", bars)
        # The charts are drawn (the chart module was loaded), not the lines that stand in for them.
        charts = [n for n in self.window_nodes("Usage") if n["name"] in ("Minutes per day", "Last 12 cycles")]
        self.assertEqual(len(charts), 2, charts)
        self.assertTrue(all(n["role"] != "label" for n in charts), charts)
        self.save_artifact("usage-window.png", window)
        self.tab_to("Usage", "Plan...")

        # Closed with Esc; nothing more was sent.
        x.key("Escape")
        wait_until(lambda: not self.usage_window(), 10, "the usage window to close")
        self.assertEqual(len(self.notifications(log)), 2)

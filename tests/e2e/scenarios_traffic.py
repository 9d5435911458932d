"""End-to-end scenario of traffic per period: a stand-in pppd line whose counters the scenario
raises (and resets) while the line is up, the period recorded with its bytes, and the history
window showing them when "Traffic" is ticked with the keyboard, widened to show every column."""

import time

from waiting import wait_until

DETAILS = ["Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"]


class TrafficScenarios:
    def test_traffic_of_a_period_is_recorded_and_shown(self):
        sandbox = self.sandbox
        sandbox.set_counters("ppp0", 1000, 500)
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        self.wait_status(20, monitor="Active", line="Offline")

        line = sandbox.bring_line_up("Provider", unit=0)
        self.wait_status(10, line="Online")
        # One poll a second: each state of the counters is read a few times.
        for received, sent in ((2_001_000, 30_500),  # +2,000,000 and +30,000
                               (400_000, 10_000),    # started again from zero: +400,000 and +10,000
                               (500_000, 18_000)):   # +100,000 and +8,000
            time.sleep(3)
            sandbox.set_counters("ppp0", received, sent)
        self.wait_status(90, line="Online", current="0 Hours,1 Minutes.")
        sandbox.remove_interface("ppp0")
        line.hang_up()
        self.wait_status(15, line="Offline", total="0 Hours,2 Minutes.")
        self.assertEqual(sandbox.traffic(), [(0, 2_500_000, 48_000)])

        # The history of today as designed, then with the traffic ticked by its access key: the
        # window widens to show every column.
        x = self.session.x
        x.click(*self.button_centre("History"))
        window = self.wait_history_window()
        x.activate(window)
        x.key("Return")
        self.wait_grid(DETAILS)
        designed = self.window_width(window)
        self.save_artifact("history-window-designed.png", window)
        x.key("alt+t")
        wait_until(lambda: "checked" in self.history_control("Traffic")["states"], 10,
                   "the box to be ticked")
        x.key("Return")
        headers, rows = self.wait_grid(DETAILS + ["Received", "Sent"])
        self.assertEqual(len(rows), 1, rows)
        self.assertEqual(rows[0][3:], ["2", "0", "2", "Provider", "2.5 MB", "48 KB"])
        wait_until(lambda: self.window_width(window) > designed, 10, "the window to widen")
        self.assert_every_column_shows()
        self.save_artifact("history-window-traffic.png", window)

        # Today's summary by date adds up the same traffic (from the file's sums by day).
        self.click_control("Summary", "radio button")
        x.key("Return")
        headers, rows = self.wait_grid(["Date ", "Total Duration", "Total Hours", "Total Minutes",
                                        "Total Received", "Total Sent"])
        self.assertEqual([row[1:] for row in rows], [["2", "0", "2", "2.5 MB", "48 KB"]])
        self.save_artifact("history-window-traffic-summary.png", window)
        self.click_control("Details", "radio button")

        # Cleared again, the window is as designed and the grid the history's own.
        x.key("alt+t")
        wait_until(lambda: "checked" not in self.history_control("Traffic")["states"], 10,
                   "the box to be cleared")
        wait_until(lambda: self.window_width(window) == designed, 10, "the window's designed width")
        x.key("Return")
        self.wait_grid(DETAILS)
        self.assertEqual(self.window_width(window), designed)
        x.key("Escape")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")

    def window_width(self, window_id):
        return next(w.width for w in self.session.x.tree() if w.id == window_id)

    def assert_every_column_shows(self):
        """Every column header of the grid lies inside the window, as a screen reader finds it."""
        nodes = self.history_nodes()
        table = next(n for n in nodes if n["role"] == "table" and n["name"] == "Results")
        headers = [n for n in nodes if n["parent"] == table["index"] and n["role"] == "table column header"]
        left, _, width, _ = table["extents"]
        for header in headers:
            x, _, w, _ = header["extents"]
            self.assertLessEqual(x + w, left + width, f"column {header['name']!r} cut off at the grid's right")

    def history_control(self, name):
        controls = [n for n in self.history_nodes() if n["name"] == name]
        self.assertTrue(controls, f"no control {name!r} in the history window")
        return controls[0]

"""End-to-end scenario of traffic per period: a stand-in pppd line whose counters the scenario
raises (and resets) while the line is up, the period recorded with its bytes, and the history
window showing them when "Traffic" is ticked with the keyboard."""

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

        # The history of today, with the traffic ticked by its access key.
        x = self.session.x
        x.click(*self.button_centre("History"))
        window = self.wait_history_window()
        x.activate(window)
        x.key("alt+t")
        wait_until(lambda: "checked" in self.history_control("Traffic")["states"], 10,
                   "the box to be ticked")
        x.key("Return")
        headers, rows = self.wait_grid(DETAILS + ["Received", "Sent"])
        self.assertEqual(len(rows), 1, rows)
        self.assertEqual(rows[0][3:], ["2", "0", "2", "Provider", "2.5 MB", "48 KB"])
        self.save_artifact("history-window-traffic.png", window)

        # Today's summary by date adds up the same traffic (from the file's sums by day).
        self.click_control("Summary", "radio button")
        x.key("Return")
        headers, rows = self.wait_grid(["Date ", "Total Duration", "Total Hours", "Total Minutes",
                                        "Total Received", "Total Sent"])
        self.assertEqual([row[1:] for row in rows], [["2", "0", "2", "2.5 MB", "48 KB"]])
        self.save_artifact("history-window-traffic-summary.png", window)
        self.click_control("Details", "radio button")

        # Cleared again, the grid is the history's own.
        x.key("alt+t")
        wait_until(lambda: "checked" not in self.history_control("Traffic")["states"], 10,
                   "the box to be cleared")
        x.key("Return")
        self.wait_grid(DETAILS)
        x.key("Escape")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")

    def history_control(self, name):
        controls = [n for n in self.history_nodes() if n["name"] == name]
        self.assertTrue(controls, f"no control {name!r} in the history window")
        return controls[0]

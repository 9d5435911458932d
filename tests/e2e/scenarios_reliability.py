"""Scenarios of the monitor's reliability: it goes on counting while an error box is open."""

import datetime
import sqlite3

from waiting import wait_until



class ReliabilityScenarios:
    def error_boxes(self):
        """The message boxes on screen, as the accessibility tree shows them: their texts."""
        nodes = self.session.accessibility_snapshot(self.pid)
        boxes = {n["index"] for n in nodes if n["depth"] == 1 and n["role"] == "alert"
                 and n["name"] == "Linetally 1.0" and "showing" in n["states"]}
        return [n["name"] for n in nodes if n["parent"] in boxes and n["role"] == "label" and n["name"]]

    def test_counting_goes_on_while_an_error_box_is_open(self):
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        self.wait_status(20, monitor="Active", line="Offline", total="0 Hours,0 Minutes.")
        first_day = datetime.date.today()

        # Another program holds the usage file locked when the line comes up: the total cannot
        # be read, and its error box stays open, unanswered, for the rest of the period.
        lock = sqlite3.connect(self.sandbox.database, timeout=10, isolation_level=None)
        lock.execute("BEGIN EXCLUSIVE")
        try:
            line = self.sandbox.bring_line_up("Provider")
            wait_until(self.error_boxes, 30, "the error box")
            self.save_artifact("error-box-while-online.png")
            self.wait_status(100, line="Online", current="0 Hours,1 Minutes.")
            boxes = self.error_boxes()
            self.assertEqual(len(boxes), 1, f"the same error was stacked: {boxes}")
            self.assertTrue(boxes[0].startswith("Error number: "), boxes)
        finally:
            lock.rollback()
            lock.close()
        line.hang_up()
        self.wait_status(15, line="Offline", current="0 Hours,0 Minutes.", total="0 Hours,2 Minutes.")
        self.assertTrue(self.error_boxes(), "the error box closed by itself")

        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        self.assert_recorded(2, "Provider", {first_day, datetime.date.today()})

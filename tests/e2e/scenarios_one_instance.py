"""One running copy per desktop session: a second start hands over to the first."""

import signal
import time

from waiting import wait_until


class OneInstanceScenarios:
    def start_second_copy(self):
        """Starts the program again in the same session; returns its exit status."""
        second = self.session.table.start("linetally-second", [self.sandbox.executable], self.sandbox.env())
        wait_until(lambda: second.poll() is not None, 30, "the second start to end")
        return second.returncode

    def test_second_start_shows_the_running_window_and_ends(self):
        first = self.start_program(EnableMonitorOnStart=0)
        x = self.session.x
        self.tray_icon()
        x.click(*self.button_centre("Hide"))
        wait_until(lambda: not self.main_window(only_visible=True), 10, "the window to hide after Hide")

        self.assertEqual(self.start_second_copy(), 0)
        wait_until(lambda: self.main_window(only_visible=True), 10, "the running copy's window to show")
        self.assertTrue(self.sandbox.is_running())
        self.assertEqual(len(self.session.x.managed_windows_of(first.pid, "^Linetally$")), 1)

        # Shown already: a second start still opens nothing and ends.
        self.assertEqual(self.start_second_copy(), 0)
        self.assertTrue(self.main_window(only_visible=True))

        # A copy killed outright leaves nothing that keeps the next start from running.
        self.session.table.stop(first, signal.SIGKILL)
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the new copy's window to show")
        time.sleep(2)
        self.assertTrue(self.sandbox.is_running(), f"the new copy ended: {self.sandbox.log()[-2000:]}")
        self.assertEqual(self.sandbox.durations(), [])

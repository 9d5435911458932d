"""Scenarios of the program's reliability: the monitor goes on counting while an error box is
open, the program ends on a signal while a box of its start-up is open, and hostile files in
the user's own folders (a tampered password hash, a damaged settings file or a FIFO in its
place, a lock left by another user) are reported and never stop the program."""

import datetime
import glob
import os
import signal
import sqlite3
import stat

from waiting import wait_until

# A stored password whose hash asks for 4 GiB of memory: written by no copy of the program.
TAMPERED_HASH = ("$argon2id$v=19$m=4194304,t=2,p=1$c2FsdHNhbHRzYWx0c2FsdA"
                 "$aGFzaGhhc2hoYXNoaGFzaGhhc2hoYXNoaGFzaGhhc2g")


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

    def wait_error_box(self, *parts):
        """The text of the error box on screen once it holds every part."""
        return wait_until(lambda: next((b for b in self.error_boxes() if all(p in b for p in parts)), None), 20,
                          f"an error box with {parts}")

    def answer_error_box(self):
        """Presses Enter in the program's error box, as a user closes it."""
        x = self.session.x
        box = wait_until(lambda: [w for w in x.managed_windows_of(self.pid, "^Linetally 1.0$", only_visible=True)
                                  if w.name == "Linetally 1.0"], 10, "the error box window")[0]
        x.activate(box.id)
        x.key("Return")
        wait_until(lambda: not self.error_boxes(), 10, "the error box to close")

    def test_tampered_password_hash_is_refused_as_a_wrong_password(self):
        self.start_program(RequirePassword=1, Password=f'"{TAMPERED_HASH}"')
        x = self.session.x
        self.open_settings_from_main_window()
        login = self.wait_window("Login")
        x.activate(login)
        self.type_text("anything")
        x.key("Return")
        text = self.wait_error_box("Error number: 321", "m=4194304", "changed outside")
        self.assertIn("The stored password cannot be checked", text)
        self.answer_error_box()
        # As after a wrong password: the login stays, nothing else opens, Esc gives up.
        self.assertIsNotNone(self.visible_window("Login"))
        self.assertIsNone(self.visible_window("Settings"))
        x.activate(login)
        x.key("Escape")
        self.wait_window_gone("Login")
        self.assert_stays_closed("Settings", seconds=1)
        self.assertTrue(self.sandbox.is_running())

    def test_damaged_settings_file_is_reported_and_saved_over(self):
        self.sandbox.write_settings(HideOnStart=0, CheckIntervalIndex=9)
        with open(self.sandbox.settings_file, "rb") as conf:
            sound = conf.read()
        damaged = sound.replace(b"[Settings]", b"[Settings")
        with open(self.sandbox.settings_file, "wb") as conf:
            conf.write(damaged)
        self.sandbox.start()

        # At the start, the box names the file and the line at fault, and the program goes on.
        text = self.wait_error_box("Error number: 321", self.sandbox.settings_file,
                                   '"[Settings", opens a section name without closing it')
        self.assertIn("damaged", text)
        self.answer_error_box()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")

        # The settings window reads the file again, says so again, and its OK writes it anew.
        self.session.x.click(*self.button_centre("Settings..."))
        self.wait_error_box("Error number: 321", self.sandbox.settings_file)
        self.answer_error_box()
        window = self.wait_settings_window()
        self.session.x.activate(window)
        self.session.x.key("Return")
        self.wait_settings_window(shown=False)

        kept = glob.glob(self.sandbox.settings_file + ".damaged-*")
        self.assertEqual(len(kept), 1, kept)
        with open(kept[0], "rb") as conf:
            self.assertEqual(conf.read(), damaged)
        stored = self.stored_settings()
        self.assertEqual({k: stored.get(k) for k in ("AllConnections", "CheckIntervalIndex", "HideOnStart")},
                         {"AllConnections": "1", "CheckIntervalIndex": "9", "HideOnStart": "0"})
        self.assertTrue(self.settings_file_bytes().startswith(b"[Settings]\n"))
        self.assertEqual(self.error_boxes(), [])

        # A FIFO in place of the file, which a reader would wait on for good: the start says
        # so and goes on without the settings, and OK in the settings window keeps it aside too.
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        os.remove(self.sandbox.settings_file)
        os.mkfifo(self.sandbox.settings_file)
        self.sandbox.start()
        self.wait_error_box("Error number: 321", f"The settings file {self.sandbox.settings_file} is not a regular file.")
        self.answer_error_box()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        self.session.x.click(*self.button_centre("Settings..."))
        self.wait_error_box("Error number: 321", "is not a regular file")
        self.answer_error_box()
        window = self.wait_settings_window()
        self.session.x.activate(window)
        self.session.x.key("Return")
        self.wait_settings_window(shown=False)
        kept = glob.glob(self.sandbox.settings_file + ".damaged-*")
        self.assertEqual(sorted(stat.S_ISFIFO(os.lstat(path).st_mode) for path in kept), [False, True], kept)
        self.assertTrue(self.settings_file_bytes().startswith(b"[Settings]\n"))
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0)

    def test_sigterm_while_a_start_up_box_is_open_ends_as_at_any_other_moment(self):
        # The desktop logs out while the start-up waits in a box (a damaged settings file): the
        # program ends with status 0, and what the unanswered box said goes to its log.
        self.sandbox.write_settings(EnableMonitorOnStart=1, CheckIntervalIndex=0)
        with open(self.sandbox.settings_file, "rb") as conf:
            sound = conf.read()
        with open(self.sandbox.settings_file, "wb") as conf:
            conf.write(sound.replace(b"[Settings]", b"[Settings"))
        self.sandbox.start()
        self.wait_error_box("Error number: 321", self.sandbox.settings_file)
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0, "the program did not end by itself")
        said = [line for line in self.sandbox.log().splitlines() if "Error number: 321" in line]
        self.assertEqual(len(said), 1, self.sandbox.log())
        self.assertTrue(said[0].startswith("Linetally 1.0: "), said)

        # A box the start-up leaves open (the period of an earlier run cannot be read) is still
        # on screen while the line is up: the period is recorded at the signal.
        with open(self.sandbox.settings_file, "wb") as conf:
            conf.write(sound)
        state = os.path.join(self.session.env["XDG_STATE_HOME"], "Linetally")
        os.makedirs(state, exist_ok=True)
        with open(os.path.join(state, "current-period.json"), "w", encoding="utf-8") as checkpoint:
            checkpoint.write('{"format": "linetally-current-period", "connection": ')
        line = self.sandbox.bring_line_up("Provider")
        self.sandbox.start()
        first_day = datetime.date.today()
        self.wait_error_box("The online period left by an earlier run cannot be read")
        self.wait_status(90, monitor="Active", line="Online", current="0 Hours,1 Minutes.")
        self.assertEqual(len(self.error_boxes()), 1, "the start-up's box closed by itself")
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0, "the program did not end by itself")
        self.assertTrue(line.is_up(), "the program hung up the line when it ended")
        self.assert_recorded(2, "Provider", {first_day, datetime.date.today()})

    def test_lock_of_another_user_does_not_stop_the_start(self):
        if os.geteuid() != 0:
            self.skipTest("handing a lock to another user needs the superuser")
        # No session bus: the program keeps to one copy with a lock file in its runtime folder,
        # where a run as another user (sudo -E) has left one.
        runtime = os.path.join(self.root, "runtime-without-bus")
        os.makedirs(runtime, mode=0o700)
        lock = os.path.join(runtime, "linetally.lock")
        with open(lock, "w", encoding="utf-8"):
            pass
        os.chown(lock, 4242, 4242)
        self.sandbox.write_settings()
        self.sandbox.start(env=self.sandbox.env(without_session_bus=runtime))

        x = self.session.x
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        wait_until(lambda: [w for w in x.managed_windows_of(self.pid, "^Linetally 1.0$", only_visible=True)
                            if w.name == "Linetally 1.0"], 20, "the error box about the lock")
        said = wait_until(lambda: [line for line in self.sandbox.log().splitlines() if lock in line], 10,
                          "the lock on standard error")
        self.assertEqual(len(said), 1, said)
        self.assertIn("belongs to another user (uid 4242)", said[0])
        self.assertTrue(self.sandbox.is_running())

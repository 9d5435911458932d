"""Scenarios of the settings window and the start-at-log-in entry, mixed into
LinetallyEndToEnd: the settings window opened from the main window and from the tray menu,
changed with the mouse and the keyboard, saved or left; the autostart entry it writes
starting the program hidden."""

import configparser
import datetime
import os

from waiting import wait_until

SETTINGS_WINDOW = "^Settings$"


def parse_exec(value):
    """The arguments of a desktop entry's Exec value as a launcher reads them: the escapes of
    every string value first, then the quoting of arguments, then "%%" for "%"."""
    escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
    unescaped, i = "", 0
    while i < len(value):
        if value[i] == "\\":
            i += 1
            unescaped += escapes.get(value[i], value[i])
        else:
            unescaped += value[i]
        i += 1
    arguments, current, in_argument, i = [], "", False, 0
    while i < len(unescaped):
        c = unescaped[i]
        if c == " ":
            if in_argument:
                arguments.append(current)
            current, in_argument = "", False
        elif c == '"':
            in_argument = True
            i += 1
            while unescaped[i] != '"':
                if unescaped[i] == "\\":
                    i += 1
                current += unescaped[i]
                i += 1
        else:
            in_argument = True
            current += c
        i += 1
    if in_argument:
        arguments.append(current)
    return [a.replace("%%", "%") for a in arguments]


class SettingsScenarios:
    # -- helpers ------------------------------------------------------------------------------
    def settings_window(self):
        # Only the window itself carries the title in WM_NAME too; inner windows of its
        # controls may carry it in _NET_WM_NAME alone and outlive it for a moment.
        windows = [w for w in self.session.x.managed_windows_of(self.pid, SETTINGS_WINDOW, only_visible=True)
                   if w.name == "Settings"]
        return windows[0].id if windows else None

    def wait_settings_window(self, shown=True):
        if shown:
            return wait_until(self.settings_window, 20, "the settings window to show")
        wait_until(lambda: not self.settings_window(), 10, "the settings window to close")
        return None

    def settings_node(self, name, role=None, state=None):
        """A named control of the settings window as the accessibility tree shows it, once it
        has the state asked for."""

        def find():
            for node in self.window_nodes("Settings"):
                if (node["name"] == name and (role is None or node["role"] == role) and node["extents"]
                        and (state is None or state in node["states"])):
                    return node
            return None

        return wait_until(find, 10, f"the control {name!r} of the settings window" + (f", {state}" if state else ""))

    def settings_control(self, name, role=None):
        """The centre of a named control of the settings window."""
        x, y, w, h = self.settings_node(name, role)["extents"]
        return x + w // 2, y + h // 2

    def stored_settings(self):
        parser = configparser.ConfigParser(interpolation=None)
        parser.optionxform = str
        parser.read(self.sandbox.settings_file, encoding="utf-8")
        return dict(parser["Settings"]) if parser.has_section("Settings") else {}

    def settings_file_bytes(self):
        with open(self.sandbox.settings_file, "rb") as settings:
            return settings.read()

    @staticmethod
    def _unless_x_error(read):
        try:
            return read()
        except RuntimeError:
            return None

    def autostart_entry(self):
        return os.path.join(self.session.config_home, "autostart", "linetally.desktop")

    # -- scenarios ----------------------------------------------------------------------------
    def test_settings_changed_with_mouse_and_keyboard_are_saved(self):
        self.start_program(CheckIntervalIndex=4)
        x = self.session.x
        x.click(*self.button_centre("Settings..."))
        window = self.wait_settings_window()
        self.save_artifact("settings-window.png", window)
        x.activate(window)

        # The mouse ticks "Hide on start"; the access keys tick the others and reach the lists.
        x.click(*self.settings_control("Hide on start", "check box"))
        x.key("alt+n")  # E&nable monitoring on start
        x.key("alt+h", "End")  # C&heck status every: the last interval, 60 seconds
        x.key("alt+e")  # &Enter Cost enables the cost box
        self.settings_node("Minute cost", state="enabled")
        x.key("Tab")
        x.key("1", "a", "2", "BackSpace")  # the filter keeps the digits only
        x.key("alt+m", "Home")  # &Monitored Connection: the first entry
        self.save_artifact("settings-window-changed.png", window)
        x.key("Return")
        self.wait_settings_window(shown=False)

        stored = self.stored_settings()
        expected = {"HideOnStart": "1", "EnableMonitorOnStart": "1", "CheckIntervalIndex": "9", "CostEntered": "1",
                    "Cost": "12", "AllConnections": "0", "MonitoredConnection": "Provider", "StartWithWindows": "0"}
        self.assertEqual({k: stored.get(k) for k in expected}, expected)
        self.assertFalse(os.path.exists(self.autostart_entry()))
        self.assertTrue(self.sandbox.is_running())

    def test_settings_cancel_and_close_box_change_nothing(self):
        self.start_program(HideOnStart=0, CheckIntervalIndex=2)
        before = self.settings_file_bytes()
        x = self.session.x
        before_values = self.stored_settings()
        for leave in ("Cancel", "Escape", "alt+F4"):
            self.choose_from_tray_menu("t")  # Se&ttings...
            window = self.wait_settings_window()
            x.activate(window)
            x.click(*self.settings_control("Hide on start", "check box"))
            x.click(*self.settings_control("Clear History", "check box"))
            x.key("alt+h", "End")
            if leave == "Cancel":
                x.click(*self.settings_control("Cancel", "push button"))
            else:
                x.key(leave)
            self.wait_settings_window(shown=False)
            self.assertEqual(self.settings_file_bytes(), before, f"leaving with {leave} saved something")
            self.assertTrue(self.sandbox.is_running())
        # The next opening shows what is stored: OK stores the same values again.
        self.choose_from_tray_menu("t")
        x.activate(self.wait_settings_window())
        x.key("Return")
        self.wait_settings_window(shown=False)
        self.assertEqual(self.stored_settings(), before_values)

    def test_enter_on_cancel_saves_nothing_and_delete_edits_the_cost(self):
        today = datetime.date.today()
        self.seed_periods([(today, "08:00:00", "09:05:00", 65, "Provider"),
                           (today, "20:00:00", "20:30:00", 30, "Provider")])
        self.start_program(CostEntered=1, Cost=123)
        before = self.settings_file_bytes()
        periods = self.sandbox.durations()
        x = self.session.x

        # Clear History ticked, Tab to Cancel, Enter: Cancel, not OK, takes the key.
        for enter in ("Return", "KP_Enter"):
            x.click(*self.button_centre("Settings..."))
            x.activate(self.wait_settings_window())
            x.key("alt+l")  # C&lear History
            self.settings_node("Clear History", "check box", state="checked")
            x.key("alt+i")  # H&ide on start, so that a saving would change the file
            self.settings_node("Hide on start", "check box", state="checked")
            self.tab_to("Settings", "Cancel")
            self.save_artifact(f"settings-cancel-focused-{enter}.png", self.settings_window())
            x.key(enter)
            self.wait_settings_window(shown=False)
            self.assertEqual(self.settings_file_bytes(), before, f"{enter} on Cancel saved the settings")
            self.assertEqual(self.sandbox.durations(), periods, f"{enter} on Cancel cleared the history")
            self.assertTrue(self.sandbox.is_running())

        # The Delete key in the cost box deletes the character after the caret; Enter there
        # saves.
        x.click(*self.button_centre("Settings..."))
        x.activate(self.wait_settings_window())
        x.click(*self.settings_control("Minute cost", "text"))
        x.key("Home", "Delete")
        wait_until(lambda: self.settings_node("Minute cost", "text")["text"] == "23", 10,
                   "the cost box to read 23")
        x.key("Return")
        self.wait_settings_window(shown=False)
        self.assertEqual(self.stored_settings().get("Cost"), "23")
        self.assertEqual(self.sandbox.durations(), periods)

    def test_start_at_login_entry_starts_the_program_hidden(self):
        self.start_program()
        x = self.session.x
        x.click(*self.button_centre("Settings..."))
        self.wait_settings_window()
        x.click(*self.settings_control("Start with windows", "check box"))
        x.click(*self.settings_control("OK", "push button"))
        self.wait_settings_window(shown=False)
        wait_until(lambda: os.path.exists(self.autostart_entry()), 10, "the autostart entry")
        self.assertEqual(self.stored_settings().get("StartWithWindows"), "1")

        with open(self.autostart_entry(), encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        self.assertIn("Type=Application", lines)
        self.assertIn("Name=Linetally 1.0", lines)
        command = parse_exec(next(line for line in lines if line.startswith("Exec="))[len("Exec="):])
        self.assertEqual(command, [self.sandbox.executable, "startup"])

        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)

        # As the desktop session does at log-in.
        self.sandbox.process = self.session.table.start("linetally-autostart", command, self.sandbox.env())
        with open(f"/proc/{self.pid}/cmdline", "rb") as cmdline:
            self.assertEqual(cmdline.read().split(b"\0")[:-1], [a.encode() for a in command])
        # The first program's windows may still be going away while the tree is read.
        wait_until(lambda: self._unless_x_error(lambda: self.session.x.tray_icon_of(self.pid)), 20,
                   "the icon in the notification area")
        wait_until(lambda: self.session.x.windows_of(self.pid, "^Linetally$"), 20, "the main window to exist")
        wait_until(lambda: self._unless_x_error(lambda: not self.main_window(only_visible=True)), 20,
                   "the main window to hide")
        self.save_artifact("started-at-login.png")
        self.assertTrue(self.sandbox.is_running())

"""End-to-end scenarios of the history window: opened from the main window and from the
tray menu, choices made with the mouse and the keyboard, and the result grid read through
the accessibility bus."""

import datetime
import sqlite3

from waiting import wait_until

HISTORY_WINDOW = "^History$"
NO_ENTRIES = "No dial up connections detected !!"


class HistoryScenarios:
    # -- set-up -----------------------------------------------------------------------------
    def seed_periods(self, periods):
        """Writes recorded periods into the sandbox's usage database before the program starts:
        (day, from, to, minutes, connection name) each."""
        connection = sqlite3.connect(self.sandbox.database, timeout=10)
        try:
            days = sorted({period[0] for period in periods})
            day_ids = {day: index for index, day in enumerate(days)}
            connection.executemany("INSERT INTO days (DayID, DayDate) VALUES (?, ?)",
                                   [(day_ids[day], day.isoformat()) for day in days])
            connection.executemany(
                "INSERT INTO durations (DurationID, DayID, FromTime, ToTime, Duration, ConnectionName) "
                "VALUES (?, ?, ?, ?, ?, ?)",
                [(index, day_ids[day], start, end, minutes, name)
                 for index, (day, start, end, minutes, name) in enumerate(periods)])
            connection.commit()
        finally:
            connection.close()

    # -- what the user sees ---------------------------------------------------------------
    def history_window(self, only_visible=True):
        # xdotool may also list the main window under that name: keep the one the tree names so.
        windows = [w for w in self.session.x.managed_windows_of(self.pid, HISTORY_WINDOW, only_visible)
                   if w.name == "History"]
        return windows[0].id if windows else None

    def history_nodes(self):
        """The accessibility nodes inside the history window."""
        return self.window_nodes("History")

    def click_control(self, name, role=None):
        controls = [n for n in self.history_nodes() if n["name"] == name and n["extents"]
                    and (role is None or n["role"] == role) and "showing" in n["states"]]
        self.assertTrue(controls, f"no control {name!r} in the history window")
        x, y, w, h = controls[0]["extents"]
        self.session.x.click(x + min(w // 2, 8) if role == "radio button" else x + w // 2, y + h // 2)

    def grid(self):
        """The result grid as a screen reader reads it: its column headers and its rows of cells."""
        nodes = self.history_nodes()
        tables = [n for n in nodes if n["role"] == "table" and n["name"] == "Results"]
        if not tables:
            return None
        table = tables[0]["index"]
        children = [n for n in nodes if n["parent"] == table]
        headers = [n["name"] for n in children if n["role"] == "table column header"]
        cells = [n for n in children if n["role"] == "table cell"]
        if not headers:
            return None
        rows = [[c["name"] for c in cells[i:i + len(headers)]] for i in range(0, len(cells), len(headers))]
        return headers, rows

    def wait_grid(self, headers, timeout=20):
        def shown():
            grid = self.grid()
            return grid if grid and grid[0] == headers and grid[1] else False

        return wait_until(shown, timeout, f"the grid to show the columns {headers}", interval=0.5)

    def wait_history_window(self):
        return wait_until(self.history_window, 20, "the history window to show")

    # -- scenarios ------------------------------------------------------------------------
    def test_history_from_the_main_window_with_mouse_and_keyboard(self):
        today = datetime.date.today()
        self.seed_periods([
            (today, "08:00:00", "09:05:00", 65, "Provider"),
            (today, "20:00:00", "20:30:00", 30, "Other"),
            (datetime.date(2001, 5, 10), "10:00:00", "12:01:00", 121, "Provider"),
        ])
        self.start_program(EnableMonitorOnStart=0)
        x = self.session.x
        # Enter on the focused "&History" presses it, not "C&onnect", the default button.
        main = self.main_window(only_visible=True)
        x.activate(main)
        self.tab_to("Linetally", "History")
        x.key("Return")
        window = self.wait_history_window()
        short = x.run(["xwininfo", "-id", str(window)]).stdout
        # It belongs to the main window, so it has no taskbar button, and has an icon of its own.
        self.assertEqual(x.transient_for(window), main)
        self.assertIn("Icon (", x.icon(window))
        self.assertNotEqual(x.icon(window), x.icon(main))

        # With the mouse: a summary by date of the year 2001, typed over the placeholder.
        self.click_control("On year :", "radio button")
        self.click_control("On year: year", "text")
        x.key("2", "0", "0", "1")
        self.click_control("Summary", "radio button")
        x.key("Return")
        headers, rows = self.wait_grid(["Date ", "Total Duration", "Total Hours", "Total Minutes"])
        self.assertEqual(rows, [["10/05/2001", "121", "2", "1"]])
        tall = x.run(["xwininfo", "-id", str(window)]).stdout
        self.assertGreater(_height(tall) - _height(short), 200, "the window did not grow to show the grid")
        self.save_artifact("history-window-tall.png", window)

        # With the keyboard: back to today's details, then Enter. The access key of the
        # period frame returns to the year box, typed in last; the period buttons are before it.
        x.key("alt+o", "shift+Tab")
        for _ in range(6):
            x.key("Up")
        x.key("alt+p", "Up", "Return")
        headers, rows = self.wait_grid(["Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"])
        day = today.strftime("%d/%m/%Y")
        self.assertEqual(sorted(rows), [[day, "08:00:00", "09:05:00", "65", "1", "5", "Provider"],
                                        [day, "20:00:00", "20:30:00", "30", "0", "30", "Other"]])

        # Enter in the connection box, entered with Tab, runs "&Result" for that connection.
        self.click_control("This connection", "radio button")
        self.tab_to("History", "Provider", "combo box")  # a combo box is read out by its text
        x.key("Return")
        headers, rows = wait_until(lambda: (grid := self.grid()) and len(grid[1]) == 1 and grid, 20,
                                   "the rows of one connection")
        self.assertEqual(rows, [[day, "08:00:00", "09:05:00", "65", "1", "5", "Provider"]])

        # Esc closes the window; the main window is usable again.
        x.key("Escape")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")
        x.click(*self.button_centre("History"))
        x.activate(self.wait_history_window())
        self.assertIsNone(self.grid() and self.grid()[1] or None, "rows kept after the window was closed")
        # Enter on the focused "&Close" closes, rather than run "&Result".
        self.tab_to("History", "Close")
        x.key("Return")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")
        self.assertTrue(self.sandbox.is_running())

    def test_history_from_the_tray_menu_keeps_its_rows_when_hidden(self):
        today = datetime.date.today()
        self.seed_periods([(today, "08:00:00", "09:05:00", 65, "Provider")])
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        self.wait_status(20, monitor="Active")
        self.choose_from_tray_menu("h")
        window = self.wait_history_window()
        self.session.x.activate(window)
        self.session.x.key("Return")
        headers, rows = self.wait_grid(["Date ", "From ", "To ", "Duration", "Hours", "Minutes", "Connection Name"])
        self.assertEqual(rows, [[today.strftime("%d/%m/%Y"), "08:00:00", "09:05:00", "65", "1", "5", "Provider"]])

        # The monitor goes on polling while the window is open.
        line = self.sandbox.bring_line_up("Provider")
        self.wait_status(15, monitor="Active", line="Online")
        self.assertTrue(self.history_window(), "the history window closed while the line came up")

        # The close box hides the window; opened again, it shows the same rows.
        self.session.x.activate(window)
        self.session.x.key("alt+F4")
        wait_until(lambda: not self.history_window(), 10, "the history window to hide")
        self.choose_from_tray_menu("h")
        self.session.x.activate(self.wait_history_window())
        self.assertEqual(self.wait_grid(headers)[1], rows)
        self.session.x.key("Escape")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")
        line.hang_up()
        self.wait_status(15, line="Offline")

    def test_start_without_phonebook_entries_through_pppd_and_networkmanager(self):
        # Most new installations have no dial-up connection yet: an empty pppd peers folder, or
        # NetworkManager with a wired profile only. Either way the program comes up without a
        # box, and the history window says that no connection was found.
        self.sandbox.remove_peers()
        self.start_and_check_without_entries("pppd")
        self.sandbox.start_network_manager([{"connection": {"id": "Wired connection 1", "type": "802-3-ethernet"}}])
        self.start_and_check_without_entries("NetworkManager")

    def start_and_check_without_entries(self, service):
        self.sandbox.write_settings()
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True) or self.error_boxes(), 30,
                   "the main window or a box")
        self.assertEqual(self.error_boxes(), [], f"a box at the start through {service}")
        x = self.session.x
        x.activate(wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show"))
        x.key("alt+h")
        window = self.wait_history_window()
        lists = [n["name"] for n in self.history_nodes() if n["role"] == "combo box"]
        self.assertEqual(lists, [NO_ENTRIES], service)
        self.assertEqual(self.error_boxes(), [], f"a box in the history window through {service}")
        x.activate(window)
        x.key("Escape")
        wait_until(lambda: not self.history_window(), 10, "the history window to close")
        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)


def _height(xwininfo_output):
    for line in xwininfo_output.splitlines():
        if line.strip().startswith("Height:"):
            return int(line.split(":")[1])
    raise AssertionError(f"no height in {xwininfo_output!r}")

#!/usr/bin/python3
"""End-to-end scenarios: the real linetally program on a real X display with a window
manager and a notification-area host, driven with the mouse and keyboard as a user would,
and judged by what is on screen (window visibility, the accessibility tree, the icon's
tooltip), in the usage database and in the settings file.

    linetally_e2e.py                       every scenario, LINETALLY_E2E_JOBS (4) at a time, each on its own display
    linetally_e2e.py LinetallyEndToEnd.X   the named scenarios, one after the other

Environment: LINETALLY_TEST_BIN (the folder with linetally and linetally-mkdb),
LINETALLY_TEST_TOOLS (the folder with fake_pppd), LINETALLY_E2E_ARTIFACTS (where the
screenshots and logs go). Exit status 77 when the desktop tools are not installed.
"""

import datetime
import importlib.util
import json
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import unittest
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True  # keep the source folder clean
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from desktop_session import DesktopSession  # noqa: E402
from process_table import become_subreaper, die_with_parent  # noqa: E402
from program_sandbox import ProgramSandbox  # noqa: E402
from scenarios_desktop import DesktopScenarios  # noqa: E402
from scenarios_history import HistoryScenarios  # noqa: E402
from scenarios_one_instance import OneInstanceScenarios  # noqa: E402
from scenarios_password import PasswordScenarios  # noqa: E402
from scenarios_plan import PlanScenarios  # noqa: E402
from scenarios_reliability import ReliabilityScenarios  # noqa: E402
from scenarios_settings import SettingsScenarios  # noqa: E402
from scenarios_traffic import TrafficScenarios  # noqa: E402
from scenarios_tray_hosts import TrayHostScenarios  # noqa: E402
from waiting import WaitTimeout, wait_until  # noqa: E402

BIN_DIR = os.environ.get("LINETALLY_TEST_BIN", "")
TOOLS_DIR = os.environ.get("LINETALLY_TEST_TOOLS", "")
ARTIFACTS = os.environ.get("LINETALLY_E2E_ARTIFACTS") or os.path.join(TOOLS_DIR or os.getcwd(), "e2e-artifacts")
SCENARIO_TIMEOUT = 270  # seconds for one scenario, set-up and teardown included
# Scenarios that run at the same time, each on its own display.
PARALLEL_SCENARIOS = int(os.environ.get("LINETALLY_E2E_JOBS", "4"))
REQUIRED_TOOLS = ("Xvfb", "openbox", "trayer", "xdotool", "xwininfo", "xprop", "import", "dbus-daemon",
                  "dbus-send", "/usr/libexec/at-spi-bus-launcher")
SKIP = 77

TITLE = "[Linetally 1.0]"
MAIN_WINDOW = "^Linetally$"
# The caption labels of the main window and the name each value label is read under.
STATUS_CAPTIONS = {"Monitor Status :": "monitor", "Status:": "line", "Current Duration:": "current",
                   "Total Duration:": "total"}
TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")


def finished_translations(language):
    """{(context, source text): translation} of the finished entries of the committed
    linetally_<language>.ts; the build leaves the unfinished ones out."""
    entries = {}
    for context in ElementTree.parse(os.path.join(TRANSLATIONS, f"linetally_{language}.ts")).getroot().iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is not None and translation.get("type") is None and translation.text:
                entries[(context.findtext("name"), message.findtext("source"))] = translation.text
    return entries


def without_access_keys(caption):
    """A caption as a screen reader reads it: "&&" is one ampersand, other ampersands go."""
    return re.sub(r"&(.)|&$", lambda match: match.group(1) or "", caption)


class LinetallyEndToEnd(HistoryScenarios, PasswordScenarios, SettingsScenarios, OneInstanceScenarios,
                        TrayHostScenarios, ReliabilityScenarios, DesktopScenarios, TrafficScenarios, PlanScenarios,
                        unittest.TestCase):
    # -- fixture ----------------------------------------------------------------------------
    def setUp(self):
        self.artifacts = os.path.join(ARTIFACTS, self._testMethodName)
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.root = tempfile.mkdtemp(prefix="linetally-e2e-")
        self.session = DesktopSession(self.root, os.path.join(self.artifacts, "logs"))
        self.sandbox = None
        self.addCleanup(self._tear_down)
        self.session.start()
        self.sandbox = ProgramSandbox(os.path.join(self.root, "sandbox"), self.session, BIN_DIR, TOOLS_DIR)
        self.sandbox.add_peer("Provider")

    def _tear_down(self):
        if self.session.x is not None:
            try:
                self.session.x.screenshot(os.path.join(self.artifacts, "last-screen.png"))
            except Exception as error:  # the display may already be gone
                print(f"no last screenshot: {error}")
        if self.sandbox is not None and self.sandbox.is_running():
            try:
                with open(os.path.join(self.artifacts, "last-accessibility.json"), "w", encoding="utf-8") as dump:
                    json.dump(self.session.accessibility_snapshot(self.pid), dump, indent=1)
            except Exception as error:
                print(f"no last accessibility tree: {error}")
        stragglers = self.session.stop()
        if stragglers:
            print(f"teardown had to kill: {', '.join(stragglers)}")
        if self.sandbox is not None and os.path.exists(self.sandbox.database):
            shutil.copy2(self.sandbox.database, os.path.join(self.artifacts, "db2.mdb"))
        shutil.rmtree(self.root, ignore_errors=True)

    def start_program(self, **settings):
        self.sandbox.write_settings(**settings)
        self.sandbox.start()
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        return self.sandbox.process

    # -- what the user sees ----------------------------------------------------------------
    @property
    def pid(self):
        return self.sandbox.process.pid

    def main_window(self, only_visible=False):
        windows = self.session.x.managed_windows_of(self.pid, MAIN_WINDOW, only_visible)
        return windows[0].id if windows else None

    def main_window_nodes(self):
        """The accessibility nodes inside the main window (not the tooltip or other windows)."""
        return self.window_nodes("Linetally")

    def window_nodes(self, title):
        """The accessibility nodes inside the program's top-level window named `title`."""
        nodes = self.session.accessibility_snapshot(self.pid)
        tops = [n for n in nodes if n["depth"] == 1 and n["name"] == title]
        if not tops:
            return []
        inside = {tops[0]["index"]}
        result = []
        for node in nodes:
            if node["parent"] in inside:
                inside.add(node["index"])
                result.append(node)
        return result

    def focused_control(self, title):
        """(name, role) of the control with the keyboard focus in the window named title."""
        for node in self.window_nodes(title):
            if "focused" in node["states"] and node["role"] != "dialog" and node["role"] != "frame":
                return node["name"], node["role"]
        return None

    def tab_to(self, title, name, role="push button", limit=16):
        """Presses Tab, as a user does, until the named control of the window has the focus."""
        for _ in range(limit):
            now = self.focused_control(title)
            if now == (name, role):
                return
            self.session.x.key("Tab")
            wait_until(lambda: self.focused_control(title) != now, 5, f"the focus to leave {now}")
        self.fail(f"Tab does not reach {name!r} in the {title!r} window")

    def status(self):
        """The four status values of the main window, each read from the label to the right of
        its caption: {"monitor": "Active", "line": "Offline", "current": ..., "total": ...}."""
        labels = [n for n in self.main_window_nodes() if n["role"] == "label" and n["extents"]]
        values = {}
        for caption in labels:
            key = STATUS_CAPTIONS.get(caption["name"].strip())
            if key is None:
                continue
            cx, cy, _, ch = caption["extents"]
            beside = [n for n in labels if n is not caption and n["extents"][0] > cx
                      and abs((n["extents"][1] + n["extents"][3] / 2) - (cy + ch / 2)) <= ch / 2]
            if beside:
                values[key] = min(beside, key=lambda n: n["extents"][0])["name"]
        return values

    def wait_status(self, timeout, **expected):
        def matches():
            current = self.status()
            return current if all(current.get(k) == v for k, v in expected.items()) else False

        return wait_until(matches, timeout, f"the main window to show {expected}", interval=0.5)

    def button_centre(self, name):
        buttons = [n for n in self.main_window_nodes() if n["role"] == "push button" and n["name"] == name]
        self.assertTrue(buttons, f"no button {name!r} in the main window")
        x, y, w, h = buttons[0]["extents"]
        return x + w // 2, y + h // 2

    def tray_icon(self):
        return wait_until(lambda: self.session.x.tray_icon_of(self.pid), 20, "the icon in the notification area")

    def tray_tooltip(self):
        """Points at the icon as a user does and reads the tooltip that opens."""

        def tooltips():
            return [n["name"] for n in self.session.accessibility_snapshot(self.pid)
                    if n["role"] == "tool tip" and "showing" in n["states"]]

        # Move away first, so that the tooltip opens afresh with the current text.
        self.session.x.move_pointer(10, 740)
        wait_until(lambda: not tooltips(), 10, "the old tooltip to close")
        x, y = self.tray_icon().centre()
        self.session.x.move_pointer(x, y)
        self.session.x.move_pointer(x + 1, y)
        return wait_until(tooltips, 10, "the icon's tooltip")[0]

    def open_tray_menu(self):
        """Right-clicks the icon; returns the menu window that opens."""
        x = self.session.x
        before = set(x.windows_of(self.pid, only_visible=True))
        x.click(*self.tray_icon().centre(), button=3)

        def menu():
            new = set(x.windows_of(self.pid, only_visible=True)) - before
            menus = [w for w in x.tree() if w.id in new and w.height >= 60]
            return menus[0] if menus else None

        return wait_until(menu, 10, "the tray menu to open")

    def choose_from_tray_menu(self, mnemonic):
        self.open_tray_menu()
        self.session.x.key(mnemonic)

    def save_artifact(self, name, window_id=None):
        path = os.path.join(self.artifacts, name)
        self.session.x.screenshot(path, window_id)
        shutil.copy2(path, os.path.join(ARTIFACTS, name))

    def assert_recorded(self, duration, connection, dates):
        durations = self.sandbox.durations()
        self.assertEqual(len(durations), 1, f"durations: {durations}")
        _, day_id, from_time, to_time, recorded, name = durations[0]
        self.assertEqual((recorded, name), (duration, connection))
        for time_of_day in (from_time, to_time):
            datetime.time.fromisoformat(time_of_day)
        days = self.sandbox.days()
        self.assertEqual(len(days), 1, f"days: {days}")
        self.assertEqual(days[0][0], day_id)
        self.assertIn(days[0][1], {d.isoformat() for d in dates})

    # -- scenarios --------------------------------------------------------------------------
    def test_online_period_is_timed_shown_and_recorded(self):
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        self.wait_status(20, monitor="Active", line="Offline", current="0 Hours,0 Minutes.",
                         total="0 Hours,0 Minutes.")
        self.assertEqual(self.tray_tooltip(), f"{TITLE} Active Offline")

        first_day = datetime.date.today()
        line = self.sandbox.bring_line_up("Provider")
        self.wait_status(10, line="Online", current="0 Hours,0 Minutes.")
        self.wait_status(90, line="Online", current="0 Hours,1 Minutes.")
        self.assertEqual(self.tray_tooltip(), f"{TITLE} Active Online for: 0 Hours,1 Minutes.")
        self.save_artifact("main-window-online.png", self.main_window(only_visible=True))
        # Down once the second whole minute is counted: the last, partial minute counts too.
        self.wait_status(90, line="Online", current="0 Hours,2 Minutes.")
        line.hang_up()
        self.wait_status(10, monitor="Active", line="Offline", current="0 Hours,0 Minutes.",
                         total="0 Hours,3 Minutes.")
        self.assertEqual(self.tray_tooltip(), f"{TITLE} Active Offline")

        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        self.assert_recorded(3, "Provider", {first_day, datetime.date.today()})

    def test_window_hides_and_shows_through_the_icon(self):
        self.start_program(EnableMonitorOnStart=0)
        self.wait_status(20, monitor="Inactive", line="Offline", current="0 Hours,0 Minutes.",
                         total="0 Hours,0 Minutes.")
        self.assertEqual(self.tray_tooltip(), f"{TITLE} Inactive Offline")
        self.save_artifact("main-window.png", self.main_window(only_visible=True))
        x = self.session.x

        x.click(*self.button_centre("Hide"))
        wait_until(lambda: not self.main_window(only_visible=True), 10, "the window to hide after Hide")
        x.click(*self.tray_icon().centre(), repeat=2)
        wait_until(lambda: self.main_window(only_visible=True), 10, "the window to show after a double-click")

        x.activate(self.main_window(only_visible=True))
        x.key("Escape")
        wait_until(lambda: not self.main_window(only_visible=True), 10, "the window to hide after Escape")
        x.click(*self.tray_icon().centre(), repeat=2)
        wait_until(lambda: self.main_window(only_visible=True), 10, "the window to show after a double-click")

        self.open_tray_menu()
        self.save_artifact("tray-menu.png")
        x.key("Escape")
        self.assertTrue(self.sandbox.is_running())
        self.assertEqual(self.sandbox.durations(), [])

        # Started again on a German, a French, a Spanish and a Brazilian desktop (LANG set,
        # LANGUAGE unset): the main window and the tray menu read as the language's .ts
        # translates them, and in English where it does not yet. Once the .ts translates the
        # main window's captions, no English is left.
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        for language, lang in (("de", "de_DE.UTF-8"), ("fr", "fr_FR.UTF-8"), ("es", "es_ES.UTF-8"),
                               ("pt_BR", "pt_BR.UTF-8")):
            with self.subTest(language=language):
                self.start_in_language(language, lang)

    def start_in_language(self, language, lang):
        translations = finished_translations(language)

        def translated(context, source, *arguments):
            text = translations.get((context, source), source)
            for number, argument in enumerate(arguments, 1):
                text = text.replace(f"%{number}", argument)
            return without_access_keys(text).strip()

        env = self.sandbox.env()
        env["LANG"] = lang
        env.pop("LANGUAGE", None)
        self.sandbox.start(env=env)
        wait_until(lambda: self.main_window(only_visible=True), 30, f"the main window to show in {language}")
        labels = [translated("linetally::frmMain", caption) for caption in
                  ("&Connections:", "Monitor Status :", "Status: ", "Current Duration: ", "Total Duration:")]
        labels += [translated("MainWindowTexts", "Inactive"), translated("MainWindowTexts", "Offline"),
                   translated("DurationText", "%1 Hours,%2 Minutes.", "0", "0")]
        buttons = [translated("MainWindowTexts", caption)
                   for caption in ("C&onnect", "&Start", "&History", "Se&ttings...", "H&ide")]

        def shown(role):
            return {node["name"].strip() for node in self.main_window_nodes() if node["role"] == role}

        def missing():
            return sorted((set(labels) - shown("label")) | (set(buttons) - shown("push button")))

        try:
            wait_until(lambda: not missing(), 20, f"the main window's captions in {language}")
        except WaitTimeout:
            self.fail(f"the main window does not show {missing()} (as linetally_{language}.ts has them)")
        self.save_artifact(f"main-window-{language}.png", self.main_window(only_visible=True))

        items = [translated("MainWindowTexts", "C&onnect"), translated("MainWindowTexts", "&Start"),
                 translated("MainWindowTexts", "&History"), translated("PlanFeature", "&Usage..."),
                 translated("MainWindowTexts", "Se&ttings..."), translated("MainWindowTexts", "H&ide"),
                 translated("linetally::TrayMenu", "E&xit")]

        def open_menu():
            self.open_tray_menu()
            self.session.x.key("Down")

        menu = self.session.focused_menu(self.pid, open_menu)
        self.assertEqual([node["name"] for node in menu if node["role"] == "menu item"], items)
        self.save_artifact(f"tray-menu-{language}.png")
        self.session.x.key("Escape")
        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0)

    def test_exit_from_the_tray_menu_records_and_leaves_the_line_up(self):
        line = self.sandbox.bring_line_up("Provider")
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        first_day = datetime.date.today()
        self.wait_status(90, monitor="Active", line="Online", current="0 Hours,1 Minutes.")

        self.choose_from_tray_menu("x")
        self.assertEqual(self.sandbox.wait_ended(15), 0)
        self.assertTrue(line.is_up(), "the program hung up the line when it ended")
        self.assert_recorded(2, "Provider", {first_day, datetime.date.today()})

    def test_sigterm_records_the_current_period_and_ends(self):
        # A FIFO where the plan keeps the notices it sent, read at each counted minute: it is
        # no file, and is left alone.
        warnings = os.path.join(self.session.env["XDG_STATE_HOME"], "Linetally", "plan-warnings.json")
        os.makedirs(os.path.dirname(warnings))
        os.mkfifo(warnings)
        line = self.sandbox.bring_line_up("Provider")
        self.start_program(EnableMonitorOnStart=1, CheckIntervalIndex=0, AllConnections=1)
        first_day = datetime.date.today()
        self.wait_status(90, monitor="Active", line="Online", current="0 Hours,1 Minutes.")

        self.sandbox.process.send_signal(signal.SIGTERM)
        self.assertEqual(self.sandbox.wait_ended(15), 0, "the program did not shut down by itself")
        self.assertTrue(line.is_up(), "the program hung up the line when it ended")
        self.assert_recorded(2, "Provider", {first_day, datetime.date.today()})
        self.assertTrue(stat.S_ISFIFO(os.lstat(warnings).st_mode))


# -- running -------------------------------------------------------------------------------
class _Interrupted(BaseException):
    pass


def _on_terminate(signum, _frame):
    signal.signal(signum, signal.SIG_IGN)  # once: let the teardown finish
    raise _Interrupted(f"signal {signum}")


def _missing_prerequisites():
    missing = [tool for tool in REQUIRED_TOOLS if shutil.which(tool) is None]
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("python3-pyatspi")
    return missing


def _missing_build_outputs():
    wanted = [os.path.join(BIN_DIR, "linetally"), os.path.join(BIN_DIR, "linetally-mkdb"),
              os.path.join(TOOLS_DIR, "fake_pppd")]
    return [path for path in wanted if not os.access(path, os.X_OK)]


def _run_named(names):
    """One or more scenarios in this process, one after the other."""
    become_subreaper()
    signal.signal(signal.SIGTERM, _on_terminate)
    suite = unittest.defaultTestLoader.loadTestsFromNames(names, sys.modules[__name__])
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


def _run_all_at_once():
    """Every scenario in its own process and on its own display, a few at the same time."""
    names = list(unittest.defaultTestLoader.getTestCaseNames(LinetallyEndToEnd))
    os.makedirs(ARTIFACTS, exist_ok=True)
    started = time.monotonic()
    pending = list(names)
    running = []  # (name, process, log, started)
    results = {}

    def terminate_all(signum, _frame):
        pending.clear()
        for _, process, _, _ in running:
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
        signal.signal(signum, signal.SIG_DFL)

    signal.signal(signal.SIGTERM, terminate_all)
    signal.signal(signal.SIGINT, terminate_all)
    while pending or running:
        while pending and len(running) < PARALLEL_SCENARIOS:
            name = pending.pop(0)
            log = open(os.path.join(ARTIFACTS, f"{name}.log"), "w+", encoding="utf-8")
            process = subprocess.Popen([sys.executable, os.path.abspath(__file__), f"LinetallyEndToEnd.{name}"],
                                       stdout=log, stderr=subprocess.STDOUT, start_new_session=True,
                                       preexec_fn=die_with_parent)
            running.append((name, process, log, time.monotonic()))
        time.sleep(0.2)
        for entry in list(running):
            name, process, log, begun = entry
            if process.poll() is None and time.monotonic() - begun < SCENARIO_TIMEOUT:
                continue
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)  # its own teardown ends its desktop
                try:
                    process.wait(30)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
                log.write(f"\n{name}: stopped after {SCENARIO_TIMEOUT} s\n")
            running.remove(entry)
            log.seek(0)
            results[name] = (process.returncode, log.read().rstrip())
            log.close()
    failed = []
    for name in names:
        returncode, output = results.get(name, (1, "not run"))
        print(f"===== {name} ({'passed' if returncode == 0 else 'FAILED'})")
        print(output)
        if returncode != 0:
            failed.append(name)
    elapsed = time.monotonic() - started
    print(f"===== screenshots and logs: {ARTIFACTS}")
    if failed:
        print(f"FAILED: {len(failed)} of {len(names)} end-to-end scenarios ({', '.join(failed)}) in {elapsed:.0f} s")
        return 1
    print(f"OK: {len(names)} end-to-end scenarios passed in {elapsed:.0f} s")
    return 0


def main():
    missing = _missing_prerequisites()
    if missing:
        print(f"SKIPPED: not installed: {', '.join(missing)}")
        return SKIP
    absent = _missing_build_outputs()
    if absent:
        print(f"FAILED: not built: {', '.join(absent)}")
        return 1
    if len(sys.argv) > 1:
        return _run_named(sys.argv[1:])
    return _run_all_at_once()


if __name__ == "__main__":
    sys.exit(main())

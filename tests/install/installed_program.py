#!/usr/bin/python3
"""The program as `cmake --install` lays it out: installs the build into a temporary prefix,
validates the menu entry and the AppStream metadata with the real validators, and runs the
installed program as a user with an empty home: it copies the shipped empty database into
the user's data folder once, and records an online period of a stand-in pppd line there.
`linetally report` runs without a display or a session bus while another process writes to
the file, and the installed bash completion completes its options.

Environment: LINETALLY_BUILD_DIR (the build folder), LINETALLY_CMAKE (the cmake to install
with), LINETALLY_TEST_TOOLS (the folder with fake_pppd). Exit status 77 when a validator is not installed."""

import os
import shutil
import ctypes
import signal
import sqlite3
import subprocess
import sys
import sysconfig
import tempfile
import time
import unittest

sys.dont_write_bytecode = True

BUILD_DIR = os.environ.get("LINETALLY_BUILD_DIR", "")
CMAKE = os.environ.get("LINETALLY_CMAKE", "cmake")
TOOLS_DIR = os.environ.get("LINETALLY_TEST_TOOLS", "")
VALIDATORS = ("desktop-file-validate", "appstreamcli")
SKIP = 77
SHIPPED = os.path.join("share", "linetally", "db2.mdb")
INSTALLED = {
    "program": os.path.join("bin", "linetally"),
    "shipped database": SHIPPED,
    "desktop entry": os.path.join("share", "applications", "linetally.desktop"),
    "icon": os.path.join("share", "icons", "hicolor", "scalable", "apps", "linetally.svg"),
    "AppStream metadata": os.path.join("share", "metainfo", "org.brisko.Linetally.metainfo.xml"),
    "manual page": os.path.join("share", "man", "man1", "linetally.1.gz"),
    "copyright": os.path.join("share", "doc", "linetally", "copyright"),
    "change log": os.path.join("share", "doc", "linetally", "changelog.gz"),
    "bash completion": os.path.join("share", "bash-completion", "completions", "linetally"),
    **{f"{language} translation": os.path.join("share", "linetally", "translations", f"linetally_{language}.qm")
       for language in ("de", "fr", "es", "pt_BR")},
    # The usage window's charts, loaded by the program from its private library folder.
    "chart module": os.path.join("lib", sysconfig.get_config_var("MULTIARCH") or "", "linetally",
                                 "linetally-charts.so"),
}
SETTINGS = "[Settings]\nAllConnections=1\nCheckIntervalIndex=0\nEnableMonitorOnStart=1\nHideOnStart=0\n"


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.2)
    raise AssertionError(f"timed out after {timeout} s waiting for {what}")


def rows(database, sql):
    connection = sqlite3.connect(f"file:{database}?mode=ro", uri=True, timeout=10)
    try:
        return connection.execute(sql).fetchall()
    finally:
        connection.close()


class InstalledProgram(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="linetally-install-")
        cls.prefix = os.path.join(cls.root, "prefix")
        result = subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix],
                                capture_output=True, text=True, timeout=120)
        if result.returncode != 0:
            raise AssertionError(f"cmake --install failed:\n{result.stdout}\n{result.stderr}")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def setUp(self):
        self.processes = []
        self.addCleanup(self._stop_all)

    def _stop_all(self):
        for process in self.processes:
            if process.poll() is None:
                process.kill()
                process.wait()

    def installed(self, what):
        return os.path.join(self.prefix, INSTALLED[what])

    def user_env(self, home):
        env = {key: value for key, value in os.environ.items()
               if not key.startswith(("XDG_", "DBUS_", "LINETALLY_", "FAKE_PPPD_", "QT_"))}
        runtime = os.path.join(home, ".runtime")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env.update({"HOME": home, "QT_QPA_PLATFORM": "offscreen", "XDG_RUNTIME_DIR": runtime,
                    "PATH": os.path.join(self.prefix, "bin") + os.pathsep + env.get("PATH", "/usr/bin:/bin")})
        return env

    # -- what is installed -------------------------------------------------------------------
    def test_installs_every_file_and_they_validate(self):
        for what in INSTALLED:
            with self.subTest(what):
                self.assertTrue(os.path.isfile(self.installed(what)), f"{what} not installed")
        self.assertTrue(os.access(self.installed("program"), os.X_OK))
        # The module loads (its libraries are found) and has the two functions the program calls.
        module = ctypes.CDLL(self.installed("chart module"))
        for function in ("linetally_make_usage_chart_2", "linetally_fill_usage_chart_2"):
            self.assertTrue(hasattr(module, function), function)
        # The shipped database is empty, and nothing stands beside the installed program.
        self.assertEqual(rows(self.installed("shipped database"), "SELECT COUNT(*) FROM durations"), [(0,)])
        self.assertFalse(os.path.exists(os.path.join(self.prefix, "bin", "db2.mdb")))

        for command in (["desktop-file-validate", self.installed("desktop entry")],
                        ["appstreamcli", "validate", "--no-net", self.installed("AppStream metadata")]):
            with self.subTest(command[0]):
                result = subprocess.run(command, capture_output=True, text=True, timeout=60)
                self.assertEqual(result.returncode, 0, f"{command}:\n{result.stdout}{result.stderr}")
        with open(self.installed("desktop entry"), encoding="utf-8") as entry:
            lines = entry.read().splitlines()
        for expected in ("Exec=linetally", "Icon=linetally"):
            self.assertIn(expected, lines)
        self.assertIn("Network", next(line for line in lines if line.startswith("Categories=")).split("=")[1].split(";"))

    def test_command_line_names_both_database_places(self):
        home = os.path.join(self.root, "help-home")
        os.makedirs(home)
        cases = {
            "--help": ["db2.mdb", os.path.join(home, ".local", "share", "Linetally", "db2.mdb"),
                       os.path.join(self.prefix, SHIPPED), os.path.join(self.prefix, "bin", "db2.mdb"),
                       "linetally report", "--month 2000-02 --by day --format json"],
            "--version": ["Linetally 1.0"],
        }
        for option, expected in cases.items():
            with self.subTest(option):
                result = subprocess.run(["linetally", option], env=self.user_env(home), capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                for text in expected:
                    self.assertIn(text, result.stdout)
        self.assertFalse(os.path.exists(os.path.join(home, ".local", "share", "Linetally")),
                         "--help must not copy the database")

    def test_bash_completion_completes_the_report(self):
        cases = {
            "linetally rep": ["report"],
            "linetally report --f": ["--format", "--from"],
            "linetally report --by ": ["connection", "day", "month", "period", "total", "week", "year"],
            "linetally report --format c": ["csv"],
        }
        for line, expected in cases.items():
            with self.subTest(line):
                script = (f'source "{self.installed("bash completion")}"\n'
                          f'read -ra COMP_WORDS <<< "{line}"\n'
                          f'[[ "{line}" == *" " ]] && COMP_WORDS+=("")\n'
                          'COMP_CWORD=$(( ${#COMP_WORDS[@]} - 1 ))\n'
                          'complete -p linetally >/dev/null && _linetally && printf "%s\\n" "${COMPREPLY[@]}"\n')
                result = subprocess.run(["bash", "--norc", "--noprofile", "-c", script], capture_output=True,
                                        text=True, timeout=30)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(sorted(result.stdout.split()), expected)

    def test_report_without_display_or_bus_while_a_writer_holds_the_file(self):
        home = os.path.join(self.root, "report-home")
        os.makedirs(os.path.join(home, ".config", "Brisko"))
        with open(os.path.join(home, ".config", "Brisko", "Linetally.conf"), "w", encoding="utf-8") as conf:
            conf.write("[Settings]\nCostEntered=1\nCost=2\n")
        database = os.path.join(self.root, "report.mdb")
        # The shipped file has every part of the usage file, the traffic table too: periods
        # without traffic read as traffic not counted.
        shutil.copyfile(self.installed("shipped database"), database)
        writer = sqlite3.connect(database, isolation_level=None)
        writer.executescript(
            "INSERT INTO days VALUES (0, '2000-02-03'), (1, '2000-02-29');"
            "INSERT INTO durations VALUES (0, 0, '08:00:00', '09:35:00', 95, 'Home'),"
            " (1, 0, '23:50:00', '00:20:00', 30, 'Work'), (2, 1, '10:00:00', '12:01:00', 121, 'Home');")
        # Another process in the middle of a write transaction, with a period not committed.
        writer.execute("BEGIN IMMEDIATE")
        writer.execute("INSERT INTO durations VALUES (3, 1, '13:00:00', '14:00:00', 60, 'Pending')")
        before = open(database, "rb").read()
        env = self.user_env(home)
        for name in ("QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            env.pop(name, None)
        try:
            result = subprocess.run(["linetally", "report", "--month", "2000-02", "--by", "day", "--format", "json",
                                     "--database", database], env=env, capture_output=True, text=True, timeout=30)
        finally:
            writer.execute("ROLLBACK")
            writer.close()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(result.stdout,
                         '{"version": 1, "from": "2000-02-01", "to": "2000-02-29", "by": "day", "rows": [\n'
                         '  {"date": "2000-02-03", "minutes": 125, "cost": 250, "bytes_in": null, "bytes_out": null},\n'
                         '  {"date": "2000-02-29", "minutes": 121, "cost": 242, "bytes_in": null, "bytes_out": null}\n'
                         ']}\n')
        self.assertEqual(open(database, "rb").read(), before)
        # The user has no usage database of their own: the report says so and makes none.
        result = subprocess.run(["linetally", "report"], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 3)
        self.assertTrue(result.stderr.startswith("linetally report: Could not find file."), result.stderr)
        self.assertFalse(os.path.exists(os.path.join(home, ".local", "share", "Linetally")))

    # -- running it ----------------------------------------------------------------------------
    def test_first_start_copies_the_shipped_database_once_and_records_there(self):
        home = os.path.join(self.root, "home")
        peers = os.path.join(self.root, "peers")
        run = os.path.join(self.root, "run")
        for folder in (os.path.join(home, ".config", "Brisko"), peers, run):
            os.makedirs(folder)
        with open(os.path.join(home, ".config", "Brisko", "Linetally.conf"), "w", encoding="utf-8") as conf:
            conf.write(SETTINGS)
        with open(os.path.join(peers, "Provider"), "w", encoding="utf-8") as peer:
            peer.write("noauth\n")
        env = self.user_env(home)
        env.update({"LINETALLY_DIALUP": "pppd", "LINETALLY_PPP_PEERS": peers, "LINETALLY_PPP_RUN": run})
        database = os.path.join(home, ".local", "share", "Linetally", "db2.mdb")

        line = subprocess.Popen(["pppd", "call", "Provider"], executable=os.path.join(TOOLS_DIR, "fake_pppd"),
                                env=dict(env, FAKE_PPPD_RUN=run, FAKE_PPPD_UNIT="0"))
        self.processes.append(line)
        wait_until(lambda: os.path.exists(os.path.join(run, "ppp0.pid")), 10, "the stand-in line")

        # Started as the menu starts it: the Exec line, found on PATH.
        first = self.start(env)
        wait_until(lambda: os.path.exists(database), 20, "the copy of the shipped database")
        copied = os.stat(database)
        self.assertEqual(copied.st_mode & 0o777, 0o600)
        # One poll a second: the first whole minute is counted 60 s after the line is found.
        time.sleep(70)
        self.assertIsNone(first.poll(), "the program ended by itself")
        first.send_signal(signal.SIGTERM)
        self.assertEqual(first.wait(20), 0)
        recorded = rows(database, "SELECT Duration, ConnectionName FROM durations")
        self.assertEqual(len(recorded), 1, recorded)
        self.assertGreaterEqual(recorded[0][0], 2)
        self.assertEqual(recorded[0][1], "Provider")
        self.assertEqual(rows(self.installed("shipped database"), "SELECT COUNT(*) FROM durations"), [(0,)])

        # A second start keeps the user's file and its history.
        second = self.start(env)
        time.sleep(3)
        self.assertIsNone(second.poll(), "the second start ended by itself")
        second.send_signal(signal.SIGTERM)
        self.assertEqual(second.wait(20), 0)
        self.assertEqual(os.stat(database).st_ino, copied.st_ino)
        self.assertEqual(rows(database, "SELECT Duration, ConnectionName FROM durations")[0], recorded[0])

    def start(self, env):
        process = subprocess.Popen(["sh", "-c", "exec linetally"], env=env, cwd=env["HOME"])
        self.processes.append(process)
        return process


def main():
    missing = [tool for tool in VALIDATORS if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: not installed: {', '.join(missing)}")
        return SKIP
    result = unittest.main(exit=False, verbosity=2).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())

"""The program as a user installs it, inside a scenario's temporary folder.

A copy of the built executable and its chart module with a fresh empty usage database
beside it (the program always uses the db2.mdb of its own folder), a pppd phonebook folder, a pppd run folder, a
folder of interface counters shaped like /sys/class/net, and the settings file in the
scenario's XDG_CONFIG_HOME. Lines are brought up and down with the stand-in pppd; their
counters are set by the scenario. Instead of pppd, the program can dial up through a stand-in
NetworkManager on a system bus of its own."""

import glob
import importlib.util
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import unittest

from waiting import wait_until

DEFAULT_SETTINGS = {
    "StartWithWindows": "0",
    "AllConnections": "1",
    "MonitoredConnection": "",
    "CostEntered": "0",
    "Cost": "0",
    "RequirePassword": "0",
    "Password": "",
    "CheckIntervalIndex": "0",
    "EnableMonitorOnStart": "0",
    "HideOnStart": "0",
}

# A dark colour scheme as kdeglobals holds it (Breeze Dark's colours).
DARK_COLOURS = {
    "Window": {"BackgroundNormal": "49,54,59", "ForegroundNormal": "239,240,241"},
    "View": {"BackgroundNormal": "35,38,41", "BackgroundAlternate": "49,54,59", "ForegroundNormal": "239,240,241",
             "ForegroundLink": "29,153,243", "ForegroundVisited": "155,89,182"},
    "Button": {"BackgroundNormal": "49,54,59", "ForegroundNormal": "239,240,241"},
    "Selection": {"BackgroundNormal": "61,174,233", "ForegroundNormal": "239,240,241"},
    "Tooltip": {"BackgroundNormal": "49,54,59", "ForegroundNormal": "239,240,241"},
}


class ProgramSandbox:
    def __init__(self, root, session, bin_dir, tools_dir):
        self.session = session
        self.tools_dir = tools_dir
        self.program_dir = os.path.join(root, "program")
        self.peers_dir = os.path.join(root, "peers")
        self.run_dir = os.path.join(root, "run")
        self.counters_dir = os.path.join(root, "sys-class-net")
        for folder in (self.program_dir, self.peers_dir, self.run_dir, self.counters_dir):
            os.makedirs(folder, exist_ok=True)
        self.executable = os.path.join(self.program_dir, "linetally")
        shutil.copy2(os.path.join(bin_dir, "linetally"), self.executable)
        # A portable copy takes the chart module of the usage window along, beside the program.
        modules = glob.glob(os.path.join(bin_dir, "..", "lib", "*", "linetally", "linetally-charts.so"))
        if modules:
            shutil.copy2(modules[0], os.path.join(self.program_dir, "linetally-charts.so"))
        # And its translations, which it finds in "translations" beside it.
        translations = glob.glob(os.path.join(bin_dir, "..", "share", "linetally", "translations", "*.qm"))
        if translations:
            os.makedirs(os.path.join(self.program_dir, "translations"))
            for translation in translations:
                shutil.copy2(translation, os.path.join(self.program_dir, "translations"))
        self.database = os.path.join(self.program_dir, "db2.mdb")
        subprocess.run([os.path.join(bin_dir, "linetally-mkdb"), self.database], check=True,
                       capture_output=True, timeout=30)
        self.settings_file = os.path.join(session.config_home, "Brisko", "Linetally.conf")
        self.root = root
        self.process = None
        self.desktop_variables = {}
        self.system_bus = None  # the stand-in NetworkManager's bus, once started

    # -- set-up ---------------------------------------------------------------------------
    def add_peer(self, name):
        with open(os.path.join(self.peers_dir, name), "w", encoding="utf-8") as peer:
            peer.write("# stand-in peer for the end-to-end tests\nnoauth\n")

    def remove_peers(self):
        """An empty pppd phonebook: the peers folder is there, with no entry in it."""
        for name in os.listdir(self.peers_dir):
            os.remove(os.path.join(self.peers_dir, name))

    def write_settings(self, **values):
        settings = dict(DEFAULT_SETTINGS)
        settings.update({key: str(value) for key, value in values.items()})
        os.makedirs(os.path.dirname(self.settings_file), exist_ok=True)
        with open(self.settings_file, "w", encoding="utf-8") as conf:
            conf.write("[Settings]\n")
            for key, value in settings.items():
                conf.write(f"{key}={value}\n")

    def set_desktop_font(self, points, family="DejaVu Sans", dark=False):
        """The desktop's general font, as a Plasma desktop keeps it in kdeglobals; Qt's own
        KDE theme reads it there when the session says it is KDE. dark: with the colours of a
        dark colour scheme (Breeze Dark's), which the theme reads there too."""
        with open(os.path.join(self.session.config_home, "kdeglobals"), "w", encoding="utf-8") as globals_file:
            globals_file.write(f"[General]\nfont={family},{points},-1,5,50,0,0,0,0,0\n")
            if dark:
                for group, colours in DARK_COLOURS.items():
                    globals_file.write(f"\n[Colors:{group}]\n")
                    globals_file.writelines(f"{key}={value}\n" for key, value in colours.items())
        self.desktop_variables = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5", "KDE_FULL_SESSION": "true"}

    def start_network_manager(self, profiles=()):
        """NetworkManager's stand-in (python-dbusmock's template) on a private system bus, with
        the saved profiles given as {setting: {key: value}} each; the program started afterwards
        dials up through it instead of pppd's peers."""
        if importlib.util.find_spec("dbusmock") is None:
            raise unittest.SkipTest("python3-dbusmock is not installed")
        import dbus  # only the scenarios that use NetworkManager need it

        config = os.path.join(self.root, "system-bus.conf")
        with open(config, "w", encoding="utf-8") as conf:
            conf.write('<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"\n'
                       ' "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">\n'
                       f"<busconfig><type>session</type><listen>unix:dir={self.root}</listen><auth>EXTERNAL</auth>"
                       '<policy context="default"><allow send_destination="*" eavesdrop="true"/>'
                       '<allow eavesdrop="true"/><allow own="*"/></policy></busconfig>\n')
        read_end, write_end = os.pipe()
        try:
            self.session.table.start("dbus-system", ["dbus-daemon", f"--config-file={config}", "--nofork",
                                                     f"--print-address={write_end}"], self.session.env,
                                     pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            address = self.session.read_line(read_end, 15, "the system bus address")
        finally:
            if write_end is not None:
                os.close(write_end)
            os.close(read_end)
        env = dict(self.session.env, DBUS_SYSTEM_BUS_ADDRESS=address)
        self.session.table.start("networkmanager", [sys.executable, "-m", "dbusmock", "--template", "networkmanager",
                                                    "--system"], env)
        bus = dbus.bus.BusConnection(address)
        wait_until(lambda: bus.name_has_owner("org.freedesktop.NetworkManager"), 20, "the stand-in NetworkManager")
        settings = dbus.Interface(bus.get_object("org.freedesktop.NetworkManager",
                                                 "/org/freedesktop/NetworkManager/Settings"),
                                  "org.freedesktop.NetworkManager.Settings")
        for profile in profiles:
            settings.AddConnection(dbus.Dictionary({name: dbus.Dictionary(values, signature="sv")
                                                    for name, values in profile.items()}, signature="sa{sv}"))
        bus.close()
        self.system_bus = address

    def env(self, without_session_bus=None):
        """The program's environment; with without_session_bus (a folder), no session bus is
        to be found and that folder is the runtime folder, where the program's lock lives."""
        env = dict(self.session.env)
        env.update(self.desktop_variables)
        if without_session_bus:
            env.pop("DBUS_SESSION_BUS_ADDRESS", None)
            env["XDG_RUNTIME_DIR"] = without_session_bus
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "LINETALLY_DIALUP": "pppd",
            "LINETALLY_PPP_PEERS": self.peers_dir,
            "LINETALLY_PPP_RUN": self.run_dir,
            "LINETALLY_SYS_CLASS_NET": self.counters_dir,
        })
        if self.system_bus:
            env.update({"LINETALLY_DIALUP": "networkmanager", "DBUS_SYSTEM_BUS_ADDRESS": self.system_bus})
        return env

    # -- the program ----------------------------------------------------------------------
    def start(self, *arguments, env=None):
        self.process = self.session.table.start("linetally", [self.executable, *arguments], env or self.env())
        return self.process

    def is_running(self):
        return self.process is not None and self.process.poll() is None

    def wait_ended(self, timeout):
        wait_until(lambda: not self.is_running(), timeout, "the program to end")
        return self.process.returncode

    def log(self):
        try:
            with open(self.session.table.log_path("linetally"), encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    # -- dial-up lines ----------------------------------------------------------------------
    def bring_line_up(self, name, unit=0):
        """Starts the stand-in `pppd call NAME` and waits for its pid file, as pppd writes it
        once the link is up."""
        env = dict(self.session.env)
        env.update({"FAKE_PPPD_RUN": self.run_dir, "FAKE_PPPD_UNIT": str(unit)})
        line = Line(self, self.session.table.start(f"pppd-{name}-{unit}", ["pppd", "call", name], env,
                                                  executable=os.path.join(self.tools_dir, "fake_pppd")),
                    os.path.join(self.run_dir, f"ppp{unit}.pid"))
        wait_until(line.is_up, 10, f"the pid file of line {name}")
        return line

    # -- interface counters ------------------------------------------------------------------
    def set_counters(self, interface, received, sent):
        """Sets the interface's rx_bytes and tx_bytes as the kernel shows them, each file
        replaced whole, so that the program never reads half of one."""
        statistics = os.path.join(self.counters_dir, interface, "statistics")
        os.makedirs(statistics, exist_ok=True)
        for name, value in (("rx_bytes", received), ("tx_bytes", sent)):
            path = os.path.join(statistics, name)
            with open(path + ".new", "w", encoding="ascii") as counter:
                counter.write(f"{value}\n")
            os.replace(path + ".new", path)

    def remove_interface(self, interface):
        """The interface goes, as a ppp unit does when its line ends."""
        shutil.rmtree(os.path.join(self.counters_dir, interface))

    # -- the usage database -------------------------------------------------------------------
    def query(self, sql, parameters=()):
        connection = sqlite3.connect(f"file:{self.database}?mode=ro", uri=True, timeout=10)
        try:
            return connection.execute(sql, parameters).fetchall()
        finally:
            connection.close()

    def durations(self):
        return self.query("SELECT DurationID, DayID, FromTime, ToTime, Duration, ConnectionName FROM durations "
                          "ORDER BY DurationID")

    def days(self):
        return self.query("SELECT DayID, DayDate FROM days ORDER BY DayID")

    def traffic(self):
        return self.query("SELECT DurationID, BytesIn, BytesOut FROM traffic ORDER BY DurationID")


class Line:
    """One stand-in pppd process and its pid file."""

    def __init__(self, sandbox, process, pid_file):
        self.sandbox = sandbox
        self.process = process
        self.pid_file = pid_file

    def is_up(self):
        return self.process.poll() is None and os.path.exists(self.pid_file)

    def hang_up(self):
        self.sandbox.session.table.stop(self.process, signal.SIGTERM)
        wait_until(lambda: not os.path.exists(self.pid_file), 5, "the pid file to go")

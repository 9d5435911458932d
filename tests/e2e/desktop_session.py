"""A private desktop for one scenario: an Xvfb display of its own, a session D-Bus with the
accessibility bus, the openbox window manager and the trayer notification-area host.

Nothing of it touches the developer's own session: the display number is chosen by Xvfb
(-displayfd), the buses and every XDG folder live in the scenario's temporary folder, and
all of it is ended by stop()."""

import json
import os
import select
import subprocess

from process_table import ProcessTable
from waiting import wait_until
from x_display import XDisplay

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = "1024x768x24"

# Variables of the caller's own desktop session that must not leak into the private one.
_SESSION_VARIABLES = (
    "DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "DBUS_STARTER_ADDRESS",
    "DBUS_STARTER_BUS_TYPE", "AT_SPI_BUS_ADDRESS", "NO_AT_BRIDGE", "SESSION_MANAGER", "DESKTOP_SESSION",
    "XDG_CURRENT_DESKTOP", "XDG_SESSION_TYPE", "XDG_SESSION_DESKTOP", "XDG_SESSION_ID", "XDG_SEAT",
    "XDG_VTNR", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME", "QT_ACCESSIBILITY", "QT_STYLE_OVERRIDE",
    "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR", "GTK_MODULES",
    "GNOME_DESKTOP_SESSION_ID", "KDE_FULL_SESSION",
)


class SessionError(RuntimeError):
    pass


class DesktopSession:
    def __init__(self, root, log_dir):
        self.root = root
        self.table = ProcessTable(log_dir)
        self.home = os.path.join(root, "home")
        self.config_home = os.path.join(root, "config")
        self.runtime_dir = os.path.join(root, "runtime")
        for folder in (self.home, self.config_home, self.runtime_dir, os.path.join(root, "cache"),
                       os.path.join(root, "data")):
            os.makedirs(folder, mode=0o700, exist_ok=True)
        # The session speaks English whatever the desktop it is started from: no variable of
        # the locale but LANG=C.UTF-8 (a scenario sets another language for the program itself).
        env = {k: v for k, v in os.environ.items() if k not in _SESSION_VARIABLES and not k.startswith(
            ("LINETALLY_", "FAKE_PPPD_", "LC_")) and k != "LANGUAGE"}
        env.update({
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_CACHE_HOME": os.path.join(root, "cache"),
            "XDG_DATA_HOME": os.path.join(root, "data"),
            "XDG_STATE_HOME": os.path.join(root, "state"),
            "XDG_RUNTIME_DIR": self.runtime_dir,
        })
        self.env = env
        self.display = None
        self.x = None

    # -- start --------------------------------------------------------------------------
    def start(self):
        self._start_x_server()
        self._start_session_bus()
        self._start_accessibility_bus()
        self.table.start("openbox", ["openbox", "--sm-disable"], self.env)
        wait_until(self.x.has_window_manager, 15, "the window manager")
        self.table.start("trayer", ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                                    "--height", "24", "--transparent", "false", "--SetDockType", "true"],
                         self.env)
        wait_until(self.x.has_notification_area, 15, "the notification area")

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        try:
            self.table.start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                      "-nolisten", "tcp", "-noreset"], self.env, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = self.read_line(read_end, 15, "the display number from Xvfb")
        finally:
            if write_end is not None:
                os.close(write_end)
            os.close(read_end)
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display
        self.x = XDisplay(self.display, self.env)

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        try:
            self.table.start("dbus-session", ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
                             self.env, own_group=True, pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            self.env["DBUS_SESSION_BUS_ADDRESS"] = self.read_line(read_end, 15, "the session bus address")
        finally:
            if write_end is not None:
                os.close(write_end)
            os.close(read_end)

    def _start_accessibility_bus(self):
        """Asking the session bus for the accessibility bus starts at-spi-bus-launcher; a Qt
        program that starts afterwards finds it and publishes its widgets there."""
        self.x.run(["dbus-send", "--session", "--print-reply", "--reply-timeout=10000", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], timeout=20)

    @staticmethod
    def read_line(fd, timeout, what):
        data = b""
        while not data.endswith(b"\n"):
            ready, _, _ = select.select([fd], [], [], timeout)
            if not ready:
                raise SessionError(f"no answer in {timeout} s waiting for {what}")
            chunk = os.read(fd, 256)
            if not chunk:
                raise SessionError(f"end of output waiting for {what}")
            data += chunk
        return data.decode().strip()

    # -- reading the accessibility tree ---------------------------------------------------
    def accessibility_snapshot(self, pid):
        """The accessibility tree of process pid: a list of nodes (role, name, description,
        states, extents, parent index). Empty when the program has not registered yet."""
        result = subprocess.run(["/usr/bin/python3", os.path.join(HERE, "accessibility_snapshot.py"), str(pid)],
                                env=self.env, capture_output=True, text=True, timeout=30)
        if result.returncode != 0:
            raise SessionError(f"accessibility snapshot failed: {result.stderr.strip()[-2000:]}")
        return json.loads(result.stdout or "[]")

    def focused_menu(self, pid, open_menu, timeout=10):
        """Runs open_menu(), which opens a menu of process pid and moves the focus into it,
        and returns that menu's nodes as a screen reader meets them, through the focus (a
        popup menu is no child of the program's node); the menu itself comes first."""
        listener = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "accessibility_snapshot.py"), "--menu",
                                     str(pid), str(timeout)], env=self.env, stdout=subprocess.PIPE, text=True)
        try:
            if listener.stdout.readline().strip() != "listening":
                raise SessionError("the accessibility listener did not start")
            open_menu()
            output, _ = listener.communicate(timeout=timeout + 20)
        finally:
            if listener.poll() is None:
                listener.kill()
                listener.wait()
        return json.loads(output or "[]")

    # -- stop ---------------------------------------------------------------------------
    def stop(self):
        return self.table.stop_all()

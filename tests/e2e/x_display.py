"""What a user sees and does on one X display: windows, the pointer, keys, screenshots.

Wraps xdotool, xwininfo, xprop and ImageMagick's import, plus two Xlib calls through
ctypes for the notification-area selection, which no command-line tool reports."""

import ctypes
import ctypes.util
import re
import subprocess

_TREE_LINE = re.compile(
    r"^(?P<indent>\s*)(?P<id>\d+) (?P<name>\(has no name\)|\".*\"): \((?P<cls>.*)\)\s+"
    r"(?P<w>\d+)x(?P<h>\d+)[+-]-?\d+[+-]-?\d+\s+\+(?P<ax>-?\d+)\+(?P<ay>-?\d+)\s*$")

_xlib = None


def _load_xlib():
    global _xlib
    if _xlib is None:
        lib = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
        lib.XOpenDisplay.restype = ctypes.c_void_p
        lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        lib.XInternAtom.restype = ctypes.c_ulong
        lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        lib.XGetSelectionOwner.restype = ctypes.c_ulong
        lib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        _xlib = lib
    return _xlib


class Window:
    """One node of the window tree: id, name, (instance, class), size and screen position."""

    def __init__(self, wid, name, wm_class, width, height, x, y, depth, parent):
        self.id = wid
        self.name = name
        self.wm_class = wm_class
        self.width = width
        self.height = height
        self.x = x
        self.y = y
        self.depth = depth
        self.parent = parent

    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def __repr__(self):
        return f"Window({self.id:#x} {self.name!r} {self.wm_class} {self.width}x{self.height}+{self.x}+{self.y})"


class XDisplay:
    def __init__(self, display, env):
        self.display = display
        self.env = env

    # -- running the tools --------------------------------------------------------------
    def run(self, argv, timeout=15, check=True):
        result = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and result.returncode != 0:
            raise RuntimeError(f"{' '.join(argv)} failed ({result.returncode}): {result.stderr.strip()}")
        return result

    def xdotool(self, *args, check=True):
        return self.run(["xdotool", *args], check=check)

    # -- the server itself --------------------------------------------------------------
    def selection_owner(self, selection):
        """The window owning an X selection, 0 when none (or the display cannot be opened)."""
        lib = _load_xlib()
        handle = lib.XOpenDisplay(self.display.encode())
        if not handle:
            return 0
        try:
            atom = lib.XInternAtom(handle, selection.encode(), 0)
            return int(lib.XGetSelectionOwner(handle, atom))
        finally:
            lib.XCloseDisplay(handle)

    def has_window_manager(self):
        result = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in result.stdout

    def has_notification_area(self):
        return self.selection_owner("_NET_SYSTEM_TRAY_S0") != 0

    # -- windows ------------------------------------------------------------------------
    def _tree_text(self, attempts=5):
        """xwininfo's tree. A window destroyed while xwininfo walks the tree makes it fail with
        BadWindow or BadDrawable; the next walk no longer meets that window."""
        for attempt in range(attempts):
            result = self.run(["xwininfo", "-root", "-tree", "-int"], check=False)
            vanished = "Bad Window" in result.stderr or "Bad Drawable" in result.stderr
            if result.returncode == 0 or not vanished or attempt == attempts - 1:
                break
        if result.returncode != 0:
            raise RuntimeError(f"xwininfo -root -tree -int failed ({result.returncode}): {result.stderr.strip()}")
        return result.stdout

    def tree(self):
        """Every window under the root, in stacking order, with its parent links."""
        output = self._tree_text()
        windows = []
        stack = []  # (indent, window)
        for line in output.splitlines():
            match = _TREE_LINE.match(line)
            if not match:
                continue
            indent = len(match["indent"])
            while stack and stack[-1][0] >= indent:
                stack.pop()
            parent = stack[-1][1] if stack else None
            name = None if match["name"] == "(has no name)" else match["name"][1:-1]
            wm_class = tuple(re.findall(r'"([^"]*)"', match["cls"]))
            window = Window(int(match["id"]), name, wm_class, int(match["w"]), int(match["h"]),
                            int(match["ax"]), int(match["ay"]), len(stack), parent)
            windows.append(window)
            stack.append((indent, window))
        return windows

    def windows_of(self, pid, name_pattern=None, only_visible=False):
        """Ids of the windows whose _NET_WM_PID is pid (and whose name matches)."""
        args = ["search"]
        if only_visible:
            args.append("--onlyvisible")
        args += ["--pid", str(pid)]
        if name_pattern is not None:
            # xdotool takes a window matching any one criterion unless told to want them all.
            args += ["--all", "--name", name_pattern]
        result = self.xdotool(*args, check=False)
        return [int(w) for w in result.stdout.split()]

    @staticmethod
    def _in_notification_area(window):
        ancestor = window.parent
        while ancestor is not None and ancestor.wm_class != ("panel", "trayer"):
            ancestor = ancestor.parent
        return ancestor is not None

    def managed_windows_of(self, pid, name_pattern, only_visible=False):
        """The program's ordinary windows with that name: those the window manager framed.
        Tooltips and popup menus sit directly on the root window and the icon sits in the
        notification area, though they may carry the same name."""
        own = set(self.windows_of(pid, name_pattern, only_visible))
        return [w for w in self.tree() if w.id in own and w.parent is not None and not self._in_notification_area(w)]

    def tray_icon_of(self, pid):
        """The program's icon window embedded in the notification-area host, or None."""
        own = set(self.windows_of(pid))
        for window in self.tree():
            if window.id in own and window.width > 1 and self._in_notification_area(window):
                return window
        return None

    def transient_for(self, window_id):
        """The window that window_id belongs to (WM_TRANSIENT_FOR), or None."""
        output = self.run(["xprop", "-id", str(window_id), "WM_TRANSIENT_FOR"]).stdout
        match = re.search(r"window id # (0x[0-9a-fA-F]+)", output)
        return int(match[1], 16) if match else None

    def icon(self, window_id):
        """The window's icon pictures (_NET_WM_ICON) as xprop prints them."""
        return self.run(["xprop", "-id", str(window_id), "-notype", "_NET_WM_ICON"]).stdout.split("=", 1)[-1]

    # -- input --------------------------------------------------------------------------
    def pointer(self):
        fields = dict(line.split("=", 1) for line in self.xdotool("getmouselocation", "--shell").stdout.split())
        return int(fields["X"]), int(fields["Y"])

    def move_pointer(self, x, y):
        # `mousemove --sync` waits for the pointer to move, forever when it is there already.
        if self.pointer() != (x, y):
            self.xdotool("mousemove", "--sync", str(x), str(y))

    def click(self, x, y, button=1, repeat=1):
        self.move_pointer(x, y)
        self.xdotool("click", "--repeat", str(repeat), "--delay", "80", str(button))

    def key(self, *keys):
        self.xdotool("key", "--delay", "50", *keys)

    def activate(self, window_id):
        self.xdotool("windowactivate", "--sync", str(window_id))

    # -- pictures -----------------------------------------------------------------------
    def window_pixels(self, window_id):
        """The window's pixels as (red, green, blue) triples, row by row."""
        result = subprocess.run(["import", "-window", str(window_id), "-depth", "8", "rgb:-"], env=self.env,
                                capture_output=True, timeout=30)
        if result.returncode != 0:
            raise RuntimeError(f"import -window {window_id} failed: {result.stderr.decode(errors='replace')}")
        raw = result.stdout
        return [tuple(raw[i:i + 3]) for i in range(0, len(raw) - 2, 3)]

    def screenshot(self, path, window_id=None):
        """The whole screen, or one window with its frame."""
        target = ["-window", "root"] if window_id is None else ["-frame", "-window", str(window_id)]
        self.run(["import", *target, str(path)], timeout=30)

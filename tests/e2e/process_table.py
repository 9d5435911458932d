"""The processes one scenario starts, and their sure ending.

Every process gets a marker variable in its environment (inherited by anything it starts
in turn, such as the accessibility bus that D-Bus activates), a parent-death signal, and a
log file. Teardown ends them newest first by their own ids, then looks for any process that
still carries the marker and ends that one too, then reaps what was left to this process."""

import ctypes
import os
import signal
import subprocess
import time
import uuid

MARKER = "LINETALLY_E2E_SESSION"
_PR_SET_PDEATHSIG = 1
_PR_SET_CHILD_SUBREAPER = 36
_libc = ctypes.CDLL(None, use_errno=True)


def become_subreaper():
    """Orphans of our children (daemons, activated services) become our children, so
    that we can reap them instead of leaving zombies behind."""
    _libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGKILL, 0, 0, 0)


def _is_alive(pid):
    try:
        with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (FileNotFoundError, ProcessLookupError, IndexError):
        return False


class ProcessTable:
    def __init__(self, log_dir):
        self.log_dir = log_dir
        self.marker = uuid.uuid4().hex
        self._entries = []  # (name, Popen, own process group)
        os.makedirs(log_dir, exist_ok=True)

    def log_path(self, name):
        return os.path.join(self.log_dir, f"{name}.log")

    def start(self, name, argv, env, executable=None, own_group=False, stdout=None, pass_fds=()):
        env = dict(env)
        env[MARKER] = self.marker
        log = open(self.log_path(name), "ab")
        try:
            process = subprocess.Popen(argv, executable=executable, env=env, stdin=subprocess.DEVNULL,
                                       stdout=stdout if stdout is not None else log, stderr=log,
                                       pass_fds=pass_fds, start_new_session=own_group,
                                       preexec_fn=die_with_parent)
        finally:
            log.close()
        self._entries.append((name, process, own_group))
        return process

    def stop(self, process, sig=signal.SIGTERM, timeout=5.0):
        """Sends sig and waits; SIGKILL after timeout. Returns the exit status."""
        group = next((own for _, p, own in self._entries if p is process), False)
        if process.poll() is None:
            self._signal(process, sig, group)
            try:
                process.wait(timeout)
            except subprocess.TimeoutExpired:
                self._signal(process, signal.SIGKILL, group)
                process.wait(5)
        elif group:
            self._signal(process, sig, group)  # what the group leader left behind
        return process.returncode

    @staticmethod
    def _signal(process, sig, group):
        try:
            if group:
                os.killpg(process.pid, sig)
            else:
                process.send_signal(sig)
        except (ProcessLookupError, PermissionError):
            pass

    def marked_pids(self):
        """Processes still running with this table's marker, whoever started them."""
        pids = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                with open(f"/proc/{entry}/environ", "rb") as environ:
                    if f"{MARKER}={self.marker}".encode() in environ.read().split(b"\0"):
                        if _is_alive(int(entry)):
                            pids.append(int(entry))
            except (FileNotFoundError, ProcessLookupError, PermissionError):
                continue
        return pids

    def stop_all(self):
        """Ends everything, newest first; returns the names of processes that had to be
        killed or were found running after their starter had gone (for the report)."""
        stragglers = []
        for name, process, group in reversed(self._entries):
            if process.poll() is None:
                self.stop(process)
                if process.returncode == -signal.SIGKILL:
                    stragglers.append(name)
            elif group:
                self._signal(process, signal.SIGTERM, True)
        deadline = time.monotonic() + 5
        left = self.marked_pids()
        while left and time.monotonic() < deadline:
            for pid in left:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
            time.sleep(0.2)
            left = self.marked_pids()
        for pid in left:
            stragglers.append(f"pid {pid}")
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self._reap()
        return stragglers

    @staticmethod
    def _reap():
        deadline = time.monotonic() + 2
        while time.monotonic() < deadline:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                return
            if pid == 0:
                time.sleep(0.05)

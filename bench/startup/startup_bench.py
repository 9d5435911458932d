#!/usr/bin/env python3
"""Start-up cost of Linetally against a plain Qt Widgets program of the same shape.

Runs both programs N times in pairs (the order alternating within the pairs), offscreen,
each ended as soon as its window is up (Linetally through LINETALLY_QUIT_AFTER_START=1),
and reports the CPU time (user + system, from wait4) of each run, the medians and their
ratio, and the median peak resident memory of each. Linetally runs as installed by a user:
a copy of the executable with a fresh empty usage database beside it, in a home of its own
with no settings, the dial-up service chosen as at any start.

    bench/startup/startup_bench.py [--bin build/bin] [--runs 7] [--linetally OTHER/linetally] [--instructions]
                                   [--bind-now-yardstick]

--linetally measures another build of the program (one that knows LINETALLY_QUIT_AFTER_START)
against the same yardstick. --instructions also counts the instructions of one run of each
under valgrind (callgrind): a figure that does not move with the load of the machine, where
CPU times of a few tens of milliseconds easily move by a tenth. --bind-now-yardstick starts the
plain program with LD_BIND_NOW=1, so that it too resolves every symbol it imports at load, as
the hardened program (linked with -z now) must: the difference left is the program's own work.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command, env):
    started = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.monotonic() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    error = process.stderr.read().decode(errors="replace")
    process.stderr.close()
    if process.returncode != 0:
        sys.exit(f"{command[0]} ended with {process.returncode}: {error}")
    return usage.ru_utime + usage.ru_stime, wall, usage.ru_maxrss


def instructions(command, env):
    result = subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null"] + command, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", result.stderr)
    if result.returncode != 0 or not found:
        sys.exit(f"valgrind could not count {command[0]}: {result.stderr[-2000:]}")
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "..", "build", "bin"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--linetally", help="the program to measure (default: linetally of --bin)")
    parser.add_argument("--instructions", action="store_true", help="also count instructions under valgrind")
    parser.add_argument("--bind-now-yardstick", action="store_true",
                        help="resolve the plain program's symbols at load too (LD_BIND_NOW=1)")
    args = parser.parse_args()
    bin_dir = os.path.abspath(args.bin)
    measured = os.path.abspath(args.linetally or os.path.join(bin_dir, "linetally"))

    with tempfile.TemporaryDirectory(prefix="linetally-startup-") as root:
        program_dir = os.path.join(root, "program")
        os.makedirs(program_dir)
        program = os.path.join(program_dir, "linetally")
        shutil.copy2(measured, program)
        subprocess.run([os.path.join(bin_dir, "linetally-mkdb"), os.path.join(program_dir, "db2.mdb")], check=True,
                       capture_output=True)
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS") and not k.startswith("LINETALLY_")}
        for name in ("home", "config", "data", "cache", "runtime"):
            os.makedirs(os.path.join(root, name), mode=0o700)
        env.update({
            "HOME": os.path.join(root, "home"),
            "XDG_CONFIG_HOME": os.path.join(root, "config"),
            "XDG_DATA_HOME": os.path.join(root, "data"),
            "XDG_CACHE_HOME": os.path.join(root, "cache"),
            "XDG_RUNTIME_DIR": os.path.join(root, "runtime"),
            "QT_QPA_PLATFORM": "offscreen",
            "LINETALLY_QUIT_AFTER_START": "1",
        })
        commands = {"linetally": [program], "minimal": [os.path.join(bin_dir, "bench_minimal_widgets")]}
        envs = {"linetally": env, "minimal": dict(env, LD_BIND_NOW="1") if args.bind_now_yardstick else env}

        for name, command in commands.items():  # warm the page cache and the font cache
            run_once(command, envs[name])
        cpu = {name: [] for name in commands}
        wall = {name: [] for name in commands}
        peak = {name: [] for name in commands}
        for i in range(args.runs):
            order = ["linetally", "minimal"] if i % 2 == 0 else ["minimal", "linetally"]
            for name in order:
                seconds, elapsed, kilobytes = run_once(commands[name], envs[name])
                cpu[name].append(seconds)
                wall[name].append(elapsed)
                peak[name].append(kilobytes)
            print(f"pair {i + 1}: linetally {cpu['linetally'][-1] * 1000:7.1f} ms CPU, "
                  f"minimal {cpu['minimal'][-1] * 1000:7.1f} ms CPU, "
                  f"ratio {cpu['linetally'][-1] / cpu['minimal'][-1]:.2f}")
        counted = {name: instructions(command, envs[name]) for name, command in commands.items()} if args.instructions else None

    median = {name: statistics.median(values) for name, values in cpu.items()}
    paired = statistics.median(a / b for a, b in zip(cpu["linetally"], cpu["minimal"]))
    print(f"median CPU: linetally {median['linetally'] * 1000:.1f} ms, minimal {median['minimal'] * 1000:.1f} ms "
          f"(wall {statistics.median(wall['linetally']) * 1000:.0f} ms / {statistics.median(wall['minimal']) * 1000:.0f} ms)")
    print(f"ratio of medians: {median['linetally'] / median['minimal']:.2f}; median of paired ratios: {paired:.2f}")
    resident = {name: statistics.median(values) / 1024 for name, values in peak.items()}
    print(f"median peak resident memory: linetally {resident['linetally']:.1f} MiB, "
          f"minimal {resident['minimal']:.1f} MiB, ratio {resident['linetally'] / resident['minimal']:.2f}")
    if counted:
        print(f"instructions: linetally {counted['linetally'] / 1e6:.1f}M, minimal {counted['minimal'] / 1e6:.1f}M, "
              f"ratio {counted['linetally'] / counted['minimal']:.2f}")


if __name__ == "__main__":
    main()

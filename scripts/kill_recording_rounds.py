#!/usr/bin/env python3
"""Kills a recorder with SIGKILL at random moments, many times, and checks what it left.

Each round makes a fresh usage database (linetally-mkdb), starts the test helper
`usage_db_helper record FILE ROUND`, which records periods through the program's own
recording code without end, kills it with SIGKILL a random time after it has opened the
file, and then checks the file as the next user finds it:

  - `PRAGMA integrity_check` must answer "ok";
  - every stored period must be whole: each field is the one the recorder wrote for that
    period (the connection name tells its round, number and minutes), its day exists, and
    the identifiers of periods and days run 0, 1, 2, ... without gaps.

Prints how many files failed either check; the exit status is 1 when any did.

    scripts/kill_recording_rounds.py [--rounds 200] [--build build] [--seed N] [--keep DIR]

Build the tools first: cmake --build build --target usage_db_helper linetally-mkdb
"""

import argparse
import datetime
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

NAME = re.compile(r"^r(\d+)-i(\d+)-m(\d+)$")


def expected_times(i):
    """The times the helper writes for its period number i."""
    return (f"{i % 24:02d}:{(i * 7) % 60:02d}:00", f"{(i + 1) % 24:02d}:{(i * 11) % 60:02d}:00")


def check_file(path, round_number):
    """Returns (integrity_ok, problems, periods) for the file a killed recorder left."""
    connection = sqlite3.connect(path)
    try:
        integrity = [row[0] for row in connection.execute("PRAGMA integrity_check")]
        if integrity != ["ok"]:
            return False, [f"integrity_check: {integrity}"], 0
        problems = []
        rows = connection.execute(
            "SELECT d.DurationID, d.Duration, d.ConnectionName, d.FromTime, d.ToTime, days.DayDate "
            "FROM durations AS d LEFT JOIN days ON days.DayID = d.DayID ORDER BY d.DurationID").fetchall()
        for n, (duration_id, minutes, name, from_time, to_time, day_date) in enumerate(rows):
            match = NAME.match(str(name))
            if duration_id != n or not match:
                problems.append(f"period {n}: {duration_id!r} {name!r}")
                continue
            rnd, i, m = (int(g) for g in match.groups())
            day = datetime.date(2024, 1, 1) + datetime.timedelta(days=rnd * 10 + i // 3)
            if (rnd != round_number or str(minutes) != str(m) or (from_time, to_time) != expected_times(i)
                    or day_date != day.isoformat()):
                problems.append(f"period {n} half stored: {minutes!r} {name!r} {from_time!r} {to_time!r} {day_date!r}")
        day_ids = [row[0] for row in connection.execute("SELECT DayID FROM days ORDER BY DayID")]
        if day_ids != list(range(len(day_ids))):
            problems.append(f"day identifiers {day_ids}")
        return True, problems, len(rows)
    finally:
        connection.close()


def run_round(tools, folder, round_number, delay):
    path = os.path.join(folder, f"round{round_number:03d}.mdb")
    subprocess.run([os.path.join(tools["bin"], "linetally-mkdb"), path], check=True, stdout=subprocess.DEVNULL)
    recorder = subprocess.Popen([os.path.join(tools["tests"], "usage_db_helper"), "record", path, str(round_number)],
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    ready = recorder.stdout.readline().strip()
    if ready != "ready":
        recorder.kill()
        raise RuntimeError(f"round {round_number}: the recorder said {ready!r}: {recorder.stderr.read()}")
    time.sleep(delay)
    os.kill(recorder.pid, signal.SIGKILL)
    recorder.wait()
    recorder.stdout.close()
    recorder.stderr.close()
    if recorder.returncode != -signal.SIGKILL:
        raise RuntimeError(f"round {round_number}: the recorder ended by itself ({recorder.returncode})")
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "..", "build"))
    parser.add_argument("--seed", type=int, default=None, help="random seed (default: the time)")
    parser.add_argument("--keep", help="keep every file in this folder instead of a temporary one")
    arguments = parser.parse_args()

    seed = arguments.seed if arguments.seed is not None else int(time.time())
    generator = random.Random(seed)
    tools = {"bin": os.path.join(arguments.build, "bin"), "tests": os.path.join(arguments.build, "tests")}
    folder = arguments.keep or tempfile.mkdtemp(prefix="linetally-kill-")
    os.makedirs(folder, exist_ok=True)

    damaged, half_stored, periods = [], [], 0
    for round_number in range(arguments.rounds):
        # Mostly within the first recordings, sometimes well into the loop.
        delay = generator.uniform(0, 0.05) if generator.random() < 0.5 else generator.uniform(0.05, 0.5)
        path = run_round(tools, folder, round_number, delay)
        integrity_ok, problems, stored = check_file(path, round_number)
        periods += stored
        if not integrity_ok:
            damaged.append((round_number, problems))
        elif problems:
            half_stored.append((round_number, problems))
        elif not arguments.keep:
            os.remove(path)

    for round_number, problems in damaged + half_stored:
        print(f"round {round_number}: " + "; ".join(problems[:3]), file=sys.stderr)
    print(f"{arguments.rounds} rounds (seed {seed}), {periods} periods stored before the kills: "
          f"{len(damaged)} files failed PRAGMA integrity_check, {len(half_stored)} held a half-stored period")
    if not arguments.keep and not damaged and not half_stored:
        shutil.rmtree(folder, ignore_errors=True)
    elif damaged or half_stored:
        print(f"the failing files are in {folder}", file=sys.stderr)
    return 1 if damaged or half_stored else 0


if __name__ == "__main__":
    sys.exit(main())

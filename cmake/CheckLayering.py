#!/usr/bin/env python3
"""Fails when a source of src/ includes a header of a folder it may not know.

Every '#include "folder/..."' of src/ is an edge from the including file's folder to that
folder; an include without a folder names a file of the including file's own folder and is
always fine. The folders stand in layers, from the top down; a folder may include the
folders of any layer below its own, and, within its layer or upwards, only what is listed
below. Each edge outside the list is printed with its file and line.

    CheckLayering.py SOURCE_DIR
"""

import pathlib
import re
import sys

# From the top down. common/widgets holds what the windows share; it stands beside the store
# and the dial-up layer, which need no display, above the core of common.
LAYERS = [
    ["app"],  # main() and the database tool (app/mkdb): each puts its program together
    ["traffic", "plan", "report"],  # features beside the program's own parts
    ["host"],  # what a feature may see of the program (FeatureHost), which the program implements
    ["monitor", "history", "settings", "password"],  # the windows and their rules
    ["store", "dialup", "common/widgets"],
    ["common"],
]

# Folder to folder within a layer: what the design needs, and nothing more.
SAME_LAYER = {
    ("monitor", "settings"): "the main window reads the settings record at every poll",
    ("history", "settings"): "the history window reads the cost per minute of the settings record",
    ("password", "settings"): "the password windows check against the settings record's password hash",
    ("plan", "traffic"): "the plan counts the cycle's data from the traffic table and recorder",
    ("report", "plan"): "the report's period \"cycle\" is the plan's billing cycle",
    ("report", "traffic"): "the report's traffic columns",
    ("store", "dialup"): "the usage database's path is made with the string helpers of TrimNull",
}

# The features know the program only through the feature host: nothing of app/, no window,
# and the monitor through its seams only, never through the main window. The host itself names
# seams of the windows' layer only.
FEATURES = {"traffic", "plan", "report"}
MONITOR_SEAMS = {
    "monitor/PeriodObserver.h": "follows each online period beside the monitor's counting",
    "monitor/SysTray.h": "the notification area, for the plan's fallback message",
    "monitor/PeriodCheckpoint.h": "the folder where the program keeps its state, and the running period status reads",
    "monitor/TrayNote.h": "what a feature adds to the tray icon: a line under its tooltip and a gauge",
}
HOST_SEAMS = {
    **MONITOR_SEAMS,
    "history/ExtraColumns.h": "columns a feature adds to the history's results",
}
WINDOWS_LAYER = {"monitor", "history", "settings", "password"}

# Single includes allowed for now, each with the step that is to take it away; the check fails
# once one of them is no longer in the code, so that the list shrinks with it.
FOR_NOW = {}

LAYER_OF = {folder: depth for depth, folders in enumerate(LAYERS) for folder in folders}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def folder_of(path):
    """The folder of a path under src/ ("common/widgets/Caption.h" -> "common/widgets"),
    or None when it lies in no folder of the layers."""
    parts = pathlib.PurePosixPath(path).parts
    for length in (2, 1):
        folder = "/".join(parts[:length])
        if len(parts) > length and folder in LAYER_OF:
            return folder
    return None


def refusal(source_file, source, header):
    """Why the source file (of folder source) may not include header; None when it may."""
    target = folder_of(header)
    if target is None:
        return "the included folder is in no layer"
    if target == source:
        return None
    if (source_file, header) in FOR_NOW:
        return None
    if source in FEATURES | {"host"} and target == "app":
        return "a feature knows the program only through the feature host (host/FeatureHost.h)"
    if source in FEATURES | {"host"} and pathlib.PurePosixPath(header).name.startswith("frm"):
        return "a feature reaches no window of the program: the feature host (host/FeatureHost.h) has what it needs"
    if source == "host" and target in WINDOWS_LAYER and header not in HOST_SEAMS:
        return "the feature host names only seams of the layers below it"
    if source in FEATURES and target == "monitor":
        if header in MONITOR_SEAMS:
            return None
        return "a feature reaches the monitor only through its seams"
    if (source, target) in SAME_LAYER:
        return None
    if LAYER_OF[target] > LAYER_OF[source]:
        return None
    if LAYER_OF[target] == LAYER_OF[source]:
        return f"{source} may not include {target}: not one of the pairs of its layer"
    return f"{source} may not include {target}, which stands above it"


def main():
    root = pathlib.Path(sys.argv[1]).resolve()
    src = root / "src"
    offences = []
    seen = set()
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h") or not path.is_file():
            continue
        relative = path.relative_to(src).as_posix()
        source_file = f"src/{relative}"
        source = folder_of(relative)
        if source is None:
            offences.append(f"{source_file}: the file's folder is in no layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match or "/" not in match.group(1):
                continue
            header = match.group(1)
            seen.add((source_file, header))
            why = refusal(source_file, source, header)
            if why:
                offences.append(f'{source_file}:{number}: #include "{header}": {why}')
    for source_file, header in sorted(FOR_NOW.keys() - seen):
        offences.append(f'{source_file}: #include "{header}" is no longer there: take it off the list FOR_NOW')
    for offence in offences:
        print(offence)
    if offences:
        print(f"{len(offences)} include(s) against the layers (cmake/CheckLayering.py)")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())

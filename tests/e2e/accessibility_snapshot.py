#!/usr/bin/python3
"""Prints, as JSON, the accessibility tree of one running program as the screen reader
bus sees it: every node with its role, name, description, states and screen extents, and
what its text boxes hold.

    accessibility_snapshot.py PID
    accessibility_snapshot.py --menu PID SECONDS
        waits (up to SECONDS) for an item of a menu of the program to take the focus, as a
        screen reader hears of it, and prints that menu's items. A popup menu (the tray
        menu) is no child of the program's node: it is met through the focus only. Prints
        "listening" on a line of its own first, once it is.

Runs as its own short process for every reading, so that no cached copy of an earlier
tree is ever reported, and so that DBUS_SESSION_BUS_ADDRESS / DISPLAY choose the session.
Prints [] when the program is not (yet) registered on the bus.
"""

import json
import sys

import pyatspi

MAX_DEPTH = 12


def _states(accessible):
    names = []
    state_set = accessible.getState()
    for state, name in ((pyatspi.STATE_SHOWING, "showing"), (pyatspi.STATE_VISIBLE, "visible"),
                        (pyatspi.STATE_ENABLED, "enabled"), (pyatspi.STATE_ACTIVE, "active"),
                        (pyatspi.STATE_FOCUSED, "focused"), (pyatspi.STATE_CHECKED, "checked")):
        if state_set.contains(state):
            names.append(name)
    return names


def _extents(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return [box.x, box.y, box.width, box.height]
    except Exception:  # not every node is a component
        return None


def _text(accessible, role):
    """What a text box holds; other nodes are not asked, which keeps a reading short."""
    if role != "text":
        return None
    try:
        text = accessible.queryText()
        return text.getText(0, text.characterCount)
    except Exception:  # not every node holds text
        return None


def _walk(accessible, depth, parent, nodes):
    if accessible is None or depth > MAX_DEPTH:
        return
    try:
        role = accessible.getRoleName()
        node = {
            "index": len(nodes),
            "parent": parent,
            "depth": depth,
            "role": role,
            "name": accessible.name or "",
            "description": accessible.description or "",
            "states": _states(accessible),
            "extents": _extents(accessible),
            "text": _text(accessible, role),
        }
    except Exception:  # the node went away while it was read
        return
    nodes.append(node)
    try:
        children = list(accessible)
    except Exception:
        children = []
    for child in children:
        _walk(child, depth + 1, node["index"], nodes)


def focused_menu(pid, seconds):
    """The nodes of the menu whose item of program pid takes the focus first; [] when none
    does within the time."""
    from gi.repository import GLib

    found = []

    def on_focus(event):
        try:
            source = event.source
            if found or not event.detail1 or source.getRoleName() != "menu item" or \
                    source.getApplication().get_process_id() != pid:
                return
            _walk(source.parent, 0, None, found)
        except Exception:  # the menu closed while it was read
            return
        pyatspi.Registry.stop()

    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop())
    print("listening", flush=True)
    pyatspi.Registry.start()
    return found


def main():
    if sys.argv[1] == "--menu":
        json.dump(focused_menu(int(sys.argv[2]), float(sys.argv[3])), sys.stdout)
        sys.stdout.write("\n")
        return
    pid = int(sys.argv[1])
    nodes = []
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        try:
            if application is None or application.get_process_id() != pid:
                continue
        except Exception:
            continue
        _walk(application, 0, None, nodes)
    json.dump(nodes, sys.stdout)
    sys.stdout.write("\n")


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""A stand-in desktop notification server on the scenario's session bus.

    notification_server.py FILE    own org.freedesktop.Notifications; append each Notify call
                                   to FILE as one JSON line {"app": ..., "icon": ..., "summary":
                                   ..., "body": ..., "hints": {...}}; FILE is made (empty) once
                                   the name is owned
"""

import json
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/org/freedesktop/Notifications")
        self.log = log
        self.count = 0

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces_id, icon, summary, body, actions, hints, timeout):
        self.count += 1
        with open(self.log, "a", encoding="utf-8") as log:
            log.write(json.dumps({"app": str(app), "icon": str(icon), "summary": str(summary), "body": str(body),
                                  "hints": {str(k): (int(v) if isinstance(v, (dbus.Byte, dbus.Int32)) else str(v))
                                            for k, v in hints.items()}}) + "\n")
        return dbus.UInt32(self.count)

    @dbus.service.method(NAME, in_signature="", out_signature="as")
    def GetCapabilities(self):
        return ["body"]

    @dbus.service.method(NAME, in_signature="", out_signature="ssss")
    def GetServerInformation(self):
        return ["stand-in", "linetally-e2e", "1", "1.2"]


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    server = Server(bus, sys.argv[1])
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    open(sys.argv[1], "a", encoding="utf-8").close()
    GLib.MainLoop().run()
    del server, name


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""A StatusNotifierWatcher on the scenario's session bus, and the calls a panel makes on the
items registered with it. With a watcher that has a host, Qt publishes a program's tray icon
as a StatusNotifierItem over D-Bus instead of docking it in the XEmbed tray.

    status_notifier.py watch FILE               serve org.kde.StatusNotifierWatcher; write each
                                                registered item ("BUS-NAME PATH") to FILE
    status_notifier.py activate BUS PATH        Activate(0, 0): the panel's left click
    status_notifier.py context-menu BUS PATH    ContextMenu(0, 0): the panel's right click
    status_notifier.py menu BUS PATH            print the item's menu as JSON [[id, label], ...]
    status_notifier.py click BUS PATH ID        the panel's click on menu item ID
"""

import json
import os
import sys
import time

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
PROPERTIES = "org.freedesktop.DBus.Properties"
# Written out in full because the properties, which Qt reads through the introspection
# data, are not known to dbus-python's own.
INTROSPECTION = """<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect"><arg name="data" direction="out" type="s"/></method>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get"><arg direction="in" type="s"/><arg direction="in" type="s"/>
      <arg direction="out" type="v"/></method>
    <method name="GetAll"><arg direction="in" type="s"/><arg direction="out" type="a{sv}"/></method>
  </interface>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" direction="in" type="s"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" direction="in" type="s"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


class Watcher(dbus.service.Object):
    def __init__(self, bus, items_file):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.items_file = items_file
        self.items = []

    @dbus.service.method(WATCHER, in_signature="s", out_signature="", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # An item names its bus name, or only its object path on the caller's connection.
        name, path = (sender, service) if service.startswith("/") else (service, "/StatusNotifierItem")
        self.items.append(f"{name}{path}")
        with open(self.items_file, "a", encoding="utf-8") as out:
            out.write(f"{name} {path}\n")
        self.StatusNotifierItemRegistered(f"{name}{path}")

    @dbus.service.method(WATCHER, in_signature="s", out_signature="")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, item):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    @dbus.service.method("org.freedesktop.DBus.Introspectable", in_signature="", out_signature="s")
    def Introspect(self):
        return INTROSPECTION

    def _properties(self):
        return {"RegisteredStatusNotifierItems": dbus.Array(self.items, signature="s"),
                "IsStatusNotifierHostRegistered": dbus.Boolean(True),
                "ProtocolVersion": dbus.Int32(0)}

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self._properties()[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self._properties() if interface == WATCHER else {}


def watch(items_file):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, items_file)
    # The host side of a panel, which Qt looks for before it publishes an item.
    host_name = dbus.service.BusName(f"org.kde.StatusNotifierHost-{os.getpid()}", bus)
    watcher_name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    with open(items_file, "a", encoding="utf-8"):
        pass  # exists once the watcher is on the bus
    GLib.MainLoop().run()
    del host_name, watcher_name


def menu_items(layout):
    """Flattens a GetLayout answer into [id, label] pairs."""
    item_id, properties, children = layout
    result = []
    if "label" in properties:
        result.append([int(item_id), str(properties["label"])])
    for child in children:
        result.extend(menu_items(child))
    return result


def main():
    command = sys.argv[1]
    if command == "watch":
        watch(sys.argv[2])
        return 0
    bus = dbus.SessionBus()
    item = bus.get_object(sys.argv[2], sys.argv[3])
    if command == "activate":
        dbus.Interface(item, ITEM).Activate(0, 0)
    elif command == "context-menu":
        dbus.Interface(item, ITEM).ContextMenu(0, 0)
    elif command in ("menu", "click"):
        menu_path = dbus.Interface(item, PROPERTIES).Get(ITEM, "Menu")
        menu = dbus.Interface(bus.get_object(sys.argv[2], menu_path), MENU)
        if command == "menu":
            _, layout = menu.GetLayout(0, -1, dbus.Array([], signature="s"))
            print(json.dumps(menu_items(layout)))
        else:
            menu.Event(int(sys.argv[4]), "clicked", dbus.Int32(0, variant_level=1), dbus.UInt32(int(time.time())))
    else:
        print(f"unknown command {command}", file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main())

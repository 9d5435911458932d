"""Scenarios of the notification area as desktops host it: a StatusNotifierItem host
(KDE Plasma, GNOME's AppIndicator extension) reached over the session bus, and a panel
that comes up after the program at log-in."""

import json
import os
import subprocess
import sys
import time

from waiting import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
STATUS_NOTIFIER = os.path.join(HERE, "status_notifier.py")
TRAYER = ["trayer", "--edge", "top", "--align", "right", "--widthtype", "request", "--height", "24",
          "--transparent", "false", "--SetDockType", "true"]


class TrayHostScenarios:
    # -- a StatusNotifierItem host -----------------------------------------------------------
    def start_status_notifier_watcher(self):
        items = os.path.join(self.root, "status-notifier-items")
        self.session.table.start("status-notifier-watcher", [sys.executable, STATUS_NOTIFIER, "watch", items],
                                 self.session.env)
        wait_until(lambda: os.path.exists(items), 15, "the StatusNotifierWatcher on the session bus")
        return items

    def status_notifier(self, *arguments):
        result = subprocess.run([sys.executable, STATUS_NOTIFIER, *arguments], env=self.session.env,
                                capture_output=True, text=True, timeout=30)
        self.assertEqual(result.returncode, 0, f"status_notifier.py {arguments}: {result.stderr}")
        return result.stdout

    def test_status_notifier_host_left_click_shows_and_menu_works(self):
        items_file = self.start_status_notifier_watcher()
        self.start_program(EnableMonitorOnStart=0)

        def registered():
            with open(items_file, encoding="utf-8") as items:
                lines = items.read().split()
            return lines[:2] if len(lines) >= 2 else None

        item = wait_until(registered, 20, "the program's icon to register as a StatusNotifierItem")
        # Published over D-Bus, not docked in the XEmbed tray as well.
        self.assertIsNone(self.session.x.tray_icon_of(self.pid))

        self.session.x.click(*self.button_centre("Hide"))
        wait_until(lambda: not self.main_window(only_visible=True), 10, "the window to hide after Hide")
        # The panel reports a left click as one activation.
        self.status_notifier("activate", *item)
        wait_until(lambda: self.main_window(only_visible=True), 10, "the window to show after a left click")

        # The right click: the panel asks for the context menu and shows the exported one.
        self.status_notifier("context-menu", *item)
        self.assertTrue(self.sandbox.is_running())
        menu = json.loads(self.status_notifier("menu", *item))
        labels = [label for _, label in menu]
        # The menu's own mnemonics, written the D-Bus menu way; item 40 still reads "Show"; the
        # plan's "Usage..." after "History".
        self.assertEqual([label for label in labels if label],
                         ["C_onnect", "_Start", "_History", "_Usage...", "Se_ttings...", "Sh_ow", "E_xit"])
        exit_id = next(item_id for item_id, label in menu if label == "E_xit")
        self.status_notifier("click", *item, str(exit_id))
        self.assertEqual(self.sandbox.wait_ended(15), 0)

    # -- a panel that comes up late -----------------------------------------------------------
    def test_startup_hides_once_the_panel_comes_up(self):
        trayer = next(process for name, process, _ in self.session.table._entries if name == "trayer")
        self.session.table.stop(trayer)
        wait_until(lambda: not self.session.x.has_notification_area(), 10, "the notification area to go")

        self.sandbox.write_settings(EnableMonitorOnStart=0)
        self.sandbox.start("startup")
        wait_until(lambda: self.main_window(only_visible=True), 30, "the main window to show")
        # Nowhere to hide to yet: the window stays.
        time.sleep(3)
        self.assertTrue(self.main_window(only_visible=True), "the window hid without a notification area")

        self.session.table.start("trayer-late", TRAYER, self.session.env)
        wait_until(self.session.x.has_notification_area, 15, "the late notification area")
        wait_until(lambda: not self.main_window(only_visible=True), 15, "the window to hide once the panel is up")
        # The icon is there to bring it back: in an XEmbed tray a single click does nothing,
        # the double-click shows the window.
        self.session.x.click(*self.tray_icon().centre())
        time.sleep(2)
        self.assertFalse(self.main_window(only_visible=True), "a single click showed the window")
        self.session.x.click(*self.tray_icon().centre(), repeat=2)
        wait_until(lambda: self.main_window(only_visible=True), 10, "the window to show after a double-click")
        time.sleep(2)
        self.assertTrue(self.main_window(only_visible=True), "the window hid a second time")

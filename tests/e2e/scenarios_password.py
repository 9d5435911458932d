"""End-to-end scenarios of the settings password: set in the settings window, asked for by
the login window at every opening, kept in the settings file only in its hashed form."""

import time

from waiting import wait_until

PASSWORD = "Zebra-Quartz7"
WRONG = "zebra-quartz7"  # the same letters in another case


class PasswordScenarios:
    # -- helpers -----------------------------------------------------------------------------
    def visible_window(self, title):
        """The id of the program's visible framed window with that exact title, or None."""
        windows = [w for w in self.session.x.managed_windows_of(self.pid, None, only_visible=True) if w.name == title]
        return windows[0].id if windows else None

    def wait_window(self, title, timeout=15):
        return wait_until(lambda: self.visible_window(title), timeout, f"the {title!r} window to show")

    def wait_window_gone(self, title, timeout=15):
        wait_until(lambda: not self.visible_window(title), timeout, f"the {title!r} window to close")

    def accessible_names(self):
        return {node["name"] for node in self.session.accessibility_snapshot(self.pid) if "showing" in node["states"]}

    def type_text(self, text):
        self.session.x.xdotool("type", "--delay", "60", text)

    def open_settings_from_main_window(self):
        main = self.main_window(only_visible=True)
        self.session.x.activate(main)
        self.session.x.click(*self.button_centre("Settings..."))

    def settings_file(self):
        with open(self.sandbox.settings_file, encoding="utf-8") as conf:
            return conf.read()

    def assert_stays_closed(self, title, seconds=3):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertIsNone(self.visible_window(title), f"the {title!r} window opened")
            time.sleep(0.25)

    # -- scenarios ---------------------------------------------------------------------------
    def test_password_set_in_settings_guards_every_opening(self):
        self.start_program()
        x = self.session.x

        # No password yet: the settings window opens at once. Ticking "Require Password"
        # asks for the new password twice; OK saves it.
        self.open_settings_from_main_window()
        settings = self.wait_window("Settings")
        self.assertIsNone(self.visible_window("Login"))
        x.activate(settings)
        x.key("alt+r")
        x.activate(self.wait_window("New Password"))
        self.type_text(PASSWORD)
        x.key("alt+c")
        self.type_text(PASSWORD)
        x.key("Return")
        self.wait_window_gone("New Password")
        x.activate(settings)
        x.key("Return")
        self.wait_window_gone("Settings")

        conf = wait_until(lambda: "$argon2id$" in self.settings_file() and self.settings_file(), 10,
                          "the hashed password in the settings file")
        self.assertIn("RequirePassword=1", conf)
        for secret in (PASSWORD, WRONG):
            self.assertNotIn(secret.lower(), conf.lower(), "the password is in the settings file")
            self.assertNotIn(secret.lower(), self.sandbox.log().lower(), "the password is in the program's output")

        # Reopening asks for it: a wrong one is refused with a message, the right one opens
        # the settings window.
        self.open_settings_from_main_window()
        login = self.wait_window("Login")
        self.assertIsNone(self.visible_window("Settings"), "the settings window showed before the login")
        x.activate(login)
        self.type_text(WRONG)
        self.save_artifact("login-dialog.png", login)
        x.key("Return")
        wait_until(lambda: "Invalid Password, try again!" in self.accessible_names(), 15, "the wrong-password message")
        x.key("Return")
        wait_until(lambda: "Invalid Password, try again!" not in self.accessible_names(), 15,
                   "the message to close")
        self.assertIsNone(self.visible_window("Settings"))
        # The wrong entry is selected: typing replaces it.
        x.activate(login)
        self.type_text(PASSWORD)
        x.key("Return")
        self.wait_window_gone("Login")
        settings = self.wait_window("Settings")
        x.activate(settings)
        x.key("Escape")
        self.wait_window_gone("Settings")

        # Esc in the login window opens nothing, though the last login succeeded.
        self.open_settings_from_main_window()
        login = self.wait_window("Login")
        x.activate(login)
        self.type_text(PASSWORD)
        x.key("Escape")
        self.wait_window_gone("Login")
        self.assert_stays_closed("Settings")
        self.assertTrue(self.sandbox.is_running())

#!/usr/bin/python3
"""The .deb that `cpack -G DEB` makes from the build: lintian --pedantic finds no error and no
warning in it, it holds the copyright file, the change log and the manual page as Debian
wants them, it recommends a dial-up service, and its program is built with the hardening
flags (position-independent, read-only relocations bound at start, stack protector,
fortified calls).

Environment: LINETALLY_BUILD_DIR (the build folder), LINETALLY_CPACK (the cpack to run),
LINETALLY_VERSION. Exit status 77 when lintian or dpkg-deb is not installed."""

import glob
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True

BUILD_DIR = os.environ.get("LINETALLY_BUILD_DIR", "")
CPACK = os.environ.get("LINETALLY_CPACK", "cpack")
VERSION = os.environ.get("LINETALLY_VERSION", "1.0")
TOOLS = ("lintian", "dpkg-deb", "dpkg-buildflags", "readelf")
SKIP = 77


def run(argv, **kwargs):
    return subprocess.run(argv, capture_output=True, text=True, timeout=600, **kwargs)


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="linetally-deb-")
        made = run([CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"), "-B", cls.root])
        debs = glob.glob(os.path.join(cls.root, "linetally_*.deb"))
        if made.returncode != 0 or len(debs) != 1:
            shutil.rmtree(cls.root, ignore_errors=True)
            raise AssertionError(f"cpack made no package: {made.stdout}\n{made.stderr}")
        cls.deb = debs[0]
        cls.unpacked = os.path.join(cls.root, "unpacked")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.unpacked], check=True, timeout=60)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root, ignore_errors=True)

    def field(self, name):
        return run(["dpkg-deb", "-f", self.deb, name]).stdout.rstrip("\n")

    def test_lintian_finds_no_error_or_warning(self):
        result = run(["lintian", "--pedantic", "--display-info", "--display-experimental", "--tag-display-limit", "0",
                      self.deb])
        print(f"lintian --pedantic on {os.path.basename(self.deb)}:\n{result.stdout}{result.stderr}", flush=True)
        tags = [line for line in result.stdout.splitlines() if re.match(r"^[EWIPX]: ", line)]
        self.assertEqual([tag for tag in tags if tag[0] in "EW"], [])
        self.assertIn(result.returncode, (0, 2) if tags else (0,))

    def test_documentation_as_debian_keeps_it(self):
        doc = os.path.join(self.unpacked, "usr", "share", "doc", "linetally")
        with open(os.path.join(doc, "copyright"), encoding="utf-8") as copyright_file:
            self.assertTrue(copyright_file.readline().startswith("Format: https://www.debian.org/doc/packaging-manuals/"
                                                                  "copyright-format/1.0/"))
        changelog = run(["zcat", os.path.join(doc, "changelog.gz")]).stdout
        self.assertTrue(changelog.startswith(f"linetally ({VERSION}) "), changelog[:80])
        manual = os.path.join(self.unpacked, "usr", "share", "man", "man1", "linetally.1.gz")
        page = run(["zcat", manual]).stdout
        # FILES names every file the program writes, and the peers folder with its remedy.
        files = page.split(".SH FILES", 1)[-1].split(".SH ", 1)[0]
        for named in ("Linetally.conf", "autostart/linetally.desktop", "current-period.json", "linetally.lock",
                      "linetally.socket", "/etc/ppp/peers", "adduser"):
            self.assertIn(named, files)
        self.assertRegex(page, r"\.SH SEE ALSO\n\.BR pppd \(8\),\n\.BR nmcli \(1\)")
        # Compressed without a name or a time in the header, so that every build is the same.
        for compressed in (manual, os.path.join(doc, "changelog.gz")):
            with open(compressed, "rb") as data:
                header = data.read(10)
            self.assertEqual(header[3] & 0x08, 0, f"{compressed} names its file")
            self.assertEqual(header[4:8], b"\0\0\0\0", f"{compressed} carries a time")

    def test_control_fields(self):
        self.assertEqual(self.field("Recommends"), "network-manager | ppp")
        self.assertEqual(self.field("Suggests"), "")
        description = self.field("Description").splitlines()
        self.assertGreater(len(description), 2, "the long description is one line")
        self.assertTrue(all(len(line) < 80 for line in description), description)

    def test_program_is_hardened(self):
        program = os.path.join(self.unpacked, "usr", "bin", "linetally")
        modules = glob.glob(os.path.join(self.unpacked, "usr", "lib", "*", "linetally", "linetally-charts.so"))
        self.assertEqual(len(modules), 1, "the chart module is not in the program's private library folder")
        for binary in [program] + modules:
            with self.subTest(os.path.basename(binary)):
                header = run(["readelf", "--file-header", "--program-headers", "--dynamic", "--wide", binary]).stdout
                self.assertRegex(header, r"Type:\s+DYN", "not position-independent")
                self.assertIn("GNU_RELRO", header)
                self.assertRegex(header, r"\(FLAGS\)\s+BIND_NOW|\(FLAGS_1\)\s+Flags:.*\bNOW\b",
                                 "relocations not bound at start")
                symbols = run(["readelf", "--dyn-syms", "--wide", binary]).stdout
                self.assertIn("__stack_chk_fail", symbols, "no stack protector")
        # Qt Charts is loaded with the usage window's module, not at every start; the package
        # still depends on it.
        self.assertNotIn("libQt6Charts", run(["readelf", "--dynamic", program]).stdout)
        self.assertIn("libQt6Charts", run(["readelf", "--dynamic", modules[0]]).stdout)
        self.assertIn("libqt6charts6", self.field("Depends"))

    def test_program_sources_compiled_with_the_distributions_flags(self):
        """Fortify leaves a mark in the binary only where it can check a call; the program has
        hardly any such call, so its sources' compile commands are read instead."""
        wanted = run(["dpkg-buildflags", "--get", "CPPFLAGS"]).stdout.split()
        wanted = [flag for flag in wanted if flag.startswith("-D_FORTIFY_SOURCE")] + ["-fstack-protector-strong"]
        with open(os.path.join(BUILD_DIR, "compile_commands.json"), encoding="utf-8") as commands_file:
            commands = json.load(commands_file)
        program = [c for c in commands if os.sep + "src" + os.sep in c["file"] and "_autogen" not in c["file"]]
        self.assertGreater(len(program), 20)
        for command in program:
            for flag in wanted:
                self.assertIn(flag, command["command"].split(), command["file"])


def main():
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing:
        print(f"SKIPPED: not installed: {', '.join(missing)}")
        return SKIP
    suite = unittest.defaultTestLoader.loadTestsFromTestCase(DebianPackage)
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())

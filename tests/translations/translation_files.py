#!/usr/bin/python3
"""The committed translations (translations/linetally_<language>.ts) against the sources.

    translation_files.py up-to-date LUPDATE SOURCES_LIST INCLUDE_DIR TS_FILE... -- OPTION...
        lupdate, with the options of the update_translations target, run over the sources
        into copies of the .ts files changes none of them, and warns of no text it cannot
        read: every text of the sources is in every file as it is, and no text is left that
        the sources no longer have.
    translation_files.py finished TS_FILE...
        every entry of every file is translated: none is unfinished, none is empty.
"""

import difflib
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

sys.dont_write_bytecode = True


def up_to_date(lupdate, sources_list, include_dir, ts_files, options):
    with tempfile.TemporaryDirectory(prefix="linetally-ts-") as folder:
        copies = []
        for ts in ts_files:
            copy = os.path.join(folder, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "@" + sources_list, "-I", include_dir, *options, "-ts", *copies],
                             capture_output=True, text=True, timeout=600)
        said = (run.stdout + run.stderr).splitlines()
        warnings = [line for line in said if "warning" in line.lower() or "cannot" in line.lower()]
        failed = False
        if run.returncode != 0 or warnings:
            print(f"lupdate ended with status {run.returncode}:", *(warnings or said), sep="\n  ")
            failed = True
        for ts, copy in zip(ts_files, copies):
            with open(ts, encoding="utf-8") as committed, open(copy, encoding="utf-8") as updated:
                before, after = committed.read(), updated.read()
            if before != after:
                print(f"{ts} is not up to date with the sources; run `cmake --build <build> --target "
                      "update_translations` and commit the result. What lupdate changes:")
                diff = list(difflib.unified_diff(before.splitlines(), after.splitlines(), ts, "lupdate", lineterm=""))
                print("\n".join(diff[:60] + (["  ..."] if len(diff) > 60 else [])))
                failed = True
    return 1 if failed else 0


def untranslated(ts):
    """(source text, why) of each entry of the file that is not translated."""
    found = []
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            forms = [] if translation is None else list(translation.iter("numerusform"))
            texts = [form.text or "" for form in forms] if forms else [
                "" if translation is None else translation.text or ""]
            if translation is not None and translation.get("type") == "unfinished":
                found.append((name, source, "unfinished"))
            elif any(not text.strip() for text in texts):
                found.append((name, source, "empty"))
    return found


def finished(ts_files):
    failed = False
    for ts in ts_files:
        found = untranslated(ts)
        if found:
            failed = True
            print(f"{ts}: {len(found)} entries not translated, for example:")
            for name, source, why in found[:10]:
                print(f"  {why}: [{name}] {source!r}")
    return 1 if failed else 0


def main(arguments):
    if len(arguments) >= 5 and arguments[0] == "up-to-date" and "--" in arguments:
        split = arguments.index("--")
        lupdate, sources_list, include_dir, *ts_files = arguments[1:split]
        return up_to_date(lupdate, sources_list, include_dir, ts_files, arguments[split + 1:])
    if len(arguments) >= 2 and arguments[0] == "finished":
        return finished(arguments[1:])
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

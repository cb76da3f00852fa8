#!/usr/bin/env python3
"""The window's translation files are complete and up to date.

    translations_test.py LUPDATE LRELEASE SOURCE_ROOT

- lupdate, run over the window's sources, changes none of the files: every
  text the window shows is in every file, and nothing else is;
- lrelease reports nothing unfinished or untranslated;
- every translation keeps the placeholders (%1, %2, %n) of its source, and
  the captions' mnemonics (&Cipher) stay one letter each, none taken twice.
"""

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

failures = []


def check(condition, what):
    if not condition:
        print("FAILED  " + what, flush=True)
        failures.append(what)


def placeholders(text):
    return sorted(re.findall(r"%(?:n|\d)", text))


def mnemonic(text):
    """The letter after a single &, or None."""
    marks = re.findall(r"&(?!&)(.)", text)
    return marks[0].lower() if len(marks) == 1 else None


def check_updated(lupdate, root, path):
    sources = sorted(glob.glob(os.path.join(root, "window", "*.cpp")) + glob.glob(os.path.join(root, "window", "*.h")))
    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(path))
        shutil.copy(path, copy)
        options = ["-I", root, "-locations", "none", "-no-obsolete"]
        if path.endswith("_en.ts"):
            options.append("-pluralonly")
        run = subprocess.run([lupdate, *options, *sources, "-ts", copy], capture_output=True, text=True)
        check(run.returncode == 0, "lupdate runs on %s: %s" % (path, run.stderr))
        with open(path, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
            check(a.read() == b.read(),
                  "%s is up to date with the sources (build the target update_translations): %s" % (path, run.stdout))


def check_released(lrelease, path):
    with tempfile.TemporaryDirectory() as scratch:
        run = subprocess.run([lrelease, path, "-qm", os.path.join(scratch, "out.qm")], capture_output=True, text=True)
    report = run.stdout + run.stderr
    check(run.returncode == 0 and " 0 unfinished)" in report and "untranslated" not in report,
          "lrelease reports nothing unfinished in %s: %s" % (path, report.strip()))


def check_messages(path):
    tree = ET.parse(path)
    for context in tree.getroot().iter("context"):
        name = context.find("name").text
        letters = {}
        for message in context.iter("message"):
            source = message.find("source").text
            translation = message.find("translation")
            where = "%s, %s: %r" % (os.path.basename(path), name, source)
            check(translation.get("type") is None, where + " is finished")
            forms = [f.text or "" for f in translation.findall("numerusform")] or [translation.text or ""]
            for form in forms:
                check(form != "", where + " has a translation")
                check(placeholders(form) == placeholders(source), where + " keeps its placeholders: %r" % form)
            if mnemonic(source):
                letter = mnemonic(forms[0])
                check(letter is not None, where + " keeps one mnemonic: %r" % forms[0])
                check(letter not in letters, where + " has a mnemonic of its own: %r, %r" % (forms[0], letters.get(letter)))
                letters[letter] = forms[0]


def main():
    lupdate, lrelease, root = sys.argv[1:4]
    files = sorted(glob.glob(os.path.join(root, "window", "translations", "velsor_*.ts")))
    check(len(files) == 9, "English and eight languages: %s" % files)
    for path in files:
        check_updated(lupdate, root, path)
        check_released(lrelease, path)
        check_messages(path)
    print("%d check(s) failed" % len(failures) if failures else "all %d files complete" % len(files))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

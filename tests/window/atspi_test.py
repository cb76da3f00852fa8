#!/usr/bin/python3
"""The window as a screen reader reads it, through AT-SPI.

Starts the real window (X11, on the display and the accessibility bus this
runs in: tests/window/run_atspi_test.sh sets up both) and drives it with
xdotool as a person would, reading what Orca reads: names, roles, states,
values and texts of the controls, and the events that tell a screen reader
what changed.

    atspi_test.py path/to/velsor
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# Mixed case, digits and a space, so that no three of its characters in a row
# turn up by chance in a path, a caption or a name the window exposes.
PASSPHRASE = "Zq8 vXw3 Kj"
MEMO_TEXT = "hello world"
ENCRYPTED = "Encrypted 11 characters with 3DES and Haval (256bit, 5 passes)"

failures = []
events = []


def check(condition, what):
    print(("ok      " if condition else "FAILED  ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def pump(seconds=0.0, until=None):
    """Dispatches AT-SPI events for a while, or until the condition holds."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if until is not None and until():
            return True
        if time.monotonic() >= deadline:
            return until is None
        time.sleep(0.02)


def record(event):
    try:
        if event.host_application is None or event.host_application.name != "Velsor":
            return
        role, name = event.source.getRoleName(), event.source.name
    except Exception:  # an object gone by the time its event is read
        role, name = "", ""
    data = event.any_data if isinstance(event.any_data, str) else ""
    events.append((event.type, role, name, event.detail1, data))


def find(root, role, name=None):
    """The first object of the role (and name) under root, depth first."""
    if root.getRoleName() == role and (name is None or root.name == name):
        return root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            found = find(child, role, name)
            if found is not None:
                return found
    return None


def walk(root):
    yield root
    for i in range(root.childCount):
        child = root.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def states(obj):
    return {pyatspi.stateToString(s) for s in obj.getState().getStates()}


def labelled_by(obj):
    names = []
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            names += [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return names


def text_of(obj):
    text = obj.queryText()
    return text.getText(0, text.characterCount)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def click(obj):
    x, y, width, height = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", str(x + width // 2), str(y + height // 2), "click", "1")


def key(*keys):
    xdotool("key", "--delay", "40", *keys)


def check_controls(app):
    """Every control has a name, and the values are in the names and texts."""
    cipher = find(app, "combo box", "3DES")
    hash_list = find(app, "combo box", "Haval (256bit, 5 passes)")
    check(cipher is not None and "Cipher" in labelled_by(cipher), "the cipher list is 3DES, labelled Cipher")
    check(hash_list is not None and "Hash" in labelled_by(hash_list), "the hash list is Haval, labelled Hash")
    key_size = find(app, "label", "192 bits")
    check(key_size is not None and "Effective key size:" in labelled_by(key_size),
          "the key size reads 192 bits, labelled Effective key size:")
    check(find(app, "password text", "Passphrase") is not None, "the passphrase box is a password text")
    eye = find(app, "check box", "Show passphrase")
    if check(eye is not None, "the eye is a check box named Show passphrase"):
        check("focusable" in states(eye) and "checked" not in states(eye), "the eye is focusable and not checked")
        check("Ctrl+Shift+P" in eye.description, "the eye's tooltip names its shortcut: " + eye.description)
    for name in ["Encrypt", "Decrypt", "Quit", "Copy", "Paste"]:
        check(find(app, "push button", name) is not None, "a button named " + name)
    memo = find(app, "text", "Message")
    check(memo is not None and {"editable", "multi line", "focusable"} <= states(memo),
          "the memo is an editable multi-line text named Message")
    status = find(app, "status bar", "Status")
    check(status is not None and find(status, "notification") is not None,
          "the status line is a status bar named Status that holds a notification")
    progress = find(app, "progress bar", "Progress")
    check(progress is not None and progress.queryValue().currentValue == 0, "the progress bar reads 0")
    # Structure (fillers, panels) and what Orca names by itself (scroll bars,
    # the lists' items and popups) aside, nothing on screen is nameless.
    skipped = {"filler", "panel", "scroll bar", "list", "list item", "application", "notification", "frame"}
    for obj in walk(app):
        if obj.getRoleName() not in skipped and "showing" in states(obj):
            check(bool(obj.name) or bool(labelled_by(obj)),
                  "the %s has a name or a label" % obj.getRoleName())


def secret_exposed(app):
    """Where the hidden passphrase could leak: event texts, names, texts."""
    pieces = [PASSPHRASE[i:i + 3] for i in range(len(PASSPHRASE) - 2)]
    leaked = [e for e in events if any(p in e[4] for p in pieces)]
    for obj in walk(app):
        strings = [obj.name or "", obj.description or ""]
        if "Text" in pyatspi.listInterfaces(obj):
            strings.append(text_of(obj))
        leaked += [s for s in strings if any(p in s for p in pieces)]
    return leaked


def check_passphrase(app):
    box = find(app, "password text", "Passphrase")
    eye = find(app, "check box", "Show passphrase")
    click(box)
    pump(until=lambda: "focused" in states(box))
    xdotool("type", "--delay", "30", PASSPHRASE)
    count = len(PASSPHRASE)
    pump(5, until=lambda: box.queryText().characterCount == count)
    check(box.queryText().characterCount == count, "the passphrase box counts %d characters" % count)
    inserted = [e for e in events if e[0] == "object:text-changed:insert" and e[1] == "password text"]
    check(len(inserted) == count and all(e[4] == "*" for e in inserted),
          "each typed character is reported as a star (%d events)" % len(inserted))
    leaked = secret_exposed(app)
    check(not leaked, "the hidden passphrase shows nowhere: %r" % leaked[:3])

    key("ctrl+shift+p")
    pump(5, until=lambda: "checked" in states(eye))
    check("checked" in states(eye), "Ctrl+Shift+P checks the eye")
    check("Hide passphrase" in eye.description, "the checked eye's tooltip says Hide passphrase")
    check(text_of(box) == PASSPHRASE, "a shown passphrase reads as typed")
    key("ctrl+shift+p")
    pump(5, until=lambda: "checked" not in states(eye))
    check(text_of(box) == "", "hidden again, the passphrase reads as nothing")

    key("Tab")
    focused = pump(5, until=lambda: "focused" in states(eye))
    check(focused, "Tab moves from the box to the eye")
    key("space")
    check(pump(5, until=lambda: "checked" in states(eye)), "Space checks the focused eye")
    check(any(e[0] == "object:state-changed:checked" and e[2] == "Show passphrase" and e[3] == 1 for e in events),
          "the eye tells that it is checked")
    key("space")
    check(pump(5, until=lambda: "checked" not in states(eye)), "Space unchecks it")
    check(not secret_exposed(app), "hidden again, the passphrase shows nowhere")


def check_status_after_encrypt(app):
    memo = find(app, "text", "Message")
    status = find(app, "status bar", "Status")
    progress = find(app, "progress bar", "Progress")
    key("Tab")
    pump(5, until=lambda: "focused" in states(memo))
    xdotool("type", "--delay", "30", MEMO_TEXT)
    pump(5, until=lambda: text_of(memo) == MEMO_TEXT)
    check(text_of(memo) == MEMO_TEXT, "the memo reads what was typed")
    del events[:]
    key("ctrl+e")
    pump(20, until=lambda: text_of(status) == ENCRYPTED)
    check(text_of(status) == ENCRYPTED, "after Ctrl+E the status line reads: " + text_of(status))
    spoken = [e for e in events if e[0] == "object:state-changed:showing" and e[1] == "notification" and e[3] == 1]
    check([e[2] for e in spoken][-1:] == [ENCRYPTED], "the status line's notification appears with the new text")
    check(progress.queryValue().currentValue == 100, "the progress bar reads 100")
    hex_text = text_of(memo)
    check(len(hex_text) > 2 * len(MEMO_TEXT) and all(c in "0123456789ABCDEF" for c in hex_text),
          "the memo reads the hex text")


def large_text():
    """100,000 characters on one line, words of several scripts."""
    words = ["Grüße", "東京", "déjà", "Привет", "plain", "words", "wrap", "here"]
    out, i = [], 0
    while sum(len(w) + 1 for w in out) < 100_000:
        out.append(words[i % len(words)] + str(i))
        i += 1
    return " ".join(out)[:100_000]


def check_large_memo(app):
    memo = find(app, "text", "Message")
    text = large_text()
    clipboard = subprocess.Popen(["xclip", "-selection", "clipboard", "-loops", "1"], stdin=subprocess.PIPE)
    clipboard.communicate(text.encode("utf-8"))
    del events[:]
    key("ctrl+shift+v")
    memo_text = memo.queryText()
    pump(20, until=lambda: memo_text.characterCount == len(text))
    check(memo_text.characterCount == 100_000, "after pasting, the memo counts %d characters" %
          memo_text.characterCount)
    check(memo_text.getText(0, 300) == text[:300] and memo_text.getText(99_700, 100_000) == text[99_700:],
          "the memo reads the start and the end of the pasted text")
    check(memo_text.caretOffset == 0, "the caret is at the start, where typing goes")
    first, start, end = memo_text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    check(start == 0 and 10 < end < 1000 and first == text[:end], "the first line is the first line on screen")
    second, start2, end2 = memo_text.getTextAtOffset(end, pyatspi.TEXT_BOUNDARY_LINE_START)
    check(start2 == end and second == text[start2:end2], "the second line follows it")
    x, y, width, height = memo.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    cx, cy, cw, ch = memo_text.getCharacterExtents(0, pyatspi.DESKTOP_COORDS)
    check(x <= cx < x + width and y <= cy < y + height and cw > 0 and ch > 0,
          "the first character is inside the memo on screen")
    top = memo_text.getOffsetAtPoint(x + 8, y + 8, pyatspi.DESKTOP_COORDS)
    bottom = memo_text.getOffsetAtPoint(x + width // 2, y + height - 12, pyatspi.DESKTOP_COORDS)
    check(top == 0 and 1000 < bottom < 20_000, "the visible lines run from offset %d to %d" % (top, bottom))
    key("ctrl+End")
    pump(5, until=lambda: memo_text.caretOffset == 100_000)
    check(memo_text.caretOffset == 100_000, "after Ctrl+End the caret is at the end")
    check(any(e[0] == "object:text-caret-moved" and e[3] == 100_000 for e in events), "and the caret's move is told")
    last_line, last_start, last_end = memo_text.getTextAtOffset(99_999, pyatspi.TEXT_BOUNDARY_LINE_START)
    check(last_end == 100_000 and last_line == text[last_start:], "the last line ends the text")
    lx, ly, lw, lh = memo_text.getCharacterExtents(99_999, pyatspi.DESKTOP_COORDS)
    check(y <= ly < y + height and lw > 0,
          "the last character is on screen after Ctrl+End: %r in %r" % ((lx, ly, lw, lh), (x, y, width, height)))
    clipboard.wait()


def main():
    velsor = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", LANGUAGE="en",
               LC_ALL="C.UTF-8")
    for kind in ["object:", "focus:"]:
        pyatspi.Registry.registerEventListener(record, kind)
    window = subprocess.Popen([velsor], env=env)
    try:
        desktop = pyatspi.Registry.getDesktop(0)
        app = None

        def started():
            nonlocal app
            app = next((a for a in desktop if a is not None and a.name == "Velsor"), None)
            return app is not None and find(app, "status bar") is not None
        if not check(pump(60, until=started), "the window appears on the accessibility bus"):
            return 1
        pump(1)  # the window learns which events are listened for
        check_controls(app)
        check_passphrase(app)
        check_status_after_encrypt(app)
        check_large_memo(app)
        key("ctrl+q")
        check(window.wait(timeout=30) == 0, "Ctrl+Q closes the window, exit status 0")
    finally:
        if window.poll() is None:
            window.kill()
    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The real program as a screen reader meets it, over AT-SPI.

Starts the built program (a copy in a temporary folder with a home of its own), answers the name
prompt and two problems through the accessibility interfaces alone, as a screen reader user's
tools would, and checks on the way that the tree names every control and reads the problem, the
counts and the problem number as they are: the numbers it reads are the ones the program logs as
the problem answered.

Run inside tests/a11y/with-atspi.sh:  python3 test_atspi.py PATH-TO-ZizodAved
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = float(os.environ.get("E2E_TIMEOUT", "30"))


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    """Polls find() until it gives something, for TIMEOUT seconds at the most. The tree changes
    under the walk while windows open and close, so an object that has gone away in the middle of
    a look counts as not found yet."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            found = find()
        except GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what + " within %g s" % TIMEOUT)


def wait_for_x_window(title):
    """Waits until the X server shows a window of the program: by then the program has told the
    accessibility registry about itself, so the desktop read afterwards lists it."""
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return
        time.sleep(0.1)
    fail("no window %r on the display within %g s" % (title, TIMEOUT))


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "ZizodAved":
            return app
    return None


def window(title):
    app = application()
    if app is None:
        return None
    for node in walk(app):
        if node.getRole() in (pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG) and re.fullmatch(title, node.name or ""):
            return node
    return None


def find(root, role, description=None, name=None):
    for node in walk(root):
        if node.getRole() != role:
            continue
        if description is not None and node.description != description:
            continue
        if name is not None and node.name != name:
            continue
        return node
    return None


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            action.doAction(i)
            return
    fail("the button %r cannot be pressed" % button.name)


def type_into(box, text):
    box.queryEditableText().setTextContents(text)


def log_lines(path):
    with open(path, "rb") as f:
        return f.read().decode("utf-8", "replace").split("\r\n")


def main():
    exe = sys.argv[1]
    tmp = tempfile.mkdtemp(prefix="zizodaved-atspi-")
    folder = os.path.join(tmp, "program")
    os.makedirs(folder)
    shutil.copy(exe, folder)
    env = dict(os.environ)
    env["HOME"] = os.path.join(tmp, "home")
    env["XDG_CONFIG_HOME"] = os.path.join(env["HOME"], ".config")
    env["XDG_DATA_HOME"] = os.path.join(env["HOME"], ".local", "share")
    env["XDG_STATE_HOME"] = os.path.join(env["HOME"], ".local", "state")
    os.makedirs(os.path.join(env["XDG_CONFIG_HOME"], "ZizodAved"))
    with open(os.path.join(env["XDG_CONFIG_HOME"], "ZizodAved", "ZizodAved.ini"), "w") as ini:
        ini.write("[Setup]\nPlaySounds=0\nNumberOfProblems=5\n")
    log = os.path.join(folder, "zizodaved.log")
    program = subprocess.Popen([os.path.join(folder, os.path.basename(exe))], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_x_window("Bexo's Math")
        prompt = wait_for("name prompt", lambda: window(r"Bexo's Math"))
        box = wait_for("name box", lambda: find(prompt, pyatspi.ROLE_TEXT))
        type_into(box, "Robin")
        press(wait_for("OK button", lambda: find(prompt, pyatspi.ROLE_PUSH_BUTTON, name="OK")))

        main_window = wait_for("practice window", lambda: window(r"Bexo's Math - Current User: Robin"))
        # Every control has a name to be read by.
        for node in walk(main_window):
            if node.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TEXT, pyatspi.ROLE_PANEL,
                                  pyatspi.ROLE_GROUPING) and not node.name:
                fail("a %s without a name" % node.getRoleName())

        for answered in (1, 2):
            first = find(main_window, pyatspi.ROLE_LABEL, "The first number of the problem")
            sign = find(main_window, pyatspi.ROLE_LABEL,
                        "The operation: plus, minus, times (X) or divided by (/)")
            second = find(main_window, pyatspi.ROLE_LABEL, "The second number of the problem")
            right = find(main_window, pyatspi.ROLE_LABEL, "Number of Problems You've Gotten Correct!")
            if None in (first, sign, second, right):
                fail("the problem's labels are not in the tree")
            frame = wait_for("problem frame", lambda: next(
                (n for n in walk(main_window) if (n.name or "").startswith("Problem Number ")), None))
            if frame.name != "Problem Number %d Of 5" % answered:
                fail("the frame reads %r" % frame.name)
            if right.name != str(answered - 1):
                fail("the right count reads %r" % right.name)
            if not re.fullmatch(r"\d+", first.name or "") or not re.fullmatch(r"\d+", second.name or ""):
                fail("the numbers read %r and %r" % (first.name, second.name))
            box = find(main_window, pyatspi.ROLE_TEXT)
            expected_box = "Your answer to %s %s %s" % (first.name, sign.name, second.name)
            if box.name != expected_box:
                fail("the answer box reads %r, not %r" % (box.name, expected_box))
            total = int(first.name) + int(second.name)
            type_into(box, str(total))
            press(find(main_window, pyatspi.ROLE_PUSH_BUTTON, name="Check It!"))
            record = "%d.  %s + %s = %d - Correct Answer" % (answered, first.name, second.name, total)
            wait_for("log line %r" % record, lambda: record in log_lines(log))
            print("read and answered:", record)
        wait_for("right count 2", lambda: right.name == "2")
    finally:
        program.terminate()
        program.wait(timeout=TIMEOUT)
        shutil.rmtree(tmp, ignore_errors=True)
    print("passed")


if __name__ == "__main__":
    main()

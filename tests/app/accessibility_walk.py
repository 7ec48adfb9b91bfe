#!/usr/bin/python3
"""Walks the program's accessible tree, as a screen reader sees it, in each window state.

Fails on a focusable control without a name, on a result or status text that is not exposed
and on an object that reports itself shown outside its window.
Usage: accessibility_walk.py VELMORA   (on a display, with a session bus)
"""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi

UNNAMED = []   # (state, role, path) of every focusable control without a name
FAULTS = []    # other faults, as sentences


def text_of(obj):
    """What a reader says of an object: its text if it has one, else its name."""
    try:
        t = obj.queryText()
        s = t.getText(0, t.characterCount)
        if s.strip():
            return s
    except NotImplementedError:
        pass
    return obj.name or ""


def showing(obj):
    s = obj.getState()
    return s.contains(pyatspi.STATE_SHOWING) and s.contains(pyatspi.STATE_VISIBLE)


def walk(obj, path=(), hidden=False):
    """obj and what it holds, as far as it is shown (with hidden, all of it)."""
    yield obj, path
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None or not (hidden or showing(child)):
            continue
        yield from walk(child, path + (child.getRoleName() + ":" + (child.name or "?"),), hidden)


def find(root, pred, shown=True):
    for obj, _ in walk(root):
        if pred(obj) and (not shown or showing(obj)):
            return obj
    return None


def wait_for(what, pred, seconds=60):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = pred()
        if found:
            return found
        time.sleep(0.2)
    sys.exit("FAIL: %s did not appear" % what)


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount)
            if app.getChildAtIndex(i) is not None and showing(app.getChildAtIndex(i))]


def window_named(app, name):
    return next((w for w in windows(app) if w.name == name), None)


def menu_item(app, name):
    for w in windows(app):
        for obj, _ in walk(w, hidden=True):
            if obj.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM) and \
                    obj.name.replace("&", "") == name:
                return obj
    return None


def choose(app, name):
    item = menu_item(app, name)
    if item is None:
        sys.exit("FAIL: no menu item %r" % name)
    item.queryAction().doAction(0)
    time.sleep(0.5)


def check_window(state, win):
    extents = win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for obj, path in walk(win):
        s = obj.getState()
        if s.contains(pyatspi.STATE_FOCUSABLE) and not obj.name.strip():
            UNNAMED.append((state, obj.getRoleName(), "/".join(path)))
        if obj is win:
            continue
        try:
            e = obj.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        except NotImplementedError:
            continue
        if e.width > 0 and e.height > 0 and (e.y + e.height <= extents.y or e.x + e.width <= extents.x):
            FAULTS.append("%s: %s is exposed, but lies outside its window" % (state, "/".join(path)))


def check_main(state, app, result_expected):
    """The main window: every control named, the result and the status line exposed."""
    main = next(w for w in windows(app) if find(w, lambda o: o.getRole() == pyatspi.ROLE_MENU_BAR))
    check_window(state, main)
    result = find(main, lambda o: o.name == "Result")
    if result is None:
        FAULTS.append("%s: no result box exposed" % state)
    elif result_expected not in text_of(result):
        FAULTS.append("%s: the result box exposes %r, not %r" % (state, text_of(result), result_expected))
    bar = find(main, lambda o: o.getRole() == pyatspi.ROLE_STATUS_BAR)
    line = bar and find(bar, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
    if line is None or not text_of(line).strip():
        FAULTS.append("%s: no status line exposed" % state)
    # Labels that tell a state: what they say is their text, not only their description.
    for label in [o for o, _ in walk(main) if o.getRole() == pyatspi.ROLE_LABEL]:
        said = text_of(label)
        if label.description and label.description.split("\n")[0] not in said and \
                said in ("Status", "Result in words"):
            FAULTS.append("%s: %r says %r only as its description" % (state, said, label.description))
    return main


def start(velmora, tmp, *args):
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", XDG_CONFIG_HOME=tmp + "/config",
               XDG_DATA_HOME=tmp + "/data")
    proc = subprocess.Popen([velmora] + list(args), env=env)
    desktop = pyatspi.Registry.getDesktop(0)

    def app():
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            if a is not None and a.name == "velmora" and windows(a):
                return a
        return None
    return proc, wait_for("the program", app)


def main():
    velmora = sys.argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        proc, app = start(velmora, tmp, "--convert", "5", "ft", "m", "--category", "Length")
        try:
            main_window = check_main("compact layout", app, "1.524")
            # The compact layout's boxes, combo boxes and their edit fields, by their names.
            for role, name in ((pyatspi.ROLE_COMBO_BOX, "Category"), (pyatspi.ROLE_TEXT, "Value"),
                               (pyatspi.ROLE_COMBO_BOX, "From unit"), (pyatspi.ROLE_TEXT, "From unit"),
                               (pyatspi.ROLE_COMBO_BOX, "To unit"), (pyatspi.ROLE_TEXT, "To unit")):
                if find(main_window, lambda o: o.getRole() == role and o.name == name) is None:
                    FAULTS.append("compact layout: no %s named %r" % (role, name))
            choose(app, "Compact Mode")
            main_window = check_main("normal layout", app, "1.524")
            if len([o for o, _ in walk(main_window) if o.getRole() == pyatspi.ROLE_RADIO_BUTTON]) != 2:
                FAULTS.append("normal layout: Converter and Dictionary are not two radio buttons")
            choose(app, "Dictionary Mode")
            check_window("dictionary mode", windows(app)[0])
            choose(app, "Dictionary Mode")
            for item, title in (("History", "History"), ("All units", "All units"),
                                ("Contents", "Help"), ("Find...", "Find")):
                choose(app, item)
                win = wait_for(title, lambda: next((w for w in windows(app) if title in w.name), None))
                check_window(title, win)
        finally:
            proc.terminate()
            proc.wait()
        proc, app = start(velmora, tmp, "--convert", "1", "ft", "kg", "--category", "Length")
        try:
            check_main("a failure", app, "no result")
        finally:
            proc.terminate()
            proc.wait()
        proc, app = start(velmora, tmp, "--convert", "1", "kg/s", "m^3/s", "--category",
                          "Flowrate (Mass or Volume)")
        try:
            if menu_item(app, "Specify additional parameter...") is None:
                # Still walk the prompt, opened by the mouse on the parameter label.
                FAULTS.append("the prompt cannot be opened without the mouse")
                label = find(windows(app)[0], lambda o: o.getRole() == pyatspi.ROLE_LABEL and (
                    o.name.startswith("Density") or o.name == "Status"))
                e = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2, "b1c")
            else:
                choose(app, "Specify additional parameter...")
            prompt = wait_for("the prompt", lambda: next(
                (w for w in windows(app) if find(w, lambda o: o.name == "Density unit")), None))
            if prompt.getRole() != pyatspi.ROLE_DIALOG:
                FAULTS.append("the prompt reports as %s, not as a dialog" % prompt.getRoleName())
            check_window("the prompt", prompt)
        finally:
            proc.terminate()
            proc.wait()
    for state, role, path in UNNAMED:
        print("unnamed %s in %s: %s" % (role, state, path))
    for fault in FAULTS:
        print(fault)
    print("%d unnamed focusable controls, %d other faults" % (len(UNNAMED), len(FAULTS)))
    return 1 if UNNAMED or FAULTS else 0


if __name__ == "__main__":
    sys.exit(main())

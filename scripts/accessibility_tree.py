#!/usr/bin/env python3
"""The AT-SPI side of scripts/accessibility-check: starts the program under the
accessibility bus, walks the trees a screen reader reads and reports unnamed controls.

A control is anything a user can act on or read a value from (buttons, boxes, editors,
sliders, list and tree entries, progress bars, pictures); layout panels and fillers are
not. Each check prints how many controls it saw and lists the unnamed ones; --list
prints the whole tree as well."""
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import Atspi

# A call that opens a modal dialog gets no answer until the dialog closes; do not wait
# the default 25 seconds for it.
Atspi.set_timeout(3000, -1)

CONTROL_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT,
    pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_SLIDER, pyatspi.ROLE_PROGRESS_BAR, pyatspi.ROLE_LIST_ITEM,
    pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_MENU,
    pyatspi.ROLE_PAGE_TAB, pyatspi.ROLE_IMAGE, pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC, pyatspi.ROLE_LINK,
    pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TOOL_BAR,
    pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_STATUS_BAR, pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME,
    pyatspi.ROLE_SCROLL_BAR,
}
# Roles whose text is what they show: an empty label or text box has nothing to name.
CONTENT_ROLES = {pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC}


def wait_for(predicate, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        try:
            found = predicate()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
        time.sleep(0.3)
    apps = [a.name for a in pyatspi.Registry.getDesktop(0) if a is not None]
    raise SystemExit(f"accessibility-check: {what} did not appear within {seconds} s (applications: {apps})")


def application(*names):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name in names:
            return app
    return None


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def walk(node, depth, lines, unnamed, seen, prefix):
    try:
        role = node.getRole()
        name = node.name or ""
        states = node.getState()
        count = node.childCount
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING):
        return
    description = node.description or ""
    flags = []
    if states.contains(pyatspi.STATE_FOCUSABLE):
        flags.append("focusable")
    if not states.contains(pyatspi.STATE_ENABLED):
        flags.append("disabled")
    if states.contains(pyatspi.STATE_READ_ONLY) or (role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
                                                      and not states.contains(pyatspi.STATE_EDITABLE)):
        flags.append("read-only")
    value = ""
    try:
        v = node.queryValue()
        value = f" value={v.currentValue:g}"
    except Exception:
        pass
    text = ""
    if role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_COMBO_BOX):
        try:
            t = node.queryText()
            text = " text=" + repr(t.getText(0, -1)[:60])
        except Exception:
            pass
    line = f"{'  ' * depth}{node.getRoleName()} {name!r}{value}{text}"
    if description:
        line += f" desc={description[:60]!r}"
    if flags:
        line += " [" + ",".join(flags) + "]"
    lines.append(line)
    if role in CONTROL_ROLES:
        seen.append(line)
        if not name.strip() and role not in CONTENT_ROLES:
            unnamed.append(f"{prefix}: {line.strip()}")
    for i in range(min(count, 400)):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            walk(child, depth + 1, lines, unnamed, seen, prefix)


def check(title, roots, show):
    lines, unnamed, seen = [], [], []
    for root in roots:
        walk(root, 0, lines, unnamed, seen, title)
    print(f"== {title}: {len(seen)} controls, {len(unnamed)} without a name")
    if show:
        print("\n".join(lines))
    for entry in unnamed:
        print("  unnamed " + entry)
    return len(seen), len(unnamed)


def find(node, predicate, depth=0):
    if node is None or depth > 40:
        return None
    try:
        if predicate(node):
            return node
        for i in range(node.childCount):
            found = find(node.getChildAtIndex(i), predicate, depth + 1)
            if found is not None:
                return found
    except Exception:
        return None
    return None


def press(node):
    """Starts a button's action. A modal dialog opened by it answers only once it closes,
    so the call is not waited for."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click"):
            break
    else:
        i = 0
    try:
        action.doAction(i)
    except Exception:  # no answer while the dialog it opened is up
        pass


def main():
    program = sys.argv[1]
    show = "--list" in sys.argv[2:]
    work = tempfile.mkdtemp(prefix="clipvane-a11y-")
    env = dict(os.environ)
    env.update({
        "HOME": work, "XDG_CONFIG_HOME": work + "/config", "XDG_DATA_HOME": work + "/data",
        "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1", "QT_QPA_PLATFORM": "xcb",
    })
    # The tip of the day would open over the window at every start.
    os.makedirs(work + "/config/Tandrel", exist_ok=True)
    with open(work + "/config/Tandrel/Clipvane Pro.conf", "w") as settings:
        # The conversion runs at a tenth of the processor, so that its dialog stays up
        # long enough to be read.
        settings.write("[Settings]\nShow%20Tips%20At%20Startup=False\nOpen%20Folder=False\nCPU%20Usage=10\n"
                       f"Last%20Output%20Path={work}/out\n")
    os.makedirs(work + "/out")
    clip = work + "/clip.mp4"
    subprocess.run(["ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25:duration=60",
                    "-f", "lavfi", "-i", "sine=duration=60", "-c:v", "libx264", "-preset", "ultrafast",
                    "-shortest", clip], check=True)
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=env)
    time.sleep(1)
    process = subprocess.Popen([program, clip], env=env, cwd=work)
    totals = {}
    try:
        app = wait_for(lambda: application("clipvane", "Clipvane Pro"), 30, "the program")
        frame = wait_for(lambda: [w for w in windows(app) if w.getRole() == pyatspi.ROLE_FRAME], 30,
                         "the main window")[0]
        wait_for(lambda: find(frame, lambda n: n.getRole() == pyatspi.ROLE_COMBO_BOX
                              and n.getState().contains(pyatspi.STATE_SHOWING)
                              and find(n.parent, lambda m: m.name and "clip.mp4" in m.name)), 30, "the queued file")
        totals["main window and options pane"] = check("main window and options pane", [frame], show)

        trim = find(frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and "Trim" in (n.name or ""))
        start = find(frame, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and (n.name or "").replace("&", "")
                     in ("Start", "Starten", "Démarrer"))
        if trim is not None:
            press(trim)
            dialog = wait_for(lambda: [w for w in windows(app) if w.getRole() == pyatspi.ROLE_DIALOG], 30,
                              "the trim dialog")[0]
            time.sleep(1)
            totals["trim dialog"] = check("trim dialog", [dialog], show)
            cancel = find(dialog, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON and n.name == "Cancel")
            press(cancel)
            wait_for(lambda: not [w for w in windows(app) if w.getRole() == pyatspi.ROLE_DIALOG], 30,
                     "the trim dialog closing")
        if start is None:
            raise SystemExit("accessibility-check: no Start button in the tool bar")
        press(start)
        dialog = wait_for(lambda: [w for w in windows(app) if w.getRole() == pyatspi.ROLE_DIALOG], 60,
                          "the progress dialog")[0]
        time.sleep(2)
        totals["progress dialog"] = check("progress dialog", [dialog], show)
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        bus.terminate()
    unnamed = sum(u for _, u in totals.values())
    print("accessibility-check: " + "; ".join(f"{k}: {s} controls, {u} unnamed" for k, (s, u) in totals.items()))
    return 1 if unnamed else 0


if __name__ == "__main__":
    sys.exit(main())

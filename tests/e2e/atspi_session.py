"""Shared by the sessions that read the running program through AT-SPI, the
interface screen readers use: waiting with a limit, finding the program and
its windows on the accessibility bus, and driving it with xdotool on X.
"""

import os
import subprocess
import sys
import time

import pyatspi

LIMIT = float(os.environ.get("REEFWICK_E2E_WAIT", "60"))

TAB_NAMES = ["1. Type/Material", "2. Geometry", "3. Substrate", "4. Temperature", "5. Results"]

def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + LIMIT
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail(f"no {what} after {LIMIT:.0f} s")
        time.sleep(0.1)


def xdotool(*args):
    subprocess.run(["timeout", "10", "xdotool", *args], check=False,
                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)


def x_window(title):
    result = subprocess.run(["timeout", "10", "xdotool", "search", "--onlyvisible", "--name",
                             "^" + "".join("\\" + c if c in "[]\\.*^$()+?{}|" else c for c in title) + "$"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, check=False)
    ids = result.stdout.split()
    return ids[0] if ids else None


def keys_to(title, *keys):
    """Gives the window titled TITLE the keyboard (no window manager does it
    here) and presses KEYS there, with a pause for a mnemonic's click."""
    window = wait_for(f'window "{title}"', lambda: x_window(title))
    xdotool("windowfocus", "--sync", window)
    for key in keys:
        xdotool("key", key)
        time.sleep(0.4)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Reefwick":
            return app
    return None


def top_window(title):
    app = application()
    if app is None:
        return None
    for window in app:
        if window is not None and window.name == title:
            return window
    return None


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def normalised(text):
    # The report's CR LF pairs become line breaks or paragraph separators,
    # as each widget holds its lines.
    return text.replace("\r\n", "\n").replace("\u2029", "\n").rstrip("\n")


def find(root, role, name):
    """The first showing object under ROOT with ROLE and NAME, or None."""
    for node in descendants(root):
        if node.getRole() == role and node.name == name and showing(node):
            return node
    return None


def press(node):
    """Works a button or a menu item as a screen reader's user would: by its
    first action (Press, Toggle or Trigger)."""
    action = node.queryAction()
    if action.nActions < 1:
        fail(f'{node.getRoleName()} "{node.name}" has nothing to do')
    action.doAction(0)


def menu_item(window, menu, item):
    """The entry ITEM of the menu bar's menu MENU, shown or not."""
    for bar in descendants(window):
        if bar.getRole() != pyatspi.ROLE_MENU_BAR:
            continue
        for entry in bar:
            if entry is not None and entry.name == menu:
                for node in descendants(entry):
                    if node.getRole() == pyatspi.ROLE_MENU_ITEM and node.name.split("\t")[0] == item:
                        return node
    return None


def page_in_front(window, tab_name):
    # The tab list is named after the tab in front.
    return any(node.getRole() == pyatspi.ROLE_PAGE_TAB_LIST and node.name == tab_name
               for node in descendants(window))

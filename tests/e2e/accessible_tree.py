#!/usr/bin/python3
"""What a screen reader meets in the running program.

    accessible_tree.py MAIN_TITLE EXPECTED_REPORT

Runs inside accessibility.sh, which starts the program on a private X server
and a private session bus with the accessibility bridge on. The program is
driven with xdotool, as a user would drive it; what it offers is read through
AT-SPI. The main window, each of the five pages, the Tip of the Day, the
Units dialog and the About box are walked, and every control a user can
reach must carry a name, said as it reads on the screen (no "&" left over
from a mnemonic). The Results page's report box and the floating output
window must give the report's text.

Every wait has a limit. Exit status 1 on the first failure.
"""

import sys

import pyatspi

from atspi_session import (TAB_NAMES, application, descendants, fail, find, keys_to, normalised,
                           page_in_front, showing, text_of, top_window, wait_for)

# The roles of the controls a user works: each needs a name.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_COMBO_BOX,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_PAGE_TAB,
}

# The dialogs walked from the main window: the keys that open them, their
# titles, and what the messages call them.
DIALOGS = [
    (("alt+s", "u"), "Select Units", "the Units dialog"),
    (("alt+h", "a"), "About Reefwick", "the About box"),
]


def check_names(where, root):
    """Every control of a named role that shows has a name without "&"."""
    checked = 0
    problems = []
    for node in descendants(root):
        if node.getRole() not in NAMED_ROLES or not showing(node):
            continue
        checked += 1
        path = f"{node.getRoleName()} in {where}"
        name = node.name
        if not name.strip():
            problems.append(f"{path} has no name")
        elif "&" in name:
            problems.append(f'{path} is named "{name}", with the mnemonic marker')
    if problems:
        fail("; ".join(problems))
    if checked == 0:
        fail(f"nothing to check in {where}: the tree was not read")
    print(f"ok: {checked} controls named in {where}")


def check_dialog(main_title, keys, title, where):
    """Opens the dialog TITLE from the main window with KEYS, checks its
    names and closes it again with Escape."""
    keys_to(main_title, *keys)
    dialog = wait_for(f'"{title}" on the bus', lambda: top_window(title))
    check_names(where, dialog)
    keys_to(title, "Escape")
    wait_for(f"{where} to close", lambda: top_window(title) is None)


def main():
    main_title, report_file = sys.argv[1], sys.argv[2]
    with open(report_file, encoding="utf-8") as handle:
        expected_report = normalised(handle.read())

    wait_for("Reefwick on the accessibility bus", application)
    tip = wait_for('"Tip of the Day" on the bus', lambda: top_window("Tip of the Day"))
    check_names("the Tip of the Day", tip)
    keys_to("Tip of the Day", "Escape")
    wait_for("Tip of the Day to close", lambda: top_window("Tip of the Day") is None)

    frame = wait_for(f'"{main_title}" on the bus', lambda: top_window(main_title))
    for number, tab_name in enumerate(TAB_NAMES):
        if number:
            keys_to(main_title, "alt+n")  # Next >>

        wait_for(f'page "{tab_name}" in front', lambda: page_in_front(frame, tab_name))
        check_names(f'page "{tab_name}"', frame)

    # The report box says the report.
    keys_to(main_title, "alt+c")

    def report_shown():
        box = find(frame, pyatspi.ROLE_TEXT, "Results")
        return box is not None and normalised(text_of(box)) == expected_report

    wait_for("the report in the Results page's box", report_shown)
    print("ok: the report box gives the report")

    # So does the floating output window, though it paints the text itself.
    keys_to(main_title, "alt+s", "Up", "Return")
    output = wait_for('"Reefwick Output Window" on the bus', lambda: top_window("Reefwick Output Window"))
    wait_for("the report in the output window", lambda: normalised(text_of(output)) == expected_report)
    print("ok: the output window gives the report")

    for keys, title, where in DIALOGS:
        check_dialog(main_title, keys, title, where)

    print("PASS: accessible names and texts")


if __name__ == "__main__":
    main()

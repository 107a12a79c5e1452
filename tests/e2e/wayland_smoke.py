#!/usr/bin/python3
"""The program on a Wayland desktop, driven as a screen reader's user would.

    wayland_smoke.py MAIN_TITLE EXPECTED_REPORT

Runs inside wayland_smoke.sh, which starts a headless Wayland compositor and
the program on it. A Wayland compositor takes no key presses from outside,
so the program is worked through its accessibility interface instead: the
Tip of the Day is closed with its Close button, the Next buttons lead to the
Results page, Calculate computes the report, and File > Exit ends the run.
The floating output window (on in the settings the script wrote) shows too.

Every wait has a limit. Exit status 1 on the first failure.
"""

import sys

import pyatspi

from atspi_session import (TAB_NAMES, fail, find, menu_item, normalised, page_in_front, press, text_of,
                           top_window, wait_for)


def main():
    main_title, report_file = sys.argv[1], sys.argv[2]
    with open(report_file, encoding="utf-8") as handle:
        expected_report = normalised(handle.read())

    tip = wait_for('"Tip of the Day" at the first start', lambda: top_window("Tip of the Day"))
    press(wait_for("the tip's Close button", lambda: find(tip, pyatspi.ROLE_PUSH_BUTTON, "Close")))
    wait_for("the Tip of the Day to close", lambda: top_window("Tip of the Day") is None)

    frame = wait_for(f'"{main_title}"', lambda: top_window(main_title))
    for tab_name in TAB_NAMES[1:]:
        press(wait_for("a Next button", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "Next >>")))
        wait_for(f'page "{tab_name}" in front', lambda: page_in_front(frame, tab_name))

    press(wait_for("the Calculate button", lambda: find(frame, pyatspi.ROLE_PUSH_BUTTON, "Calculate")))

    def report_shown():
        box = find(frame, pyatspi.ROLE_TEXT, "Results")
        return box is not None and normalised(text_of(box)) == expected_report

    wait_for("the report on the Results page", report_shown)
    print("ok: the Results page shows the report")
    output = wait_for("the floating output window", lambda: top_window("Reefwick Output Window"))
    wait_for("the report in the output window", lambda: normalised(text_of(output)) == expected_report)
    print("ok: the output window shows the report")

    press(wait_for("File > Exit", lambda: menu_item(frame, "File", "Exit")))
    print("ok: File > Exit")


if __name__ == "__main__":
    main()

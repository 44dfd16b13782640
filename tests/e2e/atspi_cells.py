# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads what a screen reader is told of a window's cells: each shown control's place and text.
"""Usage: atspi_cells.py PROGRAM TIMEOUT WINDOW

Waits (up to TIMEOUT seconds) until PROGRAM shows a window titled WINDOW, then prints a
line "PLACE<TAB>TEXT" for every shown control that has a description: PLACE its name
without the ": TEXT" a board cell adds to it (A1, Resenje kolone A, Konacno resenje),
TEXT its description, the term it shows. Exits 1 when there is no such window."""

import sys
import time

import pyatspi


def find_window(program, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or program not in (app.name or "").lower():
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def walk(node, found):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    text = node.description or ""
    if text:
        place = node.name or ""
        if place.endswith(": " + text):
            place = place[: -len(": " + text)]
        found.append(f"{place}\t{text}")
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, found)


def main():
    program, timeout, title = sys.argv[1], float(sys.argv[2]), sys.argv[3]
    deadline = time.monotonic() + timeout
    window = find_window(program, title)
    while window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
        if time.monotonic() > deadline:
            print(f"no shown window '{title}' of {program} in the accessibility tree")
            return 1
        time.sleep(0.2)
        window = find_window(program, title)
    found = []
    walk(window, found)
    for line in sorted(found):
        print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())

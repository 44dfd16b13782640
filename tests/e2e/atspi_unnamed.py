# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's windows through AT-SPI, as a screen reader does, and lists
# every shown control that has no name.
"""Usage: atspi_unnamed.py PROGRAM TIMEOUT WINDOW [EXPECTED_NAME...]

Waits (up to TIMEOUT seconds) until PROGRAM shows a window titled WINDOW, then walks
it. Prints each shown control without a name and each EXPECTED_NAME it did not find;
exits 1 if there is any, 0 otherwise."""

import sys
import time

import pyatspi

# Roles a user acts on or reads. A filler (Qt's plain widget) needs a name only when it
# has no children: then it is a control the program draws itself, as a board cell.
NAMED_ROLES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_TOGGLE_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_RADIO_BUTTON,
    pyatspi.ROLE_TEXT,
    pyatspi.ROLE_ENTRY,
    pyatspi.ROLE_PROGRESS_BAR,
    pyatspi.ROLE_TABLE,
    pyatspi.ROLE_TREE,
    pyatspi.ROLE_TREE_TABLE,
    pyatspi.ROLE_LIST,
    pyatspi.ROLE_TABLE_CELL,
    pyatspi.ROLE_TABLE_COLUMN_HEADER,
    pyatspi.ROLE_IMAGE,
}


def find_window(program, title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or program not in (app.name or "").lower():
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def needs_name(node):
    role = node.getRole()
    return role in NAMED_ROLES or (role == pyatspi.ROLE_FILLER and node.childCount == 0)


def walk(node, path, unnamed, names):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    names.add(node.name)
    if needs_name(node) and not node.name.strip():
        unnamed.append(f"{node.getRoleName()} at {path}")
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, f"{path}/{index}", unnamed, names)


def main():
    program, timeout, title, expected = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    deadline = time.monotonic() + timeout
    window = find_window(program, title)
    while window is None or not window.getState().contains(pyatspi.STATE_SHOWING):
        if time.monotonic() > deadline:
            print(f"no shown window '{title}' of {program} in the accessibility tree")
            return 1
        time.sleep(0.2)
        window = find_window(program, title)
    unnamed, names = [], set()
    walk(window, title, unnamed, names)
    missing = [name for name in expected if name not in names]
    for line in unnamed:
        print(f"unnamed: {line}")
    for name in missing:
        print(f"missing: no control named '{name}'")
    print(f"{title}: {len(names)} names, {len(unnamed)} unnamed controls")
    return 1 if unnamed or missing else 0


if __name__ == "__main__":
    sys.exit(main())

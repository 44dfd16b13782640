# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running program's windows through AT-SPI, as a screen reader does, and lists
# every shown control that has no name.
"""Usage: atspi_unnamed.py PROGRAM TIMEOUT WINDOW [EXPECTED...]

Waits (up to TIMEOUT seconds) until PROGRAM shows a window titled WINDOW, then walks
it. Each EXPECTED is a name a control must have, "role=ROLE" the role the window must
report (as AT-SPI names it: frame, dialog), or "press=NAME" a control of that name that
must be a push button with a press action. Prints each shown control without a name and
each expectation not met; exits 1 if there is any, 0 otherwise."""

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


def pressable(node):
    if node.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        return False
    try:
        action = node.queryAction()
    except NotImplementedError:
        return False
    return any(action.getName(i).lower() == "press" for i in range(action.nActions))


def walk(node, path, unnamed, names, pressables):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return
    names.add(node.name)
    if pressable(node):
        pressables.add(node.name)
    if needs_name(node) and not node.name.strip():
        unnamed.append(f"{node.getRoleName()} at {path}")
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            walk(child, f"{path}/{index}", unnamed, names, pressables)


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
    unnamed, names, pressables = [], set(), set()
    walk(window, title, unnamed, names, pressables)
    missing = []
    for wanted in expected:
        kind, _, value = wanted.partition("=")
        if kind == "role" and window.getRoleName() != value:
            missing.append(f"the window is a '{window.getRoleName()}', not a '{value}'")
        elif kind == "press" and value not in pressables:
            missing.append(f"no push button '{value}' with a press action")
        elif kind not in ("role", "press") and wanted not in names:
            missing.append(f"no control named '{wanted}'")
    for line in unnamed:
        print(f"unnamed: {line}")
    for line in missing:
        print(f"missing: {line}")
    print(f"{title}: {len(names)} names, {len(unnamed)} unnamed controls")
    return 1 if unnamed or missing else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The console opened, hidden and opened again with F9, however the keys arrive, leaves
# the program quiet: no wake-up of its user-interface thread while nothing changes.
#   1. Five strokes of F9 sent to the board's window while the console is the active
#      window (open, hide, open, hide, open), five rounds: a fault that shows two times
#      in three is caught.
#   2. The same with each window activated before its key.
# After each round the console must be shown and the program must fall quiet: a whole
# second without a voluntary wake-up of its main thread, within a few seconds.
# Usage: console_quiet.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

ui_wakeups() {
    awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$E2E_APP_PID/status"
}

# quiet LABEL : waits for a second in which the user-interface thread slept throughout.
quiet() {
    local deadline before after
    deadline=$(e2e_deadline 8)
    while :; do
        before=$(ui_wakeups)
        sleep 1
        after=$(ui_wakeups)
        ((after == before)) && return 0
        e2e_before "$deadline" ||
            e2e_fail "$1: the program does not fall quiet ($((after - before)) wake-ups in the last second)"
    done
}

# shown : the id of the shown console, or nothing.
shown() {
    xdotool search --onlyvisible --name '^Voditelj$' 2>/dev/null | head -n1 || true
}

# expect_console yes|no LABEL
expect_console() {
    local deadline
    deadline=$(e2e_deadline)
    until { [[ $1 == yes && -n $(shown) ]] || [[ $1 == no && -z $(shown) ]]; }; do
        e2e_before "$deadline" || e2e_fail "$2: the console should be $([[ $1 == yes ]] && echo shown || echo hidden)"
        e2e_poll_pause
    done
}

e2e_start_two_screens 1280x800 1920x1080
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
quiet "at start"

# --- 1. Keys sent to the board's window, whichever window is active.
for round in 1 2 3 4 5; do
    want=yes
    for stroke in 1 2 3 4 5; do
        xdotool key --window "$board" F9
        expect_console "$want" "round $round, stroke $stroke to the board's window"
        [[ $want == yes ]] && want=no || want=yes
    done
    quiet "round $round of keys sent to the board's window"
    # Back to a hidden console for the next round.
    xdotool key --window "$board" F9
    expect_console no "round $round, closing"
done
e2e_log "five rounds of F9 sent to the board's window: the program falls quiet each time"

# --- 2. Each window activated before its key.
for round in 1 2 3 4 5; do
    e2e_focus "$board"
    e2e_key F9
    expect_console yes "round $round, F9 on the active board"
    console=$(shown)
    e2e_focus "$console"
    e2e_key F9
    expect_console no "round $round, F9 in the active console"
    e2e_focus "$board"
    e2e_key F9
    expect_console yes "round $round, F9 on the board again"
    quiet "round $round with the windows activated"
    e2e_focus "$(shown)"
    e2e_key F9
    expect_console no "round $round, closing"
done
e2e_log "five rounds with the windows activated: the program falls quiet each time"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

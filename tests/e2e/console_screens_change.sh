#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The projector unplugged and plugged in again while the console is open on it: after
# each change the console lies wholly on a screen that is there (the laptop when the
# projector is gone), frame and all, shrunk where the laptop is smaller.
# Usage: console_screens_change.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
laptop_width=1280
laptop_height=800

# frame WIN : "X Y W H" of the window with its frame.
frame() {
    xwininfo -id "$1" -frame | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
                                    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

# wait_within WIN X0 Y0 X1 Y1 LABEL : waits until the framed window lies within the rectangle.
wait_within() {
    local deadline x y w h
    deadline=$(e2e_deadline)
    while :; do
        read -r x y w h <<<"$(frame "$1")"
        ((x >= $2 && y >= $3 && x + w <= $4 && y + h <= $5)) && return 0
        e2e_before "$deadline" ||
            e2e_fail "$6: the console is at $x,$y ${w}x$h, not within $2,$3-$4,$5; screen: $(e2e_keep_screenshot "$6")"
        e2e_poll_pause
    done
}

e2e_start_two_screens "${laptop_width}x$laptop_height" 1920x1080
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)
wait_within "$console" "$laptop_width" 0 $((laptop_width + 1920)) 1080 "opened on the projector"

for round in 1 2 3; do
    xrandr --delmonitor projector >/dev/null
    wait_within "$console" 0 0 "$laptop_width" "$laptop_height" "round $round, projector unplugged"
    xrandr --setmonitor projector "1920/508x1080/286+$laptop_width+0" none >/dev/null
    # Plugged in again: nothing has to move, but everything must still be on a screen.
    wait_within "$console" 0 0 $((laptop_width + 1920)) 1080 "round $round, projector back"
done
e2e_log "the console stays wholly on a screen as the projector comes and goes"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two games played with the mouse and keyboard, read back from the screen.
#   1. F6 chooses association 1, START, two clues opened, column A to the blue team,
#      column B to the red team, the final solution to the blue team.
#   2. F7 sets a game of 5 seconds, START, column D to the red team, and the time runs
#      out: every other column and the final cell turn yellow, column D stays red.
# Usage: game_play.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

silver=192,192,192
aqua=0,255,255
red=255,0,0
yellow=255,255,0

# point N : the point sampled in cell N (1 to 21), 10 px in from its left edge and
# half-way down, clear of the centred caption.
point() {
    local left top
    read -r left top _ <<<"${E2E_CELLS[$1 - 1]}"
    echo "$((left + 10)),$((top + 22))"
}

# expect COLOUR N... : the wait_pixels arguments for cells N... in that colour.
expect() {
    local colour=$1 n
    shift
    for n in "$@"; do
        echo "$(point "$n")=$colour"
    done
}

# Cells of each column, with its column cell.
column_a=(1 2 3 4 17)
column_b=(5 6 7 8 18)
column_c=(9 10 11 12 19)
column_d=(13 14 15 16 20)
final=21

# click_at WIN X,Y : a click at client coordinates.
click_at() {
    e2e_click "$1" "${2%,*}" "${2#*,}"
}

# wait_window_gone NAME : wait until no visible window has that name.
wait_window_gone() {
    local deadline
    deadline=$(e2e_deadline)
    while xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; do
        e2e_before "$deadline" ||
            e2e_fail "the window '$1' is still open after $E2E_TIMEOUT s; screen: $(e2e_keep_screenshot open)"
        e2e_poll_pause
    done
}

# wait_changed WIN X,Y COLOUR : wait until the point no longer has the colour; echo
# the colour it has then.
wait_changed() {
    local win=$1 x=${2%,*} y=${2#*,} from=$3 deadline shot="$E2E_TMP/changed.png" ox oy seen
    deadline=$(e2e_deadline)
    while :; do
        read -r ox oy <<<"$(e2e_client_origin "$win")"
        e2e_screenshot "$shot"
        seen=$(e2e_pixel "$shot" $((ox + x)) $((oy + y)))
        [[ $seen != "$from" ]] && break
        e2e_before "$deadline" || e2e_fail "($x,$y) still $from after $E2E_TIMEOUT s; screen: $(e2e_keep_screenshot unchanged)"
        e2e_poll_pause
    done
    echo "$seen"
}

# Buttons and team squares, client coordinates of their middles.
start_button=520,676
blue_a=84,268
red_b=916,268
red_d=916,364
blue_final=496,488
choice_confirm=168,152   # "Potvrdi" of "Izbor zazezovovad"
duration_edit=328,70     # the seconds box of "Vreme"
duration_confirm=244,128 # "Potvrdi" of "Vreme"

# Association 1: 21 records of 21 bytes, each the term, a zero, spaces to byte 19
# and a zero in byte 20.
e2e_new_workdir >/dev/null # not in a subshell: the program starts in this folder
python3 - "$E2E_WORKDIR/pojmovi1.txt" <<'EOF'
import sys
terms = [f"POJAM {k}" for k in range(1, 17)] + ["KOLONA A", "KOLONA B", "KOLONA C", "KOLONA D", "KONACNO"]
data = b"".join(t.encode() + b"\0" + b" " * (19 - len(t)) + b"\0" for t in terms)
assert len(data) == 441
open(sys.argv[1], "wb").write(data)
EOF

e2e_start_display 1280x1024
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
mapfile -t all_silver < <(expect "$silver" {1..21})
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${all_silver[@]}"

# --- Game 1: clues, two column awards, the final award.
e2e_focus "$win"
e2e_key F6
dialog=$(e2e_wait_window "Izbor zazezovovad")
click_at "$dialog" "$choice_confirm"
wait_window_gone "Izbor zazezovovad"

click_at "$win" "$start_button"
click_at "$win" "$(point 1)"
opened=$(wait_changed "$win" "$(point 1)" "$silver")
e2e_log "an opened clue is $opened"
[[ $opened != "$aqua" && $opened != "$red" && $opened != "$yellow" ]] ||
    e2e_fail "the opened clue A1 shows $opened, a team's or the time-out's colour"
click_at "$win" "$(point 6)"
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "$(point 6)=$opened" "$(point 1)=$opened"

click_at "$win" "$blue_a"
mapfile -t blue_column_a < <(expect "$aqua" "${column_a[@]}")
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${blue_column_a[@]}" "$(point 6)=$opened"
click_at "$win" "$red_b"
mapfile -t red_column_b < <(expect "$red" "${column_b[@]}")
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${red_column_b[@]}" "${blue_column_a[@]}"
e2e_log "column A blue, column B red"

click_at "$win" "$blue_final"
mapfile -t blue_rest < <(expect "$aqua" "${column_c[@]}" "${column_d[@]}" "$final")
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${blue_rest[@]}" "${blue_column_a[@]}" "${red_column_b[@]}"
e2e_log "final solution to the blue team; screenshot $(e2e_keep_screenshot final-award)"

# --- Game 2: a game of 5 seconds that times out.
e2e_focus "$win"
e2e_key F7
dialog=$(e2e_wait_window Vreme)
click_at "$dialog" "$duration_edit"
e2e_key ctrl+a
e2e_type 5
click_at "$dialog" "$duration_confirm"
wait_window_gone Vreme
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${all_silver[@]}"

click_at "$win" "$start_button"
click_at "$win" "$red_d"
mapfile -t red_column_d < <(expect "$red" "${column_d[@]}")
mapfile -t revealed < <(expect "$yellow" "${column_a[@]}" "${column_b[@]}" "${column_c[@]}" "$final")
e2e_wait_pixels "$win" 20 "${revealed[@]}" "${red_column_d[@]}"
e2e_log "time-out: columns A to C and the final cell yellow; screenshot $(e2e_keep_screenshot time-out)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

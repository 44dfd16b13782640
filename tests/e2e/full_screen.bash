# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Full screen on a screen of any size: the whole board is scaled uniformly to the
# largest size that fits, centred; every cell is found at its scaled place, keeps its
# proportions, and takes clicks there. Back in windowed mode every cell is at its own
# place again. Sourced by full_screen_<size>.sh with SCREEN=WxH and the program path.
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
read -r screen_w screen_h <<<"${SCREEN/x/ }"

silver=192,192,192

# The scale and the corner of the board on this screen.
scale=$(awk -v w="$screen_w" -v h="$screen_h" 'BEGIN { s = w / 1040; if (h / 766 < s) s = h / 766; printf "%.6f", s }')
origin_x=$(awk -v w="$screen_w" -v s="$scale" 'BEGIN { printf "%d", (w - 1040 * s) / 2 + 0.5 }')
origin_y=$(awk -v h="$screen_h" -v s="$scale" 'BEGIN { printf "%d", (h - 766 * s) / 2 + 0.5 }')
# scaled X Y : a point of the board as drawn full screen.
scaled() {
    awk -v x="$1" -v y="$2" -v s="$scale" -v ox="$origin_x" -v oy="$origin_y" \
        'BEGIN { printf "%d,%d", ox + x * s + 0.5, oy + y * s + 0.5 }'
}
# cell_points MODE COLOUR FROM TO : the sample point of each cell FROM..TO (1-based).
cell_points() {
    local mode=$1 colour=$2 i left top
    for ((i = $3; i <= $4; i++)); do
        read -r left top _ <<<"${E2E_CELLS[$((i - 1))]}"
        if [[ $mode == scaled ]]; then
            echo "$(scaled $((left + 12)) $((top + 22)))=$colour"
        else
            echo "$((left + 12)),$((top + 22))=$colour"
        fi
    done
}
window_size() {
    xwininfo -id "$1" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w "x" h}'
}
wait_size() {
    local win=$1 want=$2 deadline
    deadline=$(e2e_deadline "$E2E_TIMEOUT")
    until [[ $(window_size "$win") == "$want" ]]; do
        e2e_before "$deadline" ||
            e2e_fail "the board is $(window_size "$win"), not $want; screen: $(e2e_keep_screenshot size)"
        e2e_poll_pause
    done
}

# An association to play, chosen by the F6 dialog's first offer, "1".
e2e_new_workdir >/dev/null
work=$E2E_WORKDIR
python3 - "$work/pojmovi1.txt" <<'PY'
import sys
terms = [f"Pojam {k}" for k in range(1, 22)]
with open(sys.argv[1], "wb") as f:
    for t in terms:
        b = t.encode("cp1250")
        f.write(b + b"\0" + b" " * (19 - len(b)) + b"\0")
PY

e2e_start_display "$SCREEN"
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
wait_size "$win" 1040x766

# Full screen: untick "Window".
e2e_click "$win" 22 16
wait_size "$win" "${screen_w}x${screen_h}"
e2e_log "full screen at scale $scale, board corner $origin_x,$origin_y"
mapfile -t points < <(cell_points scaled "$silver" 1 21)
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${points[@]}"

# Proportions: the final cell ends at its scaled right and bottom edges, in both directions.
background=$(e2e_pixels "$E2E_TMP/poll.png" "$(scaled 20 740)")
e2e_wait_pixels "$win" "$E2E_TIMEOUT" \
    "$(scaled 692 318)=$silver" "$(scaled 703 318)=$background" \
    "$(scaled 520 337)=$silver" "$(scaled 520 348)=$background"
e2e_log "cells at their scaled places, proportions kept; screenshot $(e2e_keep_screenshot full)"

# A game: choose association 1 (F6, Potvrdi), START, then click the scaled clue A1.
e2e_focus "$win"
e2e_key F6
choice=$(e2e_wait_window "Izbor zazezovovad")
e2e_click "$choice" 168 152
e2e_click "$win" "$(scaled 520 676 | cut -d, -f1)" "$(scaled 520 676 | cut -d, -f2)"
e2e_click "$win" "$(scaled 233 50 | cut -d, -f1)" "$(scaled 233 50 | cut -d, -f2)"
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "$(scaled 108 50)=$background"
e2e_log "a click on the scaled clue opened it; screenshot $(e2e_keep_screenshot opened)"

# Windowed again: tick "Window"; every cell is back at its own place.
e2e_click "$win" "$(scaled 22 16 | cut -d, -f1)" "$(scaled 22 16 | cut -d, -f2)"
wait_size "$win" 1040x766
mapfile -t points < <(cell_points plain "$silver" 2 21)
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "108,50=$background" "${points[@]}"
e2e_log "windowed: cells at their own places; screenshot $(e2e_keep_screenshot windowed)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

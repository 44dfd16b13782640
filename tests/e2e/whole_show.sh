#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole show, as the quiz master runs it: F8 and an association typed with Serbian
# letters into the editor and written as number 7; F6 chooses it, F7 sets 5 seconds,
# START; clues opened, a column won by each team, the time-out reveals the rest in
# yellow; F1 and its help window; "Window" off and on; Esc answered "NE", then the
# board's close box answered "DA", which ends the program with status 0 and nothing
# on stderr.
# Usage: whole_show.sh PATH/TO/zazezovovad
# With E2E_SCREENSHOT_TO=FILE it also saves the board in the middle of the game there
# (and gives the game 30 seconds so that the picture is taken before the time-out).
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
duration=5
[[ -n ${E2E_SCREENSHOT_TO:-} ]] && duration=30

aqua=0,255,255
red=255,0,0
yellow=255,255,0
silver=192,192,192

# The 21 terms in record order, and the left and top of the editor box of each.
terms=(čaša ćilim šah žir đak kuća miš nož Čačak Ćuprija Šabac Žabalj Đerdap more reka jezero
    stvari ljudi gradovi voda Srbija)
boxes=("96 56" "104 80" "120 104" "136 128" "456 56" "440 80" "424 104" "408 128"
    "136 240" "120 264" "104 288" "88 312" "408 240" "424 264" "440 288" "456 312"
    "152 152" "392 152" "152 216" "392 216" "272 184")

# Each board cell sampled 10 px in from its left edge, half-way down, clear of the caption.
cell_point() { # N COLOUR
    local left top
    read -r left top _ <<<"${E2E_CELLS[$1 - 1]}"
    echo "$((left + 10)),$((top + 22))=$2"
}

# The bytes the editor writes: each term in Windows-1250, its zero, then spaces and a
# final zero; record 1 like every other.
expected_file() {
    local k term length
    for k in "${!terms[@]}"; do
        term=$(printf '%s' "${terms[$k]}" | iconv -f UTF-8 -t WINDOWS-1250)
        length=$(printf '%s' "${terms[$k]}" | iconv -f UTF-8 -t WINDOWS-1250 | wc -c)
        printf '%s\0' "$term"
        printf '%*s\0' $((19 - length)) ''
    done
}

# "W H X Y": the client size and position of a window, and "L R T B" its frame.
client_geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h, x, y}'
}
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ','
}

# Waits until the board is in windowed mode: a frame, placed at 70,20, around a client
# area of 1040 x 766. Leaves the board's window id in $board.
wait_windowed() { # WHEN
    local deadline w h x y fl fr ft fb
    deadline=$(e2e_deadline)
    while :; do
        board=$(e2e_wait_window Zazezovovad)
        read -r w h x y <<<"$(client_geometry "$board")"
        read -r fl fr ft fb <<<"$(frame_extents "$board")"
        [[ $w == 1040 && $h == 766 && ${fl:-0} -gt 0 && ${ft:-0} -gt 0 &&
            $((x - fl)) == 70 && $((y - ft)) == 20 ]] && break
        e2e_before "$deadline" ||
            e2e_fail "$1: not in windowed mode: client ${w}x$h at $x,$y, frame '$fl $fr $ft $fb'"
        e2e_poll_pause
    done
    e2e_log "$1: windowed, client ${w}x$h at $x,$y in a frame at 70,20"
}

# Types into a box of a window as a person does: click it, select all, type.
type_into() { # WIN X Y TEXT
    e2e_click "$1" "$2" "$3"
    e2e_key ctrl+a
    e2e_type "$4"
}

# Presses the keys on the board, giving it the keyboard first.
board_keys() {
    e2e_focus "$board"
    e2e_key "$@"
}

e2e_start_display 1280x1024
e2e_new_workdir >/dev/null
workdir=$E2E_WORKDIR
e2e_start_app "$program"
wait_windowed "at start"
e2e_wait_pixel "$board" 106 50 "$silver"

# --- F8: the editor, an association typed and written as number 7.
board_keys F8
editor=$(e2e_wait_window Polja)
for k in "${!terms[@]}"; do
    read -r left top <<<"${boxes[$k]}"
    type_into "$editor" $((left + 20)) $((top + 12)) "${terms[$k]}"
done
type_into "$editor" $((568 + 16)) $((360 + 12)) 7
e2e_click "$editor" $((464 + 68)) $((400 + 12))
deadline=$(e2e_deadline)
until [[ -s $workdir/pojmovi7.txt ]]; do
    e2e_before "$deadline" || e2e_fail "no pojmovi7.txt after the write"
    e2e_poll_pause
done
expected_file >"$E2E_TMP/expected7.txt"
size=$(wc -c <"$workdir/pojmovi7.txt")
((size == 441)) || e2e_fail "pojmovi7.txt has $size bytes, not 441"
cmp "$workdir/pojmovi7.txt" "$E2E_TMP/expected7.txt" >&2 ||
    e2e_fail "pojmovi7.txt differs from the typed terms: $(od -c "$workdir/pojmovi7.txt" | head -n 8)"
e2e_log "pojmovi7.txt holds the 21 typed terms in Windows-1250"
e2e_click "$editor" $((656 + 36)) $((408 + 16)) # Izlaz
e2e_wait_hidden "$editor" "the editor"

# --- F6 chooses association 7, F7 sets the duration, START.
board_keys F6
choice=$(e2e_wait_window "Izbor zazezovovad")
type_into "$choice" $((136 + 36)) $((80 + 14)) 7
e2e_click "$choice" $((112 + 56)) $((136 + 16))
e2e_wait_hidden "$choice" "the association choice"

board_keys F7
durationbox=$(e2e_wait_window Vreme)
type_into "$durationbox" $((304 + 24)) $((56 + 14)) "$duration"
e2e_click "$durationbox" $((192 + 52)) $((112 + 16))
e2e_wait_hidden "$durationbox" "the duration dialog"

e2e_click "$board" $((488 + 32)) $((660 + 16)) # START
started=$(date +%s)

# --- Clues opened in every column; column A to the blue team, B to the red team.
for n in 1 5 9 16; do
    read -r left top _ <<<"${E2E_CELLS[$n - 1]}"
    e2e_click "$board" $((left + 137)) $((top + 22))
done
e2e_click "$board" $((72 + 12)) $((256 + 12))  # blue, column A
e2e_click "$board" $((904 + 12)) $((256 + 12)) # red, column B
won=()
for n in 1 2 3 4 17; do won+=("$(cell_point $n $aqua)"); done
for n in 5 6 7 8 18; do won+=("$(cell_point $n $red)"); done
if [[ -n ${E2E_SCREENSHOT_TO:-} ]]; then
    e2e_wait_pixels "$board" 10 "${won[@]}" "$(cell_point 10 $silver)" "$(cell_point 21 $silver)"
    e2e_screenshot "$E2E_TMP/game.png"
    read -r fl fr ft fb <<<"$(frame_extents "$board")"
    read -r w h x y <<<"$(client_geometry "$board")"
    "$E2E_CONVERT" "$E2E_TMP/game.png" -crop "$((w + fl + fr))x$((h + ft + fb))+$((x - fl))+$((y - ft))" \
        +repage "$E2E_SCREENSHOT_TO" || e2e_fail "could not save $E2E_SCREENSHOT_TO"
    e2e_log "game in progress saved to $E2E_SCREENSHOT_TO"
fi

# --- The time-out: the columns nobody won and the final solution turn yellow.
revealed=("${won[@]}")
for n in 9 10 11 12 13 14 15 16 19 20 21; do revealed+=("$(cell_point "$n" $yellow)"); done
e2e_wait_pixels "$board" $((duration + 20)) "${revealed[@]}"
elapsed=$(($(date +%s) - started))
((elapsed >= duration - 1)) || e2e_fail "the game ended after $elapsed s, before its $duration s"
e2e_log "time-out after about $elapsed s: won columns kept, the rest yellow; $(e2e_keep_screenshot timed-out)"

# --- F1: the help window, closed with its close command.
board_keys F1
help=$(e2e_wait_window Help)
e2e_focus "$help"
e2e_key alt+F4
e2e_wait_hidden "$help" "the help window"
e2e_app_running || e2e_fail "closing the help window ended the program"

# --- "Window" off: full screen without a frame; on again: the window at its place.
e2e_click "$board" $((16 + 8)) $((8 + 8))
board=$(e2e_wait_window Zazezovovad)
deadline=$(e2e_deadline)
until [[ $(client_geometry "$board") == "1280 1024 0 0" &&
    $(frame_extents "$board") == ?("0 0 0 0") ]]; do
    e2e_before "$deadline" ||
        e2e_fail "not full screen: $(client_geometry "$board"), frame '$(frame_extents "$board")'"
    e2e_poll_pause
    board=$(e2e_wait_window Zazezovovad)
done
e2e_log "full screen: client $(client_geometry "$board"), no frame"
# The board is scaled to fit the screen and centred; its check box moves with it.
read -r cx cy <<<"$(awk 'BEGIN { s = 1280 / 1040; if (1024 / 766 < s) s = 1024 / 766;
    printf "%d %d\n", (1280 - 1040 * s) / 2 + 24 * s, (1024 - 766 * s) / 2 + 16 * s }')"
e2e_click "$board" "$cx" "$cy"
wait_windowed '"Window" checked again'

# --- Esc: "Kraj ?" answered "NE"; the program goes on.
board_keys Escape
confirm=$(e2e_wait_window_narrower Zazezovovad 600)
e2e_click "$confirm" $((228 + 36)) $((88 + 12)) # NE
e2e_wait_hidden "$confirm" "the exit confirmation"
e2e_app_running || e2e_fail "the program ended after NE"
e2e_wait_pixel "$board" 106 50 "$silver"

# --- The board's close box: "Kraj ?" again, answered "DA".
board_keys alt+F4
confirm=$(e2e_wait_window_narrower Zazezovovad 600)
e2e_click "$confirm" $((133 + 36)) $((88 + 12)) # DA
status=$(e2e_wait_exit "$E2E_APP_PID")
[[ $status == 0 ]] || e2e_fail "after DA the program ended with status $status"
[[ ! -s $E2E_ARTIFACT_DIR/app.stderr ]] || e2e_fail "the program wrote on stderr"
e2e_log "DA ended the program with status 0 and nothing on stderr"

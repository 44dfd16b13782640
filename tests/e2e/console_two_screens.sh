#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quiz master's console on a laptop with a projector beside it.
#   1. F9 on the board (on the laptop) opens "Voditelj" on the projector.
#   2. A game played wholly from the console: the association chosen in its list,
#      START, a clue, column A to the blue team, column B to the red team, the final
#      solution to the blue team; the board changes as clicks on the board would.
#   3. A screenshot of the console beside the board, console.png among the artifacts;
#      with E2E_UPDATE_DOCS=1 it also replaces the README's docs/console.png.
#   4. The board moved to the projector and put in full screen there: the console
#      leaves the projector, the board has it alone.
#   5. F9 in the console closes it, F9 on the board opens it again where it was.
# The console's controls are found on the screen by their colours: the team buttons
# are the squares of the teams' colours, START the green button, the cells the silver
# rows of the board's arrangement.
# Usage: console_two_screens.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
docs="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/docs"
picture="$E2E_ARTIFACT_DIR/console.png"

silver=192,192,192
aqua=0,255,255
red=255,0,0
green=30,140,30 # the console's START
laptop_width=1280

# Board cells, client coordinates of a point in each (see game_play.sh): clue A1, and
# the clues and column cells of columns A, B, C, D and the final cell.
board_a1=106,50
board_b2=658,102
column_a=("106,50" "130,102" "154,154" "178,206" "202,262")
column_b=("682,50" "658,102" "634,154" "610,206" "586,262")
column_c=("178,426" "154,478" "130,530" "106,582" "202,374")
column_d=("610,426" "634,478" "658,530" "682,582" "586,374")
board_final=354,318
checkbox_window=24,16

e2e_new_workdir >/dev/null # not in a subshell: the program starts in this folder
python3 - "$E2E_WORKDIR/pojmovi3.txt" <<'EOF'
import sys
terms = ["KUĆA", "VRATA", "PROZOR", "KROV", "MORE", "REKA", "JEZERO", "BARA",
         "ZVEZDA", "MESEC", "SUNCE", "NEBO", "VINO", "VODA", "SO", "HLEB",
         "GRAĐEVINA", "VODA", "SVEMIR", "TRPEZA", "ELEKTROENERGETIČARKA"]
data = b""
for t in terms:
    b = t.encode("cp1250") + b"\0"
    data += b + b" " * (20 - len(b)) + b"\0" if len(b) < 21 else b
assert len(data) == 441
open(sys.argv[1], "wb").write(data)
EOF

# components WIN R,G,B : "X Y W H" (client coordinates) of each area of at least 200
# pixels that has exactly that colour in the window, top to bottom, left to right.
components() {
    local win=$1 colour=$2 shot="$E2E_TMP/components.png" ox oy size
    read -r ox oy <<<"$(e2e_client_origin "$win")"
    size=$(xwininfo -id "$win" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
    e2e_screenshot "$shot"
    "$E2E_CONVERT" "$shot" -crop "${size}+${ox}+${oy}" +repage -alpha off \
        -fill black +opaque "rgb($colour)" -fill white -opaque "rgb($colour)" \
        -define connected-components:verbose=true -define connected-components:area-threshold=200 \
        -connected-components 4 null: |
        awk '/srgb\(255,255,255\)|gray\(255\)/ {split($2, g, /[x+]/); print g[3], g[4], g[1], g[2]}' |
        sort -n -k2,2 -k1,1
}

# squares WIN R,G,B : the middles of the near-square components of that colour.
squares() {
    components "$@" | awk '$3 >= 20 && $3 * 4 <= $4 * 5 && $4 * 4 <= $3 * 5 {print int($1 + $3 / 2) "," int($2 + $4 / 2)}'
}

# wait_squares WIN R,G,B COUNT : wait until that many squares of the colour show; echo them.
wait_squares() {
    local deadline found
    deadline=$(e2e_deadline)
    while :; do
        found=$(squares "$1" "$2")
        (($(grep -c . <<<"$found") == $3)) && break
        e2e_before "$deadline" || e2e_fail "$3 squares of $2 expected in window $1, found: $(paste -sd' ' <<<"$found"); screen: $(e2e_keep_screenshot squares)"
        e2e_poll_pause
    done
    echo "$found"
}

# wait_button WIN R,G,B : wait until an area of that colour shows; echo its middle.
wait_button() {
    local deadline found
    deadline=$(e2e_deadline)
    while :; do
        found=$(components "$1" "$2" | awk 'NR == 1 {print int($1 + $3 / 2) "," int($2 + $4 / 2)}')
        [[ -n $found ]] && break
        e2e_before "$deadline" || e2e_fail "nothing of $2 in window $1; screen: $(e2e_keep_screenshot button)"
        e2e_poll_pause
    done
    echo "$found"
}

# pixel_of WIN X,Y : the colour at client coordinates of the window now.
pixel_of() {
    local shot="$E2E_TMP/pixel.png" ox oy
    read -r ox oy <<<"$(e2e_client_origin "$1")"
    e2e_screenshot "$shot"
    e2e_pixel "$shot" $((ox + ${2%,*})) $((oy + ${2#*,}))
}

click_at() {
    e2e_click "$1" "${2%,*}" "${2#*,}"
}

# where WIN : "X Y W H" of the window's client area on the whole display.
where() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}

e2e_start_two_screens 1280x800 1920x1080
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "$board_a1=$silver" "$board_final=$silver"
read -r bx _ _ _ <<<"$(where "$board")"
((bx < laptop_width)) || e2e_fail "the board did not start on the laptop (x $bx)"

# --- 1. F9 opens the console on the projector; it is not shown before.
! xdotool search --onlyvisible --name '^Voditelj$' >/dev/null 2>&1 ||
    e2e_fail "the console is shown at start-up"
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)
read -r cx cy cw ch <<<"$(where "$console")"
e2e_log "console at $cx,$cy ${cw}x$ch"
((cx >= laptop_width)) || e2e_fail "the console opened at x $cx, not on the projector; screen: $(e2e_keep_screenshot opened)"

# --- 2. A game from the console: choose the association in its list (Enter), START.
e2e_focus "$console"
e2e_key Home Return
start=$(wait_button "$console" "$green")
click_at "$console" "$start"
# Unlocked: five blue and five red team buttons, and 21 silver cells.
mapfile -t blues < <(wait_squares "$console" "$aqua" 5)
mapfile -t reds < <(wait_squares "$console" "$red" 5)
mapfile -t cells < <(components "$console" "$silver" | awk '$3 > 150 {print int($1 + 12) "," int($2 + $4 - 8)}')
((${#cells[@]} == 21)) || e2e_fail "21 silver cells expected in the console, found ${#cells[@]}; screen: $(e2e_keep_screenshot cells)"
# Top to bottom, left to right: blue A, blue B, blue final, blue C, blue D; cells A1, B1, A2, B2...
blue_a=${blues[0]} blue_final=${blues[2]}
red_b=${reds[1]}
console_a1=${cells[0]} console_b2=${cells[3]}

click_at "$console" "$console_a1"
deadline=$(e2e_deadline)
while opened=$(pixel_of "$board" "$board_a1") && [[ $opened == "$silver" ]]; do
    e2e_before "$deadline" || e2e_fail "a click on A1 in the console left the board's A1 silver"
    e2e_poll_pause
done
[[ $opened != "$aqua" && $opened != "$red" ]] || e2e_fail "the opened clue A1 shows a team's colour $opened"
e2e_wait_pixels "$console" "$E2E_TIMEOUT" "$console_a1=$opened"
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "$board_b2=$silver"
e2e_log "A1 opened from the console: $opened on the board and in the console"

click_at "$console" "$blue_a"
click_at "$console" "$red_b"
points=()
for p in "${column_a[@]}"; do points+=("$p=$aqua"); done
for p in "${column_b[@]}"; do points+=("$p=$red"); done
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "${points[@]}" "$board_final=$silver"
e2e_wait_pixels "$console" "$E2E_TIMEOUT" "$console_a1=$aqua" "$console_b2=$red"
e2e_log "column A blue and column B red, from the console"

# --- 3. The console beside the board, for the README: each window with its frame,
# side by side.
shot="$E2E_TMP/beside.png"
e2e_screenshot "$shot"
cp "$shot" "$E2E_ARTIFACT_DIR/console-beside-board.png"
framed() {
    local id frame
    id=$(xwininfo -id "$1" -frame | awk '/Window id:/ {print $4}')
    frame=$(xwininfo -id "$1" -frame | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
                                           /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')
    [[ -n $id ]] && echo "$frame"
}
"$E2E_CONVERT" -background white \
    \( "$shot" -crop "$(framed "$board")" +repage -gravity east -splice 24x0 +gravity \) \
    \( "$shot" -crop "$(framed "$console")" +repage \) \
    -gravity north +append -resize 60% -strip "$picture"
if [[ ${E2E_UPDATE_DOCS:-0} == 1 ]]; then
    cp "$picture" "$docs/console.png"
    e2e_log "screenshot of the console beside the board in $docs/console.png"
fi

click_at "$console" "$blue_final"
points=()
for p in "${column_c[@]}" "${column_d[@]}" "$board_final"; do points+=("$p=$aqua"); done
for p in "${column_b[@]}"; do points+=("$p=$red"); done
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "${points[@]}"
e2e_log "the final solution to the blue team, from the console"

# --- 4. The board to the projector, then full screen there: the console leaves it.
xdotool windowmove "$board" $((laptop_width + 100)) 100
deadline=$(e2e_deadline)
until read -r bx _ _ _ <<<"$(where "$board")" && ((bx >= laptop_width)); do
    e2e_before "$deadline" || e2e_fail "the board did not move to the projector"
    e2e_poll_pause
done
click_at "$board" "$checkbox_window"
deadline=$(e2e_deadline)
while :; do
    read -r bx by bw bh <<<"$(where "$board")"
    read -r cx cy cw ch <<<"$(where "$console")"
    [[ "$bx $by $bw $bh" == "$laptop_width 0 1920 1080" ]] && ((cx + cw <= laptop_width)) && break
    e2e_before "$deadline" ||
        e2e_fail "board at $bx,$by ${bw}x$bh, console at $cx,$cy ${cw}x$ch: the board should fill the projector alone; screen: $(e2e_keep_screenshot full-screen)"
    e2e_poll_pause
done
e2e_log "the board fills the projector alone; the console is on the laptop at $cx,$cy ${cw}x$ch"
e2e_keep_screenshot full-screen >/dev/null

# --- 5. F9 in the console closes it; F9 on the board opens it again where it was.
e2e_focus "$console"
e2e_key F9
deadline=$(e2e_deadline)
while xdotool search --onlyvisible --name '^Voditelj$' >/dev/null 2>&1; do
    e2e_before "$deadline" || e2e_fail "F9 in the console did not close it"
    e2e_poll_pause
done
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)
deadline=$(e2e_deadline)
until [[ $(where "$console") == "$cx $cy $cw $ch" ]]; do
    e2e_before "$deadline" || e2e_fail "the console opened again at $(where "$console"), not at $cx $cy $cw $ch"
    e2e_poll_pause
done
e2e_log "F9 closed the console and opened it again where it was"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

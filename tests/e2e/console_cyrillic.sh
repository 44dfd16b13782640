#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An association played in Cyrillic on two screens, the board on the laptop and the
# console on the projector, read back as a screen reader reads them (AT-SPI).
#   1. Three clues opened in Latin: the board's cells and the console's say the same.
#   2. F10 in the console: the board's opened cells and every cell of the console say
#      the terms in Cyrillic, the same on both, and the board's pixels change.
#   3. F10 again: the board's cells are drawn pixel for pixel as before the switch.
#   4. F10 once more and the game goes on in Cyrillic: a clue opened and column A to the
#      blue team; the board's column A and the console's say the same Cyrillic terms.
# Usage: console_cyrillic.sh PATH/TO/zazezovovad
set -euo pipefail
# The program and the reader meet on a session bus of their own, with its AT-SPI bus.
if [[ -z ${ZAZ_E2E_OWN_BUS:-} ]]; then
    exec env ZAZ_E2E_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
reader="$(dirname "${BASH_SOURCE[0]}")/atspi_cells.py"

silver=192,192,192
start_button=520,676
blue_a=84,268
choice_confirm=168,152 # "Potvrdi" of "Izbor zazezovovad"

# The terms in the file's order (the board's cells in E2E_CELLS order), and in Cyrillic.
latin=("LJUBAV" "Ljubljana" "nadživeti" "podžanr" "INJEKCIJA" "konj" "njiva" "džep"
    "vanjezički" "Đak" "ćup" "šah" "žaba" "čas" "Wi-Fi" "x 2"
    "KONJUNKCIJA" "NJIVA" "DŽEP" "ŽIVOT" "SRBIJA")
cyrillic=("ЉУБАВ" "Љубљана" "надживети" "поджанр" "ИНЈЕКЦИЈА" "коњ" "њива" "џеп"
    "ванјезички" "Ђак" "ћуп" "шах" "жаба" "час" "Wи-Фи" "x 2"
    "КОНЈУНКЦИЈА" "ЊИВА" "ЏЕП" "ЖИВОТ" "СРБИЈА")
# What a reader calls the cells this test reads, by their index in that order.
declare -A place=([0]=A1 [1]=A2 [2]=A3 [3]=A4 [4]=B1 [16]="Resenje kolone A")

e2e_new_workdir >/dev/null # not in a subshell: the program starts in this folder
python3 - "$E2E_WORKDIR/pojmovi1.txt" "${latin[@]}" <<'EOF'
import sys
data = b""
for t in sys.argv[2:]:
    b = t.encode("cp1250")
    data += b + b"\0" + b" " * (19 - len(b)) + b"\0"
assert len(data) == 441
open(sys.argv[1], "wb").write(data)
EOF

# point N : a point in cell N (0 to 20) clear of its caption.
point() {
    local left top
    read -r left top _ <<<"${E2E_CELLS[$1]}"
    echo "$((left + 10)),$((top + 22))"
}
click_at() {
    e2e_click "$1" "${2%,*}" "${2#*,}"
}

# texts WINDOW : "PLACE<TAB>TEXT" for each cell of the window a reader hears a term of.
texts() {
    /usr/bin/python3 "$reader" zazezovovad "$E2E_TIMEOUT" "$1" ||
        e2e_fail "the accessibility tree has no window '$1'"
}
# text_at LINES PLACE : the text of that place.
text_at() {
    awk -F'\t' -v place="$2" '$1 == place { print $2 }' <<<"$1"
}

# expect_terms WORDS INDEX... : wait until the board and the console say, of each cell
# given, the term of that index in the array named WORDS, and the board nothing else.
expect_terms() {
    local -n words=$1
    shift
    local deadline board console wrong i
    deadline=$(e2e_deadline)
    while :; do
        board=$(texts Zazezovovad)
        console=$(texts Voditelj)
        wrong=()
        for i in "$@"; do
            [[ $(text_at "$board" "${place[$i]}") == "${words[$i]}" ]] ||
                wrong+=("board ${place[$i]}: '$(text_at "$board" "${place[$i]}")', not '${words[$i]}'")
            [[ $(text_at "$console" "${place[$i]}") == "${words[$i]}" ]] ||
                wrong+=("console ${place[$i]}: '$(text_at "$console" "${place[$i]}")', not '${words[$i]}'")
        done
        board=$(grep -E "^([A-D][1-4]|Resenje kolone [A-D]|Konacno resenje)"$'\t' <<<"$board" || true)
        (($(grep -c . <<<"$board") == $#)) ||
            wrong+=("the board's cells say $(grep -c . <<<"$board") terms, not $#: $(paste -sd'|' <<<"$board")")
        ((${#wrong[@]} == 0)) && return 0
        e2e_before "$deadline" || {
            printf '  %s\n' "${wrong[@]}" >&2
            e2e_fail "the board and the console do not say the terms expected; screen: $(e2e_keep_screenshot terms)"
        }
        e2e_poll_pause
    done
}

# cells_image WIN FILE : the board's 21 cells, side by side, as the screen shows them.
cells_image() {
    local shot="$E2E_TMP/cells-shot.png" ox oy left top width crops=() i
    read -r ox oy <<<"$(e2e_client_origin "$1")"
    e2e_screenshot "$shot"
    for i in "${!E2E_CELLS[@]}"; do
        read -r left top width <<<"${E2E_CELLS[$i]}"
        crops+=(\( "$shot" -crop "${width}x${E2E_CELL_HEIGHT}+$((ox + left))+$((oy + top))" +repage \))
    done
    "$E2E_CONVERT" "${crops[@]}" +append "$2"
}
# differing A B : how many pixels of two images differ.
differing() {
    "$E2E_CONVERT" "$1" "$2" -metric AE -compare -format '%[distortion]' info:
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_two_screens 1280x800 1920x1080
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_wait_pixel "$board" "$(point 0 | cut -d, -f1)" "$(point 0 | cut -d, -f2)" "$silver"
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)

# --- 1. Three clues opened in Latin.
e2e_focus "$board"
e2e_key F6
dialog=$(e2e_wait_window "Izbor zazezovovad")
click_at "$dialog" "$choice_confirm"
e2e_wait_hidden "$dialog" "the association chooser"
click_at "$board" "$start_button"
for i in 0 1 4; do
    click_at "$board" "$(point $i)"
done
expect_terms latin 0 1 4
e2e_log "A1, A2 and B1 opened: the board and the console say them in Latin"
cells_image "$board" "$E2E_TMP/latin.png"

# --- 2. F10 in the console: Cyrillic on both.
e2e_focus "$console"
e2e_key F10
expect_terms cyrillic 0 1 4
console_all=$(texts Voditelj)
for i in "${!cyrillic[@]}"; do
    grep -qxF "$(printf '%s' "${cyrillic[$i]}")" <<<"$(cut -f2 <<<"$console_all")" ||
        e2e_fail "the console does not say '${cyrillic[$i]}': $(paste -sd'|' <<<"$console_all")"
done
cells_image "$board" "$E2E_TMP/cyrillic.png"
(($(differing "$E2E_TMP/latin.png" "$E2E_TMP/cyrillic.png" | cut -d. -f1) > 100)) ||
    e2e_fail "the board's cells look as in Latin after F10"
cp "$E2E_TMP/cyrillic.png" "$E2E_ARTIFACT_DIR/cells-cyrillic.png"
e2e_log "F10: the board and all 21 cells of the console say the terms in Cyrillic"

# --- 3. F10 again: the board's cells exactly as before.
e2e_key F10
expect_terms latin 0 1 4
cells_image "$board" "$E2E_TMP/latin-again.png"
changed=$(differing "$E2E_TMP/latin.png" "$E2E_TMP/latin-again.png")
[[ $changed == 0 ]] || {
    cp "$E2E_TMP/latin.png" "$E2E_TMP/latin-again.png" "$E2E_ARTIFACT_DIR/"
    e2e_fail "back in Latin, $changed pixels of the board's cells differ from before the switch"
}
e2e_log "F10 again: the board's cells are drawn pixel for pixel as before"

# --- 4. The game goes on in Cyrillic.
e2e_key F10
expect_terms cyrillic 0 1 4
click_at "$board" "$(point 2)"
expect_terms cyrillic 0 1 2 4
click_at "$board" "$blue_a"
expect_terms cyrillic 0 1 2 3 4 16
e2e_log "a clue and column A won in Cyrillic: the board and the console say the same"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

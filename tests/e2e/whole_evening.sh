#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A quiz master's whole evening on a laptop and a projector, in an empty folder:
#   1. Two associations prepared in the console: Alt+N ("Nova"), the number it proposes,
#      the 21 terms typed into its editor box after box, Enter to save.
#   2. Both played from the console by the keyboard alone: the number and Enter to
#      choose it, F5 for START, clues and awards typed as two keys (A1, PA, CK), to the
#      final solution.
#   3. The program killed outright (SIGKILL) and started again: F9 offers to continue the
#      evening, Enter continues it; the journal still holds both games of one evening.
# A picture of the console after the second game is kept among the artifacts as
# evening.png; with E2E_UPDATE_DOCS=1 it also replaces the README's docs/evening.png.
# Usage: whole_evening.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
docs="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/docs"
aqua=0,255,255
red=255,0,0
board_a1=106,50 # a point of the board's clue A1 (see game_play.sh)
board_final=354,318

# games : how many games the journal's current evening holds.
games() {
    local file="$XDG_DATA_HOME/zazezovovad/dnevnik.jsonl"
    [[ -f $file ]] || { echo 0; return; }
    awk '/"novo_vece"/ {n = 0; next} /"broj"/ && !/"ispravka":true/ {n++} END {print n + 0}' "$file"
}

wait_games() {
    local deadline
    deadline=$(e2e_deadline)
    until [[ $(games) == "$1" ]]; do
        e2e_before "$deadline" || e2e_fail "$2: the journal's evening holds $(games) games, not $1"
        e2e_poll_pause
    done
}

# choose NUMBER : the number typed in the console and Enter, as F6 with that number.
choose() {
    e2e_focus "$console"
    e2e_type "$1"
    e2e_key Return
}

e2e_start_two_screens 1280x800 1920x1080
e2e_new_workdir >/dev/null
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)

# --- 1. Two associations prepared in the console.
for number in 1 2; do
    e2e_focus "$console"
    e2e_key alt+n
    asked=$(e2e_wait_window "Nova asocijacija")
    e2e_focus "$asked"
    e2e_key Return # the number it proposes: the next free one
    e2e_wait_hidden "$asked" "the question of the new number"
    editor=$(e2e_wait_window "Asocijacija $number (nova)")
    e2e_focus "$editor"
    for term in KUĆA VRATA PROZOR KROV ZGRADA MORE REKA JEZERO BARA VODA \
        ZVEZDA MESEC SUNCE NEBO SVEMIR VINO HLEB SO ČAŠA TRPEZA "ŽIVOT $number"; do
        e2e_type "$term"
        e2e_key Tab
    done
    e2e_key Return
    e2e_wait_hidden "$editor" "the editor of association $number"
    size=$(stat -c %s "$E2E_WORKDIR/pojmovi$number.txt" 2>/dev/null || echo 0)
    ((size == 441)) || e2e_fail "pojmovi$number.txt holds $size bytes, not 441"
done
python3 - "$E2E_WORKDIR/pojmovi2.txt" <<'PY' || e2e_fail "association 2 does not hold the typed terms"
import sys
data = open(sys.argv[1], "rb").read()
terms = [data[i * 21:(i + 1) * 21].split(b"\0")[0].decode("cp1250") for i in range(21)]
# Typed in the order of the CSV columns: A1-A4, A, B1-B4, B, C1-C4, C, D1-D4, D, final;
# records 9 to 12 hold C4 down to C1, 17 to 20 the column solutions.
assert terms[0] == "KUĆA" and terms[11] == "ZVEZDA" and terms[18] == "SVEMIR", terms
assert terms[12] == "ČAŠA" and terms[20] == "ŽIVOT 2", terms
PY
e2e_log "two associations prepared in the console"

# --- 2. Both played by the keyboard alone.
play() { # NUMBER KEYS...
    local number=$1
    shift
    choose "$number"
    e2e_focus "$console"
    e2e_key F5
    e2e_wait_pixels "$board" "$E2E_TIMEOUT" "$board_a1=192,192,192"
    e2e_key "$@"
}
play 1 a 1 p a c b p k
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "$board_a1=$aqua" "$board_final=$aqua"
wait_games 1 "after the first game"
play 2 c 3 c a c k
e2e_wait_pixels "$board" "$E2E_TIMEOUT" "$board_a1=$red" "$board_final=$red"
wait_games 2 "after the second game"
shot=$(e2e_keep_screenshot evening)
"$E2E_CONVERT" "$shot" -crop "$(xwininfo -id "$console" -frame | awk '/Absolute upper-left X:/ {x=$NF}
    /Absolute upper-left Y:/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h "+" x "+" y}')" \
    +repage -resize 60% -strip "$E2E_ARTIFACT_DIR/evening.png"
if [[ ${E2E_UPDATE_DOCS:-0} == 1 ]]; then
    cp "$E2E_ARTIFACT_DIR/evening.png" "$docs/evening.png"
fi
e2e_log "two games played from the console's keyboard"

# --- 3. Killed outright, started again: the evening goes on.
kill -KILL "$E2E_APP_PID"
e2e_wait_exit "$E2E_APP_PID" >/dev/null
wait_games 2 "after the kill"
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_focus "$board"
e2e_key F9
console=$(e2e_wait_window Voditelj)
offer=$(e2e_wait_window_narrower Voditelj 900)
e2e_focus "$offer"
e2e_key Return # "Nastavi vece"
e2e_wait_hidden "$offer" "the offer to continue the evening"
wait_games 2 "after continuing the evening"
e2e_log "the evening continues after a kill: two games in the journal's evening"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

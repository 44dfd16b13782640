#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started under a file size limit of 200 bytes (as `prlimit --fsize=200`
# does), with an association 3 already on disk. F8, three terms typed, written as
# number 3: the write fails with "Greska pisanja u datoteku !!!", the program lives on,
# pojmovi3.txt keeps its old bytes and nothing else appears in the folder. With the
# limit lifted, the same write stores the typed terms, so the boxes had kept them.
# Usage: size_limit.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"

# The 21 box texts in record order: the placeholders, three of them typed over.
terms=(A1 A2 A3 A4 B1 B2 B3 B4 C4 C3 C2 C1 D4 D3 D2 D1 A B C D R)
boxes=("96 56" "104 80" "120 104" "136 128" "456 56" "440 80" "424 104" "408 128"
    "136 240" "120 264" "104 288" "88 312" "408 240" "424 264" "440 288" "456 312"
    "152 152" "392 152" "152 216" "392 216" "272 184")
typed=(0 4 20) # A1, B1 and R
words=(kuca more Srbija)

# The bytes the editor writes for the terms: each term, its zero, spaces, a zero.
records() {
    local term
    for term in "$@"; do
        printf '%s\0' "$term"
        printf '%*s\0' $((19 - ${#term})) ''
    done
}

type_into() { # WIN X Y TEXT
    e2e_click "$1" "$2" "$3"
    e2e_key ctrl+a
    e2e_type "$4"
}

e2e_start_display 1280x1024
e2e_new_workdir >/dev/null
workdir=$E2E_WORKDIR
old=("${terms[@]/#/OLD}")
records "${old[@]}" >"$workdir/pojmovi3.txt"
cp "$workdir/pojmovi3.txt" "$E2E_TMP/old3.txt"

e2e_start_app /usr/bin/prlimit --fsize=200:unlimited -- "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_wait_pixel "$board" 106 50 192,192,192
[[ $(prlimit --pid "$E2E_APP_PID" --fsize --noheadings --output SOFT | tr -d " ") == 200 ]] ||
    e2e_fail "the program does not run under the size limit: $(prlimit --pid "$E2E_APP_PID" --fsize)"

e2e_focus "$board"
e2e_key F8
editor=$(e2e_wait_window Polja)
for i in "${!typed[@]}"; do
    read -r left top <<<"${boxes[${typed[$i]}]}"
    type_into "$editor" $((left + 20)) $((top + 12)) "${words[$i]}"
    terms[${typed[$i]}]=${words[$i]}
done
type_into "$editor" $((568 + 16)) $((360 + 12)) 3
e2e_click "$editor" $((464 + 68)) $((400 + 12)) # ZAPIŠI u datoteku

box=$(e2e_wait_window_narrower Zazezovovad 600) # the box has the board's name
e2e_log "message box after the write: $(e2e_keep_screenshot write-error)"
e2e_app_running || e2e_fail "the program ended"
cmp "$workdir/pojmovi3.txt" "$E2E_TMP/old3.txt" >&2 || e2e_fail "pojmovi3.txt changed"
listing=$(ls -A "$workdir")
[[ $listing == pojmovi3.txt ]] || e2e_fail "the folder holds more than pojmovi3.txt: $listing"
e2e_focus "$box"
e2e_key Return
e2e_wait_hidden "$box" "the message box"
e2e_app_running || e2e_fail "the program ended after the message box"

# The limit lifted, the same write stores what the boxes still hold.
prlimit --pid "$E2E_APP_PID" --fsize=unlimited:unlimited
records "${terms[@]}" >"$E2E_TMP/new3.txt"
e2e_click "$editor" $((464 + 68)) $((400 + 12))
deadline=$(e2e_deadline)
until cmp -s "$workdir/pojmovi3.txt" "$E2E_TMP/new3.txt"; do
    e2e_before "$deadline" ||
        e2e_fail "pojmovi3.txt does not hold the typed terms: $(ls -lai "$workdir"; od -c "$workdir/pojmovi3.txt" | head -n 4); screen: $(e2e_keep_screenshot second-write)"
    e2e_poll_pause
done
listing=$(ls -A "$workdir")
[[ $listing == pojmovi3.txt ]] || e2e_fail "the folder holds more than pojmovi3.txt: $listing"
e2e_app_running || e2e_fail "the program ended after the second write"
e2e_log "the write failed under the limit and kept everything; lifted, it stored the typed terms"

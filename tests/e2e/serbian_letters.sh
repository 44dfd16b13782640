#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A term in Cyrillic is drawn on the board with the Serbian б under every locale.
#   The board, in Cyrillic from the start (pismo.ini), opens clue A1, "bbb" (ббб), under
#   LANG=C, en_US.UTF-8 and sr_RS.UTF-8 (compiled into a folder of the test's own). The
#   cell's letters are compared with two drawings of ббб made by hb-view in DejaVu Sans: in
#   Serbian (the δ-like б) and in the default, Russian forms; they must be clearly nearer
#   the Serbian one. Liberation Sans, the board's face, has no Serbian б, and Qt shapes in
#   the locale's language, so this fails when the board draws the term as other text.
# Usage: serbian_letters.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
program="$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"

silver=192,192,192
clue_a1=106,50     # a point in clue A1, clear of its caption
cell_a1=96,28,275  # left, top and width of clue A1; 45 high
start_button=520,676
choice_confirm=168,152 # "Potvrdi" of "Izbor zazezovovad"

e2e_new_workdir >/dev/null # not in a subshell: the program starts in this folder
python3 - "$E2E_WORKDIR/pojmovi1.txt" <<'EOF'
import sys
terms = ["bbb"] + [f"POJAM {k}" for k in range(2, 17)] + ["KOLONA A", "KOLONA B", "KOLONA C", "KOLONA D", "KONACNO"]
data = b"".join(t.encode() + b"\0" + b" " * (19 - len(t)) + b"\0" for t in terms)
assert len(data) == 441
open(sys.argv[1], "wb").write(data)
EOF

# The locales, compiled here: a machine has only those its owner chose.
locales="$E2E_TMP/locales"
mkdir -p "$locales"
for name in en_US sr_RS; do
    localedef -i "$name" -f UTF-8 "$locales/$name.UTF-8" 2>/dev/null ||
        [[ -e $locales/$name.UTF-8/LC_CTYPE ]] || e2e_fail "localedef could not compile $name.UTF-8"
    [[ $(LOCPATH=$locales LC_ALL=$name.UTF-8 locale charmap 2>/dev/null) == UTF-8 ]] ||
        e2e_fail "the compiled locale $name.UTF-8 does not load"
done

# letters IMAGE OUT : the dark pixels of IMAGE, trimmed to their box and scaled to a fixed
# size, softened so that a pixel's difference in the drawing counts little.
letters() {
    "$E2E_CONVERT" "$1" -colorspace gray -threshold 50% -trim +repage -resize '72x32!' -blur 0x1 "$2"
}
face=$(fc-match -f '%{file}' 'DejaVu Sans')
[[ $face == *DejaVuSans.ttf ]] || e2e_fail "fontconfig finds no DejaVu Sans (found $face)"
for language in sr ru; do
    hb-view --font-size=42 --margin=4 --language=$language --background=ffffff \
        --foreground=000000 "$face" "ббб" -o "$E2E_TMP/drawn-$language.png"
    letters "$E2E_TMP/drawn-$language.png" "$E2E_TMP/reference-$language.png"
done
# The references differ, or the comparison below could tell nothing.
apart=$("$E2E_CONVERT" "$E2E_TMP/reference-sr.png" "$E2E_TMP/reference-ru.png" -metric RMSE -compare -format '%[distortion]' info:)
awk -v d="$apart" 'BEGIN { exit !(d > 0.1) }' || e2e_fail "the Serbian and Russian drawings of б differ by only $apart"

e2e_start_display 1280x1024
mkdir -p "$XDG_CONFIG_HOME/zazezovovad"
printf '[pismo]\ncirilica=true\n' >"$XDG_CONFIG_HOME/zazezovovad/pismo.ini"

for locale in C en_US.UTF-8 sr_RS.UTF-8; do
    e2e_start_app /usr/bin/env LOCPATH="$locales" LANG="$locale" LC_ALL="$locale" "$program"
    win=$(e2e_wait_window Zazezovovad)
    e2e_wait_pixel "$win" "${clue_a1%,*}" "${clue_a1#*,}" "$silver"
    e2e_focus "$win"
    e2e_key F6
    dialog=$(e2e_wait_window "Izbor zazezovovad")
    e2e_click "$dialog" "${choice_confirm%,*}" "${choice_confirm#*,}"
    e2e_wait_hidden "$dialog" "the association chooser"
    e2e_click "$win" "${start_button%,*}" "${start_button#*,}"
    e2e_click "$win" "${clue_a1%,*}" "${clue_a1#*,}"
    deadline=$(e2e_deadline)
    shot="$E2E_TMP/board.png"
    while :; do
        read -r ox oy <<<"$(e2e_client_origin "$win")"
        e2e_screenshot "$shot"
        [[ $(e2e_pixel "$shot" $((ox + ${clue_a1%,*})) $((oy + ${clue_a1#*,}))) != "$silver" ]] && break
        e2e_before "$deadline" || e2e_fail "clue A1 did not open under $locale; screen: $(e2e_keep_screenshot unopened)"
        e2e_poll_pause
    done
    IFS=, read -r left top width <<<"$cell_a1"
    # Inside the bevel, and a moment for the caption to be drawn.
    sleep 0.5
    e2e_screenshot "$shot"
    "$E2E_CONVERT" "$shot" -crop "$((width - 8))x37+$((ox + left + 4))+$((oy + top + 4))" +repage \
        "$E2E_ARTIFACT_DIR/a1-$locale.png"
    letters "$E2E_ARTIFACT_DIR/a1-$locale.png" "$E2E_TMP/cell.png"
    serbian=$("$E2E_CONVERT" "$E2E_TMP/cell.png" "$E2E_TMP/reference-sr.png" -metric RMSE -compare -format '%[distortion]' info:)
    russian=$("$E2E_CONVERT" "$E2E_TMP/cell.png" "$E2E_TMP/reference-ru.png" -metric RMSE -compare -format '%[distortion]' info:)
    e2e_log "$locale: the cell's ббб is $serbian from the Serbian form, $russian from the Russian"
    awk -v s="$serbian" -v r="$russian" 'BEGIN { exit !(s < 0.9 * r) }' ||
        e2e_fail "under $locale the cell's б is not the Serbian form ($serbian from it, $russian from the Russian); cell: $E2E_ARTIFACT_DIR/a1-$locale.png"
    status=$(e2e_stop_app "$E2E_TIMEOUT")
    [[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"
done

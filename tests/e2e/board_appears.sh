#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The board appears: a window named "Zazezovovad" whose 21 cells (16 clues, 4 column
# solutions, the final solution) are all silver at their places in the client area, and
# which gives the window manager the game's icon at 48, 64 and 128 pixels.
# Usage: board_appears.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

silver=192,192,192

# Sample each cell 10 px in from its left edge, half-way down: clear of the centred caption.
points=()
for cell in "${E2E_CELLS[@]}"; do
    read -r left top width <<<"$cell"
    ((width > 20)) || e2e_fail "bad cell $cell"
    points+=("$((left + 10)),$((top + E2E_CELL_HEIGHT / 2))=$silver")
done

e2e_start_display 1280x1024
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
e2e_log "board window $win, client origin $(e2e_client_origin "$win")"
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${points[@]}"
e2e_log "all ${#points[@]} cells are silver; screenshot $(e2e_keep_screenshot board)"
e2e_log "the board's icons: $(e2e_wait_icons "$win" 48 64 128)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
# SIGTERM either ends the program (143) or it handles it and quits normally (0);
# anything else (a crash on the way out) is a failure.
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"
e2e_log "program ended with status $status"

#!/usr/bin/env bash
# The board appears: a window named "Zazezovovad" whose 21 cells (16 clues, 4 column
# solutions, the final solution) are all silver at their places in the client area.
# Usage: board_appears.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

# Left, top, width of each cell in client coordinates; every cell is 45 high.
cells=(
    "96 28 275" "120 80 275" "144 132 275" "168 184 275"      # column A
    "672 28 275" "648 80 275" "624 132 275" "600 184 275"     # column B
    "168 404 275" "144 456 275" "120 508 275" "96 560 275"    # column C
    "600 404 275" "624 456 275" "648 508 275" "672 560 275"   # column D
    "192 240 275" "576 240 275" "192 352 275" "576 352 275"   # column solutions A, B, C, D
    "344 296 353"                                             # final solution
)
silver=192,192,192

# Sample each cell 10 px in from its left edge, half-way down: clear of the centred caption.
points=()
for cell in "${cells[@]}"; do
    read -r left top width <<<"$cell"
    ((width > 20)) || e2e_fail "bad cell $cell"
    points+=("$((left + 10)),$((top + 45 / 2))=$silver")
done

e2e_start_display 1280x1024
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
e2e_log "board window $win, client origin $(e2e_client_origin "$win")"
e2e_wait_pixels "$win" "$E2E_TIMEOUT" "${points[@]}"
e2e_log "all ${#points[@]} cells are silver; screenshot $(e2e_keep_screenshot board)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
# SIGTERM either ends the program (143) or it handles it and quits normally (0);
# anything else (a crash on the way out) is a failure.
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"
e2e_log "program ended with status $status"

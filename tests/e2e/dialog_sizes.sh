#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each dialog comes out at the outer size its description gives, frame included,
# whatever frame the window manager (here openbox) puts around it.
# Usage: dialog_sizes.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

# The key that opens each dialog, its caption and its outer width and height.
dialogs=(
    "F8 Polja 770 492"
    "F7 Vreme 545 209"
    "F6 Izbor_zazezovovad 360 243"
    "F1 Help 525 256"
    "Escape Zazezovovad 343 170"
)

e2e_start_display 1280x1024
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)

for entry in "${dialogs[@]}"; do
    read -r key caption width height <<<"$entry"
    caption=${caption//_/ }
    e2e_focus "$board"
    e2e_key "$key"
    deadline=$(e2e_deadline)
    while :; do
        # The exit confirmation shares the board's caption: the window that is not the board.
        win=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | grep -vx "$board" | head -n1 || true)
        outer=
        if [[ -n $win ]]; then
            read -r w h <<<"$(xwininfo -id "$win" | awk '/^ *Width:/ {w=$2} /^ *Height:/ {h=$2} END {print w, h}')"
            read -r fl fr ft fb <<<"$(xprop -id "$win" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')"
            [[ -n ${fl:-} ]] && outer="$((w + fl + fr))x$((h + ft + fb))"
        fi
        [[ $outer == "${width}x$height" ]] && break
        e2e_before "$deadline" ||
            e2e_fail "$caption: outer size ${outer:-unknown} (client ${w:-?}x${h:-?}, frame '${fl:-} ${fr:-} ${ft:-} ${fb:-}'), described ${width}x$height"
        e2e_poll_pause
    done
    e2e_log "$caption: outer size $outer, as described"
    e2e_focus "$win"
    e2e_key alt+F4
    e2e_wait_hidden "$win" "$caption, after alt+F4,"
done

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

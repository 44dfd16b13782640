#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The console on a small laptop's screen: it lies wholly on the screen, its title bar
# included, on 1024 x 768, 1280 x 720, 1280 x 800 and 1366 x 768, and its list shows at
# least eight associations where the screen is 800 pixels high. Each size is a RandR
# monitor of one X server, the only screen the program sees.
# Usage: console_small_screens.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
e2e_start_display 1366x800
e2e_new_workdir >/dev/null
work=$E2E_WORKDIR
# Twelve associations, more than eight rows.
for n in $(seq 1 12); do
    for r in $(seq 1 21); do
        printf 'pojam%-2d\0%12s\0' "$r" ""
    done | head -c 441 >"$work/pojmovi$n.txt"
done

# The white rows area of the console's list, below its first row (which is highlighted):
# its height in pixels.
list_height() {
    local shot="$E2E_TMP/list.png" ox oy size
    read -r ox oy <<<"$(e2e_client_origin "$1")"
    size=$(xwininfo -id "$1" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
    e2e_screenshot "$shot"
    "$E2E_CONVERT" "$shot" -crop "${size}+${ox}+${oy}" +repage -alpha off \
        -fill black +opaque white -fill white -opaque white \
        -define connected-components:verbose=true -define connected-components:area-threshold=2000 \
        -connected-components 4 null: |
        awk '/srgb\(255,255,255\)|gray\(255\)/ {split($2, g, /[x+]/); if (g[1] > 400 && g[2] > h) h = g[2]} END {print h + 0}'
}

for monitor in 1024x768 1280x720 1280x800 1366x768; do
    width=${monitor%x*} height=${monitor#*x}
    # The server's one output, as a monitor of this size alone.
    xrandr --listmonitors | awk 'NR > 1 {n = $2; gsub(/[+*]/, "", n); print n}' | while read -r name; do
        xrandr --delmonitor "$name" >/dev/null 2>&1 || true
    done
    xrandr --setmonitor "small$width$height" "$width/300x$height/200+0+0" screen >/dev/null
    rm -rf "$E2E_TMP/config"
    XDG_CONFIG_HOME="$E2E_TMP/config" e2e_start_app "$program"
    board=$(e2e_wait_window Zazezovovad)
    e2e_focus "$board"
    e2e_key F9
    console=$(e2e_wait_window Voditelj)
    # The frame: the window manager's window around the console's, its title bar included.
    deadline=$(e2e_deadline)
    while :; do
        parent=$(xwininfo -children -id "$console" | awk '/Parent window id:/ {print $4}')
        frame=$(xwininfo -id "$parent" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
        read -r fx fy fw fh <<<"$frame"
        ((fx >= 0 && fy >= 0 && fx + fw <= width && fy + fh <= height)) && break
        e2e_before "$deadline" || e2e_fail "$monitor: the console's frame $fw x $fh at $fx,$fy leaves the screen; screen: $(e2e_keep_screenshot "off-$monitor")"
        e2e_poll_pause
    done
    rows_height=$(list_height "$console")
    e2e_log "$monitor: the console $fw x $fh at $fx,$fy; its list ${rows_height} pixels high"
    # A row of the list's 17-pixel letters is 19 or 20 pixels high; the first is above.
    if ((height >= 800 && rows_height < 7 * 20)); then
        e2e_fail "$monitor: the list is $rows_height pixels high, less than eight rows; screen: $(e2e_keep_screenshot "rows-$monitor")"
    fi
    e2e_stop_app >/dev/null || true
done

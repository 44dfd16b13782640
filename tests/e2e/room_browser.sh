#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The room's pages in headless Chromium, on 127.0.0.1 alone:
#   1. one audience's page, followed live: after each move of the game tests' move table,
#      played from the remote, it shows each of the 21 cells in the colour the board's
#      screen shows it, with the board's text (its placeholder while unopened, its term once
#      shown); at 360 x 640 the whole board is on the screen; when the program ends it says
#      so, and follows the program started again by itself; the remote's page, reloaded,
#      still plays (room_page.py);
#   2. the OBS page (?obs=1) is transparent outside the board;
#   3. the remote's page at 360 x 640, as a phone shows it: every control on the screen.
# Usage: room_browser.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
pages="$(dirname "${BASH_SOURCE[0]}")/room_page.py"
moves_header="$(dirname "${BASH_SOURCE[0]}")/../widget/BoardMoves.h"
browser=$(command -v chromium-headless-shell || command -v chromium || true)
[[ -n $browser ]] || e2e_fail "no headless Chromium (chromium-headless-shell)"

# browse WxH URL FILE [--dump-dom] : the page as Chromium shows it at that size, a
# screenshot in FILE (or its DOM on stdout), from a fresh profile with nothing fetched but
# the page.
browse() {
    local size=$1 url=$2 file=$3 profile
    shift 3
    profile=$(mktemp -d "$E2E_TMP/chromium.XXXXXX")
    local what=(--screenshot="$file")
    [[ ${1:-} == --dump-dom ]] && what=(--dump-dom)
    timeout 60 "$browser" --headless --no-sandbox --disable-gpu --no-first-run \
        --disable-background-networking --disable-component-update --disable-sync \
        --user-data-dir="$profile" --window-size="${size/x/,}" --hide-scrollbars \
        --default-background-color=00000000 --virtual-time-budget=3000 \
        "${what[@]}" "$url" 2>>"$E2E_ARTIFACT_DIR/chromium.log"
    rm -rf "$profile"
}

# Association 1 with terms the pages can be searched for.
terms=()
for n in $(seq -w 1 21); do terms+=("TAJNA$n"); done
e2e_new_workdir >/dev/null
/usr/bin/python3 - "$E2E_WORKDIR/pojmovi1.txt" "${terms[@]}" <<'PY'
import sys
data = b"".join(t.encode() + b"\0" + b" " * (19 - len(t)) + b"\0" for t in sys.argv[2:])
open(sys.argv[1], "wb").write(data)
PY
e2e_start_display 1280x1024
mkdir -p "$XDG_CONFIG_HOME/zazezovovad"
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf '[prikaz]\nukljucen=true\nadresa=127.0.0.1\nport=%s\n' "$port" >"$XDG_CONFIG_HOME/zazezovovad/prikaz.ini"
url_file="$XDG_RUNTIME_DIR/zazezovovad/daljinski.url"
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
deadline=$(e2e_deadline)
until [[ -s $url_file ]]; do
    e2e_before "$deadline" || e2e_fail "no remote's address in $url_file"
    e2e_poll_pause
done
audience="http://127.0.0.1:$port/"

# One Chromium for the whole run, its pages followed live over its DevTools socket; the
# browser itself rather than Debian's wrapper script, so that stopping it stops it.
profile=$(mktemp -d "$E2E_TMP/chromium-live.XXXXXX")
live_browser=$browser
[[ -x /usr/lib/chromium/chromium-headless-shell ]] && live_browser=/usr/lib/chromium/chromium-headless-shell
"$live_browser" --headless --no-sandbox --disable-gpu --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --remote-debugging-port=0 --hide-scrollbars about:blank \
    >>"$E2E_ARTIFACT_DIR/chromium.log" 2>&1 &
E2E_OTHER_PIDS="$E2E_OTHER_PIDS $!"
deadline=$(e2e_deadline)
until [[ -s $profile/DevToolsActivePort ]]; do
    e2e_before "$deadline" || e2e_fail "Chromium did not open its DevTools socket"
    e2e_poll_pause
done
# page STEP : one step of room_page.py on the live pages (see there).
page() {
    /usr/bin/python3 "$pages" "$1" "$profile" "$port" "$url_file" "$win" "$E2E_ARTIFACT_DIR" \
        "$moves_header" >&2 || e2e_fail "the live pages' step '$1' failed"
}
page table
page phone
# A program ended and started again at the same address: the page, never reloaded,
# says so and then follows the new one by itself.
e2e_stop_app >/dev/null
page dropped
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
deadline=$(e2e_deadline)
until [[ -s $url_file ]]; do
    e2e_before "$deadline" || e2e_fail "no remote's address after the new start"
    e2e_poll_pause
done
page rejoin
page remote

# 2. The OBS page: transparent where the board has no cell, opaque in its final cell
# (the board scaled into a 16:9 frame: 0.94 at 1280 x 720, 151 pixels from the left).
obs="$E2E_ARTIFACT_DIR/obs.png"
alpha() { $E2E_CONVERT "$obs" -format "%[fx:int(255*p{$1,$2}.a)]" info:; }
deadline=$(e2e_deadline)
until browse 1280x720 "${audience}?obs=1" "$obs" && [[ $(alpha 640 300) == 255 ]]; do
    e2e_before "$deadline" || e2e_fail "the OBS page's board is not opaque"
    e2e_poll_pause
done
[[ $(alpha 5 5) == 0 && $(alpha 640 700) == 0 && $(alpha 640 85) == 0 ]] ||
    e2e_fail "the OBS page is not transparent outside the board"

# 3. The remote's page on a phone upright: every control there once the key is sent, and
# START (green, pale while disabled), the teams' buttons within the 360 x 640 screen.
phone="$E2E_ARTIFACT_DIR/phone.png"
remote_url=$(cat "$url_file")
missing() {
    local dom control
    dom=$(browse 360x640 "$remote_url" /dev/null --dump-dom)
    for control in "Plavi A" "Crveni D" "Plavi konacno" "Crveni konacno" 'id="start"' \
        'id="izaberi"' "A1: TAJNA01" "D1: TAJNA16"; do
        grep -qF "$control" <<<"$dom" || echo "$control"
    done
}
deadline=$(e2e_deadline)
until lacking=$(missing) && [[ -z $lacking ]]; do
    e2e_before "$deadline" || e2e_fail "the remote's page lacks: $lacking"
    e2e_poll_pause
done
# count R,G,B : the pixels near that colour (a disabled button is paler).
count() { $E2E_CONVERT "$phone" -fuzz 35% -fill black +opaque "rgb($1)" -fill white -opaque "rgb($1)" -format "%[fx:int(mean*w*h)]" info:; }
deadline=$(e2e_deadline)
until browse 360x640 "$remote_url" "$phone" && (($(count 30,140,30) > 2000 && $(count 0,255,255) > 2000 && $(count 255,0,0) > 2000)); do
    e2e_before "$deadline" || e2e_fail "START or the teams' buttons are not on the phone's screen"
    e2e_poll_pause
done
e2e_stop_app >/dev/null
e2e_log "room pages: the audience's page agrees with the board; OBS transparent; the phone's remote"

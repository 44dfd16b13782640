# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# End-to-end test harness: sourced by the scenario scripts in this folder.
#
# A scenario is a bash script that gets the program's path as $1:
#
#     source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"
#     e2e_start_display
#     e2e_start_app "$1"
#     win=$(e2e_wait_window Zazezovovad)
#     e2e_click "$win" 120 50
#     e2e_wait_pixel "$win" 106 50 255,0,0
#     e2e_stop_app
#
# Every wait polls with a deadline (seconds; E2E_TIMEOUT, default 30) and, when it runs
# out, prints what it expected and what it saw and keeps the last screenshot. Everything
# started here is stopped when the scenario exits. Files the run leaves (the program's
# stdout and stderr, screenshots) go to E2E_ARTIFACT_DIR: cleared of an earlier run's files and kept;
# when it is not set, a temporary folder that is kept only when the scenario fails.

set -euo pipefail

E2E_TIMEOUT="${E2E_TIMEOUT:-30}"
E2E_MAIN_PID=$BASHPID
E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/zaz-e2e.XXXXXX")"
if [[ -n ${E2E_ARTIFACT_DIR:-} ]]; then
    mkdir -p "$E2E_ARTIFACT_DIR"
    E2E_ARTIFACT_DIR="$(cd "$E2E_ARTIFACT_DIR" && pwd)"
    # Only what an earlier run left here.
    rm -f "$E2E_ARTIFACT_DIR"/app.std{out,err} "$E2E_ARTIFACT_DIR"/{xvfb,openbox}.log "$E2E_ARTIFACT_DIR"/*.png
    E2E_KEEP_ARTIFACTS=1
else
    E2E_ARTIFACT_DIR="$(mktemp -d "${TMPDIR:-/tmp}/zaz-e2e-artifacts.XXXXXX")"
    E2E_KEEP_ARTIFACTS=0
fi
E2E_XVFB_PID=
E2E_WM_PID=
# Other servers a scenario started itself (a Wayland compositor), stopped at the end.
E2E_OTHER_PIDS=
E2E_APP_PID=
E2E_WORKDIR=
E2E_FAILED=0

# The real ImageMagick, not a wrapper earlier in PATH.
if [[ -x /usr/bin/convert ]]; then E2E_CONVERT=/usr/bin/convert; else E2E_CONVERT=convert; fi
if [[ -x /usr/bin/import ]]; then E2E_IMPORT=/usr/bin/import; else E2E_IMPORT=import; fi

e2e_log() {
    printf '[e2e %s] %s\n' "$(date +%T)" "$*" >&2
}

# e2e_fail MESSAGE... : report the failure, with the program's output, and end the scenario.
e2e_fail() {
    {
        printf 'E2E FAILURE: %s\n' "$*"
        if [[ -n $E2E_APP_PID && -s $E2E_ARTIFACT_DIR/app.stderr ]]; then
            echo "--- last lines of the program's stderr ($E2E_ARTIFACT_DIR/app.stderr):"
            tail -n 30 "$E2E_ARTIFACT_DIR/app.stderr"
        fi
        echo "--- artifacts kept in $E2E_ARTIFACT_DIR"
    } >&2
    : >"$E2E_TMP/failed"
    exit 1
}

# The deadline helpers: `deadline=$(e2e_deadline T)` then `e2e_before "$deadline"`.
e2e_deadline() {
    echo $(($(date +%s%N) / 1000000 + ${1:-$E2E_TIMEOUT} * 1000))
}
e2e_before() {
    (($(date +%s%N) / 1000000 < $1))
}
# A short pause between two polls (not a wait for a condition).
e2e_poll_pause() {
    sleep 0.1
}

e2e_cleanup() {
    local status=$?
    # Command substitutions are subshells: only the scenario's own shell cleans up.
    [[ $BASHPID == "$E2E_MAIN_PID" ]] || return 0
    trap - EXIT INT TERM
    if [[ -n $E2E_APP_PID ]] && kill -0 "$E2E_APP_PID" 2>/dev/null; then
        kill -TERM "$E2E_APP_PID" 2>/dev/null || true
        e2e_reap "$E2E_APP_PID" 5 || kill -KILL "$E2E_APP_PID" 2>/dev/null || true
    fi
    local pid
    for pid in $E2E_WM_PID $E2E_XVFB_PID $E2E_OTHER_PIDS; do
        kill -TERM "$pid" 2>/dev/null || true
    done
    for pid in $E2E_WM_PID $E2E_XVFB_PID $E2E_OTHER_PIDS; do
        e2e_reap "$pid" 5 || kill -KILL "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    [[ -e $E2E_TMP/failed ]] && E2E_FAILED=1
    if ((status != 0 || E2E_FAILED)); then
        echo "E2E: scenario failed (status $status); artifacts in $E2E_ARTIFACT_DIR" >&2
    elif ((!E2E_KEEP_ARTIFACTS)); then
        rm -rf "$E2E_ARTIFACT_DIR"
    fi
    rm -rf "$E2E_TMP"
    exit "$status"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# e2e_reap PID SECONDS : wait until the process PID has gone (zombies count as gone).
e2e_reap() {
    local pid=$1 deadline state
    deadline=$(e2e_deadline "$2")
    while e2e_before "$deadline"; do
        state=$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null || echo gone)
        [[ $state == gone || $state == Z ]] && return 0
        e2e_poll_pause
    done
    return 1
}

# ---------------------------------------------------------------------------------
# The board

# The board's 21 cells in panel order, "left top width" in the board's own pixels, every
# one E2E_CELL_HEIGHT high: the clues of columns A, B, C (C4 to C1) and D (D4 to D1),
# the column cells A to D, and the final cell. The scenarios read both.
# shellcheck disable=SC2034
E2E_CELLS=(
    "96 28 275" "120 80 275" "144 132 275" "168 184 275"
    "672 28 275" "648 80 275" "624 132 275" "600 184 275"
    "168 404 275" "144 456 275" "120 508 275" "96 560 275"
    "600 404 275" "624 456 275" "648 508 275" "672 560 275"
    "192 240 275" "576 240 275" "192 352 275" "576 352 275"
    "344 296 353"
)
# shellcheck disable=SC2034
E2E_CELL_HEIGHT=45

# ---------------------------------------------------------------------------------
# The display

# e2e_start_display [WxH] : Xvfb on a free display, openbox on it, and a keyboard map in
# which the Croatian letters can be typed. Exports DISPLAY.
e2e_start_display() {
    e2e_start_xvfb "${1:-1280x1024}"
    e2e_start_openbox
    e2e_bind_croatian_keys
}

# e2e_start_two_screens [LAPTOP] [PROJECTOR] : as e2e_start_display, with two monitors side by
# side: a laptop (WxH, default 1280x800) at 0,0, the primary one, and a projector (default
# 1920x1080) to its right. Xvfb has one output; RandR monitors split it into two screens for
# Qt, named "laptop" and "projector". -noreset keeps them when the last client leaves.
e2e_start_two_screens() {
    local laptop=${1:-1280x800} projector=${2:-1920x1080}
    local w0=${laptop%x*} h0=${laptop#*x} w1=${projector%x*} h1=${projector#*x}
    e2e_start_xvfb "$((w0 + w1))x$((h0 > h1 ? h0 : h1))"
    # Millimetres at 96 dots an inch.
    local mm0w=$(((w0 * 254 + 480) / 960)) mm0h=$(((h0 * 254 + 480) / 960))
    local mm1w=$(((w1 * 254 + 480) / 960)) mm1h=$(((h1 * 254 + 480) / 960))
    xrandr --output screen --primary
    xrandr --setmonitor laptop "$w0/${mm0w}x$h0/${mm0h}+0+0" screen >/dev/null
    xrandr --setmonitor projector "$w1/${mm1w}x$h1/${mm1h}+$w0+0" none >/dev/null
    local monitors
    monitors=$(xrandr --listmonitors)
    if ! [[ $(head -n1 <<<"$monitors") == "Monitors: 2" ]] ||
        ! grep -Eq "^ *0: [^ ]+ ${w0}/[0-9]+x${h0}/[0-9]+\+0\+0( |$)" <<<"$monitors" ||
        ! grep -Eq "^ *1: [^ ]+ ${w1}/[0-9]+x${h1}/[0-9]+\+${w0}\+0( |$)" <<<"$monitors"; then
        e2e_fail "the two monitors did not come up: $monitors"
    fi
    e2e_log "monitors: laptop $laptop at 0,0, projector $projector at $w0,0"
    e2e_start_openbox
    e2e_bind_croatian_keys
}

# e2e_start_xvfb WxH : Xvfb on a free display. Exports DISPLAY.
e2e_start_xvfb() {
    local size=$1 deadline num=
    local fdfile="$E2E_TMP/displayfd"
    : >"$fdfile"
    # -displayfd: the server picks a free display number and writes it once it is ready.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
        3>"$fdfile" >"$E2E_ARTIFACT_DIR/xvfb.log" 2>&1 </dev/null &
    E2E_XVFB_PID=$!
    deadline=$(e2e_deadline 20)
    while e2e_before "$deadline"; do
        num=$(head -n1 "$fdfile" 2>/dev/null | tr -dc 0-9 || true)
        [[ -n $num && $(wc -l <"$fdfile") -ge 1 ]] && break
        kill -0 "$E2E_XVFB_PID" 2>/dev/null || e2e_fail "Xvfb ended at start: $(tail -n 5 "$E2E_ARTIFACT_DIR/xvfb.log")"
        num=
        e2e_poll_pause
    done
    [[ -n $num ]] || e2e_fail "Xvfb gave no display number within 20 s"
    export DISPLAY=":$num"
    unset WAYLAND_DISPLAY
    until xdpyinfo >/dev/null 2>&1; do
        e2e_before "$deadline" || e2e_fail "Xvfb on $DISPLAY does not answer xdpyinfo"
        e2e_poll_pause
    done
    e2e_log "Xvfb $size on $DISPLAY (pid $E2E_XVFB_PID)"
}

# e2e_start_openbox : openbox, with its own empty configuration and cache folders.
e2e_start_openbox() {
    local deadline
    mkdir -p "$E2E_TMP/xdg-config" "$E2E_TMP/xdg-cache" "$E2E_TMP/xdg-runtime" "$E2E_TMP/xdg-data"
    chmod 700 "$E2E_TMP/xdg-runtime"
    # The program's journal and the console's place stay in the scenario's own folders.
    export XDG_CONFIG_HOME="$E2E_TMP/xdg-config" XDG_CACHE_HOME="$E2E_TMP/xdg-cache"
    export XDG_DATA_HOME="$E2E_TMP/xdg-data"
    export XDG_RUNTIME_DIR="$E2E_TMP/xdg-runtime"
    # No sound server, as on a machine without sound: the game must play on silently, and
    # no scenario starts one by the way (libpulse would spawn one for a user).
    export PULSE_SERVER="unix:$E2E_TMP/no-sound-server"
    openbox --sm-disable >"$E2E_ARTIFACT_DIR/openbox.log" 2>&1 </dev/null &
    E2E_WM_PID=$!
    deadline=$(e2e_deadline 20)
    local check name=
    while :; do
        check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $NF}')
        if [[ -n $check ]]; then
            name=$(xprop -id "$check" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"$/\1/p')
            [[ $name == Openbox ]] && break
        fi
        kill -0 "$E2E_WM_PID" 2>/dev/null || e2e_fail "openbox ended at start: $(tail -n 5 "$E2E_ARTIFACT_DIR/openbox.log")"
        e2e_before "$deadline" || e2e_fail "openbox is not the window manager after 20 s (saw '${name:-nothing}')"
        e2e_poll_pause
    done
    e2e_log "openbox running (pid $E2E_WM_PID)"
}

# Binds č ć š ž đ (and capitals, on the shifted level) to spare keycodes, so that
# `xdotool type` finds them in the map the program reads at its start instead of
# remapping keys on the fly.
e2e_bind_croatian_keys() {
    local pairs=("ccaron Ccaron" "cacute Cacute" "scaron Scaron" "zcaron Zcaron" "dstroke Dstroke")
    local spare=()
    # Keycodes with no keysym at all, from the top of the range down.
    mapfile -t spare < <(xmodmap -pke | awk 'NF == 3 && $1 == "keycode" {print $2}' | sort -rn)
    ((${#spare[@]} >= ${#pairs[@]})) || e2e_fail "only ${#spare[@]} spare keycodes in the X keyboard map"
    local i expr=()
    for i in "${!pairs[@]}"; do
        expr+=(-e "keycode ${spare[$i]} = ${pairs[$i]}")
    done
    xmodmap "${expr[@]}"
    local map
    map=$(xmodmap -pke)
    for i in "${!pairs[@]}"; do
        grep -Eq "^keycode +${spare[$i]} = ${pairs[$i]}( |$)" <<<"$map" ||
            e2e_fail "keycode ${spare[$i]} is not bound to ${pairs[$i]}"
    done
}

# ---------------------------------------------------------------------------------
# The program

# e2e_start_app BINARY [ARGS...] : start the program in a fresh working directory
# (exported as E2E_WORKDIR; put association files there first with e2e_new_workdir).
# Its pid is E2E_APP_PID; stdout and stderr go to $E2E_ARTIFACT_DIR/app.stdout, app.stderr.
e2e_start_app() {
    local bin=$1
    shift
    [[ -n ${DISPLAY:-} ]] || e2e_fail "e2e_start_app before e2e_start_display"
    [[ -x $bin ]] || e2e_fail "no program at '$bin'"
    bin="$(cd "$(dirname "$bin")" && pwd)/$(basename "$bin")"
    [[ -n $E2E_WORKDIR ]] || e2e_new_workdir >/dev/null
    export E2E_WORKDIR
    local pidfile="$E2E_TMP/app.pid"
    rm -f "$pidfile"
    # A small keeper shell starts the program, records its pid and, once it ends, its exit
    # status, so that any shell (a command substitution too) can wait for it.
    (
        cd "$E2E_WORKDIR"
        env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$bin" "$@" \
            >"$E2E_ARTIFACT_DIR/app.stdout" 2>"$E2E_ARTIFACT_DIR/app.stderr" </dev/null &
        app=$!
        echo "$app" >"$pidfile.tmp" && mv "$pidfile.tmp" "$pidfile"
        status=0
        wait "$app" || status=$?
        echo "$status" >"$E2E_TMP/exit.$app.tmp" && mv "$E2E_TMP/exit.$app.tmp" "$E2E_TMP/exit.$app"
    ) &
    local deadline
    deadline=$(e2e_deadline 10)
    until [[ -s $pidfile ]]; do
        e2e_before "$deadline" || e2e_fail "the program did not start"
        e2e_poll_pause
    done
    E2E_APP_PID=$(<"$pidfile")
    e2e_log "started $(basename "$bin") (pid $E2E_APP_PID) in $E2E_WORKDIR"
}

# e2e_new_workdir : make (once) and echo the working directory the next e2e_start_app uses.
e2e_new_workdir() {
    if [[ -z $E2E_WORKDIR ]]; then
        E2E_WORKDIR="$(mktemp -d "$E2E_TMP/work.XXXXXX")"
        export E2E_WORKDIR
    fi
    echo "$E2E_WORKDIR"
}

# e2e_app_running : true while the program started by e2e_start_app runs.
e2e_app_running() {
    [[ -n $E2E_APP_PID && ! -e $E2E_TMP/exit.$E2E_APP_PID ]]
}

# e2e_wait_exit PID [TIMEOUT] : wait until a program started by e2e_start_app has ended;
# echoes its exit status (128+N when a signal N ended it).
e2e_wait_exit() {
    local pid=$1 timeout=${2:-$E2E_TIMEOUT} deadline
    deadline=$(e2e_deadline "$timeout")
    until [[ -e $E2E_TMP/exit.$pid ]]; do
        e2e_before "$deadline" || e2e_fail "process $pid still running after ${timeout} s"
        e2e_poll_pause
    done
    cat "$E2E_TMP/exit.$pid"
}

# e2e_stop_app [TIMEOUT] : send SIGTERM to the program and wait until it has ended; echoes
# its exit status (143 when SIGTERM ended it). Fails if it is still running at the deadline.
e2e_stop_app() {
    [[ -n $E2E_APP_PID ]] || e2e_fail "e2e_stop_app: no program started"
    if e2e_app_running; then
        kill -TERM "$E2E_APP_PID" 2>/dev/null || true
    fi
    e2e_wait_exit "$E2E_APP_PID" "${1:-$E2E_TIMEOUT}"
}

# ---------------------------------------------------------------------------------
# Windows, mouse and keyboard

# e2e_wait_window NAME [TIMEOUT] : echo the id of a visible window named exactly NAME.
e2e_wait_window() {
    local name=$1 timeout=${2:-$E2E_TIMEOUT} deadline ids
    local pattern
    # shellcheck disable=SC2016 # a sed expression, not a shell one
    pattern="^$(printf '%s' "$name" | sed 's/[][\.*^$(){}?+|]/\\&/g')\$"
    deadline=$(e2e_deadline "$timeout")
    while :; do
        ids=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null || true)
        if [[ -n $ids ]]; then
            head -n1 <<<"$ids"
            return 0
        fi
        if [[ -n $E2E_APP_PID ]] && ! e2e_app_running; then
            e2e_fail "waiting for window '$name': the program ended with status $(cat "$E2E_TMP/exit.$E2E_APP_PID")"
        fi
        if ! e2e_before "$deadline"; then
            local shot
            shot=$(e2e_keep_screenshot window)
            e2e_fail "no visible window named '$name' after ${timeout} s; visible windows: $(e2e_window_names | paste -sd, -); screen: $shot"
        fi
        e2e_poll_pause
    done
}

# e2e_window_names : the names of all visible windows, one a line.
# e2e_wait_window_narrower NAME WIDTH : waits for a shown window of that name whose
# client area is narrower than WIDTH (a message box or the exit confirmation shares the
# board's name) and prints its id.
e2e_wait_window_narrower() {
    local deadline id width
    deadline=$(e2e_deadline)
    while e2e_before "$deadline"; do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            width=$(xwininfo -id "$id" 2>/dev/null | awk '/^ *Width:/ {print $2}')
            if [[ -n $width ]] && ((width < $2)); then
                echo "$id"
                return 0
            fi
        done
        e2e_app_running || e2e_fail "the program ended while waiting for '$1'"
        e2e_poll_pause
    done
    e2e_fail "no window '$1' narrower than $2 px; visible: $(e2e_window_names | paste -sd, -)"
}

# e2e_wait_hidden WIN WHAT : waits until the window is no longer shown.
e2e_wait_hidden() {
    local deadline
    deadline=$(e2e_deadline)
    while [[ $(xwininfo -id "$1" 2>/dev/null) == *"Map State: IsViewable"* ]]; do
        e2e_before "$deadline" || e2e_fail "$2 still shown after $E2E_TIMEOUT s"
        e2e_poll_pause
    done
}

e2e_window_names() {
    local id
    for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null || true); do
        xdotool getwindowname "$id" 2>/dev/null || true
    done
}

# e2e_wait_icons WIN SIZE... : waits until the window's _NET_WM_ICON holds a square
# icon of each size (the program gives its icon once its first window is painted) and
# prints the icons it holds.
e2e_wait_icons() {
    local win=$1 deadline icons size missing
    shift
    deadline=$(e2e_deadline "$E2E_TIMEOUT")
    while :; do
        # Read whole first: grep -q would end the pipe early, and pipefail would count that.
        icons=$(xprop -id "$win" _NET_WM_ICON 2>/dev/null | grep -o 'Icon ([0-9]* x [0-9]*)' | paste -sd' ' - || true)
        missing=
        for size in "$@"; do
            [[ $icons == *"Icon ($size x $size)"* ]] || missing+=" $size"
        done
        if [[ -z $missing ]]; then
            printf '%s\n' "$icons"
            return 0
        fi
        e2e_before "$deadline" || e2e_fail "the window's icons are '${icons:-none}', without$missing after ${E2E_TIMEOUT} s"
        e2e_poll_pause
    done
}

# e2e_client_origin WIN : "X Y", the screen position of the window's client area.
e2e_client_origin() {
    local info x y
    info=$(xwininfo -id "$1" 2>/dev/null) || e2e_fail "no window $1"
    x=$(awk '/Absolute upper-left X:/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $NF}' <<<"$info")
    [[ -n $x && -n $y ]] || e2e_fail "xwininfo gave no position for window $1"
    echo "$x $y"
}

# e2e_click WIN X Y [BUTTON] : click at the client coordinates X,Y of the window.
e2e_click() {
    local win=$1 x=$2 y=$3 button=${4:-1} origin ox oy
    origin=$(e2e_client_origin "$win")
    read -r ox oy <<<"$origin"
    xdotool mousemove --sync $((ox + x)) $((oy + y)) click "$button"
}

# e2e_focus WIN : raise the window and give it the keyboard focus.
e2e_focus() {
    local deadline held=0
    deadline=$(e2e_deadline 10)
    # A window the program has just shown may take the activation back a moment later:
    # the target must keep it over three polls in a row.
    while ((held < 3)); do
        if [[ $(xdotool getactivewindow 2>/dev/null) == "$1" ]]; then
            held=$((held + 1))
        else
            held=0
            xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
        fi
        e2e_before "$deadline" || e2e_fail "window $1 does not keep the activation"
        sleep 0.05
    done
}

# e2e_key KEY... : press keys (xdotool names: F6, Return, Escape, ctrl+s, ...).
e2e_key() {
    xdotool key --delay 40 "$@"
}

# e2e_type TEXT : type text into the focused window (č ć š ž đ included).
e2e_type() {
    xdotool type --delay 40 -- "$1"
}

# ---------------------------------------------------------------------------------
# Screenshots and pixels

# e2e_screenshot FILE : the whole screen as a PNG.
e2e_screenshot() {
    "$E2E_IMPORT" -silent -window root "$1" 2>/dev/null || e2e_fail "could not take a screenshot into $1"
}

# e2e_keep_screenshot NAME : take a screenshot into the artifacts and echo its path.
e2e_keep_screenshot() {
    local file
    file="$E2E_ARTIFACT_DIR/$1-$(date +%H%M%S%N | cut -c1-9).png"
    e2e_screenshot "$file"
    echo "$file"
}

# e2e_pixels FILE X,Y... : the colour of each point as "R,G,B" (decimal), one a line.
e2e_pixels() {
    local file=$1 point format=
    shift
    for point in "$@"; do
        local x=${point%,*} y=${point#*,}
        format+="%[fx:round(255*p{$x,$y}.r)],%[fx:round(255*p{$x,$y}.g)],%[fx:round(255*p{$x,$y}.b)]\n"
    done
    "$E2E_CONVERT" "$file" -alpha off -colorspace sRGB -format "$format" info:
}

# e2e_pixel FILE X Y : the colour at X,Y as "R,G,B".
e2e_pixel() {
    e2e_pixels "$1" "$2,$3"
}

# e2e_wait_pixels WIN TIMEOUT X,Y=R,G,B... : wait until every point (client coordinates of
# the window, wherever it is on the screen) has its colour.
e2e_wait_pixels() {
    local win=$1 timeout=$2
    shift 2
    local shot="$E2E_TMP/poll.png" deadline points=() want=() item
    for item in "$@"; do
        points+=("${item%%=*}")
        want+=("${item#*=}")
    done
    deadline=$(e2e_deadline "$timeout")
    local origin origin2 ox oy abs seen wrong i
    while :; do
        wrong=()
        if [[ -n $E2E_APP_PID ]] && ! e2e_app_running; then
            e2e_fail "waiting for colours in window $win: the program ended with status $(cat "$E2E_TMP/exit.$E2E_APP_PID")"
        fi
        origin=$(e2e_client_origin "$win")
        e2e_screenshot "$shot"
        origin2=$(e2e_client_origin "$win")
        if [[ $origin == "$origin2" ]]; then
            read -r ox oy <<<"$origin"
            abs=()
            for item in "${points[@]}"; do
                abs+=("$((ox + ${item%,*})),$((oy + ${item#*,}))")
            done
            mapfile -t seen < <(e2e_pixels "$shot" "${abs[@]}")
            for i in "${!points[@]}"; do
                [[ ${seen[$i]:-none} == "${want[$i]}" ]] ||
                    wrong+=("(${points[$i]}) expected ${want[$i]} saw ${seen[$i]:-none}")
            done
            ((${#wrong[@]} == 0)) && return 0
        else
            wrong=("window moved from $origin to $origin2 during the screenshot")
        fi
        if ! e2e_before "$deadline"; then
            local kept
            kept="$E2E_ARTIFACT_DIR/pixels-$(date +%H%M%S%N | cut -c1-9).png"
            cp "$shot" "$kept"
            printf '  %s\n' "${wrong[@]}" >&2
            e2e_fail "after ${timeout} s, ${#wrong[@]} of ${#points[@]} points of window $win (client origin $origin) have the wrong colour; last screenshot: $kept"
        fi
        e2e_poll_pause
    done
}

# e2e_wait_pixel WIN X Y R,G,B [TIMEOUT] : wait until the pixel at client X,Y has the colour.
e2e_wait_pixel() {
    e2e_wait_pixels "$1" "${5:-$E2E_TIMEOUT}" "$2,$3=$4"
}

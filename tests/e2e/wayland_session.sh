#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a Wayland desktop: with Xwayland the program draws through X, where its windows go to
# the screens it chooses; with Wayland alone it draws on Wayland, whatever the session's
# type says; with neither it says why in one line and ends with status 1.
# A headless Weston of the scenario's own is the desktop.
# Usage: wayland_session.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
runtime="$E2E_TMP/runtime"
mkdir -m 700 "$runtime"
socket=zaz-wayland
work="$E2E_TMP/work"
mkdir "$work"

XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket="$socket" \
    --idle-time=0 --xwayland --no-config >"$E2E_ARTIFACT_DIR/weston.log" 2>&1 &
E2E_OTHER_PIDS=$!
deadline=$(e2e_deadline)
xwayland=
while [[ -z $xwayland ]]; do
    e2e_before "$deadline" || e2e_fail "Weston did not start Xwayland: $(tail -n 5 "$E2E_ARTIFACT_DIR/weston.log")"
    xwayland=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_ARTIFACT_DIR/weston.log")
    e2e_poll_pause
done
e2e_log "Weston on $runtime/$socket, Xwayland on $xwayland"

# run CASE ENV-ASSIGNMENTS... : the program in a clean display environment plus these,
# its Wayland requests logged; it is left running in the background as $running.
run() {
    local case=$1
    shift
    (cd "$work" && exec env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
        XDG_RUNTIME_DIR="$runtime" WAYLAND_DEBUG=client "$@" \
        "$program" >"$E2E_ARTIFACT_DIR/$case.stdout" 2>"$E2E_ARTIFACT_DIR/$case.stderr" </dev/null) &
    running=$!
}

stop() {
    kill -TERM "$running" 2>/dev/null || true
    e2e_reap "$running" 5 || kill -KILL "$running" 2>/dev/null || true
}

# on_wayland CASE : the board's window appears as a Wayland toplevel.
on_wayland() {
    local deadline
    deadline=$(e2e_deadline)
    until grep -q 'set_title("Zazezovovad")' "$E2E_ARTIFACT_DIR/$1.stderr"; do
        kill -0 "$running" 2>/dev/null || e2e_fail "$1: the program ended: $(grep -v '^\[' "$E2E_ARTIFACT_DIR/$1.stderr" | tail -n 3)"
        e2e_before "$deadline" || e2e_fail "$1: no Wayland window titled Zazezovovad"
        e2e_poll_pause
    done
}

# Wayland alone, in a Wayland session and in one that does not say so.
for case in wayland_session wayland_unsaid; do
    session=()
    [[ $case == wayland_session ]] && session=(XDG_SESSION_TYPE=wayland)
    run "$case" WAYLAND_DISPLAY="$socket" "${session[@]}"
    on_wayland "$case"
    stop
    e2e_log "$case: the board is a Wayland window"
done

# Xwayland too: the board is an X window on it, and nothing of it on Wayland itself.
run xwayland DISPLAY="$xwayland" WAYLAND_DISPLAY="$socket" XDG_SESSION_TYPE=wayland
deadline=$(e2e_deadline)
until DISPLAY=$xwayland xdotool search --name '^Zazezovovad$' >/dev/null 2>&1; do
    kill -0 "$running" 2>/dev/null || e2e_fail "xwayland: the program ended"
    e2e_before "$deadline" || e2e_fail "xwayland: no X window titled Zazezovovad on $xwayland"
    e2e_poll_pause
done
! grep -q 'xdg_toplevel' "$E2E_ARTIFACT_DIR/xwayland.stderr" ||
    e2e_fail "xwayland: the program drew on Wayland itself"
stop
e2e_log "xwayland: the board is an X window on Xwayland"

# Wayland asked for where no compositor listens: one line, status 1.
status=0
(cd "$work" && env -u DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" \
    WAYLAND_DISPLAY=nobody-here timeout "$E2E_TIMEOUT" "$program" \
    >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null) || status=$?
[[ $status == 1 ]] || e2e_fail "no compositor: status $status, not 1: $(head -c 400 "$E2E_TMP/err")"
[[ $(wc -l <"$E2E_TMP/err") == 1 ]] || e2e_fail "no compositor: not one line: $(cat "$E2E_TMP/err")"
grep -q 'cannot open the Wayland display' "$E2E_TMP/err" || e2e_fail "no compositor: $(cat "$E2E_TMP/err")"
e2e_log "no compositor: $(cat "$E2E_TMP/err")"

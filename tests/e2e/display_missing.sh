#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without an X display to open, the program says which display it could not open, in
# one line on stderr, and ends with status 1 (not Qt's abort and a core dump).
# Usage: display_missing.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

# A display number that no X server here listens on.
display=99999
while [[ -e /tmp/.X11-unix/X$display ]]; do display=$((display + 1)); done

# expect_refusal CASE EXPECTED-TEXT ENV-ASSIGNMENTS... : run the program in a clean
# display environment plus the assignments, and check its status and its one line.
expect_refusal() {
    local case=$1 expected=$2 status=0
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" \
        timeout "$E2E_TIMEOUT" "$program" >"$E2E_TMP/out" 2>"$E2E_TMP/err" </dev/null || status=$?
    cp "$E2E_TMP/err" "$E2E_ARTIFACT_DIR/$case.stderr"
    [[ $status == 1 ]] || e2e_fail "$case: status $status, not 1; stderr: $(head -c 400 "$E2E_TMP/err")"
    [[ ! -s $E2E_TMP/out ]] || e2e_fail "$case: wrote to stdout: $(head -c 400 "$E2E_TMP/out")"
    [[ $(wc -l <"$E2E_TMP/err") == 1 ]] || e2e_fail "$case: not one line on stderr: $(cat "$E2E_TMP/err")"
    grep -qF -- "$expected" "$E2E_TMP/err" || e2e_fail "$case: stderr does not say \"$expected\": $(cat "$E2E_TMP/err")"
    e2e_log "$case: $(cat "$E2E_TMP/err")"
}

expect_refusal absent_display "cannot open the X display \":$display\"" DISPLAY=":$display"
expect_refusal absent_display_xcb "cannot open the X display \":$display\"" DISPLAY=":$display" QT_QPA_PLATFORM=xcb
expect_refusal no_display "DISPLAY is not set"

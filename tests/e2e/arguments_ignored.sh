#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program ignores its command line: started with Qt's own options, "-reverse"
# among them, the board keeps its name and is drawn left to right as always: the
# "Window" box's white square left of its text, the final solution's blue team
# button left of its red one.
# Usage: arguments_ignored.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}

e2e_start_display 1280x1024
e2e_start_app "$program" -reverse -style windows -qwindowtitle Other
win=$(e2e_wait_window Zazezovovad)
# Inside the check box's square (CheckBox2 at 16,8), and the centres of Panel31 (aqua)
# and Panel32 (red); mirrored, text stands where the square was and the two trade places.
e2e_wait_pixels "$win" "$E2E_TIMEOUT" 18,12=255,255,255 496,485=0,255,255 544,485=255,0,0
e2e_log "the board is not mirrored; screenshot $(e2e_keep_screenshot board)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Message boxes are captioned with the program file's name, its letters as they are:
# the program copied to a file named "igrač" and START pressed with no association
# chosen brings a box captioned "igrač".
# Usage: program_name.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
renamed="$(e2e_new_workdir)/igrač"
cp "$program" "$renamed"

e2e_start_display 1280x1024
e2e_start_app "$renamed"
board=$(e2e_wait_window Zazezovovad)
# The board drawn where it stands (the first clue cell, silver), so that the click
# below cannot land while the window manager is still placing the window.
e2e_wait_pixel "$board" 106 50 192,192,192
# START (SpeedButton1 at 488,660, 65 x 33) with no association chosen.
e2e_click "$board" 520 676
box=$(e2e_wait_window igrač)
e2e_log "message box $box captioned '$(xdotool getwindowname "$box")'"
e2e_focus "$box"
e2e_key Return

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

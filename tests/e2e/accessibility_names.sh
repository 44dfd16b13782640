#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader finds every shown control of the board and of the console named: the
# program's accessibility tree, read over AT-SPI on a session bus of its own, has no
# unnamed button, box, cell or square, and holds the names a reader announces; the
# windows are frames and dialogs, and the board's cells and squares buttons it can press.
# Usage: accessibility_names.sh PATH/TO/zazezovovad
set -euo pipefail
# The program and the reader meet on a session bus of their own, with its AT-SPI bus.
if [[ -z ${ZAZ_E2E_OWN_BUS:-} ]]; then
    exec env ZAZ_E2E_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
reader="$(dirname "${BASH_SOURCE[0]}")/atspi_unnamed.py"

# unnamed_in WINDOW NAME... : fail on an unnamed control of WINDOW or a missing NAME.
unnamed_in() {
    local report
    report=$(/usr/bin/python3 "$reader" zazezovovad "$E2E_TIMEOUT" "$@") ||
        e2e_fail "the accessibility tree of '$1':"$'\n'"$report"
    e2e_log "$(tail -n1 <<<"$report")"
}

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
e2e_start_display 1280x1024
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
unnamed_in Zazezovovad A1 "Konacno resenje" "Plavi: kolona A" "Crveni: kolona C" \
    "Zavrsetak rada" START role=frame press=A1 "press=Plavi: kolona A"

xdotool key --window "$board" F9
e2e_wait_window Voditelj >/dev/null
unnamed_in Voditelj A1 "Konacno resenje" "Plavi: kolona A" START Rezultat Asocijacije "O programu" \
    role=frame

# A dialog is a dialog to a reader, opened on its first control.
xdotool key --window "$board" F6
e2e_wait_window 'Izbor zazezovovad' >/dev/null
unnamed_in 'Izbor zazezovovad' Potvrdi role=dialog

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

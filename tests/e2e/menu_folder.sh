#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu's launcher gives the game a folder of its own: on a first start it makes
# "Zazezovovad" in the documents folder that xdg-user-dir names (in the home folder where
# none is set), copies the starter set into it and runs the game there; on a second start
# it runs the game in the same folder and leaves the user's files as they are, a removed
# association not put back.
# Usage: menu_folder.sh PATH/TO/zazezovovad (the launcher zazezovovad-meni beside it)
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
launcher=$(dirname "$program")/zazezovovad-meni
starter=$(dirname "$program")/pocetni
count=$(find "$starter" -name 'pojmovi*.txt' | wc -l)
((count >= 30)) || e2e_fail "the build holds $count starter associations in $starter"

e2e_start_display 1280x1024

# start HOME FOLDER: starts the launcher with that home folder and checks that the game
# runs in FOLDER and shows its board.
start() {
    HOME=$1 e2e_start_app "$launcher"
    e2e_wait_window Zazezovovad >/dev/null
    local cwd
    cwd=$(readlink "/proc/$E2E_APP_PID/cwd")
    [[ $cwd == "$2" ]] || e2e_fail "the game runs in $cwd, not in $2"
    [[ $(readlink "/proc/$E2E_APP_PID/exe") == "$(readlink -f "$program")" ]] ||
        e2e_fail "the launcher started $(readlink "/proc/$E2E_APP_PID/exe")"
}

stop() {
    local status
    status=$(e2e_stop_app "$E2E_TIMEOUT")
    [[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the game ended with status $status"
}

# No documents folder set: the folder goes in the home folder.
home="$E2E_TMP/home"
mkdir -p "$home"
start "$home" "$home/Zazezovovad"
stop
for file in "$starter"/pojmovi*.txt; do
    cmp -s "$file" "$home/Zazezovovad/$(basename "$file")" ||
        e2e_fail "the first start did not copy $(basename "$file") as it is"
done
[[ $(find "$home/Zazezovovad" -mindepth 1 | wc -l) == "$count" ]] ||
    e2e_fail "the new folder holds more than the starter set: $(ls -A "$home/Zazezovovad")"
e2e_log "the first start made $home/Zazezovovad with $count associations"

# The user's changes stay: a second start copies nothing back.
rm "$home/Zazezovovad/pojmovi2.txt"
printf 'moj' >"$home/Zazezovovad/pojmovi1.txt"
start "$home" "$home/Zazezovovad"
stop
[[ ! -e $home/Zazezovovad/pojmovi2.txt && $(cat "$home/Zazezovovad/pojmovi1.txt") == moj ]] ||
    e2e_fail "the second start changed the user's folder"
[[ $(find "$home/Zazezovovad" -mindepth 1 | wc -l) == $((count - 1)) ]] ||
    e2e_fail "the second start added files: $(ls -A "$home/Zazezovovad")"
e2e_log "the second start left the folder as the user had it"

# A documents folder of the user's own, named in user-dirs.dirs.
mkdir -p "$home/Dokumenti"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumenti"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
start "$home" "$home/Dokumenti/Zazezovovad"
stop
[[ -f $home/Dokumenti/Zazezovovad/pojmovi$count.txt ]] ||
    e2e_fail "the folder in Dokumenti did not get the starter set: $(ls -A "$home/Dokumenti/Zazezovovad")"
e2e_log "with a documents folder the game's folder is $home/Dokumenti/Zazezovovad"

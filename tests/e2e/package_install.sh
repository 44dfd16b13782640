#!/usr/bin/env bash
# The Debian package: built with cpack from the program's build folder and unpacked
# into a temporary root, it holds the program, a valid menu entry and the icon, and
# the program started as the menu starts it runs in the user's home folder and shows
# the board.
# Usage: package_install.sh PATH/TO/BUILD/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
build=$(cd "$(dirname "$program")" && pwd)

packages="$E2E_TMP/packages"
(cd "$build" && cpack -G DEB -B "$packages" >"$E2E_ARTIFACT_DIR/cpack.log" 2>&1) ||
    e2e_fail "cpack failed; see $E2E_ARTIFACT_DIR/cpack.log"
deb=$(ls "$packages"/zazezovovad_*.deb 2>/dev/null | head -n1)
[[ -f $deb ]] || e2e_fail "cpack made no zazezovovad_*.deb in $packages"
e2e_log "package $(basename "$deb")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 fonts-liberation2; do
    [[ $depends == *"$needed"* ]] || e2e_fail "the package does not depend on $needed: $depends"
done

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
entry="$root/usr/share/applications/zazezovovad.desktop"
for file in "$root/usr/bin/zazezovovad" "$entry" \
    "$root/usr/share/icons/hicolor/scalable/apps/zazezovovad.svg"; do
    [[ -f $file ]] || e2e_fail "the package has no ${file#"$root"}"
done
[[ -x $root/usr/bin/zazezovovad ]] || e2e_fail "the packaged program is not executable"
desktop-file-validate "$entry" || e2e_fail "the menu entry is not valid"
grep -qx 'Categories=Game;BoardGame;' "$entry" || e2e_fail "the menu entry is not in the Game category"

# Start the program as the menu does: its Exec line, with the package's bin on PATH.
home="$E2E_TMP/home"
mkdir -p "$home"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
eval "set -- $exec_line"
e2e_start_display 1280x1024
HOME=$home PATH="$root/usr/bin:$PATH" e2e_start_app "$(command -v "$1")" "${@:2}"
win=$(e2e_wait_window Zazezovovad)
cwd=$(readlink "/proc/$E2E_APP_PID/cwd")
[[ $cwd == "$home" ]] || e2e_fail "the program runs in $cwd, not in the home folder $home"
exe=$(readlink "/proc/$E2E_APP_PID/exe")
[[ $exe == "$root/usr/bin/zazezovovad" ]] || e2e_fail "the program started is $exe"
# The first clue cell, 10 px in from its left edge.
e2e_wait_pixel "$win" 106 50 192,192,192
e2e_log "the installed program shows the board; screenshot $(e2e_keep_screenshot installed)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

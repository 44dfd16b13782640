#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: built with dpkg-buildpackage, source and binary, from a copy of the
# source, both pass lintian, pedantic, with no error and no warning; the binary package
# holds the program in /usr/games without a RUNPATH, a valid menu entry that starts it
# there through its launcher, the starter set, the icons, the manual pages, the README and
# valid AppStream metainfo; and the program started as the menu starts it runs in a folder
# of its own in the user's home folder, filled with the starter set, and shows the board.
# The source package and the game's .deb are left in ZAZ_PACKAGE_DIR, for the
# autopkgtest of package_autopkgtest.sh.
# Usage: package_install.sh PATH/TO/BUILD/zazezovovad (the package is built afresh;
# the program given is not used)
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# The copy leaves out version control and the developers' build folders.
work="$E2E_TMP/package"
mkdir -p "$work/zazezovovad"
tar -C "$source_root" --exclude-vcs --exclude='./build*' --exclude=./out --exclude=./obj-* \
    --exclude=./debian/.debhelper --exclude=./debian/zazezovovad -cf - . |
    tar -C "$work/zazezovovad" -xf -

# The tests ran in the developers' builds already: nocheck builds only the game.
e2e_log "dpkg-buildpackage (log: $E2E_ARTIFACT_DIR/dpkg-buildpackage.log)"
(cd "$work/zazezovovad" &&
    DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage -us -uc \
        >"$E2E_ARTIFACT_DIR/dpkg-buildpackage.log" 2>&1) ||
    e2e_fail "dpkg-buildpackage failed: $(tail -n 20 "$E2E_ARTIFACT_DIR/dpkg-buildpackage.log")"
deb=$(find "$work" -maxdepth 1 -name 'zazezovovad_*_*.deb' | head -n1)
dsc=$(find "$work" -maxdepth 1 -name 'zazezovovad_*.dsc' | head -n1)
changes=$(find "$work" -maxdepth 1 -name 'zazezovovad_*.changes' | head -n1)
[[ -f $deb && -f $dsc && -f $changes ]] ||
    e2e_fail "dpkg-buildpackage made no zazezovovad .deb, .dsc and .changes in $work: $(ls "$work")"
e2e_log "packages $(basename "$dsc") $(basename "$deb")"
package_dir=${ZAZ_PACKAGE_DIR:-$E2E_ARTIFACT_DIR/package}
rm -rf "$package_dir"
mkdir -p "$package_dir"
cp "$dsc" "$work"/zazezovovad_*.tar.* "$deb" "$package_dir"/

# The .changes names the source package, the binary packages and the build's record.
lintian_status=0
lintian --pedantic --fail-on error,warning "$changes" >"$E2E_ARTIFACT_DIR/lintian.log" 2>&1 || lintian_status=$?
grep -E '^[EW]: ' "$E2E_ARTIFACT_DIR/lintian.log" &&
    e2e_fail "lintian reports errors or warnings (above)"
((lintian_status == 0)) || e2e_fail "lintian ended with status $lintian_status: $(cat "$E2E_ARTIFACT_DIR/lintian.log")"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6svg6 fonts-liberation2; do
    [[ $depends == *"$needed"* ]] || e2e_fail "the package does not depend on $needed: $depends"
done

root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/zazezovovad"
entry="$root/usr/share/applications/zazezovovad.desktop"
metainfo="$root/usr/share/metainfo/io.github.zazezovovad.zazezovovad.metainfo.xml"
icons="$root/usr/share/icons/hicolor"
for file in "$program" "$entry" "$metainfo" "$root/usr/share/man/man6/zazezovovad.6.gz" \
    "$icons/scalable/apps/zazezovovad.svg" "$root/usr/share/doc/zazezovovad/copyright" \
    "$root/usr/share/doc/zazezovovad/README.md.gz" "$root/usr/share/doc/zazezovovad/docs/console.png" \
    "$root/usr/share/doc/zazezovovad/docs/screenshot.png" "$root/usr/games/zazezovovad-meni" \
    "$root/usr/share/man/man6/zazezovovad-meni.6.gz" "$root/usr/share/doc/zazezovovad/docs/pocetni-odgovori.pdf"; do
    [[ -f $file ]] || e2e_fail "the package has no ${file#"$root"}"
done
for size in 48 64 128; do
    icon="$icons/${size}x${size}/apps/zazezovovad.png"
    [[ $(identify -format '%m %wx%h' "$icon" 2>&1) == "PNG ${size}x$size" ]] ||
        e2e_fail "${icon#"$root"} is not a $size x $size PNG: $(identify "$icon" 2>&1)"
done
[[ -x $program && -x $root/usr/games/zazezovovad-meni ]] || e2e_fail "the packaged programs are not executable"
starter="$root/usr/share/games/zazezovovad/pocetni"
count=$(find "$starter" -name 'pojmovi*.txt' -size 441c | wc -l)
((count >= 30)) || e2e_fail "the package holds $count starter associations: $(ls "$starter")"
# The programs use the system's libraries only.
while IFS= read -r -d '' file; do
    ! readelf -d "$file" 2>/dev/null | grep -E 'RUNPATH|RPATH' || e2e_fail "${file#"$root"} carries a library path"
done < <(find "$root/usr" -type f -perm -u+x -print0)
desktop-file-validate "$entry" || e2e_fail "the menu entry is not valid"
grep -qx 'Categories=Game;BoardGame;' "$entry" || e2e_fail "the menu entry is not in the Game category"
appstreamcli validate --no-net "$metainfo" >"$E2E_ARTIFACT_DIR/appstream.log" 2>&1 ||
    e2e_fail "the AppStream metainfo is not valid: $(cat "$E2E_ARTIFACT_DIR/appstream.log")"

# Start the program as the menu does: its Exec line, with /usr/games read inside the
# unpacked package, and the starter set where it lies there.
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == /usr/games/zazezovovad-meni ]] || e2e_fail "the menu entry does not start /usr/games/zazezovovad-meni: $exec_line"
eval "set -- ${exec_line//\/usr\/games\//$root/usr/games/}"
home="$E2E_TMP/home"
mkdir -p "$home"
e2e_start_display 1280x1024
HOME=$home ZAZEZOVOVAD_POCETNI=$starter e2e_start_app "$(command -v "$1")" "${@:2}"
win=$(e2e_wait_window Zazezovovad)
cwd=$(readlink "/proc/$E2E_APP_PID/cwd")
[[ $cwd == "$home/Zazezovovad" ]] || e2e_fail "the program runs in $cwd, not in $home/Zazezovovad"
[[ $(find "$cwd" -name 'pojmovi*.txt' | wc -l) == "$count" ]] ||
    e2e_fail "the game's folder did not get the starter set: $(ls -A "$cwd")"
exe=$(readlink "/proc/$E2E_APP_PID/exe")
[[ $exe == "$program" ]] || e2e_fail "the program started is $exe"
# The first clue cell, 10 px in from its left edge.
e2e_wait_pixel "$win" 106 50 192,192,192
e2e_log "the installed program shows the board; screenshot $(e2e_keep_screenshot installed)"

status=$(e2e_stop_app "$E2E_TIMEOUT")
[[ $status == 143 || $status == 0 ]] || e2e_fail "after SIGTERM the program ended with status $status"

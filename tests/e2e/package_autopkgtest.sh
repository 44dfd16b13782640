#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package's own tests (debian/tests) pass against the package package_install.sh
# built, installed on this machine by autopkgtest's null runner; then purging the
# package leaves none of its files and no trace in dpkg's database. Installing needs
# root: for anyone else the test is skipped (status 77).
# Usage: package_autopkgtest.sh PATH/TO/BUILD/zazezovovad (not used; the package is
# taken from ZAZ_PACKAGE_DIR)
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

if [[ $(id -u) -ne 0 ]]; then
    e2e_log "skipped: autopkgtest installs the package, which needs root"
    exit 77
fi
package_dir=${ZAZ_PACKAGE_DIR:?the folder of the package package_install.sh built}
dsc=$(find "$package_dir" -maxdepth 1 -name 'zazezovovad_*.dsc' | head -n1)
deb=$(find "$package_dir" -maxdepth 1 -name 'zazezovovad_*_*.deb' | head -n1)
[[ -f $dsc && -f $deb ]] || e2e_fail "no source package and .deb in $package_dir: $(ls "$package_dir")"

# Whatever happens, the game does not stay installed on the machine.
purge() {
    DEBIAN_FRONTEND=noninteractive apt-get purge -y zazezovovad >"$E2E_ARTIFACT_DIR/purge.log" 2>&1
}
# The harness's clean-up reports the scenario's own status, not the purge's.
ended=0
trap 'ended=$?; purge || true; (exit "$ended"); e2e_cleanup' EXIT

e2e_log "autopkgtest $(basename "$dsc") $(basename "$deb") (log: $E2E_ARTIFACT_DIR/autopkgtest.log)"
status=0
# autopkgtest refuses an output folder that is not empty: an earlier run's goes first.
rm -rf "$E2E_ARTIFACT_DIR/autopkgtest"
autopkgtest --output-dir "$E2E_ARTIFACT_DIR/autopkgtest" "$dsc" "$deb" -- null \
    >"$E2E_ARTIFACT_DIR/autopkgtest.log" 2>&1 || status=$?
((status == 0)) || e2e_fail "autopkgtest ended with status $status: $(tail -n 30 "$E2E_ARTIFACT_DIR/autopkgtest.log")"
grep -Eq '^board-and-console +PASS' "$E2E_ARTIFACT_DIR/autopkgtest.log" ||
    e2e_fail "autopkgtest did not pass board-and-console: $(tail -n 30 "$E2E_ARTIFACT_DIR/autopkgtest.log")"
e2e_log "autopkgtest passed"

# What the package put on the machine, directories aside: none of it may stay.
mapfile -t files < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./|/|p' | grep -v '/$')
((${#files[@]} > 5)) || e2e_fail "the package lists only ${#files[@]} files"
purge || e2e_fail "apt-get purge failed: $(cat "$E2E_ARTIFACT_DIR/purge.log")"
left=()
for file in "${files[@]}"; do
    [[ -e $file || -L $file ]] && left+=("$file")
done
((${#left[@]} == 0)) || e2e_fail "after the purge ${#left[@]} files stay: ${left[*]}"
[[ -z $(dpkg-query -W -f='${db:Status-Abbrev}' zazezovovad 2>/dev/null) ]] ||
    e2e_fail "dpkg still knows zazezovovad: $(dpkg-query -W -f='${db:Status-Abbrev}' zazezovovad)"
e2e_log "the purge left none of the package's ${#files[@]} files"

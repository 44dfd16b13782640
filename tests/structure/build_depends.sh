#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The scripts install the build packages that debian/control lists: its Build-Depends
# read with alternatives, versions, architectures and build profiles, and nothing of
# the binary packages' paragraphs.
# Usage: build_depends.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: $0 SOURCE_ROOT}
# shellcheck source=../../scripts/lib/setup.sh
source "$root/scripts/lib/setup.sh"

control=$(mktemp)
trap 'rm -f "$control"' EXIT
cat >"$control" <<'CONTROL'
# A comment, then the source's paragraph.
Source: example
Build-Depends: debhelper-compat (= 13), plain,
               arch-only [amd64 i386] <!nocheck>, qualified:native (>= 1.2) | other,
# a comment among the continuation lines
               check-only <nocheck>, either <!nocheck !nodoc> <stage1>,
Build-Depends-Indep: indep
Build-Conflicts: conflicting

Package: example
Build-Depends: of-a-binary-package
CONTROL

failed=0
# profiles | the packages, in order
while IFS='|' read -r profiles expected; do
    # shellcheck disable=SC2086 # the profiles are words
    got=$(zaz_build_depends "$control" $profiles | paste -sd' ' -)
    if [[ $got != "$expected" ]]; then
        echo "profiles '$profiles': expected '$expected', got '$got'"
        failed=1
    fi
done <<'TABLE'
|debhelper-compat plain arch-only qualified either indep
nocheck|debhelper-compat plain qualified check-only indep
nocheck stage1|debhelper-compat plain qualified check-only either indep
nodoc|debhelper-compat plain arch-only qualified indep
TABLE

# The real file: what the scripts install to build the game.
for needed in cmake qt6-base-dev qt6-svg-dev qt6-multimedia-dev fonts-liberation2 reuse pulseaudio; do
    [[ " ${ZAZ_BUILD_PACKAGES[*]} " == *" $needed "* ]] ||
        { echo "the build packages lack $needed: ${ZAZ_BUILD_PACKAGES[*]}"; failed=1; }
done
((failed == 0)) && echo "the build packages follow debian/control"
exit "$failed"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program tells its version with --version and its usage with --help, both with
# status 0 and without a display, and zazezovovad-set its version with --version; the
# Debian changelog, the AppStream metainfo's newest release and both manual pages'
# headers name the same version.
# Usage: version_agrees.sh SOURCE_ROOT PATH/TO/zazezovovad PATH/TO/zazezovovad-set
set -euo pipefail
root=${1:?usage: $0 SOURCE_ROOT PROGRAM SET_PROGRAM}
program=${2:?usage: $0 SOURCE_ROOT PROGRAM SET_PROGRAM}
set_program=${3:?usage: $0 SOURCE_ROOT PROGRAM SET_PROGRAM}

failed=0
fail() {
    echo "$*"
    failed=1
}

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version) || fail "--version ended with status $?"
[[ $answer =~ ^zazezovovad\ ([0-9][0-9.]*)$ ]] || fail "--version printed '$answer'"
version=${BASH_REMATCH[1]:-none}
usage=$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help) || fail "--help ended with status $?"
[[ $usage == "Usage: zazezovovad "*"version $version."* ]] || fail "--help printed '$usage'"
set_answer=$(env -u DISPLAY -u WAYLAND_DISPLAY "$set_program" --version) ||
    fail "zazezovovad-set --version ended with status $?"
[[ $set_answer == "zazezovovad-set $version" ]] || fail "zazezovovad-set --version printed '$set_answer'"

changelog=$(dpkg-parsechangelog -l "$root/debian/changelog" -S Version)
# The Debian revision, if the package ever has one, is the package's own.
[[ ${changelog%-*} == "$version" ]] || fail "debian/changelog is at $changelog, the program at $version"
release=$(grep -o -m1 '<release version="[^"]*"' "$root"/assets/*.metainfo.xml | cut -d'"' -f2)
[[ $release == "$version" ]] || fail "the metainfo's newest release is $release, the program is $version"
grep -q "^\.TH ZAZEZOVOVAD 6 .* \"Zazezovovad $version\" " "$root/docs/zazezovovad.6" ||
    fail "the manual page's header does not name Zazezovovad $version: $(grep '^\.TH' "$root/docs/zazezovovad.6")"
grep -q "^\.TH ZAZEZOVOVAD-SET 1 .* \"Zazezovovad $version\" " "$root/docs/zazezovovad-set.1" ||
    fail "zazezovovad-set's manual page does not name Zazezovovad $version: $(grep '^\.TH' "$root/docs/zazezovovad-set.1")"

((failed == 0)) && echo "version $version everywhere"
exit "$failed"

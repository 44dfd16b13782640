# shellcheck shell=bash disable=SC2034
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up for scripts/run and scripts/test: sourced, not run.
# Installs the Debian packages the build needs, configures a build folder and builds it.

ZAZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# What building and running the game needs.
ZAZ_BUILD_PACKAGES=(
    cmake make g++
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev libxcb1-dev pkgconf
    fonts-liberation2
)
# What the tests need on top: clang with its sanitizer and libFuzzer runtimes, XCB's
# XTest for the benchmarks' typed keys, the X tools of the end-to-end harness (tests/e2e/harness.sh), and what the package test
# builds and checks the Debian package with.
ZAZ_TEST_PACKAGES=(
    clang libclang-rt-dev libxcb-xtest0-dev
    xvfb openbox xdotool x11-utils x11-xkb-utils x11-xserver-utils imagemagick
    dpkg-dev debhelper lintian desktop-file-utils appstream
)

zaz_log() {
    printf '==> %s\n' "$*" >&2
}

# zaz_ensure_packages PACKAGE... : install the ones that are missing (as root), or say how to.
zaz_ensure_packages() {
    local missing=() p status
    for p in "$@"; do
        status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
        [[ $status == installed ]] || missing+=("$p")
    done
    ((${#missing[@]} == 0)) && return 0
    if [[ $(id -u) -ne 0 ]]; then
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get update && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}" >&2
        exit 1
    fi
    zaz_log "installing ${missing[*]}"
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" </dev/null
}

# zaz_configure DIR [CMAKE_ARGS...] : configure $ZAZ_ROOT/DIR unless it already is, with
# every -DNAME=VALUE of the arguments. A folder configured before is configured again only
# when its cache lacks one of those settings, and keeps its other settings; CC and CXX
# from the environment choose the compilers of a new folder only.
zaz_configure() {
    local dir="$ZAZ_ROOT/$1" arg stale=0
    shift
    if [[ -f $dir/CMakeCache.txt && ( -f $dir/Makefile || -f $dir/build.ninja ) ]]; then
        for arg in "$@"; do
            [[ $arg =~ ^-D([A-Za-z0-9_]+)(:[A-Z]+)?=(.*)$ ]] || continue
            # A cache line reads NAME:TYPE=VALUE.
            awk -v name="${BASH_REMATCH[1]}" -v value="${BASH_REMATCH[3]}" '
                index($0, name ":") == 1 && substr($0, index($0, "=") + 1) == value { found = 1 }
                END { exit !found }' "$dir/CMakeCache.txt" || stale=1
        done
        ((stale)) || return 0
        zaz_log "configuring $dir again: $*"
        cmake -S "$ZAZ_ROOT" -B "$dir" "$@" >/dev/null
        return 0
    fi
    zaz_log "configuring $dir"
    cmake -S "$ZAZ_ROOT" -B "$dir" "$@"
}

# zaz_build DIR [TARGET] : build $ZAZ_ROOT/DIR, all of it or only TARGET (cmake re-runs
# its configure step itself when needed).
zaz_build() {
    zaz_log "building $ZAZ_ROOT/$1${2:+ (target $2)}"
    cmake --build "$ZAZ_ROOT/$1" -j"$(nproc)" ${2:+--target "$2"}
}

# zaz_configure_main [CMAKE_ARGS...]
zaz_configure_main() {
    zaz_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
}

# zaz_configure_asan [CMAKE_ARGS...]
zaz_configure_asan() {
    CC=clang CXX=clang++ zaz_configure build-asan -DZAZ_SANITIZE=ON -DZAZ_FUZZ=ON -DZAZ_E2E=OFF "$@"
}

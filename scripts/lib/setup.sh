# shellcheck shell=bash disable=SC2034
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared set-up for scripts/run and scripts/test: sourced, not run.
# Installs the Debian packages the build needs, configures a build folder and builds it.

ZAZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# zaz_build_depends CONTROL [PROFILE...] : the packages of the source's Build-Depends,
# Build-Depends-Arch and Build-Depends-Indep in the Debian control file CONTROL, one a
# line, for a build with those build profiles active: of alternatives the first, without
# versions, architectures and qualifiers; a package whose <...> restriction the profiles
# do not meet is left out (<!nocheck> is met unless nocheck is active).
zaz_build_depends() {
    awk -v profiles=" ${*:2} " '
        /^#/ { next }
        /^[ \t]*$/ { if (seen) exit; next }
        { seen = 1 }
        /^[^ \t]/ {
            field = ($0 ~ /^Build-Depends(-Arch|-Indep)?:/)
            if (field) { sub(/^[^:]*:/, ""); deps = deps "," $0 }
            next
        }
        field { deps = deps " " $0 }
        END {
            count = split(deps, items, ",")
            for (n = 1; n <= count; n++) {
                item = items[n]
                sub(/\|.*/, "", item)
                restricted = 0; met = 0
                while (match(item, /<[^>]*>/)) {
                    restricted = 1
                    terms = split(substr(item, RSTART + 1, RLENGTH - 2), term, " ")
                    all = 1
                    for (t = 1; t <= terms; t++) {
                        name = term[t]
                        negated = sub(/^!/, "", name)
                        active = index(profiles, " " name " ") > 0
                        if (negated == active) all = 0
                    }
                    if (all) met = 1
                    item = substr(item, 1, RSTART - 1) substr(item, RSTART + RLENGTH)
                }
                if (restricted && !met) continue
                gsub(/\([^)]*\)|\[[^]]*\]/, "", item)
                if (split(item, word, " ") == 0) continue
                sub(/:.*/, "", word[1])
                print word[1]
            }
        }' "$1"
}

# What building and running the game needs: what Debian takes for granted in every
# package build, and the source's Build-Depends, all of them as the tests need them,
# but debhelper's, which only the package test needs.
mapfile -t ZAZ_BUILD_PACKAGES < <(
    echo build-essential
    zaz_build_depends "$ZAZ_ROOT/debian/control" | grep -vx 'debhelper-compat'
)
# What the tests need on top: clang with its sanitizer and libFuzzer runtimes, XCB's
# XTest for the benchmarks' typed keys, the X tools of the end-to-end harness
# (tests/e2e/harness.sh), what the package test builds, checks and tests the Debian
# package with, setfacl for the store's test of a folder with a default ACL, and
# pdftotext to read back the judges' PDF, a session bus with AT-SPI and its Python
# binding to read the program's accessibility tree as a screen reader does, a Wayland
# compositor with Xwayland and Qt's Wayland plugin for the Wayland desktops' test, and the
# room's clients: Python's WebSockets for the hostile and the playing clients, headless
# Chromium for the pages as a browser shows them; the Serbian dictionary, which the
# Cyrillic table is checked against.
ZAZ_TEST_PACKAGES=(
    clang libclang-rt-dev libxcb-xtest0-dev
    xvfb openbox xdotool x11-utils x11-xkb-utils x11-xserver-utils imagemagick
    debhelper lintian desktop-file-utils appstream autopkgtest
    acl poppler-utils hunspell hunspell-sr xdg-user-dirs
    dbus-daemon at-spi2-core python3-pyatspi
    weston xwayland qt6-wayland
    python3-websockets chromium-headless-shell
    hunspell-sr locales libharfbuzz-bin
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

# zaz_distribution_flags : the -D settings, one a line, that make a build folder compile
# and link with the flags of Debian's package build: dpkg-buildflags with the hardening
# that debian/rules asks for, as the package's build sees them from the source folder.
zaz_distribution_flags() {
    local maint
    maint=$(sed -n 's/^export DEB_BUILD_MAINT_OPTIONS *= *//p' "$ZAZ_ROOT/debian/rules")
    (
        cd "$ZAZ_ROOT" || exit
        export DEB_BUILD_MAINT_OPTIONS="$maint"
        echo "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
        echo "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
    )
}

# zaz_configure_asan [CMAKE_ARGS...]
zaz_configure_asan() {
    CC=clang CXX=clang++ zaz_configure build-asan -DZAZ_SANITIZE=ON -DZAZ_FUZZ=ON -DZAZ_E2E=OFF "$@"
}

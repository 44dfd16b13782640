# shellcheck shell=bash disable=SC2034
# Shared set-up for scripts/run and scripts/test: sourced, not run.
# Installs the Debian packages the build needs, configures a build folder once and builds it.

ZAZ_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# What building and running the game needs.
ZAZ_BUILD_PACKAGES=(
    cmake make g++
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    fonts-liberation2
)
# What the tests need on top: clang with its sanitizer and libFuzzer runtimes, and the
# X tools of the end-to-end harness (tests/e2e/harness.sh).
ZAZ_TEST_PACKAGES=(
    clang libclang-rt-dev
    xvfb openbox xdotool x11-utils x11-xkb-utils x11-xserver-utils imagemagick
    dpkg-dev desktop-file-utils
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

# zaz_configure DIR [CMAKE_ARGS...] : configure $ZAZ_ROOT/DIR unless it already is.
# CC and CXX from the environment choose the compilers of a new folder.
zaz_configure() {
    local dir="$ZAZ_ROOT/$1"
    shift
    if [[ -f $dir/CMakeCache.txt && ( -f $dir/Makefile || -f $dir/build.ninja ) ]]; then
        return 0
    fi
    zaz_log "configuring $dir"
    cmake -S "$ZAZ_ROOT" -B "$dir" "$@"
}

# zaz_build DIR : build $ZAZ_ROOT/DIR (cmake re-runs its configure step itself when needed).
zaz_build() {
    zaz_log "building $ZAZ_ROOT/$1"
    cmake --build "$ZAZ_ROOT/$1" -j"$(nproc)"
}

zaz_configure_main() {
    zaz_configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

zaz_configure_asan() {
    CC=clang CXX=clang++ zaz_configure build-asan -DZAZ_SANITIZE=ON -DZAZ_FUZZ=ON -DZAZ_E2E=OFF
}

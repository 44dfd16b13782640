#!/usr/bin/env bash
# Full-screen scaling on a 1920x1080 screen.
SCREEN=1920x1080
# shellcheck source=SCRIPTDIR/full_screen.bash
source "$(dirname "${BASH_SOURCE[0]}")/full_screen.bash"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Full-screen scaling on a 1920x1080 screen.
SCREEN=1920x1080
# shellcheck source=SCRIPTDIR/full_screen.bash
source "$(dirname "${BASH_SOURCE[0]}")/full_screen.bash"

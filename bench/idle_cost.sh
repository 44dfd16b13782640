#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the running program costs when nobody plays, and while a game only counts down,
# against a bare Qt program (bench/baseline_qt) measured the same way in the same run.
# Under Xvfb and openbox (the end-to-end harness), over windows of SECONDS each (default
# 10), it reads from /proc:
# - CPU: the process's user and system time from /proc/PID/stat, which counts every
#   thread the process has had, ended ones too; its unit is the clock tick (10 ms);
# - UI wake-ups: the voluntary context switches of the main (user interface) thread,
#   which lives as long as the process, so its counter is whole;
# - other wake-ups: those of every thread, from its own counter; the kernel keeps no
#   such count for the process as a whole, so a thread that ends in the window takes its
#   count with it, and the figure says how many did.
# Windows: the bare Qt program idle; the game idle; the game counting down a game of
# 600 seconds.
# Targets: idle, no more CPU than the bare Qt program (within one clock tick) and no more
# UI wake-ups than it; in a game, about one UI wake-up a second.
# Usage: bench/idle_cost.sh PATH/TO/zazezovovad [SECONDS [PATH/TO/baseline_qt]]
#        (the baseline is looked for in bench/ beside the program by default)
# shellcheck source=SCRIPTDIR/../tests/e2e/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad [SECONDS [PATH/TO/baseline_qt]]}
seconds=${2:-10}
baseline=${3:-$(dirname "$program")/bench/baseline_qt}
[[ -x $baseline ]] || e2e_fail "no bare Qt program at $baseline (build the target baseline_qt)"
tick_ms=$((1000 / $(getconf CLK_TCK)))

# Leaves in the named array: the process's CPU ticks, the UI thread's wake-ups, and
# "TID:WAKE-UPS" of every thread alive now.
sample() { # ARRAY
    local -n into=$1
    local stat task
    stat=$(cat "/proc/$E2E_APP_PID/stat")
    # The fields after the command's closing parenthesis; utime and stime are 14 and 15.
    read -r -a fields <<<"${stat##*) }"
    into=($((fields[11] + fields[12])) "$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$E2E_APP_PID/status")")
    for task in /proc/"$E2E_APP_PID"/task/*; do
        into+=("${task##*/}:$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status" 2>/dev/null || echo gone)")
    done
}

# Prints one window's figures and leaves "CPU-MS UI-PER-SECOND" in $window.
measure() { # NAME
    local -a before after
    local -A start=()
    local entry tid count others=0 ended=0 began=0
    sample before
    sleep "$seconds" # the measuring window itself, not a wait for a condition
    sample after
    for entry in "${before[@]:2}"; do start[${entry%%:*}]=${entry#*:}; done
    for entry in "${after[@]:2}"; do
        tid=${entry%%:*} count=${entry#*:}
        [[ $count == gone ]] && continue
        if [[ -n ${start[$tid]:-} ]]; then
            others=$((others + count - start[$tid]))
            unset "start[$tid]"
        else
            others=$((others + count))
            began=$((began + 1))
        fi
    done
    ended=${#start[@]}
    window=$(awk -v c=$(((after[0] - before[0]) * tick_ms)) -v m=$((after[1] - before[1])) \
        -v s="$seconds" 'BEGIN { printf "%d %.2f", c, m / s }')
    read -r cpu ui <<<"$window"
    printf '%-13s CPU %5s ms in %s s; wake-ups: UI thread %5s/s, all threads %5s/s' \
        "$1" "$cpu" "$seconds" "$ui" "$(awk -v a=$others -v s="$seconds" 'BEGIN { printf "%.2f", a / s }')"
    ((ended == 0 && began == 0)) || printf ' (%d threads began, %d ended: their counts are missing)' "$began" "$ended"
    printf '\n'
}

e2e_start_display 1280x1024

e2e_start_app "$baseline"
e2e_wait_window 'Qt baseline' >/dev/null
e2e_poll_pause
measure 'bare Qt idle'
read -r bare_cpu bare_ui <<<"$window"
e2e_stop_app "$E2E_TIMEOUT" >/dev/null

e2e_new_workdir >/dev/null
# An association for the game: 21 records of one letter, its zero and filler.
for _ in $(seq 1 21); do printf 'T\0%18s\0' ''; done >"$E2E_WORKDIR/pojmovi1.txt"
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_wait_pixel "$board" 106 50 192,192,192
e2e_focus "$board"
e2e_poll_pause

measure 'game idle'
read -r idle_cpu idle_ui <<<"$window"

# F6 takes association 1 (offered already), F7 sets 600 s, START.
e2e_key F6
e2e_click "$(e2e_wait_window 'Izbor zazezovovad')" 168 152
e2e_focus "$board"
e2e_key F7
duration=$(e2e_wait_window Vreme)
e2e_click "$duration" 328 70
e2e_key ctrl+a
e2e_type 600
e2e_click "$duration" 244 128
e2e_focus "$board"
e2e_click "$board" 520 676
e2e_poll_pause
# A failed load would show its message box instead of starting the countdown.
[[ $(e2e_window_names) == Zazezovovad ]] || e2e_fail "START opened: $(e2e_window_names | paste -sd, -)"

measure 'game counting'
read -r game_cpu game_ui <<<"$window"

awk -v bc="$bare_cpu" -v bu="$bare_ui" -v ic="$idle_cpu" -v iu="$idle_ui" -v gc="$game_cpu" \
    -v gu="$game_ui" -v t="$tick_ms" 'BEGIN {
    printf "idle against bare Qt: CPU %d ms against %d ms (%+d ms); UI wake-ups %.2f/s against %.2f/s (%+.2f/s)\n",
        ic, bc, ic - bc, iu, bu, iu - bu
    printf "targets: idle CPU within one tick (%d ms) of bare Qt (%s); idle UI wake-ups within 0.1/s of bare Qt (%s); about 1 UI wake-up/s in a game: %.2f/s (%s)\n",
        t, (ic <= bc + t ? "met" : "missed"), (iu <= bu + 0.1 ? "met" : "missed"), gu,
        ((gu >= 0.5 && gu <= 2) ? "met" : "missed")
}'

#!/usr/bin/env bash
# What the running program costs when nobody plays, and while a game only counts down.
# Starts the program under Xvfb and openbox (the end-to-end harness), waits for the
# board, then over two windows of SECONDS each (default 10) reads from /proc the CPU
# time of all its threads and the wake-ups (voluntary context switches) of its user
# interface thread and of all its threads: first with no game, then during a game of
# 600 seconds. The idle window is the baseline of the same run.
# Targets: no CPU time over the idle window; about one wake-up a second in a game.
# Usage: bench/idle_cost.sh PATH/TO/zazezovovad [SECONDS]
# shellcheck source=SCRIPTDIR/../tests/e2e/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad [SECONDS]}
seconds=${2:-10}

# "CPU-NS MAIN-WAKE-UPS ALL-WAKE-UPS" of the program now. schedstat's first field is
# the time a thread has run, in nanoseconds.
sample() {
    local task cpu=0 all=0 main ran wakeups
    for task in /proc/"$E2E_APP_PID"/task/*; do
        read -r ran _ <"$task/schedstat"
        wakeups=$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")
        cpu=$((cpu + ran))
        all=$((all + wakeups))
    done
    main=$(awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$E2E_APP_PID/task/$E2E_APP_PID/status")
    echo "$cpu $main $all"
}

# Prints one window's figures and leaves "CPU-MS MAIN-PER-SECOND ALL-PER-SECOND" in $window.
measure() { # NAME
    local c0 m0 a0 c1 m1 a1
    read -r c0 m0 a0 <<<"$(sample)"
    sleep "$seconds" # the measuring window itself, not a wait for a condition
    read -r c1 m1 a1 <<<"$(sample)"
    window=$(awk -v c=$((c1 - c0)) -v m=$((m1 - m0)) -v a=$((a1 - a0)) -v s="$seconds" \
        'BEGIN { printf "%.1f %.2f %.2f", c / 1e6, m / s, a / s }')
    read -r cpu main all <<<"$window"
    printf '%-5s CPU %7s ms in %s s; wake-ups: UI thread %s/s, all threads %s/s\n' \
        "$1" "$cpu" "$seconds" "$main" "$all"
}

e2e_start_display 1280x1024
e2e_new_workdir >/dev/null
# An association for the game: 21 records of one letter, its zero and filler.
for _ in $(seq 1 21); do printf 'T\0%18s\0' ''; done >"$E2E_WORKDIR/pojmovi1.txt"
e2e_start_app "$program"
board=$(e2e_wait_window Zazezovovad)
e2e_wait_pixel "$board" 106 50 192,192,192
e2e_focus "$board"
e2e_poll_pause

measure idle
read -r idle_cpu idle_main _ <<<"$window"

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

measure game
read -r game_cpu game_main _ <<<"$window"

awk -v ic="$idle_cpu" -v im="$idle_main" -v gc="$game_cpu" -v gm="$game_main" 'BEGIN {
    ratio = im > 0 ? sprintf("%.1f times idle", gm / im) : "idle has none"
    printf "game against idle: CPU %s ms against %s ms; UI wake-ups %s/s against %s/s (%s)\n",
        gc, ic, gm, im, ratio
    printf "targets: no CPU when idle (%s); about 1 wake-up/s in a game (%s)\n",
        (ic < 1 ? "met" : "missed"), ((gm >= 0.5 && gm <= 2) ? "met" : "missed")
}'

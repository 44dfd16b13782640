#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the project's own #include lines and fails on a circle between files, between
# units (a .h with its .cpp) or between folders; prints which folder includes which.
# Usage: include_cycles.sh SOURCE_ROOT
set -euo pipefail
cd "${1:?usage: $0 SOURCE_ROOT}"

folders=(cyrillic platform store companion board dialogs watch sound room app console)

# "FROM TO" for every include of one of the project's own files.
file_edges() {
    local folder file target
    for folder in "${folders[@]}"; do
        [[ -d $folder ]] || continue
        for file in "$folder"/*.h "$folder"/*.cpp; do
            [[ -e $file ]] || continue
            echo "$file $file" # every file is a node, included or not
            sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file" |
                while read -r target; do
                    [[ -e $target ]] && echo "$file $target"
                done
        done
    done
}

edges=$(file_edges)
unit_edges=$(sed -E 's/\.(h|cpp)( |$)/\2/g' <<<"$edges" | awk '$1 != $2 {print} {print $1, $1}')
folder_edges=$(awk '{split($1, a, "/"); split($2, b, "/"); print a[1], b[1]}' <<<"$edges")

awk '$1 != $2 {to[$1] = to[$1] (to[$1] ? ", " : "") $2} {seen[$1]}
    END {for (f in seen) print f " -> " (to[f] ? to[f] : "(nothing)")}' \
    < <(sort -u <<<"$folder_edges") | sort

status=0
for level in file unit folder; do
    case $level in
    file) list=$edges ;;
    unit) list=$unit_edges ;;
    folder) list=$(awk '$1 != $2 {print} {print $1, $1}' <<<"$folder_edges") ;;
    esac
    # tsort names the members of each circle it finds on stderr.
    if loops=$(sort -u <<<"$list" | tsort 2>&1 >/dev/null) && [[ -z $loops ]]; then
        echo "no circle between ${level}s ($(awk '{print $1}' <<<"$list" | sort -u | wc -l) ${level}s)"
    else
        echo "circle between ${level}s:"
        grep -v 'input contains a loop' <<<"$loops" | sed 's/^tsort: /  /'
        status=1
    fi
done
exit "$status"

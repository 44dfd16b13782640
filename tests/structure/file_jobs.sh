#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of the program, its tests and benchmarks says its job in the comment line right after its
# licence lines; prints the files that do not.
# Usage: file_jobs.sh SOURCE_ROOT
set -euo pipefail
cd "${1:?usage: $0 SOURCE_ROOT}"

missing=0
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    # The first line after the SPDX lines must be a comment with words in it.
    job=$(awk '!/SPDX-/ {print; exit}' "$file")
    if [[ ! $job =~ ^//\ [[:alnum:]\"] ]]; then
        echo "no line saying its job after the licence lines: $file"
        missing=$((missing + 1))
    fi
done < <(find app board companion console cyrillic dialogs platform store watch sound room bench tests \
    -type f \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | sort -z)

echo "$checked files checked, $missing without a line saying its job"
((checked > 0 && missing == 0))

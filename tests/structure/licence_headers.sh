#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script and description file of the project names its copyright holders
# and its licence in its first lines; prints the files that do not.
# Usage: licence_headers.sh SOURCE_ROOT
set -euo pipefail
cd "${1:?usage: $0 SOURCE_ROOT}"

holder='SPDX-FileCopyrightText: The Zazezovovad developers'
licence='SPDX-License-Identifier: GPL-3.0-or-later'

missing=0
checked=0
while IFS= read -r -d '' file; do
    checked=$((checked + 1))
    head=$(head -n 4 "$file")
    if [[ $head != *"$holder"* || $head != *"$licence"* ]]; then
        echo "no licence header: $file"
        missing=$((missing + 1))
    fi
done < <(find CMakeLists.txt .ci scripts app assets bench board companion console dialogs platform store tests debian/rules \
    -path tests/fuzz/corpus -prune -o \
    -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.form' -o -name '*.sh' -o -name '*.bash' \
    -o -name CMakeLists.txt -o -name '*.svg' -o -name '*.in' -o -name '*.xml' -o -name '*.qrc' \
    -o -path '.ci/*' -o -path 'scripts/*' -o -name rules \) -print0 2>/dev/null)

echo "$checked files checked, $missing without the licence header"
((checked > 0 && missing == 0))

#!/usr/bin/env bash
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The show in the room, on 127.0.0.1 alone:
#   1. started with the show off, the program listens on no socket;
#   2. started with prikaz.ini on, it listens at once; the remote's address is in a file
#      of the user's alone; the pages come with their security headers;
#   3. a table of hostile clients (room_clients.py hostile), each refused, the game unharmed;
#   4. a whole game from the remote's socket while an audience socket records every byte:
#      no term before the board shows it, and the board on the screen agrees; the
#      remote's address file goes with the program when SIGTERM ends it.
# Usage: room_show.sh PATH/TO/zazezovovad
# shellcheck source=SCRIPTDIR/harness.sh
source "$(dirname "${BASH_SOURCE[0]}")/harness.sh"

program=${1:?usage: $0 PATH/TO/zazezovovad}
clients="$(dirname "${BASH_SOURCE[0]}")/room_clients.py"

# listening PID : the local ports at which the process PID listens for TCP connections.
listening() {
    /usr/bin/python3 - "$1" <<'PY'
import os, sys
pid = sys.argv[1]
inodes = set()
for fd in os.listdir(f"/proc/{pid}/fd"):
    try:
        target = os.readlink(f"/proc/{pid}/fd/{fd}")
    except OSError:
        continue
    if target.startswith("socket:["):
        inodes.add(target[8:-1])
for table in ("tcp", "tcp6"):
    for line in open(f"/proc/{pid}/net/{table}").readlines()[1:]:
        fields = line.split()
        if fields[3] == "0A" and fields[9] in inodes:
            print(int(fields[1].split(":")[1], 16))
PY
}

terms=()
for n in $(seq -w 1 21); do terms+=("TAJNA$n"); done
e2e_new_workdir >/dev/null
/usr/bin/python3 - "$E2E_WORKDIR/pojmovi1.txt" "${terms[@]}" <<'PY'
import sys
data = b"".join(t.encode() + b"\0" + b" " * (19 - len(t)) + b"\0" for t in sys.argv[2:])
assert len(data) == 441
open(sys.argv[1], "wb").write(data)
PY
e2e_start_display 1280x1024 # sets the XDG folders of the run
mkdir -p "$XDG_CONFIG_HOME/zazezovovad"
url_file="$XDG_RUNTIME_DIR/zazezovovad/daljinski.url"

# 1. Off: nothing listens.
e2e_start_app "$program"
e2e_wait_window Zazezovovad >/dev/null
ports=$(listening "$E2E_APP_PID")
[[ -z $ports ]] || e2e_fail "with the show off the program listens at: $ports"
[[ ! -e $url_file ]] || e2e_fail "with the show off there is a remote's address file"
e2e_stop_app >/dev/null
E2E_APP_PID=

# 2. On from the start, at a free port of 127.0.0.1.
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
printf '[prikaz]\nukljucen=true\nadresa=127.0.0.1\nport=%s\n' "$port" >"$XDG_CONFIG_HOME/zazezovovad/prikaz.ini"
e2e_start_app "$program"
win=$(e2e_wait_window Zazezovovad)
deadline=$(e2e_deadline)
until [[ -s $url_file ]]; do
    e2e_before "$deadline" || e2e_fail "no remote's address in $url_file"
    e2e_poll_pause
done
[[ $(stat -c %a "$url_file") == 600 ]] || e2e_fail "the remote's address file is $(stat -c %a "$url_file"), not 600"
grep -qx "http://127.0.0.1:$port/daljinski#kljuc=[0-9a-f]\{64\}" "$url_file" ||
    e2e_fail "the remote's address is not as expected: $(sed 's/kljuc=.*/kljuc=.../' "$url_file")"
[[ $(listening "$E2E_APP_PID") == "$port" ]] || e2e_fail "the program listens at $(listening "$E2E_APP_PID"), not $port alone"
headers=$(/usr/bin/python3 -c '
import sys, urllib.request
with urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/?obs=1", timeout=10) as page:
    print(page.status); print(page.headers)' "$port")
for header in "Content-Security-Policy: default-src 'none'" "X-Content-Type-Options: nosniff" \
    "Referrer-Policy: no-referrer" "Cache-Control: no-store"; do
    grep -qF "$header" <<<"$headers" || e2e_fail "the audience's page lacks '$header'"
done
pages=$(/usr/bin/python3 -c '
import sys, urllib.request
for page in ("/", "/daljinski", "/daljinski.js", "/daljinski.css", "/tabla.js", "/tabla.css", "/veza.js"):
    print(urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}{page}", timeout=10).read().decode())' "$port")
key=$(sed 's/.*kljuc=//' "$url_file")
grep -q "TAJNA" <<<"$pages" && e2e_fail "a page holds a term"
grep -qF "$key" <<<"$pages" && e2e_fail "a page holds the remote's key"

# 3. The hostile clients.
/usr/bin/python3 "$clients" hostile "$port" "$url_file" "${terms[@]}" >&2 ||
    e2e_fail "a hostile client was not refused, or the game was harmed"
e2e_app_running || e2e_fail "the program ended during the hostile clients"

# 4. A whole game from the remote; the board on the screen shows what the room saw.
/usr/bin/python3 "$clients" game "$port" "$url_file" "${terms[@]}" >&2 ||
    e2e_fail "the game from the remote went wrong"
aqua=0,255,255
red=255,0,0
e2e_wait_pixels "$win" "$E2E_TIMEOUT" 106,50=$aqua 682,100=$red 354,318=$aqua
e2e_keep_screenshot room_board >/dev/null
e2e_stop_app >/dev/null
[[ ! -e $url_file ]] || e2e_fail "the remote's address file outlived the program ended by SIGTERM"
e2e_log "room show: off listens nowhere; hostile clients refused; a game from the remote"

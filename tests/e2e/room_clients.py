#!/usr/bin/python3
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Clients of the room's server on 127.0.0.1, for tests/e2e/room_show.sh: a table of hostile
# clients, each of which must be refused, and a whole game played from the remote's socket
# while an audience socket records every byte it receives.
# Usage: room_clients.py hostile|game PORT URL_FILE TERM...
#        room_clients.py move PORT URL_FILE MESSAGE (one message of the remote, as JSON)
import asyncio
import json
import socket
import sys
import time

import websockets

PORT = int(sys.argv[2])
HOST = f"127.0.0.1:{PORT}"
ORIGIN = f"http://{HOST}"
KEY = open(sys.argv[3]).read().split("kljuc=")[1].strip()
TERMS = sys.argv[4:] if sys.argv[1] != "move" else []
DEADLINE = 10  # seconds for any one answer


def raw(request, read=True):
    """The server's answer to raw bytes, up to its closing of the connection."""
    with socket.create_connection(("127.0.0.1", PORT), timeout=DEADLINE) as s:
        s.sendall(request)
        answer = b""
        while read:
            part = s.recv(65536)
            if not part:
                break
            answer += part
        return answer


def status(answer):
    return int(answer.split(b" ", 2)[1]) if answer.startswith(b"HTTP/1.1 ") else None


def upgrade(path, origin=None):
    head = (f"GET {path} HTTP/1.1\r\nHost: {HOST}\r\nUpgrade: websocket\r\n"
            "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
            "Sec-WebSocket-Version: 13\r\n")
    if origin:
        head += f"Origin: {origin}\r\n"
    return (head + "\r\n").encode()


async def closed_by_server(ws, within=DEADLINE):
    """The close code once the server closes the socket, or None when it does not."""
    try:
        async with asyncio.timeout(within):
            while True:
                await ws.recv()
    except websockets.ConnectionClosed as closed:
        return closed.code if closed.code is not None else 1006
    except (asyncio.TimeoutError, TimeoutError):
        return None


def connect(path, origin=ORIGIN, **options):
    return websockets.connect(f"ws://{HOST}{path}", origin=origin, open_timeout=DEADLINE,
                              max_size=None, **options)


async def remote():
    ws = await connect("/ws/daljinski")
    await ws.send(json.dumps({"kljuc": KEY}))
    state = json.loads(await ws.recv())
    assert state["vrsta"] == "voditelj", state
    return ws


# ----------------------------------------------------------------------------------------
# The hostile clients: each returns what it saw, and passes when the server refused it.

def wrong_origin():
    return status(raw(upgrade("/ws", "http://evil.example"))) == 403


def missing_origin():
    return status(raw(upgrade("/ws/daljinski"))) == 403


def upgrade_off_its_path():
    return status(raw(upgrade("/daljinski", ORIGIN))) == 404


async def no_key():
    async with connect("/ws/daljinski") as ws:
        started = time.monotonic()
        code = await closed_by_server(ws)
        return code == 1008 and time.monotonic() - started < 3


async def wrong_key():
    async with connect("/ws/daljinski") as ws:
        await ws.send(json.dumps({"kljuc": "0" * len(KEY)}))
        return await closed_by_server(ws) == 1008


async def move_before_key():
    async with connect("/ws/daljinski") as ws:
        await ws.send(json.dumps({"potez": "A1"}))
        return await closed_by_server(ws) == 1008


async def audience_speaks():
    async with connect("/ws") as ws:
        await ws.recv()
        await ws.send(json.dumps({"potez": "A1"}))
        return await closed_by_server(ws) == 1008


async def oversized_frame():
    ws = await remote()
    await ws.send("x" * 100000)
    return await closed_by_server(ws) == 1009


async def flood():
    ws = await remote()
    try:
        for _ in range(100):
            await ws.send(json.dumps({"potez": "ZZ"}))
    except websockets.ConnectionClosed:
        return True  # closed while it was still sending
    return await closed_by_server(ws) is not None


def too_many_clients():
    """Past the limit a client is told 503; once the others have gone, pages are served."""
    held = []
    try:
        for _ in range(256):
            s = socket.create_connection(("127.0.0.1", PORT), timeout=DEADLINE)
            s.sendall(b"GET / HTTP/1.1\r\n")  # a head never finished
            held.append(s)
        refused = status(raw(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) == 503
    finally:
        for s in held:
            s.close()
    deadline = time.monotonic() + DEADLINE
    while time.monotonic() < deadline:
        if status(raw(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) == 200:
            return refused
        time.sleep(0.1)
    return False


def garbage():
    return status(raw(b"\x16\x03\x01\x02\x00garbage\r\n\r\n")) == 400


def oversized_head():
    return status(raw(b"GET / HTTP/1.1\r\nX-Big: " + b"a" * 20000 + b"\r\n\r\n")) == 431


def dot_dot_paths():
    paths = [b"/../etc/passwd", b"/..%2fetc%2fpasswd", b"/%2e%2e/etc/passwd", b"//etc/passwd",
             b"/daljinski/../../etc/passwd"]
    return all(status(raw(b"GET " + p + b" HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n")) == 404 for p in paths)


def other_method():
    return status(raw(b"POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 2\r\n\r\nab")) == 405


def rebound_name():
    """A site's name pointed at this computer (DNS rebinding) reaches neither page nor socket."""
    page = raw(b"GET / HTTP/1.1\r\nHost: evil.example:%d\r\n\r\n" % PORT)
    return status(page) == 421


async def never_reads():
    """An audience socket that never reads while the states pile up is closed; a reader
    beside it hears every change at once."""
    slow = socket.socket()
    slow.setsockopt(socket.SOL_SOCKET, socket.SO_RCVBUF, 4096)
    slow.connect(("127.0.0.1", PORT))
    slow.sendall(upgrade("/ws", ORIGIN))
    ws = await remote()
    await ws.send(json.dumps({"izaberi": "1"}))
    async with connect("/ws") as reader:
        await reader.recv()
        for _ in range(45):
            for message in ({"potez": "A1"}, {"start": True, "prekini": True}):
                await ws.send(json.dumps(message))
                await asyncio.sleep(0.06)
        # One last move, which the reader beside the slow one must hear within the deadline.
        await ws.send(json.dumps({"potez": "B2"}))
        kept_up = False
        try:
            async with asyncio.timeout(DEADLINE):
                while not kept_up:
                    state = json.loads(await reader.recv())
                    kept_up = state["celije"][5]["izgled"] == "otvoreno"
        except TimeoutError:
            pass
    await ws.close()
    # Within the slow reader's time, the server gives up on it: its bytes end.
    slow.settimeout(1)
    ended = False
    deadline = time.monotonic() + 25
    while time.monotonic() < deadline:
        try:
            if not slow.recv(1 << 20):
                ended = True
                break
        except socket.timeout:
            continue
        except ConnectionResetError:
            ended = True
            break
    slow.close()
    return kept_up and ended


HOSTILE = [wrong_origin, missing_origin, upgrade_off_its_path, no_key, wrong_key,
           move_before_key, audience_speaks, oversized_frame, flood, too_many_clients, garbage,
           oversized_head, dot_dot_paths, other_method, rebound_name, never_reads]


async def hostile():
    failed = []
    for client in HOSTILE:
        result = client()
        if asyncio.iscoroutine(result):
            result = await result
        print(f"{client.__name__}: {'refused' if result else 'NOT REFUSED'}", flush=True)
        if not result:
            failed.append(client.__name__)
    # The game is unharmed: the remote still plays and the room still sees it.
    ws = await remote()
    async with connect("/ws") as audience:
        await audience.recv()
        await ws.send(json.dumps({"potez": "B1"}))
        seen = json.loads(await asyncio.wait_for(audience.recv(), DEADLINE))
        if seen["celije"][4]["izgled"] != "otvoreno":
            failed.append("the game after the table")
    await ws.close()
    return failed


# ----------------------------------------------------------------------------------------
# A whole game from the remote's socket, while an audience socket records every byte.

GAME = [{"izaberi": "1", "prekini": True}, {"start": True, "prekini": True},
        {"potez": "A1"}, {"potez": "A2"}, {"potez": "PA"}, {"potez": "D4"}, {"potez": "CB"}, {"potez": "C1"}, {"potez": "PK"}]


def leaks(message):
    """The terms in one audience message that no opened cell of it shows."""
    state = json.loads(message)
    shown = {c["tekst"] for c in state["celije"] if c["izgled"] != "zatvoreno"}
    return [t for t in TERMS if t.encode() in message.encode() and t not in shown]


async def game():
    failed = []
    heard = []
    async with connect("/ws") as audience:
        heard.append(await audience.recv())
        ws = await remote()
        for move in GAME:
            await ws.send(json.dumps(move))
            await asyncio.sleep(0.3)
        state = json.loads(await ws.recv())
        while True:
            try:
                state = json.loads(await asyncio.wait_for(ws.recv(), 2))
            except asyncio.TimeoutError:
                break
        while True:
            try:
                heard.append(await asyncio.wait_for(audience.recv(), 2))
            except asyncio.TimeoutError:
                break
        await ws.close()
    for n, message in enumerate(heard):
        if leaks(message):
            failed.append(f"audience message {n} holds {leaks(message)}")
    last = json.loads(heard[-1])
    looks = "".join(c["izgled"][0] for c in last["celije"])
    print(f"remote: {state['faza']}, audience heard {len(heard)} states, last {looks}")
    if state["faza"] != "konacno" or last["faza"] != "konacno":
        failed.append("the game did not end by the final solution")
    if looks != "ppppcccc" + "p" * 8 + "pcpp" + "p":
        failed.append(f"the audience's last board is {looks}")
    return failed


async def move():
    ws = await remote()
    await ws.send(sys.argv[4])
    await asyncio.wait_for(ws.recv(), DEADLINE)
    await ws.close()
    return []


failed = asyncio.run({"hostile": hostile, "game": game, "move": move}[sys.argv[1]]())
for name in failed:
    print(f"FAILED: {name}")
sys.exit(1 if failed else 0)

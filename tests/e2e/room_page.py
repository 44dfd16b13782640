#!/usr/bin/python3
# SPDX-FileCopyrightText: The Zazezovovad developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The room's pages open in one headless Chromium for tests/e2e/room_browser.sh, driven over
# its DevTools socket, so that a page is followed live as a viewer's is, never reloaded:
#   table   the audience's page beside the board's screen after every move of the game
#           tests' move table, played from the remote's socket, cell by cell;
#   phone   the audience's page at 360 x 640: the whole board on the screen, legible;
#   dropped the audience's page says that its connection dropped;
#   rejoin  the same page, never reloaded, shows the board of the program started again;
#   remote  the remote's page, reloaded as a phone does, still plays (START).
# Usage: room_page.py STEP PROFILE PORT URL_FILE BOARD_WINDOW ARTIFACT_DIR [MOVES_HEADER]
# PROFILE is the folder of the Chromium started with --remote-debugging-port=0.
import asyncio
import base64
import json
import re
import subprocess
import sys
import time

import websockets

STEP, PROFILE, PORT, URL_FILE, WINDOW, ARTIFACTS = sys.argv[1:7]
AUDIENCE = f"http://127.0.0.1:{PORT}/"
ORIGIN = f"http://127.0.0.1:{PORT}"
DEADLINE = 15  # seconds for the page to agree with the board after a move
# The board's 21 cells, "left top" in its own pixels (tests/e2e/harness.sh's E2E_CELLS).
CELLS = [(96, 28), (120, 80), (144, 132), (168, 184), (672, 28), (648, 80), (624, 132),
         (600, 184), (168, 404), (144, 456), (120, 508), (96, 560), (600, 404), (624, 456),
         (648, 508), (672, 560), (192, 240), (576, 240), (192, 352), (576, 352), (344, 296)]
PLACEHOLDERS = ["A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C4", "C3", "C2", "C1",
                "D4", "D3", "D2", "D1", "A", "B", "C", "D", ""]
SILVER = (192, 192, 192)
# The game tests' moves in the remote's words.
SQUARES = {"blue:A": "PA", "red:A": "CA", "blue:B": "PB", "red:B": "CB", "blue:C": "PC",
           "red:C": "CC", "blue:D": "PD", "red:D": "CD", "blue:final": "PK", "red:final": "CK"}


def fail(message):
    print(f"room_page {STEP}: {message}", file=sys.stderr)
    subprocess.run(["import", "-silent", "-window", "root", f"{ARTIFACTS}/{STEP}-failed.png"])
    sys.exit(1)


class Browser:
    """One DevTools connection to the running Chromium, with one page attached."""

    def __init__(self, ws):
        self.ws, self.next_id, self.session, self.events = ws, 0, None, []

    async def call(self, method, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        await self.ws.send(json.dumps(message))
        while True:
            answer = json.loads(await asyncio.wait_for(self.ws.recv(), 4 * DEADLINE))
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    fail(f"{method}: {answer['error']}")
                return answer["result"]
            self.events.append(answer)

    async def page(self, url_start, open_url=None):
        """Attaches to the page whose address starts so, opening it at open_url if none."""
        targets = (await self.call("Target.getTargets"))["targetInfos"]
        found = [t for t in targets if t["type"] == "page" and t["url"].startswith(url_start)]
        if found:
            target = found[0]["targetId"]
        elif open_url:
            target = (await self.call("Target.createTarget", url="about:blank"))["targetId"]
        else:
            fail(f"no page at {url_start}")
        self.session = (await self.call("Target.attachToTarget", targetId=target,
                                        flatten=True))["sessionId"]
        # A page's size is its DevTools session's: set again at every attachment.
        await self.size(1040, 766)
        if not found:
            await self.call("Page.navigate", url=open_url)

    async def size(self, width, height, mobile=False):
        await self.call("Emulation.setDeviceMetricsOverride", width=width, height=height,
                        deviceScaleFactor=1, mobile=mobile)

    async def evaluate(self, expression):
        result = await self.call("Runtime.evaluate", expression=expression, returnByValue=True)
        return result["result"].get("value")

    async def screenshot(self):
        shot = await self.call("Page.captureScreenshot", format="png")
        return base64.b64decode(shot["data"])


async def browser():
    port, path = open(f"{PROFILE}/DevToolsActivePort").read().split()
    ws = await websockets.connect(f"ws://127.0.0.1:{port}{path}", max_size=None,
                                  open_timeout=DEADLINE)
    return Browser(ws)


def pixels(image_bytes):
    """An image (any format ImageMagick reads) as a function of x and y to its RGB."""
    ppm = image_bytes if image_bytes.startswith(b"P6") else subprocess.run(
        ["convert", "-", "-depth", "8", "ppm:-"], input=image_bytes, capture_output=True,
        check=True).stdout
    header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
    width, height = int(header[1]), int(header[2])
    data = ppm[header.end():]
    return lambda x, y: tuple(data[3 * (y * width + x):3 * (y * width + x) + 3])


def board_screen():
    """The board's window as the X server shows it."""
    return pixels(subprocess.run(["import", "-silent", "-window", WINDOW, "-depth", "8", "ppm:-"],
                                 capture_output=True, check=True).stdout)


async def differences(page, terms):
    """The cells in which the page differs from the board's screen, in colour or text."""
    texts = json.loads(await page.evaluate(
        "JSON.stringify([...document.querySelectorAll('[data-celija]')].map(c => c.textContent))"))
    shown = pixels(await page.screenshot())
    board = board_screen()
    wrong = []
    for n, (x, y) in enumerate(CELLS):
        x, y = x + 10, y + 22
        on_page, on_board = shown(x, y), board(x, y)
        if on_page != on_board:
            wrong.append(f"cell {n + 1} is {on_page} on the page, {on_board} on the board")
        want = PLACEHOLDERS[n] if on_board == SILVER else terms[n]
        if texts[n] != want:
            wrong.append(f"cell {n + 1} shows '{texts[n]}' on the page, not '{want}'")
    return wrong


async def agree(page, terms, name):
    until = time.monotonic() + DEADLINE
    while (wrong := await differences(page, terms)):
        if time.monotonic() > until:
            open(f"{ARTIFACTS}/audience-{name}.png", "wb").write(await page.screenshot())
            fail(f"{name}: " + "; ".join(wrong[:3]))
        await asyncio.sleep(0.1)


class Remote:
    """The remote's socket, with its key; remembers the last state the program sent."""

    async def open(self):
        key = open(URL_FILE).read().split("kljuc=")[1].strip()
        self.ws = await websockets.connect(f"ws://127.0.0.1:{PORT}/ws/daljinski",
                                           origin=ORIGIN, open_timeout=DEADLINE)
        await self.ws.send(json.dumps({"kljuc": key}))
        self.state = json.loads(await asyncio.wait_for(self.ws.recv(), DEADLINE))
        return self

    async def send(self, message):
        """Sends a move, again while a window the keys opened on the board is closing."""
        until = time.monotonic() + DEADLINE
        while True:
            await self.ws.send(json.dumps(dict(message, prekini=True)))
            refused = await self.settle()
            if not refused:
                return
            if time.monotonic() > until:
                fail(f"the remote was refused: {refused}")

    async def until_phase(self, phases, name):
        until = time.monotonic() + DEADLINE
        while self.state["faza"] not in phases:
            if time.monotonic() > until:
                fail(f"{name}: the game is '{self.state['faza']}', not {phases}")
            await self.settle(0.5)

    async def settle(self, quiet=0.2):
        """Reads states until none comes for a moment; the refusal, if any."""
        refused = None
        while True:
            try:
                message = json.loads(await asyncio.wait_for(self.ws.recv(), quiet))
            except asyncio.TimeoutError:
                return refused
            if message.get("vrsta") == "voditelj":
                self.state = message
            elif message.get("vrsta") == "greska":
                refused = message["tekst"]


def move_rows(header):
    """The game tests' move table: (name, moves), read from the tests' own header."""
    text = open(header).read()
    table = text[text.index("MoveRows[]"):]
    return re.findall(r'\{"([^"]+)",\s*"([^"]+)",\s*"', table)


def dialogs():
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Vreme$"],
                          capture_output=True, text=True).stdout.split()


DURATION_SHOWINGS = [0]


def set_duration(seconds):
    """F7 on the board, the seconds typed over the old ones once the dialog has the keys,
    then "Potvrdi"; back when the dialog has gone. The dialog opens with the focus where it
    was when it closed: in the edit box the first time, on "Potvrdi" after, so Tab first."""
    subprocess.run(["xdotool", "windowactivate", "--sync", WINDOW, "key", "F7"], check=True)
    until = time.monotonic() + DEADLINE
    while not dialogs():
        if time.monotonic() > until:
            fail("F7 opened no dialog")
        time.sleep(0.1)
    dialog = dialogs()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", dialog], check=True)
    while subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                         text=True).stdout.strip() != dialog:
        if time.monotonic() > until:
            fail("the duration's dialog never had the keys")
        time.sleep(0.1)
    if DURATION_SHOWINGS[0]:
        subprocess.run(["xdotool", "key", "Tab"], check=True)
    DURATION_SHOWINGS[0] += 1
    subprocess.run(["xdotool", "type", str(seconds)], check=True)
    subprocess.run(["xdotool", "key", "Tab", "Return"], check=True)
    while dialogs():
        if time.monotonic() > until:
            fail("the duration's dialog did not close")
        time.sleep(0.1)


async def table(terms):
    rows = move_rows(sys.argv[7])
    if len(rows) < 20:
        fail(f"the move table has {len(rows)} rows")
    page = await browser()
    await page.page(AUDIENCE, AUDIENCE)
    remote = await Remote().open()
    duration = None
    compared = 0
    for name, moves in rows:
        print(f"{name}: {moves}", file=sys.stderr)
        moves = moves.split()
        wanted = 3 if "timeout" in moves else 300
        if wanted != duration:
            set_duration(wanted)
            duration = wanted
        await remote.send({"izaberi": "1"})
        await remote.send({"start": True})
        await remote.until_phase(("traje",), name)
        # Before a time-out the moves go at once, so that they land within the 3 s.
        timing_out = "timeout" in moves
        for move in moves:
            if move == "tick":
                await asyncio.sleep(1.1)
            elif move == "timeout":
                await remote.until_phase(("isteklo", "konacno"), name)
                timing_out = False
            else:
                await remote.send({"potez": SQUARES.get(move, move)})
            if not timing_out:
                await agree(page, terms, f"{name}, {move}")
                compared += 1
    open(f"{ARTIFACTS}/audience-end.png", "wb").write(await page.screenshot())
    # Left with a clue open, so that a page that follows a program started again must change.
    set_duration(180)
    for message in ({"izaberi": "1"}, {"start": True}, {"potez": "A1"}):
        await remote.send(message)
    await agree(page, terms, "A1 open")
    print(f"the audience's page agreed with the board after {compared} moves of {len(rows)} rows")


async def phone():
    page = await browser()
    await page.page(AUDIENCE)
    await page.size(360, 640, mobile=True)
    await asyncio.sleep(0.5)
    # Upright, a cell is at least 28 pixels high (its text 13 or more) and a square 14 wide.
    outside = await page.evaluate("""JSON.stringify([...document.querySelectorAll(
        '[data-celija], .kvadrat, #traka')].filter(e => { const r = e.getBoundingClientRect();
        return r.left < 0 || r.top < 0 || r.right > innerWidth || r.bottom > innerHeight
               || (e.dataset.celija ? r.height < 28 : r.width < 14); })
        .map(e => e.dataset.celija || e.className || e.id))""")
    open(f"{ARTIFACTS}/audience-phone.png", "wb").write(await page.screenshot())
    await page.size(1040, 766)
    if json.loads(outside):
        fail(f"on a phone these are off the screen or too small: {outside}")
    print("the audience's page shows the whole board, legible, on a phone's 360 x 640")


async def status_shows(page, pattern):
    until = time.monotonic() + DEADLINE
    while not re.search(pattern, await page.evaluate(
            "document.getElementById('stanje').textContent") or ""):
        if time.monotonic() > until:
            fail(f"the page's status never said /{pattern}/")
        await asyncio.sleep(0.1)


async def dropped():
    page = await browser()
    await page.page(AUDIENCE)
    await status_shows(page, "prekinuta")
    print("the audience's page says its connection dropped")


async def rejoin(terms):
    page = await browser()
    await page.page(AUDIENCE)
    await status_shows(page, "^$")
    await agree(page, terms, "rejoined")
    print("the audience's page, never reloaded, follows the program started again")


async def remote_reloaded():
    page = await browser()
    url = open(URL_FILE).read().strip()
    await page.page(url.split("#")[0], url)
    await page.size(360, 640, mobile=True)
    await status_shows(page, "^povezano$")
    await page.call("Page.reload")
    await status_shows(page, "^povezano$")
    remote = await Remote().open()
    await remote.send({"izaberi": "1"})
    if remote.state["faza"] != "ceka" or not remote.state["start"]:
        fail(f"START is not ready on the board: {remote.state['faza']}")
    until = time.monotonic() + DEADLINE
    while remote.state["faza"] != "traje":
        await page.evaluate("document.getElementById('start').click()")
        await remote.settle(0.5)
        if time.monotonic() > until:
            seen = await page.evaluate("document.getElementById('stanje').textContent + ' / ' +"
                                       " document.getElementById('start').disabled")
            fail(f"START on the reloaded remote did not start the game ({seen})")
    print("the remote's page, reloaded, still plays: START started the game")


TERMS = [f"TAJNA{n:02}" for n in range(1, 22)]
STEPS = {"table": lambda: table(TERMS), "phone": phone, "dropped": dropped,
         "rejoin": lambda: rejoin(TERMS), "remote": remote_reloaded}
asyncio.run(STEPS[STEP]())

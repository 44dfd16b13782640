// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The audience's board: draws each state the program sends, in the board's places and colours.
"use strict";

// The board's 21 cells, "left top" in its own pixels: clues of A, B, C (C4 to C1) and
// D (D4 to D1), the column cells A to D, and the final cell.
const MESTA = [
    [96, 28], [120, 80], [144, 132], [168, 184], [672, 28], [648, 80], [624, 132], [600, 184],
    [168, 404], [144, 456], [120, 508], [96, 560], [600, 404], [624, 456], [648, 508], [672, 560],
    [192, 240], [576, 240], [192, 352], [576, 352], [344, 296]];
// The team squares, "left top size colour".
const KVADRATI = [
    [72, 256, 25, "#00ffff"], [112, 256, 25, "#ff0000"], [72, 352, 25, "#00ffff"],
    [112, 352, 25, "#ff0000"], [944, 256, 25, "#00ffff"], [904, 256, 25, "#ff0000"],
    [944, 352, 25, "#00ffff"], [904, 352, 25, "#ff0000"], [480, 472, 33, "#00ffff"],
    [528, 472, 33, "#ff0000"]];

const obs = new URLSearchParams(location.search).get("obs") === "1";
if (obs)
    document.documentElement.classList.add("obs");

const tabla = document.getElementById("tabla");
const celije = MESTA.map(([levo, gore], i) => {
    const celija = document.createElement("div");
    celija.className = i === 20 ? "celija konacno" : "celija";
    celija.style.left = levo + "px";
    celija.style.top = gore + "px";
    celija.dataset.celija = String(i + 1);
    tabla.appendChild(celija);
    return celija;
});
for (const [levo, gore, velicina, boja] of KVADRATI) {
    const kvadrat = document.createElement("div");
    kvadrat.className = "kvadrat";
    Object.assign(kvadrat.style, {left: levo + "px", top: gore + "px", width: velicina + "px",
                                  height: velicina + "px", background: boja});
    tabla.appendChild(kvadrat);
}
const traka = document.createElement("div");
traka.id = "traka";
traka.appendChild(document.createElement("div"));
tabla.appendChild(traka);
const vreme = document.createElement("div");
vreme.id = "vreme";
tabla.appendChild(vreme);

function razmeri() {
    const okvir = document.getElementById("okvir");
    const s = Math.min(okvir.clientWidth / 1040, okvir.clientHeight / 766);
    tabla.style.transform = "scale(" + s + ")";
    tabla.style.left = (okvir.clientWidth - 1040 * s) / 2 + "px";
    tabla.style.top = (okvir.clientHeight - 766 * s) / 2 + "px";
}
window.addEventListener("resize", razmeri);
razmeri();

function prikazi(stanje) {
    if (stanje.vrsta !== "publika")
        return;
    stanje.celije.forEach((c, i) => {
        celije[i].textContent = c.tekst;
        celije[i].style.background = c.pozadina;
        celije[i].style.color = c.boja;
        celije[i].dataset.izgled = c.izgled;
    });
    const deo = stanje.trajanje > 0 ? stanje.vreme / stanje.trajanje : 0;
    traka.firstChild.style.width = Math.max(0, Math.min(1, deo)) * 100 + "%";
    const minuti = Math.floor(stanje.vreme / 60);
    const sekunde = String(stanje.vreme % 60).padStart(2, "0");
    vreme.textContent = stanje.faza === "ceka" ? "" : minuti + ":" + sekunde;
    document.body.dataset.faza = stanje.faza;
}

povezi("/ws", () => {}, prikazi, (tekst) => {
    document.getElementById("stanje").textContent = tekst;
});

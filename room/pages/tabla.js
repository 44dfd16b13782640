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
// The board as a phone held upright shows it: the same four columns around the final
// cell, two a row, so that a term is read at twice the size the whole board would allow.
const USPRAVNO = {
    sirina: 520, visina: 745, celija: 255, konacno: 400, traka: [115, 720, 289], vreme: 672,
    mesta: [
        [0, 0], [0, 50], [0, 100], [0, 150], [265, 0], [265, 50], [265, 100], [265, 150],
        [0, 470], [0, 520], [0, 570], [0, 620], [265, 470], [265, 520], [265, 570], [265, 620],
        [0, 200], [265, 200], [0, 420], [265, 420], [60, 290]],
    kvadrati: [[0, 252], [35, 252], [0, 388], [35, 388], [495, 252], [460, 252], [495, 388],
               [460, 388], [218, 342], [269, 342]]};
const POLOZENO = {
    sirina: 1040, visina: 766, celija: 275, konacno: 353, traka: [376, 632, 289], vreme: 596,
    mesta: MESTA, kvadrati: KVADRATI.map(([levo, gore]) => [levo, gore])};

const obs = new URLSearchParams(location.search).get("obs") === "1";
if (obs)
    document.documentElement.classList.add("obs");

const tabla = document.getElementById("tabla");
const celije = MESTA.map((_, i) => {
    const celija = document.createElement("div");
    celija.className = i === 20 ? "celija konacno" : "celija";
    celija.dataset.celija = String(i + 1);
    tabla.appendChild(celija);
    return celija;
});
const kvadrati = KVADRATI.map(([, , velicina, boja]) => {
    const kvadrat = document.createElement("div");
    kvadrat.className = "kvadrat";
    Object.assign(kvadrat.style, {width: velicina + "px", height: velicina + "px",
                                  background: boja});
    tabla.appendChild(kvadrat);
    return kvadrat;
});
const traka = document.createElement("div");
traka.id = "traka";
traka.appendChild(document.createElement("div"));
tabla.appendChild(traka);
const vreme = document.createElement("div");
vreme.id = "vreme";
tabla.appendChild(vreme);

const px = (broj) => broj + "px";

// The layout for the screen's shape (a stream keeps the board's own), scaled to fit it.
function razmeri() {
    const okvir = document.getElementById("okvir");
    const uspravno = !obs && okvir.clientHeight > okvir.clientWidth * 1.2;
    const izgled = uspravno ? USPRAVNO : POLOZENO;
    document.documentElement.classList.toggle("uspravno", uspravno);
    izgled.mesta.forEach(([levo, gore], i) => {
        Object.assign(celije[i].style, {left: px(levo), top: px(gore),
            width: px(i === 20 ? izgled.konacno : izgled.celija)});
    });
    izgled.kvadrati.forEach(([levo, gore], i) => {
        Object.assign(kvadrati[i].style, {left: px(levo), top: px(gore)});
    });
    const [levo, gore, sirina] = izgled.traka;
    Object.assign(traka.style, {left: px(levo), top: px(gore), width: px(sirina)});
    Object.assign(vreme.style, {left: px(levo), top: px(izgled.vreme), width: px(sirina)});
    Object.assign(tabla.style, {width: px(izgled.sirina), height: px(izgled.visina)});
    const s = Math.min(okvir.clientWidth / izgled.sirina, okvir.clientHeight / izgled.visina);
    tabla.style.transform = "scale(" + s + ")";
    tabla.style.left = (okvir.clientWidth - izgled.sirina * s) / 2 + "px";
    tabla.style.top = (okvir.clientHeight - izgled.visina * s) / 2 + "px";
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

// The room sees the connection's state only while it is broken.
povezi("/ws", () => {}, prikazi, (tekst) => {
    document.getElementById("stanje").textContent = tekst === "povezano" ? "" : tekst;
});

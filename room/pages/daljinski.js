// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The quiz master's remote: sends its key first, then shows the whole association and plays moves.
"use strict";

// The key is in the address's fragment, which the browser sends to nobody.
const kljuc = new URLSearchParams(location.hash.slice(1)).get("kljuc") || "";
let veza = null;

function posalji(poruka) {
    if (veza && veza.readyState === WebSocket.OPEN)
        veza.send(JSON.stringify(poruka));
}

function dugme(tekst, klasa, poruka) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = tekst;
    b.className = klasa;
    b.addEventListener("click", () => posalji(poruka));
    return b;
}

// Cells of column k (0 to 3) in the board's order: four clues, then the column cell.
const KOLONE = [[0, 1, 2, 3, 16], [4, 5, 6, 7, 17], [11, 10, 9, 8, 18], [15, 14, 13, 12, 19]];

function prikazi(stanje) {
    if (stanje.vrsta === "pitanje") {
        if (confirm(stanje.tekst))
            posalji(Object.assign({}, stanje.potez, {prekini: true}));
        return;
    }
    if (stanje.vrsta === "greska") {
        document.getElementById("stanje").textContent = stanje.tekst;
        return;
    }
    if (stanje.vrsta !== "voditelj")
        return;
    const kolone = document.getElementById("kolone");
    kolone.replaceChildren();
    KOLONE.forEach((celije, k) => {
        const slovo = "ABCD"[k];
        const kolona = document.createElement("div");
        kolona.className = "kolona";
        for (const i of celije) {
            const c = stanje.celije[i];
            const b = dugme(c.oznaka + ": " + c.pojam, "pojam", {potez: c.oznaka});
            b.style.background = c.pozadina;
            b.style.color = c.boja;
            b.dataset.izgled = c.izgled;
            b.disabled = !c.aktivno || i >= 16;
            kolona.appendChild(b);
        }
        const nagrade = document.createElement("div");
        nagrade.className = "nagrade";
        const plavi = dugme("Plavi " + slovo, "plavi", {potez: "P" + slovo});
        plavi.disabled = !stanje.kvadrati["P" + slovo];
        const crveni = dugme("Crveni " + slovo, "crveni", {potez: "C" + slovo});
        crveni.disabled = !stanje.kvadrati["C" + slovo];
        nagrade.append(plavi, crveni);
        kolona.appendChild(nagrade);
        kolone.appendChild(kolona);
    });
    const konacno = document.getElementById("konacno");
    konacno.replaceChildren();
    const f = stanje.celije[20];
    const resenje = document.createElement("button");
    resenje.className = "pojam";
    resenje.textContent = "Konacno: " + f.pojam;
    resenje.style.background = f.pozadina;
    resenje.style.color = f.boja;
    resenje.dataset.izgled = f.izgled;
    resenje.disabled = true;
    const nagrade = document.createElement("div");
    nagrade.className = "nagrade";
    const plavi = dugme("Plavi konacno", "plavi", {potez: "PK"});
    plavi.disabled = !stanje.kvadrati.PK;
    const crveni = dugme("Crveni konacno", "crveni", {potez: "CK"});
    crveni.disabled = !stanje.kvadrati.CK;
    nagrade.append(plavi, crveni);
    konacno.append(resenje, nagrade);

    document.getElementById("start").disabled = !stanje.start;
    const faze = {ceka: "Ceka se START", traje: "Igra traje", isteklo: "Vreme je isteklo",
                  konacno: "Konacno resenje"};
    document.getElementById("faza").textContent = faze[stanje.faza] || "";
    document.getElementById("vreme").textContent =
        Math.floor(stanje.vreme / 60) + ":" + String(stanje.vreme % 60).padStart(2, "0");
    document.getElementById("trajanje").textContent = "(" + stanje.trajanje + " s)";
    const lista = document.getElementById("asocijacije");
    const izabrana = lista.value;
    lista.replaceChildren(...stanje.asocijacije.map((broj) => new Option(broj, broj)));
    if (stanje.asocijacije.includes(izabrana))
        lista.value = izabrana;
}

document.getElementById("start").addEventListener("click", () => posalji({start: true}));
document.getElementById("izaberi").addEventListener("click", () => {
    const broj = document.getElementById("asocijacije").value;
    if (broj)
        posalji({izaberi: broj});
});

povezi("/ws/daljinski", (otvorena) => {
    veza = otvorena;
    veza.send(JSON.stringify({kljuc: kljuc}));
}, prikazi, (tekst) => { document.getElementById("stanje").textContent = tekst; });

// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pages' socket to the program: opened again by itself after any drop, waiting longer each time.
"use strict";

function povezi(putanja, naOtvaranje, naPoruku, naStanje) {
    let cekanje = 500;
    function otvori() {
        const veza = new WebSocket("ws://" + location.host + putanja);
        veza.onopen = () => { cekanje = 500; naStanje("povezano"); naOtvaranje(veza); };
        veza.onmessage = (dogadjaj) => naPoruku(JSON.parse(dogadjaj.data), veza);
        veza.onclose = () => {
            naStanje("veza prekinuta, ponovo za " + Math.round(cekanje / 1000) + " s");
            setTimeout(otvori, cekanje);
            cekanje = Math.min(cekanje * 2, 10000);
        };
    }
    otvori();
}

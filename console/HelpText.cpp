// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's own help: its keys, the board's keys and what breaks off a game.
#include "console/HelpText.h"

namespace console {

QString HelpText() {
    return QStringLiteral(
        "<h3>Tasteri table (i konzole)</h3>"
        "<table cellpadding=2>"
        "<tr><td><b>F1</b></td><td>pomoc za publiku</td></tr>"
        "<tr><td><b>F6</b></td><td>izbor asocijacije po broju</td></tr>"
        "<tr><td><b>F7</b></td><td>trajanje igre u sekundama</td></tr>"
        "<tr><td><b>F8</b></td><td>unos asocijacija</td></tr>"
        "<tr><td><b>Esc</b></td><td>kraj rada (pita \"Kraj ?\")</td></tr>"
        "<tr><td><b>F9</b></td><td>otvara i zatvara ovu konzolu</td></tr>"
        "</table>"
        "<h3>Samo u konzoli</h3>"
        "<table cellpadding=2>"
        "<tr><td><b>F2</b></td><td>ova pomoc; igra tece dalje</td></tr>"
        "<tr><td><b>F4</b></td><td>zvuk ukljucen / iskljucen (pamti se)</td></tr>"
        "<tr><td><b>F5</b></td><td>START</td></tr>"
        "<tr><td><b>A1</b> ... <b>D4</b></td><td>otvara polje: slovo kolone, pa broj</td></tr>"
        "<tr><td><b>PA</b> ... <b>PD</b>, <b>PK</b></td>"
        "<td>plavi dobija kolonu A-D ili konacno resenje</td></tr>"
        "<tr><td><b>CA</b> ... <b>CD</b>, <b>CK</b></td>"
        "<td>crveni dobija kolonu A-D ili konacno resenje</td></tr>"
        "<tr><td><b>3</b> Enter</td><td>bira asocijaciju broj 3 (kao F6)</td></tr>"
        "<tr><td><b>Enter</b>, dvoklik</td><td>bira asocijaciju iz spiska (kao F6)</td></tr>"
        "</table>"
        "<h3>Sta prekida igru</h3>"
        "<p>F1, F6, F7, F8, Esc, izbor druge asocijacije i START prekidaju igru koja traje. "
        "U konzoli se to prvo potvrdjuje; odgovor \"Ne\" ostavlja igru da tece. Na tabli "
        "ti tasteri rade odmah.</p>");
}

} // namespace console

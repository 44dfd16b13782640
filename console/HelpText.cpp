// SPDX-FileCopyrightText: The Zazezovovad developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The console's own help: its keys, the board's keys and what breaks off a game.
#include "console/HelpText.h"

#include "store/BoardLayout.h"
#include "watch/GameRecord.h"

namespace console {

namespace {

// The row of the keys that give the team a column or the final solution: "PA ... PD, PK".
QString awardKeys(Team team) {
    const QString letter = QString(QLatin1Char(store::LookOf(team).letter));
    return QStringLiteral("<tr><td><b>%1A</b> ... <b>%1D</b>, <b>%1K</b></td>"
                          "<td>%2 dobija kolonu A-D ili konacno resenje</td></tr>")
        .arg(letter, watch::TeamWord(team));
}

} // namespace

QString HelpText() {
    const QString text = QStringLiteral(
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
        "<tr><td><b>F3</b></td><td>prikaz u mrezi: adresa, QR kodovi, kljuc</td></tr>"
        "<tr><td><b>F4</b></td><td>zvuk ukljucen / iskljucen (pamti se)</td></tr>"
        "<tr><td><b>F10</b></td><td>pojmovi cirilicom / latinicom (pamti se)</td></tr>"
        "<tr><td><b>F5</b></td><td>START</td></tr>"
        "<tr><td><b>A1</b> ... <b>D4</b></td><td>otvara polje: slovo kolone, pa broj</td></tr>"
        "%1%2" // each team's keys
        "<tr><td><b>3</b> Enter</td><td>bira asocijaciju broj 3 (kao F6)</td></tr>"
        "<tr><td><b>Enter</b>, dvoklik</td><td>bira asocijaciju iz spiska (kao F6)</td></tr>"
        "</table>"
        "<h3>Sta prekida igru</h3>"
        "<p>F1, F6, F7, F8, Esc, izbor druge asocijacije i START prekidaju igru koja traje. "
        "U konzoli se to prvo potvrdjuje; odgovor \"Ne\" ostavlja igru da tece. Na tabli "
        "ti tasteri rade odmah.</p>");
    return text.arg(awardKeys(Team::Blue), awardKeys(Team::Red));
}

} // namespace console

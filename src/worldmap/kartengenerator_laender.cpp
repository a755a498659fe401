// Country phase: 120 countries grown as walks of up to 15 cells, chained into continents.
#include "worldmap/kartengenerator.h"

namespace tessaron {

namespace {

enum Lauf { links, rechts, hoch, runter };
using Laeufe = std::array<int, 4>;

// Run rule of direction d: no third move in a row to the same general side. Returns false
// when the run forbids the step, otherwise updates the runs.
bool laufen(Laeufe& lauf, Gitterrichtung d) {
    switch (d) {
    case Gitterrichtung::links:
        if (lauf[links] >= 2) return false;
        lauf = {lauf[links] + 1, 0, 0, 0};
        return true;
    case Gitterrichtung::rechts:
        if (lauf[rechts] >= 2) return false;
        lauf = {0, lauf[rechts] + 1, 0, 0};
        return true;
    case Gitterrichtung::obenlinks:
    case Gitterrichtung::obenrechts:
        // A diagonal move keeps the run towards its own side.
        if (lauf[hoch] >= 2) return false;
        ++lauf[hoch];
        lauf[runter] = 0;
        lauf[d == Gitterrichtung::obenlinks ? rechts : links] = 0;
        return true;
    case Gitterrichtung::untenlinks:
    case Gitterrichtung::untenrechts:
        break;
    }
    if (lauf[runter] >= 2) return false;
    ++lauf[runter];
    lauf[hoch] = 0;
    lauf[d == Gitterrichtung::untenlinks ? rechts : links] = 0;
    return true;
}

int laufnummer(const Laeufe& lauf) {
    return ((lauf[0] * 3 + lauf[1]) * 3 + lauf[2]) * 3 + lauf[3];
}

} // namespace

void Kartengenerator::laenderBauen() {
    for (int p = 1; p <= laenderzahl; ++p) {
        // A failed attempt does not count: the same number is tried again.
        if (!versuch(p)) --p;
    }
}

bool Kartengenerator::versuch(int p) {
    if (!ansetzen()) return false;
    landBauen(p);
    return true;
}

bool Kartengenerator::ansetzen() {
    Laenderlauf& l = zustand;
    if (--l.countdown == 0) l.countdown = l.proKontinent;
    // The previous walk ended early: start a new continent.
    if (l.G < 14) l.countdown = l.proKontinent;

    bool zu;
    if (l.countdown == l.proKontinent) {
        l.pos.x = zufall.ganz(101) + 2;
        l.pos.y = zufall.ganz(62) + 2;
        zu = blockiert(l.pos, Blocktest::start);
    } else {
        zu = blockiert(l.pos, Blocktest::wanderung) || festgefahren();
        if (!zu) {
            const Zelle alt = l.pos;
            if (!laenderschritt(zufallsrichtung()) || m.karte(l.pos.x, l.pos.y) != 0) l.pos = alt;
        } else {
            --l.G;
            l.pos = {m.stapelx(l.G), m.stapely(l.G)};
        }
    }
    if (zu || m.karte(l.pos.x, l.pos.y) != 0) {
        ++l.countdown;
        return false;
    }
    return true;
}

void Kartengenerator::landBauen(int p) {
    landAnlegen(p);
    binnenwasserUmNeuesLand();
}

void Kartengenerator::landAnlegen(int p) {
    Laenderlauf& l = zustand;
    neuesLand.clear();
    landSetzen(l.pos, p);
    m.stapelx(0) = static_cast<Integer>(l.pos.x);
    m.stapely(0) = static_cast<Integer>(l.pos.y);
    l.G = 0;
    l.G = laenderwanderung(p);
}

bool Kartengenerator::laenderschritt(Gitterrichtung d) {
    if (!schrittErlaubt(zustand.pos, d) || !laufen(zustand.lauf, d)) return false;
    zustand.pos = nachbar(zustand.pos, d);
    return true;
}

// At the map edge the runs can lock each other: at (2, 64) with two moves right and two up
// behind it, only a move right could end the upward run and only an upward move the right
// run. The walk would draw directions for ever, so such a cell counts as walled in. Failed
// steps only change the runs, so the search runs over the 81 run states.
bool Kartengenerator::festgefahren() const {
    const Zelle pos = zustand.pos;
    std::array<bool, 81> gesehen{};
    std::array<Laeufe, 81> offen;
    int n = 0;
    offen[n++] = zustand.lauf;
    gesehen[static_cast<std::size_t>(laufnummer(zustand.lauf))] = true;
    while (n > 0) {
        const Laeufe lauf = offen[--n];
        for (Gitterrichtung d : gitterrichtungen) {
            Laeufe danach = lauf;
            if (!schrittErlaubt(pos, d) || !laufen(danach, d)) continue;
            const Zelle ziel = nachbar(pos, d);
            if (m.karte(ziel.x, ziel.y) == 0) return false;
            const auto i = static_cast<std::size_t>(laufnummer(danach));
            if (!gesehen[i]) {
                gesehen[i] = true;
                offen[n++] = danach;
            }
        }
    }
    return true;
}

int Kartengenerator::laenderwanderung(int p) {
    Laenderlauf& l = zustand;
    int s = 1;
    for (; s <= 14; ++s) {
        if (!blockiert(l.pos, Blocktest::wanderung) && !festgefahren()) {
            const Zelle alt = l.pos;
            if (!laenderschritt(zufallsrichtung()) || m.karte(l.pos.x, l.pos.y) != 0) {
                --s; // the step number is tried again; the run counters stay changed
                l.pos = alt;
            } else {
                landSetzen(l.pos, p);
                l.G = s;
                m.stapelx(l.G) = static_cast<Integer>(l.pos.x);
                m.stapely(l.G) = static_cast<Integer>(l.pos.y);
            }
        } else {
            --l.G;
            if (l.G < 0) break; // every cell of the country is walled in
            --s;
            l.pos = {m.stapelx(l.G), m.stapely(l.G)};
            l.lauf = {0, 0, 0, 0};
        }
    }
    return s;
}

} // namespace tessaron

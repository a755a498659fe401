// Country phase: 120 countries grown as walks of up to 15 cells, chained into continents.
#include "worldmap/kartengenerator.h"

namespace tessaron {

namespace {
enum Lauf { links, rechts, hoch, runter };
} // namespace

void Kartengenerator::laenderBauen() {
    for (int p = 1; p <= laenderzahl; ++p) {
        // A failed attempt does not count: the same number is tried again.
        if (!versuch(p)) --p;
    }
}

bool Kartengenerator::versuch(int p) {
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
        zu = blockiert(l.pos, Blocktest::wanderung);
        if (!zu) {
            const Zelle alt = l.pos;
            if (!laenderschritt(zufall.ganz(6)) || m.karte(l.pos.x, l.pos.y) != 0) l.pos = alt;
        } else {
            --l.G;
            l.pos = {m.stapelx(l.G), m.stapely(l.G)};
        }
    }
    if (zu || m.karte(l.pos.x, l.pos.y) != 0) {
        ++l.countdown;
        return false;
    }

    landSetzen(l.pos, p);
    m.stapelx(0) = static_cast<Integer>(l.pos.x);
    m.stapely(0) = static_cast<Integer>(l.pos.y);
    l.G = 0;
    l.G = laenderwanderung(p);
    binnenwasserFuellen();
    return true;
}

bool Kartengenerator::laenderschritt(int d) {
    std::array<int, 4>& lauf = zustand.lauf;
    Zelle& pos = zustand.pos;
    if (!schrittErlaubt(pos, d)) return false;
    switch (d) {
    case 0:
        if (lauf[links] >= 2) return false;
        lauf = {lauf[links] + 1, 0, 0, 0};
        break;
    case 1:
        if (lauf[rechts] >= 2) return false;
        lauf = {0, lauf[rechts] + 1, 0, 0};
        break;
    case 2:
    case 4:
        // A diagonal move keeps the run towards its own side.
        if (lauf[hoch] >= 2) return false;
        ++lauf[hoch];
        lauf[runter] = 0;
        lauf[d == 2 ? rechts : links] = 0;
        break;
    default:
        if (lauf[runter] >= 2) return false;
        ++lauf[runter];
        lauf[hoch] = 0;
        lauf[d == 3 ? rechts : links] = 0;
        break;
    }
    pos = nachbar(pos, d);
    return true;
}

int Kartengenerator::laenderwanderung(int p) {
    Laenderlauf& l = zustand;
    int s = 1;
    for (; s <= 14; ++s) {
        if (!blockiert(l.pos, Blocktest::wanderung)) {
            const Zelle alt = l.pos;
            if (!laenderschritt(zufall.ganz(6)) || m.karte(l.pos.x, l.pos.y) != 0) {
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

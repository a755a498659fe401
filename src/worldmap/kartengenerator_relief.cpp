// Relief phase: four kinds of relief laid over the land as short walks, then zone, height and
// cold class of every land cell.
#include "worldmap/kartengenerator.h"

#include "state/texte.h"

#include <cmath>

namespace tessaron {

// Draws how many walks each of the four relief kinds gets, runs them, then sets heights. For a, r
// = 0.5 gives 0.91 cubed = 0.75, floored to 0, so a = 7.
void Kartengenerator::reliefBauen() {
    const double r = zufall.rnd();
    const int a = static_cast<int>(std::floor(std::pow(r * 1.82, 3))) + 7;
    const int b = zufall.ganz(10) + 4;
    const int c = zufall.ganz(7) + 3;
    const int d = zufall.ganz(7) + 4;
    const std::array<int, 4> anzahl{a, b, c, d};

    // This count is kept in step by markieren in relieflauf; reliefwanderung reads it to know
    // whether a start can still be found.
    unmarkiertesLand = 0;
    for (int y = 1; y <= kartenhoehe; ++y)
        for (int x = 1; x <= kartenbreite; ++x)
            if (m.karte(x, y) != 0 && m.reliefart(x, y) == 0) ++unmarkiertesLand;

    // Without unmarked land the start search would never end; while some is left the walks
    // run exactly as drawn.
    bool weiter = true;
    // Kinds run in order 1 to 4; the first walk that finds no unmarked land stops all later walks,
    // including those of later kinds.
    for (int k = 1; k <= 4 && weiter; ++k)
        for (int i = 0; i < anzahl[k - 1] && weiter; ++i) weiter = reliefwanderung(k);
    // Heights come after all walks because each cell's relief kind picks its height range.
    hoehenBauen();
}

// Returns false without any draw when no unmarked land is left; otherwise it redraws the start
// until it lands on land without relief.
bool Kartengenerator::reliefwanderung(int k) {
    if (unmarkiertesLand <= 0) return false;
    Zelle start;
    do {
        start.x = zufall.ganz(102) + 2;
        start.y = zufall.ganz(63) + 2;
    } while (m.karte(start.x, start.y) == 0 || m.reliefart(start.x, start.y) != 0);
    // Per kind, the walk length is zufall.ganz(faktor) plus mindestens; kind 4, for example, uses
    // ganz(13) + 6.
    static constexpr std::array<std::array<int, 2>, 4> laengen{{{24, 1}, {3, 0}, {50, 1}, {13, 6}}};
    const auto [faktor, mindestens] = laengen[k - 1];
    relieflauf(k, start, zufall.ganz(faktor) + mindestens);
    return true;
}

// True when no neighbour is unmarked land, so the walk cannot grow from z and must back up.
bool Kartengenerator::reliefBlockiert(Zelle z) const {
    for (Gitterrichtung d : gitterrichtungen) {
        const Zelle n = nachbar(z, d);
        if (m.karte(n.x, n.y) != 0 && m.reliefart(n.x, n.y) == 0) return false;
    }
    return true;
}

// Walks with backtracking: stapelx and stapely hold the visited cells by step, G is the top entry,
// and a walled-in cell sends the walk back one entry.
void Kartengenerator::relieflauf(int k, Zelle start, int laenge) {
    auto markieren = [&](Zelle z) {
        Byte& art = m.reliefart(z.x, z.y);
        if (art == 0) --unmarkiertesLand;
        art = static_cast<Byte>(k);
    };
    Zelle pos = start;
    int G = 0;
    m.stapelx(0) = static_cast<Integer>(pos.x);
    m.stapely(0) = static_cast<Integer>(pos.y);
    markieren(pos);
    for (int s = 1; s <= laenge; ++s) {
        if (!reliefBlockiert(pos)) {
            const Gitterrichtung d = zufallsrichtung();
            const Zelle alt = pos;
            // A refused step, off the grid, onto water or onto marked land, decrements s so it
            // does not use up the length.
            bool zurueck = !schrittErlaubt(pos, d);
            if (!zurueck) {
                pos = nachbar(pos, d);
                zurueck = m.karte(pos.x, pos.y) == 0 || m.reliefart(pos.x, pos.y) != 0;
            }
            if (zurueck) {
                --s;
                pos = alt;
            }
            // Also after an undone step: the previous cell is stored again at entry s.
            markieren(pos);
            G = s;
            m.stapelx(G) = static_cast<Integer>(pos.x);
            m.stapely(G) = static_cast<Integer>(pos.y);
        } else {
            // Every stored cell is walled in once G drops below 0, so the walk ends short of its
            // length.
            if (--G < 0) break;
            --s;
            pos = {m.stapelx(G), m.stapely(G)};
        }
    }
}

// Zone 0 covers rows 26 to 40 around row 33; zone 3 is rows 1 to 7 and 59 to 65.
int klimazoneDerZeile(int y) {
    if (y >= 26 && y <= 40) return 0;
    if ((y >= 18 && y <= 25) || (y >= 41 && y <= 48)) return 1;
    if ((y >= 8 && y <= 17) || (y >= 49 && y <= 58)) return 2;
    return 3;
}

// Cold grows with zone and height: zone 1 at height 5 gives 2, zone 0 at height 5 gives 1.
int kaelteklasse(int zone, int hoehe) {
    switch (zone) {
    case 0:
        return hoehe <= 2 ? 0 : hoehe <= 6 ? 1 : hoehe <= 9 ? 2 : 3;
    case 1:
        return hoehe <= 3 ? 1 : hoehe <= 6 ? 2 : 3;
    case 2:
        return hoehe <= 3 ? 2 : 3;
    default:
        return 3;
    }
}

// Each land cell takes exactly one draw whatever its kind, in column-then-row order.
void Kartengenerator::hoehenBauen() {
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            if (m.karte(x, y) == 0) continue;
            const int zone = klimazoneDerZeile(y);
            const double r = zufall.rnd();
            int h = 0;
            switch (m.reliefart(x, y)) {
            case 0:
                // Ranges the checker accepts per kind: 0 to 2, 7 to 11, 3 to 11, 4 to 7, and 2 to
                // 6 for the rest.
                h = static_cast<int>(cint(2 * r));
                break;
            case 1:
                h = static_cast<int>(r * 5) + 7;
                break;
            case 2:
                h = static_cast<int>(r * 9) + 3;
                break;
            case 3:
                h = static_cast<int>(r * 4) + 4;
                break;
            default:
                h = static_cast<int>(r * 5) + 2;
                break;
            }
            m.klimazone(x, y) = static_cast<Byte>(zone);
            m.hoehe(x, y) = static_cast<Integer>(h);
            m.kaelte(x, y) = static_cast<Byte>(kaelteklasse(zone, h));
        }
    }
}

} // namespace tessaron

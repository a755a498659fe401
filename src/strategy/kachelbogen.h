#pragma once
// The tile sheet's grid and numbering. The build's painter draws the sheet by these numbers
// and the strategic map picks its tiles by them, so the two cannot drift apart. The painter
// links no game library: everything here lives in this header.

#include "state/sechseckgitter.h"

#include <QString>
#include <array>

namespace tessaron {

// The painted sheet, embedded with the other pictures.
inline const QString kachelbogendatei = QStringLiteral(":/bilder/kachelbogen.bmp");

constexpr int kachel = strategiemass.groesse;     // pixels per cell on the strategic map
constexpr int bogenspalten = 63, bogenzeilen = 2; // the tile sheet's grid
constexpr int leerkachel = 100;

// Top row: tile 0 open water, then the coast tiles by their neighbour masks. Bottom row: four
// tiles for each climate class 3..9, in this order.
// Each land neighbour of a water cell adds its bit to the coast mask, which is the number of
// its coast tile: the bits run clockwise from the upper left.
struct Kuestenbit {
    Gitterrichtung richtung;
    int wert;
};
inline constexpr std::array<Kuestenbit, 6> kuestenbits{{
    {Gitterrichtung::obenlinks, 1},
    {Gitterrichtung::obenrechts, 2},
    {Gitterrichtung::rechts, 4},
    {Gitterrichtung::untenrechts, 8},
    {Gitterrichtung::untenlinks, 16},
    {Gitterrichtung::links, 32},
}};
constexpr int kuestenbit(Gitterrichtung d) {
    for (const Kuestenbit& b : kuestenbits)
        if (b.richtung == d) return b.wert;
    return 0;
}

struct Landkachel {
    static constexpr int offen = 0, wald = 1, berg = 2, huegel = 3;
};
constexpr int ersteKlasse = 3, letzteKlasse = 9;
constexpr int landkachel(int klasse, int art) {
    return bogenspalten + 4 * (klasse - ersteKlasse) + art;
}

} // namespace tessaron

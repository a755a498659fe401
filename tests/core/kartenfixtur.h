#pragma once
// Small hand-made maps for the generator and map pick tests, and whole generated worlds.

#include "state/module1.h"
#include "state/zufall.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartengenerator.h"

#include <QImage>
#include <cstdint>
#include <initializer_list>
#include <memory>

namespace tessaron::fixtur {

// All water, humidity 100 as after the clearing step.
inline std::unique_ptr<Module1> leereKarte() {
    auto m = std::make_unique<Module1>();
    m->feuchte.fuellen(100);
    return m;
}

// A world as the game generates it from this seed, with the rule tables set up.
inline std::unique_ptr<Module1> erzeugteWelt(std::uint64_t saat) {
    auto m = std::make_unique<Module1>();
    tabellenaufbau(*m);
    Zufall zufall;
    zufall.festeSaat(saat);
    QImage bild = neuesKartenbild();
    Kartengenerator(*m, zufall, bild).erzeugen();
    return m;
}

inline void land(Module1& m, int x1, int x2, int y1, int y2, int p) {
    for (int x = x1; x <= x2; ++x)
        for (int y = y1; y <= y2; ++y) m.karte(x, y) = static_cast<Integer>(p);
}

// Every cell a walk may claim is land of country p.
inline void alleLand(Module1& m, int p) {
    land(m, 2, 103, 2, 64, p);
}

inline void wasser(Module1& m, std::initializer_list<Zelle> zellen) {
    for (Zelle z : zellen) m.karte(z.x, z.y) = 0;
}

// The map as the generator sees it between countries: white frame, black inside, white land.
inline QImage gezeichnet(const Module1& m) {
    QImage bild = neuesKartenbild();
    kastenZeichnen(bild, weiss, schwarz);
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if (m.karte(x, y) != 0) zelleZeichnen(bild, x, y, weiss);
    return bild;
}

// Sample pixel of a cell, the one the enclosed-water test reads.
inline int probepunkt(const QImage& bild, int x, int y) {
    return bildpunkt(bild, zellenspalte(x, y) + 1, 4 * y - 3);
}

} // namespace tessaron::fixtur

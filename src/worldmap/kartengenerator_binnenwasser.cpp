// Enclosed water: after each country, water the ocean cannot reach joins a neighbouring country.
#include "worldmap/kartengenerator.h"

#include <array>
#include <cstdint>

namespace tessaron {

namespace {

// Steps of the flat index (row * breite + column) to the six neighbours of a cell in row y.
constexpr std::array<int, 6> indexschritte(int breite, int y) {
    std::array<int, 6> schritte{};
    const Zelle z{2, y};
    for (std::size_t d = 0; d < schritte.size(); ++d) {
        const Zelle n = nachbar(z, gitterrichtungen[d]);
        schritte[d] = (n.y - z.y) * breite + n.x - z.x;
    }
    return schritte;
}

} // namespace

void Kartengenerator::binnenwasserFuellen() {
    if (binnenwasser == Binnenwasser::bildpunkte)
        binnenwasserBildpunkte();
    else
        binnenwasserSchnell();
}

void Kartengenerator::aufnehmen(Zelle z) {
    // Its left neighbour was scanned first and is land by now, so this ends.
    for (;;) {
        const Zelle n = nachbar(z, zufallsrichtung());
        const Integer land = m.karte(n.x, n.y);
        if (land != 0) {
            landSetzen(z, land);
            return;
        }
    }
}

void Kartengenerator::binnenwasserBildpunkte() {
    flutfuellen(bild, 2, 2, blau, weiss, fuellmarken);
    melden();
    bildpunkteAufnehmen();
    melden();
}

// What the ocean fill left black joins a neighbour; then the ocean turns back to black.
void Kartengenerator::bildpunkteAufnehmen() {
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            // Second pixel of the block's second row.
            const Zelle z{x, y};
            const int px = zellenlinks(kartenbildmass, z) + 1,
                      py = zellenoben(kartenbildmass, z) + 1;
            if (bildpunkt(bild, px, py) == schwarz) aufnehmen(z);
        }
    }
    flutfuellen(bild, 2, 2, schwarz, weiss, fuellmarken);
}

// The pixel blocks tile the map so that two blocks share an edge exactly when their cells are
// hex neighbours, and the strip inside the frame touches only the outer ring of cells, which
// is always water. So the ocean fill reaches a water cell exactly when a chain of water cells
// links it to that ring, and a search over the cells finds the same enclosed water.
void Kartengenerator::binnenwasserSchnell() {
    constexpr int B = kartenbreite + 2; // one cell of padding around the map
    constexpr int H = kartenhoehe + 2;
    enum : std::uint8_t { land, wasser, meer };
    std::array<std::uint8_t, B * H> feld{};
    std::array<std::int16_t, B * H> schlange;
    int ende = 0;
    for (int y = 1; y <= kartenhoehe; ++y) {
        for (int x = 1; x <= kartenbreite; ++x) {
            const int i = y * B + x;
            if (m.karte(x, y) != 0) continue;
            const bool ring = x == 1 || x == kartenbreite || y == 1 || y == kartenhoehe;
            feld[i] = ring ? meer : wasser;
            if (ring) schlange[ende++] = static_cast<std::int16_t>(i);
        }
    }
    constexpr std::array<int, 6> ungerade = indexschritte(B, 1);
    constexpr std::array<int, 6> gerade = indexschritte(B, 2);
    for (int kopf = 0; kopf < ende; ++kopf) {
        const int i = schlange[kopf];
        const auto& versatz = ungeradeZeile(i / B) ? ungerade : gerade;
        for (int v : versatz) {
            if (feld[i + v] == wasser) {
                feld[i + v] = meer;
                schlange[ende++] = static_cast<std::int16_t>(i + v);
            }
        }
    }
    melden();
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            if (feld[y * B + x] == wasser) aufnehmen({x, y});
        }
    }
    melden();
}

void Kartengenerator::binnenwasserAufnehmen() {
    if (binnenwasser == Binnenwasser::bildpunkte) {
        bildpunkteAufnehmen();
        return;
    }
    for (Zelle z : abgeschnitten) aufnehmen(z);
}

void Kartengenerator::binnenwasserUmNeuesLand() {
    binnenwasserSuchen();
    melden();
    binnenwasserAufnehmen();
    melden();
}

// On the pixels, the ocean fill; on the cells, the search for what it would not reach.
void Kartengenerator::binnenwasserSuchen() {
    if (binnenwasser == Binnenwasser::bildpunkte)
        flutfuellen(bild, 2, 2, blau, weiss, fuellmarken);
    else
        abgeschnitten = wassersuche.abgeschnitten(neuesLand);
}

} // namespace tessaron

#pragma once
// Finding the water a few new land cells have cut off from the ocean, without searching the
// whole map: every cut-off pool touches the new cells, so searches grow side by side from
// their water neighbours, and a small pool runs dry long before the ocean would.

#include "state/module1.h"
#include "state/sechseckgitter.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tessaron {

class Wassersuche {
  public:
    explicit Wassersuche(const Module1& m) : m(m) {}

    // Water cells that `neu` (now land) has cut off from the ring of edge cells, columns
    // outer, rows inner. Holds only when, before `neu` became land, every water cell was
    // linked to that ring, as it is between two countries of a generation.
    std::vector<Zelle> abgeschnitten(std::span<const Zelle> neu);

  private:
    // Searches that meet belong to one pool and go on as one.
    struct Suche {
        std::vector<int> front; // cells found; those before kopf have been looked around
        std::size_t kopf = 0;
        bool meer = false; // reached the edge ring: this pool is the ocean
        int eltern = 0;
        bool offen() const { return kopf < front.size(); }
    };
    static constexpr int B = kartenbreite + 2; // one cell of padding around the map
    static constexpr int H = kartenhoehe + 2;

    void neueSuche(Zelle z);
    void entdecken(int s, Zelle z);
    int finden(int s);
    int vereinen(int a, int b);
    void wachsen(int s);
    void suchen();
    std::vector<Zelle> ergebnis();

    const Module1& m;
    std::array<std::int16_t, B * H> marke{}; // search number + 1 of a found cell, else 0
    std::vector<Suche> suche;                // kept between calls for its memory
    int anzahl = 0;
    std::vector<int> gefunden;
    std::vector<int> offen;
};

} // namespace tessaron

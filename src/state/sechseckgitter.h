#pragma once
// The map's hexagonal grid: cells in offset rows, even rows half a cell further right. The six
// directions, a cell's neighbours and the cell under a pixel live here once; every picture of
// the map uses them with its own cell size and row shift.

#include "state/module1.h"

#include <array>
#include <optional>

namespace tessaron {

struct Zelle {
    int x = 0;
    int y = 0;
    bool operator==(const Zelle&) const = default;
};

// The generator draws a direction as a number 0..5 in this order, so the values are fixed.
enum class Gitterrichtung { links, rechts, obenlinks, untenlinks, obenrechts, untenrechts };
inline constexpr std::array<Gitterrichtung, 6> gitterrichtungen{
    Gitterrichtung::links,      Gitterrichtung::rechts,     Gitterrichtung::obenlinks,
    Gitterrichtung::untenlinks, Gitterrichtung::obenrechts, Gitterrichtung::untenrechts};

// Direction number n (0..5), as drawn at random.
constexpr Gitterrichtung gitterrichtung(int n) {
    return static_cast<Gitterrichtung>(n);
}

constexpr bool ungeradeZeile(int y) {
    return (y & 1) != 0;
}

// A move up or down lands half a cell aside, so its column depends on the row it starts in.
constexpr Zelle nachbar(Zelle z, Gitterrichtung d) {
    const bool u = ungeradeZeile(z.y);
    switch (d) {
    case Gitterrichtung::links:
        return {z.x - 1, z.y};
    case Gitterrichtung::rechts:
        return {z.x + 1, z.y};
    case Gitterrichtung::obenlinks:
        return {u ? z.x - 1 : z.x, z.y - 1};
    case Gitterrichtung::untenlinks:
        return {u ? z.x - 1 : z.x, z.y + 1};
    case Gitterrichtung::obenrechts:
        return {u ? z.x : z.x + 1, z.y - 1};
    case Gitterrichtung::untenrechts:
        break;
    }
    return {u ? z.x : z.x + 1, z.y + 1};
}

constexpr bool benachbart(Zelle a, Zelle b) {
    for (Gitterrichtung d : gitterrichtungen)
        if (nachbar(a, d) == b) return true;
    return false;
}

// Columns 1..kartenbreite, rows 1..kartenhoehe.
constexpr bool imGitter(Zelle z) {
    return z.x >= 1 && z.x <= kartenbreite && z.y >= 1 && z.y <= kartenhoehe;
}

// A rectangle of cells, bounds included.
struct Gitterrahmen {
    int links, rechts, oben, unten;
    constexpr bool enthaelt(Zelle z) const {
        return z.x >= links && z.x <= rechts && z.y >= oben && z.y <= unten;
    }
};
// The generator's walks stay inside it: the outermost column and row on every side stay water.
inline constexpr Gitterrahmen innenrahmen{2, kartenbreite - 1, 2, kartenhoehe - 1};

// How a picture draws the grid: square cells of `groesse` pixels, even rows shifted right by
// `versatz` pixels (not always half a cell: 3 of 4 on the map screen).
struct Zellenmass {
    int groesse;
    int versatz;
};
inline constexpr Zellenmass kartenbildmass{4, 3};  // the map screen
inline constexpr Zellenmass politmass{6, 3};       // the political map
inline constexpr Zellenmass strategiemass{30, 15}; // the strategic map

constexpr int zeilenversatz(Zellenmass m, int y) {
    return ungeradeZeile(y) ? 0 : m.versatz;
}
// Left pixel column and top pixel row of a cell's block.
constexpr int zellenlinks(Zellenmass m, Zelle z) {
    return m.groesse * (z.x - 1) + zeilenversatz(m, z.y);
}
constexpr int zellenoben(Zellenmass m, Zelle z) {
    return m.groesse * (z.y - 1);
}

// Floor division, also for negative values, so points left of or above the map find no cell.
constexpr int abwaerts(int a, int b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The cell whose block holds pixel (px, py), none beside the grid.
constexpr std::optional<Zelle> zelleUnterPixel(Zellenmass m, int px, int py) {
    const int y = abwaerts(py, m.groesse) + 1;
    const Zelle z{abwaerts(px - zeilenversatz(m, y), m.groesse) + 1, y};
    if (!imGitter(z)) return std::nullopt;
    return z;
}

} // namespace tessaron

#pragma once
// The strategic map's pictures, computed from the game state: the tile number of every cell,
// the whole world painted from the tile sheet, and the minimap's points.

#include "state/module1.h"
#include "state/sechseckgitter.h"
#include "strategy/kachelbogen.h"

#include <QImage>
#include <QPoint>
#include <vector>

class QPainter;

namespace tessaron {

constexpr int weltbreite = kartenbreite * kachel; // 3120 pixels
constexpr int welthoehe = kartenhoehe * kachel;   // 1950 pixels

// Sum of the mask values of the land neighbours inside the map; no east-west wrap.
Integer kuestenmaske(const Module1& m, int x, int y);
// Tile number of cell (x, y): the coast mask for water, the class cells for land.
Integer kachelnummer(const Module1& m, int x, int y);

// Paints every cell's tile from the sheet (1890 x 60) into a 3120 x 1950 picture; even rows
// are shifted half a cell, and their last cell shows again at the left end so the picture
// joins a copy of itself.
QImage weltbild(const Module1& m, const QImage& kachelbogen);
void weltbildMalen(const Module1& m, const QImage& kachelbogen, QImage& ziel);

// The tile number of every cell, row by row (cell (x, y) at (y - 1) * kartenbreite + x - 1),
// numbers outside the sheet already replaced by the blank tile. Kept from when the world
// picture was painted, so the picture can be painted again finer without the game state.
using Kachelplan = std::vector<int>;
Kachelplan kachelplan(const Module1& m);
void weltbildMalen(const Kachelplan& plan, const QImage& kachelbogen, QImage& ziel);

// Paints the part `bereich` (world picture pixels) of the world picture onto p, which draws
// in world picture pixels, from a sheet painted at any whole multiple of the design's size:
// the same picture as weltbildMalen, as fine as the sheet. At a fractional scale of p the tiles
// meet on whole device pixels.
void weltausschnittMalen(const Kachelplan& plan, const QImage& kachelbogen, QPainter& p,
                         const QRect& bereich);

// The minimap's points in twips, four per land cell, some of them at negative coordinates.
std::vector<QPoint> minimappunkte(const Module1& m);
// Sets those points (one pixel per twipsProPixel twips) that fall inside the picture.
void minimapMalen(const Module1& m, QImage& bild, QRgb vordergrund);

} // namespace tessaron

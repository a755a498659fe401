#pragma once
// The diplomacy screen's small political map: every land cell a 6 x 6 block on a sea-coloured
// 624 x 390 picture, coloured by the map mode, and the cell under a point of that picture.

#include "state/module1.h"
#include "state/sechseckgitter.h"

#include <QImage>
#include <optional>

namespace tessaron {

constexpr int politbreite = 624;
constexpr int polithoehe = 390;
constexpr int politzelle = politmass.groesse;
inline constexpr QRgb meerfarbe = 0xFF8080FF; // RGB(128, 128, 255)

// A fresh picture of the political map: all sea.
QImage neuesPolitbild();

// Colour of a cell owned by country c, seen from own state s, in map mode modus. None when
// nothing decides it: mode 2 without any relation, or an unknown mode.
std::optional<QRgb> politfarbe(const Module1& m, int modus, int s, int c);

// Redraws every land cell for the current kartenmodus, as seen by spielerstaat(aktspieler).
void zeichenwut(const Module1& m, QImage& bild);

// Left pixel column of cell (i, j)'s block; its top pixel row is 6j - 6.
constexpr int politspalte(int i, int j) {
    return zellenlinks(politmass, {i, j});
}

// The cell whose block holds pixel (x, y), none beside the grid.
std::optional<Zelle> zelleUnterPunkt(int x, int y);

} // namespace tessaron

#pragma once
// What the map screen and the setup screen do with the map: find the cell under a click,
// pick a country for the current player, and draw the map when the setup screen opens it.

#include "state/module1.h"
#include "worldmap/kartenbild.h"

#include <QImage>
#include <QString>
#include <optional>

namespace tessaron {

// Cell under pixel (X, Y) of the map screen; none outside columns 1..104 and rows 1..65.
std::optional<Zelle> zelleUnterZeiger(double X, double Y);

// A click on the map: picks the country for aktspieler when no player holds it, recolours
// the picture and returns the new text of Label1; none when the click misses the grid.
std::optional<QString> kartenklick(Module1& m, QImage& bild, double X, double Y);

// What a click on the cell shows in Label1 once any pick is made: coordinates, and for land
// its country, size and owner.
QString zellentext(const Module1& m, Zelle zelle);

// What a screen reader hears on the cell: that text, and for water the word "Wasser", where
// the label shows nothing after the coordinates.
QString zellenansage(const Module1& m, Zelle zelle);

// What a click on the cell did, told before the cell's text: the current player's pick, or
// the player who already holds the country; empty for water.
QString klickansage(const Module1& m, Zelle zelle);

// The drawing the setup screen does on the map screen before showing it: on the first visit
// a black map area in a white frame with all land white, then the current player's country
// in the player's colour; sets kartegezeichnet.
void kartezeichnen(Module1& m, QImage& bild);

// What the map screen offers the setup screen: that drawing, done on the map it shows.
class Spielerkarte {
  public:
    virtual ~Spielerkarte() = default;
    // Frame and land on the first visit, the current player's pick in the player's colour
    // on every visit.
    virtual void spielerkarteZeichnen() = 0;
};

} // namespace tessaron

#pragma once
// The strategic map's view in twips: where the two map pictures sit in the map window and
// where the red frame and its two copies sit on the minimap. The screen only places its
// widgets from these numbers.

#include "state/module1.h"
#include "state/sechseckgitter.h"

#include <QRect>
#include <QString>
#include <array>

namespace tessaron {

struct Lage {
    int Left = 0, Top = 0;
    bool operator==(const Lage&) const = default;
};

constexpr int weltbreiteTwips = 46800, welthoeheTwips = 29250; // one map picture
constexpr int minimapbreite = 3135; // the copies stand this far left and right
constexpr int minimaphoehe = 1950;
constexpr int minimapzelle = 30; // twips per cell on the minimap
constexpr int massstab = 15;     // one twip on the minimap is this many on the map
constexpr int rahmenbreite = 630, rahmenhoehe = 390;
constexpr int fensterbreite = 9600, fensterhoehe = 6000;
constexpr int randband = 600; // the edge band that scrolls
constexpr int bildschritt = 45, rahmenschritt = 3;
// A picture pushed past one end of the strip comes back this far from the other.
constexpr int umschlag = weltbreiteTwips - bildschritt;
constexpr int tiefsterBildrand = fensterhoehe - welthoeheTwips; // the top when the bottom shows
constexpr int obenrest = 35; // scrolling up needs the top at least this far above the window

constexpr int zellentwips = massstab * minimapzelle;           // one cell on the map
constexpr int takteJeZelle = zellentwips / bildschritt;        // ticks that pass one cell
constexpr int seitenspalten = fensterbreite / zellentwips - 1; // a screen less one cell
constexpr int seitenzeilen = fensterhoehe / zellentwips - 1;

// scrollrichtung's four flags, by their place in the table
enum class Richtung { runter = 1, rechts = 2, hoch = 3, links = 4 };
inline Integer& flagge(Tabelle<Integer, 1, 4>& f, Richtung r) {
    return f(static_cast<int>(r));
}
inline Integer flagge(const Tabelle<Integer, 1, 4>& f, Richtung r) {
    return f(static_cast<int>(r));
}

struct Ansicht {
    // The design's starting places, before the load handler sets the view.
    Lage Picture1{-41880, 0}, Picture2{4920, 0};
    Lage Shape1{240, 720};
    std::array<Lage, 2> Shape2{{{2160, 720}, {1200, 720}}};
    bool operator==(const Ansicht&) const = default;

    void ausschnittsetzen();
    // Picture3_MouseDown at (X, Y) twips of the minimap.
    void minimapklick(int X, int Y);
    // One Timer1 tick for the given flags.
    void takt(const Tabelle<Integer, 1, 4>& scrollrichtung);
    // One tick's move in one direction: what a tick does for that flag alone, so a key
    // scrolls by the same steps and within the same limits as the edge bands.
    void schritt(Richtung r);
    // A key's move: whole cells in one direction, each as the ticks that pass a cell, so the
    // wrap and the limits stay the edge bands'.
    void zellenschritt(Richtung r, int zellen);
    // The cell under the middle of the map window, and where it shows in the window's pixels.
    Zelle mitte() const;
    QRect mittelfeld() const;
};

// The minimap frame a keyboard player moves before jumping: its top-left corner in minimap
// twips, moved by whole cells. It wraps east-west as the view does and stays within the rows
// a click can reach.
Lage zielVerschieben(Lage ziel, int spalten, int zeilen);
// The view a jump to that frame gives: a minimap click at its centre.
Ansicht sprungZiel(const Ansicht& a, Lage ziel);

// What the view shows, for a screen reader: its columns and rows, and the middle cell with
// its terrain and its country.
QString ansichtstext(const Module1& m, const Ansicht& a);
// A cell's terrain as the map draws it.
QString gelaendename(const Module1& m, Zelle z);

// The view centred on player 1's country (start values for a country without cells).
Ansicht anfangsansicht(const Module1& m);

// Picture1_MouseMove / Picture2_MouseMove at pixel (X, Y) of the picture that lies at
// bildLeft: sets the flags afresh and says whether Timer1 runs.
bool randpruefung(Tabelle<Integer, 1, 4>& scrollrichtung, const Ansicht& a, int bildLeft, int X,
                  int Y);

} // namespace tessaron

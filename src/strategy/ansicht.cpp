/*
 * Scrolls a view over a world that wraps left to right and is bounded top and bottom. Shape1 is
 * the view frame on the minimap, and Shape2[0] and Shape2[1] are copies one minimap width to its
 * left and right. Picture1 and Picture2 are two copies of the world picture placed one world width
 * apart, so the wrap seam is always covered. minimapklick and ausschnittsetzen derive the
 * pictures' offsets from the frame. randpruefung sets direction flags, and takt and schritt then
 * move pictures and frame together, one step per flag. mitte, mittelfeld and ansichtstext turn the
 * picture offset back into map cells and text.
 */
#include "strategy/ansicht.h"

#include "state/texte.h"

#include <QCoreApplication>
#include <QPoint>
#include <algorithm>

namespace tessaron {

namespace {

// The copies stand one minimap width left and right of the frame.
void kopienSetzen(Ansicht& a) {
    a.Shape2[0].Left = a.Shape1.Left - minimapbreite;
    a.Shape2[1].Left = a.Shape1.Left + minimapbreite;
}

void rahmenVerschieben(Ansicht& a, int dx, int dy) {
    for (Lage* l : {&a.Shape1, &a.Shape2[0], &a.Shape2[1]}) {
        l->Left += dx;
        l->Top += dy;
    }
}

} // namespace

// The picture's offset is minus the frame position times massstab. A frame that has slid past the
// minimap's left edge uses its right copy instead, whose Left is Shape1.Left + minimapbreite, so
// the offset stays inside the world.
void Ansicht::ausschnittsetzen() {
    kopienSetzen(*this);
    Shape2[0].Top = Shape2[1].Top = Shape1.Top;
    Picture1.Left = -massstab * (Shape1.Left < 0 ? Shape2[1].Left : Shape1.Left);
    Picture2.Left = Picture1.Left + weltbreiteTwips;
    Picture1.Top = -massstab * Shape1.Top;
    Picture2.Top = Picture1.Top;
}

// Centres the frame on the click. X is not clamped because the frame wraps sideways. Y is clamped
// so the frame stays on the minimap: a click at Y = 0 gives Top = 0.
void Ansicht::minimapklick(int X, int Y) {
    Shape1.Left = X - rahmenbreite / 2;
    Y = std::clamp(Y, rahmenhoehe / 2, minimaphoehe - rahmenhoehe / 2);
    Shape1.Top = Y - rahmenhoehe / 2;
    ausschnittsetzen();
}

// The timer tests the flags in this order; a diagonal is two single steps.
void Ansicht::takt(const Tabelle<Integer, 1, 4>& scrollrichtung) {
    // Several flags may be set, so one tick can take two steps.
    for (Richtung r : {Richtung::links, Richtung::hoch, Richtung::rechts, Richtung::runter})
        if (flagge(scrollrichtung, r) == wahr) schritt(r);
}

// Pictures and frame move in opposite directions: the pictures by bildschritt, the frame by
// rahmenschritt. Sideways moves wrap, with a picture that leaves the world jumping to umschlag or
// -umschlag on the other side. Vertical moves stop at a limit and then move nothing, which keeps
// frame and pictures in step.
void Ansicht::schritt(Richtung r) {
    switch (r) {
    case Richtung::links:
        Picture1.Left += bildschritt;
        Picture2.Left += bildschritt;
        if (Picture2.Left > weltbreiteTwips) Picture2.Left = -umschlag;
        if (Picture1.Left > weltbreiteTwips) Picture1.Left = -umschlag;
        rahmenVerschieben(*this, -rahmenschritt, 0);
        // Once the frame lies wholly left of the minimap, it takes its right copy's place and the
        // copies are placed around it again.
        if (Shape1.Left + rahmenbreite < 0) {
            Shape1.Left = Shape2[1].Left;
            kopienSetzen(*this);
        }
        return;
    case Richtung::hoch:
        // Scrolling up stops once the picture's top edge plus obenrest would pass 0.
        if (Picture1.Top + obenrest > 0) return;
        Picture1.Top += bildschritt;
        Picture2.Top += bildschritt;
        rahmenVerschieben(*this, 0, -rahmenschritt);
        return;
    case Richtung::rechts:
        Picture2.Left -= bildschritt;
        Picture1.Left -= bildschritt;
        if (Picture2.Left < -weltbreiteTwips) Picture2.Left = umschlag;
        if (Picture1.Left < -weltbreiteTwips) Picture1.Left = umschlag;
        rahmenVerschieben(*this, rahmenschritt, 0);
        // Once the frame is past the minimap's right edge, it takes its left copy's place,
        // minimapbreite further left.
        if (Shape1.Left > minimapbreite) {
            Shape1.Left = Shape2[0].Left;
            kopienSetzen(*this);
        }
        return;
    case Richtung::runter:
        // The limit is tested before moving, so the picture never ends below tiefsterBildrand.
        if (Picture1.Top - bildschritt < tiefsterBildrand) return;
        Picture1.Top -= bildschritt;
        Picture2.Top -= bildschritt;
        rahmenVerschieben(*this, 0, rahmenschritt);
        return;
    }
}

// Scrolls whole cells as zellen × takteJeZelle single steps; a count of zero or less moves
// nothing.
void Ansicht::zellenschritt(Richtung r, int zellen) {
    for (int i = zellen * takteJeZelle; i > 0; --i) schritt(r);
}

namespace {

// weltspalte wraps any pixel column, negative ones included, into 0 to weltbreitePixel-1. C++ %
// keeps the sign, so the width is added and % taken again: -1 becomes weltbreitePixel-1.
constexpr int weltbreitePixel = weltbreiteTwips / twipsProPixel;
constexpr int zellpixel = 30;

int weltspalte(int px) {
    return ((px % weltbreitePixel) + weltbreitePixel) % weltbreitePixel;
}

// The cell drawn at world pixel (px, py): even rows are shifted half a cell, and the half cell
// at their left end shows the row's last cell.
Zelle zelleBei(int px, int py) {
    // The row is clamped to 1..kartenhoehe. In an even row, px is shifted back by 15 before
    // dividing. For example, px = 45 gives column 2 in both kinds of row, but px = 14 gives column
    // 1 in an odd row and wraps to the world's end in an even one.
    const int y = std::clamp(py / zellpixel + 1, 1, kartenhoehe);
    const int versatz = ungeradeZeile(y) ? 0 : zellpixel / 2;
    const int x = (weltspalte(px - versatz) / zellpixel) % kartenbreite + 1;
    return {x, y};
}

// The window's top-left corner in world pixels, its column wrapped onto the world.
QPoint fensterecke(const Ansicht& a) {
    // Picture1's offsets are negative, so negating them gives the window's position in the world.
    // Only the column is wrapped.
    return {weltspalte(-a.Picture1.Left / twipsProPixel), -a.Picture1.Top / twipsProPixel};
}

} // namespace

// The cell under the window's centre pixel.
Zelle Ansicht::mitte() const {
    const QPoint ecke = fensterecke(*this);
    return zelleBei(ecke.x() + fensterbreite / twipsProPixel / 2,
                    ecke.y() + fensterhoehe / twipsProPixel / 2);
}

// The middle cell's square in window pixels. The horizontal distance is wrapped, and a distance
// over half the world is taken as negative. A cell starting just left of the window therefore gets
// a small negative x instead of nearly the world's width.
QRect Ansicht::mittelfeld() const {
    const Zelle z = mitte();
    const QPoint ecke = fensterecke(*this);
    const int links = zellpixel * (z.x - 1) + (ungeradeZeile(z.y) ? 0 : zellpixel / 2);
    int dx = weltspalte(links - ecke.x());
    if (dx > weltbreitePixel / 2) dx -= weltbreitePixel; // begins left of the window's edge
    return {dx, zellpixel * (z.y - 1) - ecke.y(), zellpixel, zellpixel};
}

// Moves a frame position by whole minimap cells. The frame's centre wraps within kartenbreite ×
// minimapzelle, so moving one column left from centre 0 puts it at the last cell. Top is clamped
// so the frame stays on the minimap.
Lage zielVerschieben(Lage ziel, int spalten, int zeilen) {
    const int welt = kartenbreite * minimapzelle;
    const int mitteX = ziel.Left + rahmenbreite / 2 + spalten * minimapzelle;
    ziel.Left = ((mitteX % welt) + welt) % welt - rahmenbreite / 2;
    ziel.Top = std::clamp(ziel.Top + zeilen * minimapzelle, 0, minimaphoehe - rahmenhoehe);
    return ziel;
}

// Works on a copy, leaving a unchanged, and centres the copy's frame on the target through
// minimapklick, which clamps the row.
Ansicht sprungZiel(const Ansicht& a, Lage ziel) {
    Ansicht b = a;
    b.minimapklick(ziel.Left + rahmenbreite / 2, ziel.Top + rahmenhoehe / 2);
    return b;
}

// Checks in order: map value 0 means water, terrain 1 and 2 have their own names, and 3 to 9 index
// klassen from 0 to 6 and may add the forest suffix. Any other terrain number reads as "Land".
QString gelaendename(const Module1& m, Zelle z) {
    static const char* const klassen[] = {QT_TRANSLATE_NOOP("tessaron::Ansicht", "Tropen"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Wüste"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Savanne"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Grasland"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Taiga"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Tundra"),
                                          QT_TRANSLATE_NOOP("tessaron::Ansicht", "Eis")};
    if (m.karte(z.x, z.y) == 0) return QCoreApplication::translate("tessaron::Ansicht", "Wasser");
    const int g = m.gelaende(z.x, z.y);
    if (g == 1) return QCoreApplication::translate("tessaron::Ansicht", "Gebirge");
    if (g == 2) return QCoreApplication::translate("tessaron::Ansicht", "Hügel");
    if (g < 3 || g > 9) return QCoreApplication::translate("tessaron::Ansicht", "Land");
    const QString name = QCoreApplication::translate("tessaron::Ansicht", klassen[g - 3]);
    //: %1: a climate zone, as "Taiga"
    return m.bewaldet(z.x, z.y) == wahr
               ? QCoreApplication::translate("tessaron::Ansicht", "%1, bewaldet").arg(name)
               : name;
}

// Columns are counted as in the odd rows, which start at the picture's left edge.
QString ansichtstext(const Module1& m, const Ansicht& a) {
    // The last column comes from the window's last pixel, wrapped, so it can be smaller than the
    // first when the window spans the seam. The last row is capped at kartenhoehe.
    const QPoint ecke = fensterecke(a);
    const int rechts = weltspalte(ecke.x() + fensterbreite / twipsProPixel - 1);
    const int unten = ecke.y() + fensterhoehe / twipsProPixel - 1;
    const Zelle z = a.mitte();
    //: %5 | %6: the middle cell's column and row; %7: its terrain
    QString text =
        QCoreApplication::translate("tessaron::Ansicht",
                                    "Spalten %1 bis %2, Zeilen %3 bis %4. Mitte: Feld %5 | %6, %7")
            .arg(ecke.x() / zellpixel + 1)
            .arg(rechts / zellpixel + 1)
            .arg(ecke.y() / zellpixel + 1)
            .arg(std::min(unten / zellpixel + 1, kartenhoehe))
            .arg(z.x)
            .arg(z.y)
            .arg(gelaendename(m, z));
    // The country number of the middle cell. Water (0) adds neither a name nor a player.
    const int land = m.karte(z.x, z.y);
    // A country without a name adds nothing, not a separator before nothing.
    if (land >= 1 && land <= laenderzahl && !m.laendernamen(land).trimmed().isEmpty())
        text += QStringLiteral(", ") + m.laendernamen(land);
    // Every player up to min(spieleranzahl, spielerplaetze) whose country this is gets named, so
    // more than one can be listed.
    for (int k = 1; k <= std::min<int>(m.spieleranzahl, spielerplaetze) && land != 0; ++k)
        if (m.spielerstaat(k) == land)
            text += QCoreApplication::translate("tessaron::Ansicht", " (Spieler %1)").arg(k);
    return text;
}

// Centres the frame on the bounding box of player 1's country. If no cell belongs to it, the start
// values stay and the frame is placed from those.
Ansicht anfangsansicht(const Module1& m) {
    int zeileMin = 66, zeileMax = 0, spalteMin = 105, spalteMax = 0;
    const int land = m.spielerstaat(1);
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if (m.karte(x, y) == land) {
                zeileMin = std::min(zeileMin, y);
                zeileMax = std::max(zeileMax, y);
                spalteMin = std::min(spalteMin, x);
                spalteMax = std::max(spalteMax, x);
            }
    // Halving the cell before the sum keeps the centre's halves exactly.
    constexpr int halb = minimapzelle / 2;
    Ansicht a;
    // The box's centre in minimap units. For example, columns 10 to 14 give halb × 24, which is 12
    // cells, before half a frame is taken off.
    a.Shape1.Left = halb * (spalteMin + spalteMax) - rahmenbreite / 2;
    a.Shape1.Top =
        std::clamp(halb * (zeileMin + zeileMax) - rahmenhoehe / 2, 0, minimaphoehe - rahmenhoehe);
    a.ausschnittsetzen();
    return a;
}

// X and Y are pixels in the picture. Adding the picture's offset (Picture1.Top for rows, bildLeft
// for columns) gives a twip position in the window. Each edge band of width randband sets its own
// flag, so a corner sets two. Every flag is cleared first, so a pointer leaving the edge stops
// scrolling.
bool randpruefung(Tabelle<Integer, 1, 4>& scrollrichtung, const Ansicht& a, int bildLeft, int X,
                  int Y) {
    scrollrichtung.fuellen(falsch);
    const int zeile = twipsProPixel * Y + a.Picture1.Top;
    const int spalte = twipsProPixel * X + bildLeft;
    if (zeile < randband) flagge(scrollrichtung, Richtung::hoch) = wahr;
    if (zeile > fensterhoehe - randband) flagge(scrollrichtung, Richtung::runter) = wahr;
    if (spalte < randband) flagge(scrollrichtung, Richtung::links) = wahr;
    if (spalte > fensterbreite - randband) flagge(scrollrichtung, Richtung::rechts) = wahr;
    // Tells the caller whether any direction was set.
    for (int r = 1; r <= 4; ++r)
        if (scrollrichtung(r) == wahr) return true;
    return false;
}

} // namespace tessaron

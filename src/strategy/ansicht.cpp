#include "strategy/ansicht.h"

#include "state/texte.h"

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

void Ansicht::ausschnittsetzen() {
    kopienSetzen(*this);
    Shape2[0].Top = Shape2[1].Top = Shape1.Top;
    Picture1.Left = -massstab * (Shape1.Left < 0 ? Shape2[1].Left : Shape1.Left);
    Picture2.Left = Picture1.Left + weltbreiteTwips;
    Picture1.Top = -massstab * Shape1.Top;
    Picture2.Top = Picture1.Top;
}

void Ansicht::minimapklick(int X, int Y) {
    Shape1.Left = X - rahmenbreite / 2;
    Y = std::clamp(Y, rahmenhoehe / 2, minimaphoehe - rahmenhoehe / 2);
    Shape1.Top = Y - rahmenhoehe / 2;
    ausschnittsetzen();
}

void Ansicht::takt(const Tabelle<Integer, 1, 4>& scrollrichtung) {
    if (flagge(scrollrichtung, Richtung::links) == wahr) {
        Picture1.Left += bildschritt;
        Picture2.Left += bildschritt;
        if (Picture2.Left > weltbreiteTwips) Picture2.Left = -umschlag;
        if (Picture1.Left > weltbreiteTwips) Picture1.Left = -umschlag;
        rahmenVerschieben(*this, -rahmenschritt, 0);
        if (Shape1.Left + rahmenbreite < 0) {
            Shape1.Left = Shape2[1].Left;
            kopienSetzen(*this);
        }
    }
    if (flagge(scrollrichtung, Richtung::hoch) == wahr && Picture1.Top + obenrest <= 0) {
        Picture1.Top += bildschritt;
        Picture2.Top += bildschritt;
        rahmenVerschieben(*this, 0, -rahmenschritt);
    }
    if (flagge(scrollrichtung, Richtung::rechts) == wahr) {
        Picture2.Left -= bildschritt;
        Picture1.Left -= bildschritt;
        if (Picture2.Left < -weltbreiteTwips) Picture2.Left = umschlag;
        if (Picture1.Left < -weltbreiteTwips) Picture1.Left = umschlag;
        rahmenVerschieben(*this, rahmenschritt, 0);
        if (Shape1.Left > minimapbreite) {
            Shape1.Left = Shape2[0].Left;
            kopienSetzen(*this);
        }
    }
    if (flagge(scrollrichtung, Richtung::runter) == wahr &&
        Picture1.Top - bildschritt >= tiefsterBildrand) {
        Picture1.Top -= bildschritt;
        Picture2.Top -= bildschritt;
        rahmenVerschieben(*this, 0, rahmenschritt);
    }
}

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
    a.Shape1.Left = halb * (spalteMin + spalteMax) - rahmenbreite / 2;
    a.Shape1.Top =
        std::clamp(halb * (zeileMin + zeileMax) - rahmenhoehe / 2, 0, minimaphoehe - rahmenhoehe);
    a.ausschnittsetzen();
    return a;
}

bool randpruefung(Tabelle<Integer, 1, 4>& scrollrichtung, const Ansicht& a, int bildLeft, int X,
                  int Y) {
    scrollrichtung.fuellen(falsch);
    const int zeile = twipsProPixel * Y + a.Picture1.Top;
    const int spalte = twipsProPixel * X + bildLeft;
    if (zeile < randband) flagge(scrollrichtung, Richtung::hoch) = wahr;
    if (zeile > fensterhoehe - randband) flagge(scrollrichtung, Richtung::runter) = wahr;
    if (spalte < randband) flagge(scrollrichtung, Richtung::links) = wahr;
    if (spalte > fensterbreite - randband) flagge(scrollrichtung, Richtung::rechts) = wahr;
    for (int r = 1; r <= 4; ++r)
        if (scrollrichtung(r) == wahr) return true;
    return false;
}

} // namespace tessaron

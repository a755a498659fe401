#include "worldmap/kartengenerator.h"

namespace tessaron {

Kartengenerator::Kartengenerator(Module1& m, Zufall& zufall, QImage& bild)
    : m(m), zufall(zufall), bild(bild) {}

Kartenstatistik Kartengenerator::erzeugen() {
    // A caller may let events run inside fortschritt; a second request must not start over.
    if (aktiv) return {};
    beginnen();
    for (;;)
        if (auto s = weiter()) return *s;
}

void Kartengenerator::beginnen() {
    aktiv = true;
    loeschen();
    land = 1;
    zweiteHaelfte = false;
}

// The countries hand back twice each, after the two halves of their water fill; relief,
// climate and statistics follow in one piece.
std::optional<Kartenstatistik> Kartengenerator::weiter() {
    if (land <= laenderzahl) {
        if (!zweiteHaelfte) {
            while (!ansetzen()) {
            }
            landAnlegen(land);
            binnenwasserSuchen();
        } else {
            binnenwasserAufnehmen();
            ++land;
        }
        zweiteHaelfte = !zweiteHaelfte;
        melden();
        return std::nullopt;
    }
    reliefBauen();
    klimaBauen();
    const Kartenstatistik s = abschliessen();
    aktiv = false;
    return s;
}

void Kartengenerator::loeschen() {
    kastenZeichnen(bild, weiss, schwarz);
    zufall.randomize();
    const int kontinente = zufall.ganz(6) + 1;
    zustand = Laenderlauf{};
    zustand.proKontinent = laenderzahl / kontinente;
    zustand.countdown = zustand.proKontinent + 1;
    m.karte.fuellen(0);
    m.reliefart.fuellen(0);
    // The rain shadow also reads cells where its path meets the sea; heights left there by
    // an earlier map would shade the new one.
    m.hoehe.fuellen(0);
    m.feuchte.fuellen(100);
    m.landgroesse.fuellen(0);
    for (int i = 0; i <= 16; ++i) {
        m.stapelx(i) = 0;
        m.stapely(i) = 0;
    }
}

Kartenstatistik Kartengenerator::abschliessen() {
    const Kartenstatistik s = kartenstatistik(m);
    rahmenZeichnen(bild, schwarz);
    return s;
}

void Kartengenerator::landSetzen(Zelle z, int p) {
    zelleZeichnen(bild, z.x, z.y, weiss);
    m.karte(z.x, z.y) = static_cast<Integer>(p);
    neuesLand.push_back(z);
}

void Kartengenerator::melden() {
    if (fortschritt) fortschritt();
}

Gitterrichtung Kartengenerator::zufallsrichtung() {
    return gitterrichtung(zufall.ganz(6));
}

// Only the way a step moves is checked against the frame: a step that keeps its column (half
// a cell aside, in the row's parity) is not held back by the frame's left or right edge.
bool schrittErlaubt(Zelle z, Gitterrichtung d) {
    const Zelle n = nachbar(z, d);
    const Gitterrahmen& r = innenrahmen;
    return (n.x >= z.x || n.x >= r.links) && (n.x <= z.x || n.x <= r.rechts) &&
           (n.y >= z.y || n.y >= r.oben) && (n.y <= z.y || n.y <= r.unten);
}

bool Kartengenerator::blockiert(Zelle z, Blocktest art) const {
    for (Gitterrichtung d : gitterrichtungen) {
        const Zelle n = nachbar(z, d);
        // A migrating country does not count the frame's last column as room to its right.
        Gitterrahmen frei = innenrahmen;
        if (d == Gitterrichtung::rechts && art == Blocktest::wanderung) --frei.rechts;
        if (frei.enthaelt(n) && m.karte(n.x, n.y) == 0) return false;
    }
    return true;
}

} // namespace tessaron

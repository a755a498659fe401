#pragma once
// The world map generator: 120 countries grown as random walks, relief, climate, terrain and
// woods, drawn on the map screen's surface while it grows, then the statistics.

#include "state/module1.h"
#include "state/zufall.h"
#include "worldmap/kartenbild.h"
#include "worldmap/kartenstatistik.h"
#include "worldmap/wassersuche.h"

#include <QImage>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tessaron {

// How enclosed water is found after each country: on the pixels like the screen's flood
// fill, or by a search over the cells that gives the same result much faster.
enum class Binnenwasser { schnell, bildpunkte };

// The blocked test allows the right-hand neighbour up to column 103 for a new continent,
// only up to 102 while walking.
enum class Blocktest { start, wanderung };

// Walk state that carries over from one country to the next within one generation.
struct Laenderlauf {
    int proKontinent = laenderzahl; // countries per continent
    int countdown = 0;              // continent countdown
    int G = 0;                      // stack pointer
    Zelle pos;
    std::array<int, 4> lauf{}; // runs to the left, right, up, down
};

class Kartengenerator {
  public:
    Kartengenerator(Module1& m, Zufall& zufall, QImage& bild);

    // Called twice per country, after each of the two water fills.
    std::function<void()> fortschritt;
    Binnenwasser binnenwasser = Binnenwasser::schnell;

    // All four phases. A call from inside fortschritt while running does nothing.
    Kartenstatistik erzeugen();
    bool laeuft() const { return aktiv; }
    // The same run in steps, for a screen that lets its events run between them: beginnen
    // clears the map, each weiter runs on to the next hand-back, and the one after the last
    // hand-back finishes the map and returns its statistics.
    void beginnen();
    std::optional<Kartenstatistik> weiter();

    // The phases in the order erzeugen() runs them, callable alone on a prepared map.
    void loeschen();
    void laenderBauen();
    void reliefBauen();
    void klimaBauen();
    Kartenstatistik abschliessen();

    // Country phase pieces.
    bool versuch(int p);
    // versuch without building: whether the next country can start at zustand.pos.
    bool ansetzen();
    // Builds country p from zustand.pos: its walk, then the enclosed-water fill, which looks
    // only around the new cells (all other water was linked to the ocean before).
    void landBauen(int p);
    // Its walk alone, without the water fill.
    void landAnlegen(int p);
    bool blockiert(Zelle z, Blocktest art) const;
    bool laenderschritt(Gitterrichtung d);
    // No sequence of step attempts from zustand.pos with its runs can ever reach water.
    bool festgefahren() const;
    int laenderwanderung(int p);
    // Over the whole map, for a map prepared in any way.
    void binnenwasserFuellen();

    // Relief phase pieces.
    bool reliefwanderung(int k);
    void relieflauf(int k, Zelle start, int laenge);
    bool reliefBlockiert(Zelle z) const;
    void hoehenBauen();

    Laenderlauf zustand;
    int unmarkiertesLand = 0; // land cells without relief, counted down by the walks

  private:
    void landSetzen(Zelle z, int p);
    void melden();
    Gitterrichtung zufallsrichtung();
    void binnenwasserBildpunkte();
    void bildpunkteAufnehmen();
    void binnenwasserSchnell();
    void binnenwasserUmNeuesLand();
    // The two halves of the water fill around a new country, a hand-back between them.
    void binnenwasserSuchen();
    void binnenwasserAufnehmen();
    void aufnehmen(Zelle z);
    void klimaZelle(int x, int y);

    Module1& m;
    Zufall& zufall;
    QImage& bild;
    bool aktiv = false;
    std::vector<Zelle> neuesLand;     // cells of the country being built
    std::vector<Zelle> abgeschnitten; // water the new country cut off, found, not yet taken
    int land = 1;                     // the country the steps build
    bool zweiteHaelfte = false;       // its walk is done, the water fill is half done
    Wassersuche wassersuche{m};
    std::vector<uchar> fuellmarken; // the pixel fill's visited marks, kept between fills
};

// A step in direction d from z stays inside `innenrahmen` on the side it moves toward.
bool schrittErlaubt(Zelle z, Gitterrichtung d);

// Humidity from the wind band and rain shadow, clamped at 0 (before the latitude curve).
int windfeuchte(const Module1& m, int x, int y);
// Rainfall curve W and wood curve W2 over the row.
double breitenkurve(int y);
double waldkurve(int y);
// Table lookups of the relief and climate phases.
int klimazoneDerZeile(int y);
int kaelteklasse(int zone, int hoehe);
int gelaendeklasse(int zone, int y, int hoehe, int feuchte);
int reliefzoneDerZeile(int y);
// Attribute value n (1..14) of flat land of class 3..9, open or wooded; 0 for relief classes.
int zellwertTabelle(int gelaende, bool bewaldet, int n);

} // namespace tessaron

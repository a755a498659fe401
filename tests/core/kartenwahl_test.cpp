// The country pick on the map, the setup screen's drawing of the map, and the statistics text.
#include "fixtures/kartenfixtur.h"
#include "worldmap/kartenstatistik.h"
#include "worldmap/kartenwahl.h"

#include <gtest/gtest.h>

using namespace tessaron;
using fixtur::land;
using fixtur::leereKarte;
using fixtur::probepunkt;

namespace {

// Country 57 (15 cells, around column 12, row 34), country 10 (4 cells) and country 3.
struct Wahl {
    std::unique_ptr<Module1> m = leereKarte();
    QImage bild;
    Wahl() {
        // Columns 10..14 and rows 33..35 give country 57 its 15 cells, 5 × 3.
        land(*m, 10, 14, 33, 35, 57);
        land(*m, 20, 21, 20, 21, 10);
        land(*m, 30, 30, 40, 40, 3);
        // Sizes are set by hand to the cell counts: 15, 2 × 2 = 4, and 1.
        m->landgroesse(57) = 15;
        m->landgroesse(10) = 4;
        m->landgroesse(3) = 1;
        m->spieleranzahl = 2;
        m->aktspieler = 1;
        m->spielerfarbe(1) = 5;
        m->spielerfarbe(2) = 9;
        bild = fixtur::gezeichnet(*m);
    }
};

// A pixel in the middle of a cell's block.
QPointF mitte(int x, int y) {
    // Row y's block covers pixel rows 4y-4 to 4y-1. For row 34 that is 132..135, and 4 × 34 - 2.5
    // = 133.5 lies in its middle; x sits 1.5 into the cell's four columns.
    return {zellenspalte(x, y) + 1.5, 4 * y - 2.5};
}

} // namespace

TEST(Kartenwahl, ZelleUnterDemZeiger) {
    struct Fall {
        double X, Y;
        std::optional<Zelle> zelle;
    };
    // Row 1's blocks start at x 0 and row 2's at x 3, so x 0..2 in row 2 hits no cell. Cell 104
    // spans 412..415 in row 1 and 415..418 in row 2. Row 65 ends at pixel row 259, and negative
    // coordinates hit nothing.
    const Fall faelle[] = {
        {0, 0, Zelle{1, 1}},      {3, 3, Zelle{1, 1}},      {4, 0, Zelle{2, 1}},
        {0, 4, std::nullopt},     {2, 7, std::nullopt},     {3, 4, Zelle{1, 2}},
        {6, 7, Zelle{1, 2}},      {7, 4, Zelle{2, 2}},      {47, 132, Zelle{12, 34}},
        {50, 135, Zelle{12, 34}}, {46, 132, Zelle{11, 34}}, {415, 0, Zelle{104, 1}},
        {416, 0, std::nullopt},   {418, 4, Zelle{104, 2}},  {419, 4, std::nullopt},
        {0, 259, Zelle{1, 65}},   {0, 260, std::nullopt},   {-1, 10, std::nullopt},
        {10, -0.5, std::nullopt}, {2.9, 4, std::nullopt},
    };
    for (const Fall& f : faelle) {
        const auto z = zelleUnterZeiger(f.X, f.Y);
        EXPECT_EQ(z, f.zelle) << f.X << "," << f.Y;
        // The cell found is the one whose block holds the pixel.
        if (z && f.X == static_cast<int>(f.X)) {
            EXPECT_GE(f.X, zellenspalte(z->x, z->y));
            EXPECT_LE(f.X, zellenspalte(z->x, z->y) + 3);
        }
    }
}

TEST(Kartenwahl, KlickAusserhalbTutNichts) {
    Wahl w;
    const QImage vorher = w.bild;
    // (1, 4) lies in row 2's left gap and (500, 100) lies right of the map.
    EXPECT_EQ(kartenklick(*w.m, w.bild, 1, 4), std::nullopt);
    EXPECT_EQ(kartenklick(*w.m, w.bild, 500, 100), std::nullopt);
    EXPECT_EQ(w.m->spielerstaat(1), 0);
    EXPECT_TRUE(w.bild == vorher);
}

TEST(Kartenwahl, FreiesLandWirdGewaehltUndUmgefaerbt) {
    Wahl w;
    w.m->spielerstaat(1) = 10;
    w.m->spielerstaat(2) = 3;
    const QPointF p = mitte(12, 34);
    const auto text = kartenklick(*w.m, w.bild, p.x(), p.y());
    EXPECT_EQ(text, QStringLiteral("Koordinate: 12 | 34\r\nLand: 57\r\nGröße: 15\r\n"
                                   "Besitzer: Spieler 1"));
    EXPECT_EQ(w.m->spielerstaat(1), 57);
    EXPECT_EQ(probepunkt(w.bild, 10, 33), 5);
    EXPECT_EQ(probepunkt(w.bild, 14, 35), 5);
    // The picture was drawn before any pick was set, so country 3 of player 2 was white from the
    // start.
    EXPECT_EQ(probepunkt(w.bild, 20, 20), weiss); // the earlier pick turns white again
    EXPECT_EQ(probepunkt(w.bild, 30, 40), weiss);
}

TEST(Kartenwahl, VergebenesLandBleibtWieEsIst) {
    // A country another player holds (the worked example: column 12, row 34, country 57 of
    // size 15 held by player 2), and the current player's own country.
    struct Fall {
        int staat1, staat2, x, y;
        const char* text;
    } faelle[] = {
        {10, 57, 12, 34, "Koordinate: 12 | 34\r\nLand: 57\r\nGröße: 15\r\nBesitzer: Spieler 2"},
        {57, 0, 11, 33, "Koordinate: 11 | 33\r\nLand: 57\r\nGröße: 15\r\nBesitzer: Spieler 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Wahl w;
        w.m->spielerstaat(1) = static_cast<Byte>(f.staat1);
        w.m->spielerstaat(2) = static_cast<Byte>(f.staat2);
        // When player 1 already holds 57, its block is painted in player 1's colour 5 first so
        // that the picture matches the state before the unchanged-picture check.
        if (f.staat1 == 57) {
            for (int x = 10; x <= 14; ++x)
                for (int y = 33; y <= 35; ++y) zelleZeichnen(w.bild, x, y, 5);
        }
        const QImage vorher = w.bild;
        const QPointF p = mitte(f.x, f.y);
        EXPECT_EQ(kartenklick(*w.m, w.bild, p.x(), p.y()), QString::fromUtf8(f.text));
        EXPECT_EQ(w.m->spielerstaat(1), f.staat1);
        EXPECT_EQ(w.m->spielerstaat(2), f.staat2);
        EXPECT_TRUE(w.bild == vorher);
    }
}

TEST(Kartenwahl, Wasserklick) {
    // While a player has no country, water counts as his and nothing changes.
    Wahl w;
    w.m->spielerstaat(1) = 10;
    const QImage vorher = w.bild;
    const QPointF p = mitte(50, 50);
    EXPECT_EQ(kartenklick(*w.m, w.bild, p.x(), p.y()), QStringLiteral("Koordinate: 50 | 50\r\n"));
    EXPECT_EQ(w.m->spielerstaat(1), 10);
    EXPECT_TRUE(w.bild == vorher);

    // Once every player holds a country, water clears the current player's pick.
    w.m->spielerstaat(2) = 3;
    // Player 1's country 10 is painted in colour 5 so that clearing the pick can be seen turning
    // it white.
    for (int x = 20; x <= 21; ++x)
        for (int y = 20; y <= 21; ++y) zelleZeichnen(w.bild, x, y, 5);
    EXPECT_EQ(kartenklick(*w.m, w.bild, p.x(), p.y()), QStringLiteral("Koordinate: 50 | 50\r\n"));
    EXPECT_EQ(w.m->spielerstaat(1), 0);
    EXPECT_EQ(probepunkt(w.bild, 21, 21), weiss);
    EXPECT_EQ(probepunkt(w.bild, 50, 50), schwarz);
}

TEST(Kartenzeichnen, ErsterBesuchZeichntAllesLandWeiss) {
    Wahl w;
    // Filling with 7 shows what the first drawing overwrites: the framed area and the land, but
    // nothing outside the frame.
    w.bild.fill(7); // whatever the map screen showed before
    w.m->aktspieler = 2;
    w.m->spielerstaat(2) = 10;
    kartezeichnen(*w.m, w.bild);
    // The flag set here is what makes later calls take the path of the next test, painting only
    // the current player's country.
    EXPECT_EQ(w.m->kartegezeichnet, wahr);
    EXPECT_EQ(bildpunkt(w.bild, rahmenlinks, rahmenoben), weiss);
    EXPECT_EQ(bildpunkt(w.bild, rahmenrechts, rahmenunten), weiss);
    EXPECT_EQ(bildpunkt(w.bild, 2, 2), schwarz);
    EXPECT_EQ(bildpunkt(w.bild, 415, 260), schwarz);
    EXPECT_EQ(bildpunkt(w.bild, 417, 100), 7); // outside the frame nothing is drawn
    EXPECT_EQ(probepunkt(w.bild, 12, 34), weiss);
    EXPECT_EQ(probepunkt(w.bild, 50, 50), schwarz);
    // Country 10 of the current player 2 is drawn in spielerfarbe(2) = 9.
    EXPECT_EQ(probepunkt(w.bild, 20, 21), 9);
}

TEST(Kartenzeichnen, SpaetereBesucheMalenNurDasEigeneLand) {
    Wahl w;
    w.m->spielerstaat(1) = 57;
    kartezeichnen(*w.m, w.bild);
    EXPECT_EQ(probepunkt(w.bild, 12, 34), 5);

    w.m->aktspieler = 2;
    w.m->spielerstaat(2) = 10;
    zelleZeichnen(w.bild, 50, 50, 4); // stays: no blanking after the first visit
    // After the first visit only player 2's country 10 gets colour 9; country 57 keeps its 5 and
    // the cell at 50, 50 keeps its 4.
    kartezeichnen(*w.m, w.bild);
    EXPECT_EQ(probepunkt(w.bild, 12, 34), 5);
    EXPECT_EQ(probepunkt(w.bild, 21, 20), 9);
    EXPECT_EQ(probepunkt(w.bild, 30, 40), weiss);
    EXPECT_EQ(probepunkt(w.bild, 50, 50), 4);

    // A player without a country paints nothing.
    w.m->aktspieler = 1;
    w.m->spielerstaat(1) = 0;
    const QImage vorher = w.bild;
    kartezeichnen(*w.m, w.bild);
    EXPECT_TRUE(w.bild == vorher);
}

TEST(Kartenstatistik, GroesstesLandBeiGleichstandDieKleinsteNummer) {
    auto m = leereKarte();
    land(*m, 10, 14, 10, 10, 7); // 5 cells
    // Countries 7 and 3 tie at 5 cells, and the smaller number, 3, is expected as the largest.
    land(*m, 20, 24, 10, 10, 3); // 5 cells
    land(*m, 30, 33, 10, 10, 1); // 4 cells
    // Country 120 is counted like the others, with 2 cells.
    land(*m, 40, 41, 10, 10, 120);
    const Kartenstatistik s = kartenstatistik(*m);
    EXPECT_EQ(s.landfelder, 16);
    // With 6760 cells on the empty map, every cell that is not land counts as water: 6760 - 16.
    EXPECT_EQ(s.wasserfelder, 6760 - 16);
    EXPECT_EQ(s.groesstesLand, 3);
    EXPECT_EQ(s.groesse, 5);
    EXPECT_EQ(m->landgroesse(7), 5);
    EXPECT_EQ(m->landgroesse(120), 2);

    // Without land at all, country 1 stays the largest with size 0.
    auto leer = leereKarte();
    // The fields are, in order, land cells, water cells, largest country and its size, as the
    // checks above name them.
    EXPECT_EQ(kartenstatistik(*leer), (Kartenstatistik{0, 6760, 1, 0}));
}

TEST(Kartenstatistik, TextMitDezimaltrennzeichenDesGebietsschemas) {
    const Kartenstatistik s{1234, 5526, 57, 15};
    // Land share is land cells over all cells: 1234 / (1234 + 5526) = 0.18254, printed as 18,25%
    // in German and 18.25% in the C locale.
    EXPECT_EQ(statistiktext(s, QLocale(QLocale::German)),
              QStringLiteral("Landfelder: 1234\r\nLandanteil: 18,25%\r\nWasserfelder: 5526\r\n"
                             "größtes Land: 57\r\nGröße:  15\r\nDurchschnitt: 10,3"));
    EXPECT_EQ(statistiktext(s, QLocale::c()),
              QStringLiteral("Landfelder: 1234\r\nLandanteil: 18.25%\r\nWasserfelder: 5526\r\n"
                             "größtes Land: 57\r\nGröße:  15\r\nDurchschnitt: 10.3"));
    EXPECT_EQ(statistiktext({0, 6760, 1, 0}, QLocale::c()),
              QStringLiteral("Landfelder: 0\r\nLandanteil: 0.00%\r\nWasserfelder: 6760\r\n"
                             "größtes Land: 1\r\nGröße:  0\r\nDurchschnitt: 0.0"));
}

// What a screen reader hears beside the label: water named, and what a click did.
TEST(Kartenwahl, AnsageZuZelleUndKlick) {
    Wahl w;
    w.m->spielerstaat(1) = 10;
    w.m->spielerstaat(2) = 57;
    const struct {
        Zelle zelle;
        const char *zelle_, *klick;
    } faelle[] = {
        {{50, 50}, "Koordinate: 50 | 50\r\nWasser", ""},
        {{12, 34},
         "Koordinate: 12 | 34\r\nLand: 57\r\nGröße: 15\r\nBesitzer: Spieler 2",
         "Schon vergeben an Spieler 2"},
        {{20, 20}, "Koordinate: 20 | 20\r\nLand: 10\r\nGröße: 4\r\nBesitzer: Spieler 1", "Gewählt"},
        {{30, 40}, "Koordinate: 30 | 40\r\nLand: 3\r\nGröße: 1", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(zellenansage(*w.m, f.zelle), QString::fromUtf8(f.zelle_));
        EXPECT_EQ(klickansage(*w.m, f.zelle), QString::fromUtf8(f.klick));
    }
}

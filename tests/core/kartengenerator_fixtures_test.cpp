// Hand-made maps on which one rule of the generator shows plainly.
#include "fixtures/kartenfixtur.h"
#include "worldmap/kartengenerator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tessaron;
using fixtur::alleLand;
using fixtur::land;
using fixtur::leereKarte;
using fixtur::wasser;

namespace {

// Bundles one test's world: an all-water map with humidity 100, a blank map picture, a seeded
// Zufall and a generator bound to all three. The generator is declared last, so the map, picture
// and Zufall already exist when it takes them. The seed is set in the constructor body, after the
// generator is built but before any test draws from it.
struct Aufbau {
    std::unique_ptr<Module1> m = leereKarte();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    Kartengenerator gen{*m, zufall, bild};
    explicit Aufbau(std::uint64_t saat = 1) { zufall.festeSaat(saat); }
};

// Counts the cells of country p over the whole map, 1..kartenbreite by 1..kartenhoehe. With p = 0
// it counts water.
int zellenVon(const Module1& m, int p) {
    int n = 0;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y) n += m.karte(x, y) == p;
    return n;
}

} // namespace

// Each case starts from a map that is all country 1, turns the listed cells to water, and asks
// blockiert about one cell in both modes. The cases pin down the hex neighbours. In an even row
// such as 30, the upper-left neighbour is the same column, (50,29), and (49,29) is not a
// neighbour. In an odd row such as 31, the lower-left neighbour is the column before, (49,32), and
// (51,32) is not a neighbour. Column 1 and row 65 never count.
TEST(Blocktest, VariantenUndVersatz) {
    struct Fall {
        const char* was;
        Zelle zelle;
        std::vector<Zelle> wasser;
        bool start;
        bool wanderung;
    };
    // was labels the failure. Water holds the cells made water. Start and wanderung are the
    // expected results of blockiert in each mode.
    const std::vector<Fall> faelle = {
        {"ringsum Land", {50, 30}, {{50, 30}}, true, true},
        {"freier linker Nachbar", {50, 30}, {{50, 30}, {49, 30}}, false, false},
        {"rechts nur Spalte 103", {102, 30}, {{102, 30}, {103, 30}}, false, true},
        {"rechts Spalte 102", {101, 30}, {{101, 30}, {102, 30}}, false, false},
        {"oben rechts Spalte 103", {102, 30}, {{102, 30}, {103, 29}}, false, false},
        {"Spalte 1 zaehlt nie", {2, 30}, {{2, 30}}, true, true},
        {"Zeile 65 zaehlt nie", {50, 64}, {{50, 64}}, true, true},
        {"gerade Zeile: oben links ist dieselbe Spalte", {50, 30}, {{50, 29}}, false, false},
        {"gerade Zeile: Spalte links darueber ist kein Nachbar", {50, 30}, {{49, 29}}, true, true},
        {"ungerade Zeile: unten links ist die Spalte davor", {50, 31}, {{49, 32}}, false, false},
        {"ungerade Zeile: Spalte rechts darunter ist kein Nachbar",
         {50, 31},
         {{51, 32}},
         true,
         true},
    };
    // A fresh Aufbau per case, so water set by one case never leaks into the next.
    for (const Fall& f : faelle) {
        Aufbau a;
        alleLand(*a.m, 1);
        // wasser takes an initializer list, so each cell of the vector is passed on its own.
        for (Zelle z : f.wasser) wasser(*a.m, {z});
        EXPECT_EQ(a.gen.blockiert(f.zelle, Blocktest::start), f.start) << f.was;
        EXPECT_EQ(a.gen.blockiert(f.zelle, Blocktest::wanderung), f.wanderung) << f.was;
    }
}

// Puts a lone water cell at every third column and row: 34 columns (3..102) times 21 rows (3..63),
// 714 holes in all. Each has land on every side, so no attempt may build there.
TEST(Laenderphase, UmschlosseneStartzelleWirdNichtBebaut) {
    Aufbau a;
    alleLand(*a.m, 1);
    // Single water cells, each with land on all six sides.
    for (int x = 3; x <= 102; x += 3)
        for (int y = 3; y <= 63; y += 3) wasser(*a.m, {{x, y}});
    const auto vorher = a.m->karte;
    // countdown = proKontinent + 1 is the value a failed attempt resets to, as the next test shows
    // when it goes from 10 to 21. Starting at 21 makes the assert below check that failures leave
    // it there.
    a.gen.zustand.proKontinent = 20;
    a.gen.zustand.countdown = 21;
    int loecher = 0;
    for (int i = 0; i < 400; ++i) {
        ASSERT_FALSE(a.gen.versuch(2));
        // A failed attempt does not count, the next one starts a continent again.
        ASSERT_EQ(a.gen.zustand.countdown, 21);
        const Zelle z = a.gen.zustand.pos;
        // Water under the chosen start means the attempt hit a hole. It must have failed because
        // that cell counts as blocked for a start.
        if (a.m->karte(z.x, z.y) == 0) {
            ++loecher;
            EXPECT_TRUE(a.gen.blockiert(z, Blocktest::start));
        }
    }
    // Makes sure the hole case was actually exercised, not just starts that landed on land.
    EXPECT_GT(loecher, 10);
    // No failed attempt wrote any cell.
    EXPECT_TRUE(a.m->karte == vorher);
}

// Only three water cells lie in a row inside country 1. A walk for country 2 from their left end
// can claim just these three before it is walled in.
TEST(Laenderphase, FruehUmschlosseneWanderungEndetKurzUndNeuerKontinentFolgt) {
    Aufbau a;
    alleLand(*a.m, 1);
    wasser(*a.m, {{50, 30}, {51, 30}, {52, 30}});
    a.gen.zustand.pos = {50, 30};
    // landBauen walks from zustand.pos and claims water for the given country.
    a.gen.landBauen(2);
    EXPECT_EQ(zellenVon(*a.m, 2), 3);
    // Walled in at step 3: G takes the step number and is below 14.
    EXPECT_EQ(a.gen.zustand.G, 3);

    // The map is now full of land, so the new continent's start lands on land. That fails and
    // resets countdown from 10 to proKontinent + 1 = 21.
    a.gen.zustand.proKontinent = 20;
    a.gen.zustand.countdown = 10;
    EXPECT_FALSE(a.gen.versuch(3)); // the map is full, the new start lands on land
    EXPECT_EQ(a.gen.zustand.countdown, 21);
}

// On an empty map, 30 seeds each give a walk from (50,30) that runs its full 15 cells. Its cells
// fill stack entries 0..14, and pos ends on entry 14.
TEST(Laenderphase, VollstaendigeWanderungWirdFortgesetzt) {
    for (std::uint64_t saat = 1; saat <= 30; ++saat) {
        SCOPED_TRACE(saat);
        Aufbau a(saat);
        a.gen.zustand.pos = {50, 30};
        a.gen.landBauen(1);
        ASSERT_EQ(a.gen.zustand.G, 15);
        ASSERT_EQ(zellenVon(*a.m, 1), 15);
        const Zelle letzte{a.m->stapelx(14), a.m->stapely(14)};
        ASSERT_EQ(a.gen.zustand.pos, letzte);
        a.gen.zustand.proKontinent = 20;
        a.gen.zustand.countdown = 10;
        while (!a.gen.versuch(2)) ASSERT_EQ(a.gen.zustand.countdown, 10);
        EXPECT_EQ(a.gen.zustand.countdown, 9);
        // The next country's walk starts on a cell adjacent to the last cell of the previous walk.
        EXPECT_TRUE(benachbart(letzte, {a.m->stapelx(0), a.m->stapely(0)}));
    }
}

// A map full of land, with stack entries 13 and 14 set by hand to (40,20) and (41,20), and G = 15.
// Every attempt fails because no neighbour is water.
TEST(Laenderphase, UmschlosseneLetzteZelleNeuerKontinentBeimDrittenVersuch) {
    Aufbau a;
    alleLand(*a.m, 1);
    a.m->stapelx(13) = 40;
    a.m->stapely(13) = 20;
    a.m->stapelx(14) = 41;
    a.m->stapely(14) = 20;
    Laenderlauf& l = a.gen.zustand;
    l.proKontinent = 20;
    l.countdown = 10;
    l.G = 15;
    l.pos = {41, 20};
    struct Schritt {
        int G;
        Zelle pos;
        int countdown;
    };
    // The table traces the backtracking. The first failure drops G to 14 and keeps pos at entry
    // 14, (41,20). The second drops G to 13 and moves pos to entry 13, (40,20). The third gives
    // up, starts a new continent and resets countdown to 21. Its random pos is not checked, which
    // is why pos.x = 0 marks 'no check'.
    const Schritt soll[] = {{14, {41, 20}, 10}, {13, {40, 20}, 10}, {13, {0, 0}, 21}};
    for (const Schritt& s : soll) {
        EXPECT_FALSE(a.gen.versuch(2));
        EXPECT_EQ(l.G, s.G);
        EXPECT_EQ(l.countdown, s.countdown);
        if (s.pos.x != 0) {
            EXPECT_EQ(l.pos, s.pos);
        }
    }
}

// lauf holds four counters. The cases show that an entry of 2 blocks that direction: at (2,64) the
// only land neighbours are right (3,64) and upper right (3,63). With {0,2,2,0} those are blocked
// and the cell is stuck; with fresh counters it is not. In open land a free neighbour is always
// left, so the same blocks do not trap the walk.
TEST(Laenderphase, GesperrteLaeufeAmRandGeltenAlsUmschlossen) {
    struct Fall {
        const char* was;
        Zelle pos;
        std::array<int, 4> lauf;
        std::vector<Zelle> land;
        bool fest;
    };
    // Only the cell itself and its listed land neighbours are set; the rest is water.
    const std::vector<Fall> faelle = {
        {"unten links, rechts und hoch gesperrt", {2, 64}, {0, 2, 2, 0}, {{3, 64}, {3, 63}}, true},
        {"unten links, frische Laeufe", {2, 64}, {0, 0, 0, 0}, {{3, 64}, {3, 63}}, false},
        {"rechter Rand, links gesperrt", {103, 30}, {2, 0, 0, 0}, {{103, 29}, {103, 31}}, true},
        {"linker Rand, rechts gesperrt", {2, 31}, {0, 2, 0, 0}, {{2, 30}, {2, 32}}, true},
        {"mitten im Land findet sich immer ein Weg",
         {50, 30},
         {0, 2, 2, 0},
         {{49, 30}, {50, 29}, {51, 29}, {50, 31}, {51, 31}},
         false},
    };
    for (const Fall& f : faelle) {
        Aufbau a;
        // land with equal bounds sets one cell: the start cell itself is made land too.
        land(*a.m, f.pos.x, f.pos.x, f.pos.y, f.pos.y, 1);
        for (Zelle z : f.land) land(*a.m, z.x, z.x, z.y, z.y, 1);
        a.gen.zustand.pos = f.pos;
        a.gen.zustand.lauf = f.lauf;
        EXPECT_EQ(a.gen.festgefahren(), f.fest) << f.was;
    }
}

// The start (2,64) is water, with land of country 1 only to the right and upper right, and those
// runs are blocked. The walk must claim just its start and stop, with G below 14, instead of
// drawing directions forever.
TEST(Laenderphase, GesperrteWanderungEndetStattZuHaengen) {
    Aufbau a;
    land(*a.m, 3, 3, 63, 64, 1);
    a.gen.zustand.pos = {2, 64};
    a.gen.zustand.lauf = {0, 2, 2, 0};
    // A copy of the generator's random state before the walk. Comparing the next draw of each
    // proves the walk drew nothing.
    Zufall nachher = a.zufall;
    a.gen.landBauen(2);
    EXPECT_EQ(zellenVon(*a.m, 2), 1);
    EXPECT_LT(a.gen.zustand.G, 14);
    EXPECT_EQ(a.zufall.rnd(), nachher.rnd()); // no direction was drawn
}

// A picture drawn in text: '#' the border colour, 'b' the fill colour, '.' black.
QImage textbild(const std::vector<std::string>& zeilen) {
    // Width comes from the first row, so every row must be at least that long. Pixels are palette
    // indices, so colours compare as plain numbers.
    QImage bild(static_cast<int>(zeilen[0].size()), static_cast<int>(zeilen.size()),
                QImage::Format_Indexed8);
    bild.setColorCount(16);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const char c = zeilen[std::size_t(y)][std::size_t(x)];
            bild.setPixel(x, y, c == '#' ? weiss : c == 'b' ? blau : schwarz);
        }
    return bild;
}

// Fills blau bounded by weiss. The start (2,2) is black and (4,2) is already blau, yet both must
// reach the lower left pocket through the blue row. The right pocket in row 5 is enclosed by '#'
// and stays black. Starts on the border (1,1) or outside the picture (-1,3) and (9,0) (width is 9)
// leave it unchanged.
TEST(Flutfuellung, FuelltBisZumRandAuchUeberDieFuellfarbeHinweg) {
    // The lower pocket is reached only across pixels that already have the fill colour.
    const QImage vorher = textbild({
        ".........",
        ".#######.",
        ".#..b..#.",
        ".#bbbbb#.",
        ".#.#####.",
        ".#.#...#.",
        ".#######.",
        ".........",
    });
    const QImage soll = textbild({
        ".........",
        ".#######.",
        ".#bbbbb#.",
        ".#bbbbb#.",
        ".#b#####.",
        ".#b#...#.",
        ".#######.",
        ".........",
    });
    struct Fall {
        int x, y;
        // ergebnis is a reference to soll or vorher, both of which outlive the loop.
        const QImage& ergebnis;
    } faelle[] = {{2, 2, soll}, {4, 2, soll}, {1, 1, vorher}, {-1, 3, vorher}, {9, 0, vorher}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        QImage bild = vorher;
        flutfuellen(bild, f.x, f.y, blau, weiss);
        EXPECT_TRUE(bild == f.ergebnis);
    }
}

// The generator keeps one mark buffer for all its fills; what a bigger picture left in it
// must not stop a later fill.
TEST(Flutfuellung, WiederverwendeteMarkenFuellenWieFrische) {
    // One mark buffer passed to every call, as the generator does. Its first use, on the full-size
    // picture, leaves marks all over it.
    std::vector<uchar> marken;
    QImage gross = neuesKartenbild();
    flutfuellen(gross, 2, 2, blau, weiss, marken);
    // The ocean fill reached the far corner, so the buffer is marked across the whole large
    // picture before it is reused on a 5 by 5 one.
    ASSERT_EQ(bildpunkt(gross, bildbreite - 1, bildhoehe - 1), blau);
    QImage klein = textbild({".....", ".###.", ".#.#.", ".###.", "....."});
    QImage frisch = klein;
    flutfuellen(klein, 0, 0, blau, weiss, marken);
    flutfuellen(frisch, 0, 0, blau, weiss);
    EXPECT_TRUE(klein == frisch);
    EXPECT_EQ(bildpunkt(klein, 4, 4), blau);
    EXPECT_EQ(bildpunkt(klein, 2, 2), schwarz); // enclosed by the border
}

// Both enclosed-water methods run on the same two countries: country 1 on columns 20..40, country
// 2 on 41..60, rows 10..30. They contain a one-cell lake in country 1, a 4 by 3 lake inside
// country 2, and a three-cell lake on the border between them.
TEST(Binnenwasser, SeenWerdenVonNachbarlaendernAufgenommen) {
    for (Binnenwasser art : {Binnenwasser::schnell, Binnenwasser::bildpunkte}) {
        SCOPED_TRACE(art == Binnenwasser::schnell ? "schnell" : "bildpunkte");
        Aufbau a(11);
        a.gen.binnenwasser = art;
        land(*a.m, 20, 40, 10, 30, 1);
        land(*a.m, 41, 60, 10, 30, 2);
        const std::vector<Zelle> einzel{{30, 20}};
        // An immediately invoked lambda builds the twelve cells of the 4 by 3 lake.
        const std::vector<Zelle> gross = [] {
            std::vector<Zelle> z;
            for (int x = 45; x <= 48; ++x)
                for (int y = 15; y <= 17; ++y) z.push_back({x, y});
            return z;
        }();
        const std::vector<Zelle> grenze{{40, 25}, {41, 25}, {41, 26}};
        for (const auto* see : {&einzel, &gross, &grenze})
            for (Zelle z : *see) wasser(*a.m, {z});
        // A bay open to the ocean stays water.
        wasser(*a.m, {{20, 20}, {21, 20}});
        // The generator reads the picture, so it is drawn from the hand-made map as it looks
        // between countries.
        a.bild = fixtur::gezeichnet(*a.m);
        int meldungen = 0;
        // In bildpunkte mode the first report must come after the ocean fill, while pixel (2,2) is
        // still blau. Two reports in all are expected.
        a.gen.fortschritt = [&] {
            if (meldungen++ == 0 && art == Binnenwasser::bildpunkte) {
                EXPECT_EQ(bildpunkt(a.bild, 2, 2), blau);
            }
        };

        a.gen.binnenwasserFuellen();
        EXPECT_EQ(meldungen, 2);
        EXPECT_EQ(a.m->karte(30, 20), 1);
        for (Zelle z : gross) EXPECT_EQ(a.m->karte(z.x, z.y), 2) << z.x << "," << z.y;
        for (Zelle z : grenze) {
            const int k = a.m->karte(z.x, z.y);
            // A border lake cell may go to either neighbouring country.
            EXPECT_TRUE(k == 1 || k == 2) << z.x << "," << z.y;
        }
        for (const auto* see : {&einzel, &gross, &grenze})
            for (Zelle z : *see) EXPECT_EQ(fixtur::probepunkt(a.bild, z.x, z.y), weiss);
        EXPECT_EQ(a.m->karte(20, 20), 0);
        EXPECT_EQ(a.m->karte(21, 20), 0);
        // The bay touches open water at column 20, so it stays water and its pixel black. Pixel
        // (2,2) is black again once the method finishes.
        EXPECT_EQ(fixtur::probepunkt(a.bild, 21, 20), schwarz);
        EXPECT_EQ(bildpunkt(a.bild, 2, 2), schwarz);
    }
}

// Both Aufbau get the same random pattern: about 60 percent of cells become land of a random
// country, from a separate Zufall reseeded identically for each. The two methods must then agree
// on map, picture and the generator's next random draw.
TEST(Binnenwasser, BeideVerfahrenNehmenGleichAuf) {
    // Lakes of every shape: a checkerboard of land with holes, on many seeds.
    for (std::uint64_t saat = 1; saat <= 20; ++saat) {
        SCOPED_TRACE(saat);
        Aufbau a(saat);
        Aufbau b(saat);
        b.gen.binnenwasser = Binnenwasser::bildpunkte;
        // The pattern comes from its own Zufall, so building it does not move the generator's
        // stream.
        for (Aufbau* x : {&a, &b}) {
            Zufall form;
            form.festeSaat(saat + 500);
            for (int px = 2; px <= 103; ++px)
                for (int py = 2; py <= 64; ++py)
                    if (form.rnd() < 0.6) land(*x->m, px, px, py, py, form.ganz(120) + 1);
            x->bild = fixtur::gezeichnet(*x->m);
            x->gen.binnenwasserFuellen();
        }
        EXPECT_TRUE(a.m->karte == b.m->karte);
        EXPECT_TRUE(a.bild == b.bild);
        EXPECT_EQ(a.zufall.rnd(), b.zufall.rnd());
    }
}

// A walk of length 0 marks only its start with the given kind and draws no random number.
TEST(Reliefphase, WanderungDerLaengeNullMarkiertNurDenStart) {
    Aufbau a;
    land(*a.m, 40, 60, 20, 40, 1);
    const Zufall vorher = a.zufall;
    a.gen.relieflauf(2, {50, 30}, 0);
    EXPECT_EQ(a.m->reliefart(50, 30), 2);
    int markiert = 0;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y) markiert += a.m->reliefart(x, y) != 0;
    EXPECT_EQ(markiert, 1);
    Zufall vergleich = vorher;
    EXPECT_EQ(a.zufall.rnd(), vergleich.rnd());
}

// The island on columns 40..50, rows 20..30, has a lake at 44..46 and its row 22 already marked
// kind 1. Over 40 seeds, a 50-step walk of kind 3 may mark only unmarked land, leaves earlier
// marks alone, and always marks its start.
TEST(Reliefphase, WanderungBleibtAufUnmarkiertemLand) {
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
        SCOPED_TRACE(saat);
        Aufbau a(saat);
        land(*a.m, 40, 50, 20, 30, 1);
        land(*a.m, 44, 46, 24, 26, 0); // a lake in the island
        for (int x = 40; x <= 50; ++x) a.m->reliefart(x, 22) = 1;
        const auto vorher = a.m->reliefart;
        a.gen.relieflauf(3, {42, 28}, 50);
        for (int x = 1; x <= kartenbreite; ++x) {
            for (int y = 1; y <= kartenhoehe; ++y) {
                const int art = a.m->reliefart(x, y);
                if (vorher(x, y) != 0) {
                    EXPECT_EQ(art, vorher(x, y));
                } else if (art != 0) {
                    EXPECT_TRUE(art == 3 && a.m->karte(x, y) != 0);
                }
            }
        }
        EXPECT_EQ(a.m->reliefart(42, 28), 3);
    }
}

// All 21 by 21 = 441 land cells are already marked. The generator must draw exactly 4 + 441 = 445
// numbers and start no walk.
TEST(Reliefphase, OhneUnmarkiertesLandEndetDieSuche) {
    Aufbau a;
    land(*a.m, 40, 60, 20, 40, 1);
    for (int x = 40; x <= 60; ++x)
        for (int y = 20; y <= 40; ++y) a.m->reliefart(x, y) = 4;
    Zufall erwartet = a.zufall;
    a.gen.reliefBauen();
    // Four counts and one height per land cell, no walk.
    for (int i = 0; i < 4 + 21 * 21; ++i) erwartet.rnd();
    EXPECT_EQ(a.zufall.rnd(), erwartet.rnd());
    for (int x = 40; x <= 60; ++x)
        for (int y = 20; y <= 40; ++y) EXPECT_EQ(a.m->reliefart(x, y), 4);
}

// One unmarked cell among marked land. The search finds it, gives it kind 1 with a height of at
// least 7, and unmarkiertesLand ends at 0.
TEST(Reliefphase, LetzteUnmarkierteZelleWirdGefundenDannEndetDieSuche) {
    Aufbau a;
    land(*a.m, 40, 60, 20, 40, 1);
    for (int x = 40; x <= 60; ++x)
        for (int y = 20; y <= 40; ++y) a.m->reliefart(x, y) = 4;
    a.m->reliefart(47, 33) = 0;
    a.gen.reliefBauen();
    EXPECT_EQ(a.m->reliefart(47, 33), 1);
    EXPECT_EQ(a.gen.unmarkiertesLand, 0);
    EXPECT_GE(a.m->hoehe(47, 33), 7);
}

// kaelteklasse rises with height and zone. In zone 0 it is 0 up to height 2, 1 from 3, 2 from 7
// and 3 at 10. Zone 1 moves each band up one class: 1 up to 3, 2 from 4, 3 from 7. Zone 3 is 3 at
// any height.
TEST(Reliefphase, KaelteUndZonenTabellen) {
    struct Fall {
        int zone;
        int hoehe;
        int kaelte;
    };
    const Fall faelle[] = {{0, 0, 0},  {0, 2, 0}, {0, 3, 1}, {0, 6, 1}, {0, 7, 2}, {0, 9, 2},
                           {0, 10, 3}, {1, 0, 1}, {1, 3, 1}, {1, 4, 2}, {1, 6, 2}, {1, 7, 3},
                           {2, 0, 2},  {2, 3, 2}, {2, 4, 3}, {3, 0, 3}, {3, 11, 3}};
    for (const Fall& f : faelle)
        EXPECT_EQ(kaelteklasse(f.zone, f.hoehe), f.kaelte) << f.zone << "/" << f.hoehe;

    // Climate zones by row: 3 on rows 1..7, 2 on 8..17, 1 on 18..25, 0 on 26..40, 1 on 41..48, 2
    // on 49..58, 3 on 59..65.
    const std::pair<int, int> zonen[] = {{1, 3},  {7, 3},  {8, 2},  {17, 2}, {18, 1},
                                         {25, 1}, {26, 0}, {40, 0}, {41, 1}, {48, 1},
                                         {49, 2}, {58, 2}, {59, 3}, {65, 3}};
    for (auto [y, z] : zonen) EXPECT_EQ(klimazoneDerZeile(y), z) << y;
    const std::pair<int, int> reliefzonen[] = {
        {4, 9},  {5, 8},  {9, 8},  {10, 7}, {14, 7}, {15, 6}, {19, 6}, {20, 4},
        {24, 4}, {25, 5}, {29, 5}, {30, 3}, {36, 3}, {37, 5}, {40, 5}, {41, 4},
        {46, 4}, {47, 6}, {50, 6}, {51, 7}, {56, 7}, {57, 8}, {61, 8}, {62, 9}};
    for (auto [y, z] : reliefzonen) EXPECT_EQ(reliefzoneDerZeile(y), z) << y;
}

// windfeuchte starts at 100 and loses one per land cell on the wind path, counting the cell
// itself. The polar cell (50,5) with land up to column 60 gives 100 - 11 = 89, and water at column
// 55 gives 100 - 5 = 95. Higher ground on the path takes more, the cell's own height above the
// wind adds, and the result is clamped at 0.
TEST(Klimaphase, WindpfadUndRegenschatten) {
    struct Hoehe {
        Zelle z;
        int h;
    };
    struct Fall {
        const char* was;
        Zelle zelle;
        std::vector<Zelle> wasser;
        std::vector<Hoehe> hoehen;
        int feuchte;
    };
    // Polar band (row 5, wind from the right) on columns 40..60, rows 3..8; middle band
    // (row 15, wind from the left) on rows 13..17; tropics on columns 40..70, rows 20..40.
    const std::vector<Fall> faelle = {
        {"polar, elf Landschritte", {50, 5}, {}, {}, 89},
        {"Wasser darueber in derselben Spalte", {50, 3}, {}, {{{51, 3}, 9}}, 100},
        {"Wasser darunter in derselben Spalte", {50, 5}, {{50, 6}}, {}, 100},
        {"Wasser oben rechts, dieselbe Spalte", {50, 5}, {{50, 4}}, {}, 100},
        {"Wasser oben links liegt nicht auf dem Pfad", {50, 5}, {{49, 4}}, {}, 89},
        {"Wasser weiter im Wind", {50, 5}, {{55, 6}}, {}, 95},
        {"Schatten in der Windzeile", {50, 5}, {}, {{{51, 5}, 2}}, 83},
        {"Schatten in der Nebenzeile", {50, 5}, {}, {{{51, 4}, 2}}, 87},
        {"dritte Spalte zaehlt", {50, 5}, {}, {{{53, 6}, 3}}, 86},
        {"vierte Spalte nicht", {50, 5}, {}, {{{54, 5}, 5}}, 89},
        {"ein Hoehenschritt aendert nichts", {50, 5}, {}, {{{51, 5}, 1}}, 89},
        {"tiefer als der Wind: feuchter", {50, 5}, {}, {{{50, 5}, 4}}, 149},
        {"nie unter null",
         {50, 5},
         {},
         {{{51, 4}, 11},
          {{51, 5}, 11},
          {{51, 6}, 11},
          {{52, 4}, 11},
          {{52, 5}, 11},
          {{52, 6}, 11},
          {{53, 4}, 11},
          {{53, 5}, 11},
          {{53, 6}, 11}},
         0},
        {"Schatten reicht bis in die erste Wasserspalte", {59, 5}, {}, {{{61, 5}, 4}}, 86},
        {"Mitte: Wind von links", {50, 15}, {}, {}, 89},
        {"Mitte: Schatten links", {50, 15}, {}, {{{49, 15}, 2}}, 83},
        {"Mitte: rechts liegt im Lee", {50, 15}, {}, {{{51, 15}, 5}}, 89},
        {"Tropen: Pfad steigt zum Aequator", {50, 30}, {}, {}, 80},
        {"Tropen: Wasser am gedrifteten Pfad", {50, 30}, {{56, 26}}, {}, 94},
        {"Tropen: Wasser in der Ausgangszeile", {50, 30}, {{56, 31}}, {}, 80},
        {"Tropen: Windzeile ist q-1", {50, 30}, {}, {{{51, 29}, 4}}, 68},
        {"Tropen: q+1 wiegt einfach", {50, 30}, {}, {{{51, 31}, 4}}, 76},
        {"Tropen: q folgt dem Pfad", {50, 30}, {}, {{{52, 28}, 4}}, 68},
        {"Tropen suedlich: Pfad sinkt", {50, 36}, {}, {}, 92},
        {"Tropen suedlich: Windzeile ist q+1", {50, 36}, {}, {{{51, 37}, 4}}, 80},
        {"Tropen suedlich: q-1 wiegt einfach", {50, 36}, {}, {{{51, 35}, 4}}, 88},
    };
    // A fresh map per case with the three bands laid out as the comment above describes.
    for (const Fall& f : faelle) {
        auto m = leereKarte();
        land(*m, 40, 60, 3, 8, 1);
        land(*m, 40, 60, 13, 17, 1);
        land(*m, 40, 70, 20, 40, 1);
        for (Zelle z : f.wasser) wasser(*m, {z});
        for (const Hoehe& h : f.hoehen) m->hoehe(h.z.x, h.z.y) = static_cast<Integer>(h.h);
        EXPECT_EQ(windfeuchte(*m, f.zelle.x, f.zelle.y), f.feuchte) << f.was;
    }
}

// Checks rows 1..65 in pairs around row 33, then four sample values of the latitude curve.
TEST(Klimaphase, BreitenkurveSymmetrischUmZeile33) {
    for (int n = 1; n <= 32; ++n) {
        EXPECT_EQ(breitenkurve(33 - n), breitenkurve(33 + n)) << n;
        EXPECT_EQ(waldkurve(33 - n), waldkurve(33 + n)) << n;
    }
    EXPECT_NEAR(breitenkurve(33), 112.5, 0.1);
    EXPECT_NEAR(breitenkurve(25), 0, 1);
    EXPECT_NEAR(breitenkurve(17), 72, 1);
    EXPECT_NEAR(breitenkurve(1), 4, 0.1);
}

// Worked boundaries: in zone 0 at row 30, height 6 and up gives class 1 and heights 2..5 give 2.
// At height 0, humidity 71 gives 3 and 70 gives 5. In zone 2 at humidity 0, row 17 gives 4 but row
// 16 gives 6.
TEST(Klimaphase, GelaendeklassenTabelle) {
    struct Fall {
        int zone, y, hoehe, feuchte, klasse;
    };
    const Fall faelle[] = {
        {0, 30, 6, 50, 1}, {0, 30, 11, 0, 1}, {0, 30, 5, 50, 2}, {0, 30, 2, 50, 2},
        {0, 30, 1, 0, 4},  {0, 30, 0, 71, 3}, {0, 30, 0, 70, 5}, {1, 20, 0, 0, 4},
        {1, 20, 1, 81, 3}, {1, 20, 0, 80, 7}, {1, 20, 0, 51, 7}, {1, 20, 0, 50, 6},
        {1, 20, 0, 1, 6},  {2, 17, 0, 91, 3}, {2, 17, 0, 0, 4},  {2, 16, 0, 0, 6},
        {2, 17, 0, 50, 6}, {2, 49, 0, 50, 6}, {2, 50, 0, 51, 7}, {2, 14, 0, 30, 8},
        {2, 51, 0, 0, 8},  {2, 58, 0, 31, 7}, {2, 12, 0, 90, 7}, {3, 5, 0, 100, 8},
        {3, 61, 1, 0, 8},  {3, 4, 0, 50, 9},  {3, 62, 0, 50, 9}, {3, 7, 3, 50, 2},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(gelaendeklasse(f.zone, f.y, f.hoehe, f.feuchte), f.klasse)
            << f.zone << " " << f.y << " " << f.hoehe << " " << f.feuchte;
}

// An empty werte array is all zeros: classes 1 and 2, and class 9 with forest, give 0 for every
// one of the 14 values.
TEST(Klimaphase, ZellwerteNachKlasseUndWald) {
    struct Fall {
        int klasse;
        bool wald;
        std::array<int, 14> werte;
    };
    const Fall faelle[] = {
        {3, false, {30, 20, 100, 0, 40, 30, 40, 10, 0, 50, 0, 0, 10, 10}},
        {3, true, {10, 10, 0, 100, 10, 10, 10, 0, 0, 10, 0, 0, 50, 0}},
        {4, false, {0, 10, 0, 0, 10, 0, 0, 40, 0, 100, 0, 0, 0, 10}},
        {6, false, {80, 100, 60, 0, 0, 0, 0, 10, 0, 0, 100, 100, 40, 100}},
        {7, true, {40, 30, 0, 70, 0, 0, 0, 0, 0, 0, 20, 20, 100, 0}},
        {8, true, {20, 30, 0, 70, 10, 10, 10, 0, 10, 10, 10, 0, 80, 0}},
        {9, false, {0, 0, 0, 0, 100, 40, 30, 100, 70, 80, 0, 0, 0, 0}},
        {9, true, {}},
        {1, false, {}},
        {2, true, {}},
    };
    for (const Fall& f : faelle)
        for (int n = 1; n <= 14; ++n)
            EXPECT_EQ(zellwertTabelle(f.klasse, f.wald, n),
                      f.werte[static_cast<std::size_t>(n - 1)])
                << f.klasse << " " << f.wald << " " << n;
}

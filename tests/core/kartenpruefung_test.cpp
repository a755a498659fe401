// The world check used by the many-maps program: silent on a generated map, and each kind of
// broken map is caught.
#include "worldmap/kartengenerator.h"
#include "worldmap/kartenpruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tessaron;

namespace {

// Each Welt generates the map with fixed seed 42, so every test case starts from the same map. m
// and bild are set up before the constructor body, which passes both to the generator.
struct Welt {
    std::unique_ptr<Module1> m = std::make_unique<Module1>();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    Kartenstatistik s;
    Welt() {
        zufall.festeSaat(42);
        Kartengenerator generator(*m, zufall, bild);
        s = generator.erzeugen();
    }
    // The first cell matching the condition, columns outer.
    Zelle finde(const std::function<bool(int, int)>& passt) const {
        // If no cell matches, a failure is recorded, but {1, 1} is still returned so the calling
        // case can run to its end.
        for (int x = 1; x <= kartenbreite; ++x)
            for (int y = 1; y <= kartenhoehe; ++y)
                if (passt(x, y)) return {x, y};
        ADD_FAILURE() << "keine passende Zelle";
        return {1, 1};
    }
    Zelle land() const {
        return finde([&](int x, int y) { return m->karte(x, y) != 0; });
    }
    Zelle wasser() const {
        return finde([&](int x, int y) { return m->karte(x, y) == 0; });
    }
    // Land with land on all six sides.
    Zelle binnenland() const {
        return finde([&](int x, int y) {
            if (x < 2 || x > 103 || y < 2 || y > 64 || m->karte(x, y) == 0) return false;
            for (Gitterrichtung d : gitterrichtungen) {
                const Zelle n = nachbar({x, y}, d);
                if (m->karte(n.x, n.y) == 0) return false;
            }
            return true;
        });
    }
    // Turns a land cell into water as the generator would have left it.
    void zuWasser(Zelle z) {
        m->karte(z.x, z.y) = 0;
        m->reliefart(z.x, z.y) = 0;
        m->feuchte(z.x, z.y) = 100;
        m->bewaldet(z.x, z.y) = falsch;
        for (int n = 1; n <= 14; ++n) m->zellwert(n)(z.x, z.y) = 0;
        s = kartenstatistikNeu();
    }
    // The country sizes are zeroed first so that kartenstatistik counts them afresh from the map.
    Kartenstatistik kartenstatistikNeu() {
        m->landgroesse.fuellen(0);
        return kartenstatistik(*m);
    }
};

} // namespace

TEST(Kartenpruefung, ErzeugteKarteIstInOrdnung) {
    Welt w;
    Verstoesse v;
    kartePruefen(*w.m, w.s, v);
    EXPECT_EQ(v.anzahl, 0) << (v.beispiele.empty() ? "" : v.beispiele.front());
}

// Each case breaks exactly one thing in a fresh world; the check has to report at least one
// violation, and one of its examples must contain the expected text.
TEST(Kartenpruefung, JederFehlerWirdGefunden) {
    struct Fall {
        const char* erwartet; // part of the first report
        std::function<void(Welt&)> brechen;
    };
    const std::vector<Fall> faelle = {
        {"Land 7 ohne Zelle",
         [](Welt& w) {
             // Renaming every cell of country 7 to 8 and recomputing leaves the map consistent
             // apart from country 7 having no cells.
             for (int x = 1; x <= kartenbreite; ++x)
                 for (int y = 1; y <= kartenhoehe; ++y)
                     if (w.m->karte(x, y) == 7) w.m->karte(x, y) = 8;
             w.s = w.kartenstatistikNeu();
         }},
        {"Land am Rand",
         [](Welt& w) {
             w.m->karte(1, 30) = 5;
             w.s = w.kartenstatistikNeu();
         }},
        {"Landnummer 121", [](Welt& w) { w.m->karte(1, 30) = 121; }},
        {"eingeschlossene Wasserzellen", [](Welt& w) { w.zuWasser(w.binnenland()); }},
        {"Relief auf Wasser",
         [](Welt& w) {
             const Zelle z = w.wasser();
             w.m->reliefart(z.x, z.y) = 2;
         }},
        {"Hoehe 12",
         [](Welt& w) {
             const Zelle z = w.land();
             w.m->hoehe(z.x, z.y) = 12;
         }},
        {"Feuchte unter 0",
         [](Welt& w) {
             const Zelle z = w.land();
             w.m->feuchte(z.x, z.y) = -1;
         }},
        {"Gelaende 0",
         [](Welt& w) {
             const Zelle z = w.land();
             w.m->gelaende(z.x, z.y) = 0;
         }},
        {"Zellwert 3",
         [](Welt& w) {
             const Zelle z = w.land();
             w.m->zellwert(3)(z.x, z.y) = 101;
         }},
        {"Wald in der Kaelte",
         [](Welt& w) {
             const Zelle z = w.finde(
                 [&](int x, int y) { return w.m->karte(x, y) != 0 && w.m->kaelte(x, y) == 3; });
             w.m->bewaldet(z.x, z.y) = wahr;
         }},
        {"Groesse von Land 3", [](Welt& w) { ++w.m->landgroesse(3); }},
        {"groesstes Land der Statistik",
         [](Welt& w) { w.s.groesstesLand = w.s.groesstesLand % laenderzahl + 1; }},
        {"Land- und Wasserfelder", [](Welt& w) { ++w.s.wasserfelder; }},
    };
    for (const Fall& f : faelle) {
        Welt w;
        f.brechen(w);
        Verstoesse v;
        kartePruefen(*w.m, w.s, v);
        // Stops this test if nothing was reported, since front() below is only valid on a
        // non-empty list.
        ASSERT_GT(v.anzahl, 0) << f.erwartet;
        bool gefunden = false;
        // All examples are searched, not only the first, since one break can cause several
        // reports.
        for (const std::string& b : v.beispiele)
            gefunden = gefunden || b.find(f.erwartet) != b.npos;
        EXPECT_TRUE(gefunden) << f.erwartet << ", gemeldet: " << v.beispiele.front();
    }
}

// Whole generations over many seeds: what must hold on every map, and the two ways of
// finding enclosed water giving the same world.
#include "fixtures/kartenfixtur.h"
#include "worldmap/kartengenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace tessaron;

namespace {

using Schnappschuss = std::vector<Integer>;

// Into a buffer made once per map: the watch runs some two hundred times a map, and the many-
// seeds check would otherwise spend most of its time allocating.
void schnappschuss(const Module1& m, Schnappschuss& s) {
    // Row-major order: cell (x,y) goes to index (y-1)*kartenbreite + (x-1). s must already hold
    // kartenbreite*kartenhoehe entries.
    std::size_t i = 0;
    for (int y = 1; y <= kartenhoehe; ++y)
        for (int x = 1; x <= kartenbreite; ++x) s[i++] = m.karte(x, y);
}

// The inverse of the snapshot's order. Index kartenbreite gives (1,2).
Zelle zelleAus(std::size_t i) {
    return {static_cast<int>(i % kartenbreite) + 1, static_cast<int>(i / kartenbreite) + 1};
}

// Holds everything one generation leaves behind, so the checks can read it after the generator is
// gone.
struct Generierung {
    std::unique_ptr<Module1> m = std::make_unique<Module1>();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    Kartenstatistik statistik;
    int meldungen = 0;
    // Per country: cells claimed by its walk, and cells it gained from enclosed water.
    std::array<int, laenderzahl + 1> wanderzellen{};
    std::array<int, laenderzahl + 1> aufgenommen{};
    std::vector<std::string> fehler;
};

// Watches the map at every progress report: a walk adds only cells of its own country, a
// fill only turns water into land of a neighbouring country.
std::unique_ptr<Generierung> generieren(std::uint64_t saat, Binnenwasser art, bool beobachten) {
    // The result is heap-held and filled in place. The progress lambda writes into g during
    // erzeugen.
    auto g = std::make_unique<Generierung>();
    g->zufall.festeSaat(saat);
    Kartengenerator generator(*g->m, g->zufall, g->bild);
    generator.binnenwasser = art;
    // vorher starts all water, so the first report counts every cell that country 1's walk
    // claimed.
    Schnappschuss vorher(kartenbreite * kartenhoehe, 0);
    Schnappschuss jetzt(vorher.size());
    generator.fortschritt = [&] {
        // Reports come in pairs per country: an even count follows that country's walk, an odd one
        // its enclosed-water fill. Report 5, for example, gives p = 3, after the fill.
        const int p = g->meldungen / 2 + 1;
        const bool nachWanderung = g->meldungen % 2 == 0;
        ++g->meldungen;
        if (!beobachten) return;
        schnappschuss(*g->m, jetzt);
        for (std::size_t i = 0; i < jetzt.size(); ++i) {
            if (jetzt[i] == vorher[i]) continue;
            const Zelle z = zelleAus(i);
            // Land changing owner, or a walk placing any country other than p, is an error.
            if (vorher[i] != 0 || (nachWanderung && jetzt[i] != p)) {
                g->fehler.push_back("Zelle " + std::to_string(z.x) + "," + std::to_string(z.y) +
                                    " geaendert bei Land " + std::to_string(p));
                continue;
            }
            if (nachWanderung) {
                ++g->wanderzellen[static_cast<std::size_t>(p)];
                continue;
            }
            // After a fill, each new land cell needs a neighbour of the same country in the
            // current map.
            bool nachbarland = false;
            for (Gitterrichtung d : gitterrichtungen) {
                const Zelle n = nachbar(z, d);
                if (g->m->karte(n.x, n.y) == jetzt[i]) nachbarland = true;
            }
            if (!nachbarland) g->fehler.push_back("aufgenommen ohne Nachbarland");
            ++g->aufgenommen[static_cast<std::size_t>(jetzt[i])];
        }
        // The current map becomes the baseline for the next report; both buffers are reused.
        vorher.swap(jetzt);
    };
    g->statistik = generator.erzeugen();
    return g;
}

// Water cells the ocean fill from pixel (2, 2) does not reach, on a fresh drawing of the map.
int eingeschlosseneWasserzellen(const Module1& m) {
    // Enclosed water is any water cell whose sample pixel stays black after an ocean fill from
    // (2,2) on a fresh drawing.
    QImage bild = fixtur::gezeichnet(m);
    flutfuellen(bild, 2, 2, blau, weiss);
    int n = 0;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if (m.karte(x, y) == 0 && fixtur::probepunkt(bild, x, y) == schwarz) ++n;
    return n;
}

void pruefeLaender(const Generierung& g) {
    const Module1& m = *g.m;
    // gtest builds the streamed message only on failure, so front() runs only when fehler is not
    // empty.
    ASSERT_TRUE(g.fehler.empty()) << g.fehler.front();
    ASSERT_EQ(g.meldungen, 2 * laenderzahl);
    std::array<int, laenderzahl + 1> groesse{};
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int k = m.karte(x, y);
            if (k == 0) continue;
            // Land lies only on columns 2..103 and rows 2..64.
            ASSERT_TRUE(x >= 2 && x <= 103 && y >= 2 && y <= 64) << x << "," << y;
            ASSERT_LE(k, laenderzahl);
            ++groesse[static_cast<std::size_t>(k)];
        }
    }
    for (std::size_t p = 1; p <= laenderzahl; ++p) {
        ASSERT_GE(g.wanderzellen[p], 1) << "Land " << p;
        ASSERT_LE(g.wanderzellen[p], 15) << "Land " << p;
        // Each walk claims 1..15 cells, and a country's final size is its walk plus what it
        // absorbed from lakes.
        ASSERT_EQ(groesse[p], g.wanderzellen[p] + g.aufgenommen[p]) << "Land " << p;
    }
    ASSERT_EQ(eingeschlosseneWasserzellen(m), 0);
}

void pruefeRelief(const Module1& m) {
    // Height range of each relief kind 0..4.
    constexpr int hoehevon[] = {0, 7, 3, 4, 2};
    constexpr int hoehebis[] = {2, 11, 11, 7, 6};
    std::array<int, 5> arten{};
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            const int art = m.reliefart(x, y);
            if (m.karte(x, y) == 0) {
                ASSERT_EQ(art, 0) << x << "," << y;
                continue;
            }
            ASSERT_LE(art, 4);
            ++arten[static_cast<std::size_t>(art)];
            const int h = m.hoehe(x, y);
            ASSERT_GE(h, hoehevon[art]) << x << "," << y;
            ASSERT_LE(h, hoehebis[art]) << x << "," << y;
            ASSERT_EQ(m.klimazone(x, y), klimazoneDerZeile(y));
            ASSERT_EQ(m.kaelte(x, y), kaelteklasse(m.klimazone(x, y), h));
        }
    }
    for (int art = 1; art <= 4; ++art) ASSERT_GT(arten[static_cast<std::size_t>(art)], 0);
}

void pruefeKlima(const Module1& m) {
    // Starts at 0, so row 0 and column 0 must also carry no forest.
    for (int x = 0; x <= kartenbreite; ++x) {
        for (int y = 0; y <= kartenhoehe; ++y) {
            const int wald = m.bewaldet(x, y);
            if (x == 0 || y == 0 || m.karte(x, y) == 0) {
                ASSERT_EQ(wald, falsch) << x << "," << y;
                if (x > 0 && y > 0) {
                    ASSERT_EQ(m.feuchte(x, y), 100);
                    for (int n = 1; n <= 14; ++n) ASSERT_EQ(m.zellwert(n)(x, y), 0);
                }
                continue;
            }
            ASSERT_TRUE(wald == falsch || wald == wahr);
            const int f = m.feuchte(x, y);
            ASSERT_GE(f, 0);
            const int klasse = m.gelaende(x, y);
            ASSERT_EQ(klasse, gelaendeklasse(m.klimazone(x, y), y, m.hoehe(x, y), f));
            ASSERT_EQ(m.reliefzone(x, y), reliefzoneDerZeile(y));
            if (m.kaelte(x, y) == 3) {
                ASSERT_EQ(wald, falsch) << x << "," << y;
            }
            for (int n = 1; n <= 14; ++n) {
                // Classes 1 and 2 have all values 0 regardless of forest.
                const int soll = klasse <= 2 ? 0 : zellwertTabelle(klasse, wald == wahr, n);
                ASSERT_EQ(m.zellwert(n)(x, y), soll) << x << "," << y << " Wert " << n;
            }
        }
    }
}

void pruefeStatistik(const Generierung& g) {
    const Module1& m = *g.m;
    const Kartenstatistik& s = g.statistik;
    ASSERT_EQ(s.landfelder + s.wasserfelder, kartenbreite * kartenhoehe);
    int summe = 0;
    for (int k = 1; k <= laenderzahl; ++k) {
        summe += m.landgroesse(k);
        ASSERT_LE(m.landgroesse(k), s.groesse);
        // groesstesLand is the first country of the largest size: every country before it is
        // strictly smaller.
        if (k < s.groesstesLand) {
            ASSERT_LT(m.landgroesse(k), s.groesse);
        }
    }
    ASSERT_EQ(summe, s.landfelder);
    ASSERT_EQ(m.landgroesse(s.groesstesLand), s.groesse);
    // The finished picture: white land on black, the frame erased.
    ASSERT_EQ(bildpunkt(g.bild, rahmenlinks, rahmenoben), schwarz);
    ASSERT_EQ(bildpunkt(g.bild, rahmenrechts, rahmenunten), schwarz);
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            ASSERT_EQ(fixtur::probepunkt(g.bild, x, y), m.karte(x, y) != 0 ? weiss : schwarz);
}

} // namespace

// ASSERTs inside the helpers only leave the helper. HasFatalFailure stops the seed loop at the
// first broken map.
TEST(Kartengenerator, JedeKarteHaeltDieRegeln) {
    for (std::uint64_t saat = 1; saat <= 300; ++saat) {
        SCOPED_TRACE(saat);
        const auto g = generieren(saat, Binnenwasser::schnell, true);
        pruefeLaender(*g);
        pruefeRelief(*g->m);
        pruefeKlima(*g->m);
        pruefeStatistik(*g);
        if (HasFatalFailure()) return;
    }
}

// Over 120 seeds the two methods must match in every map layer, the statistics, the report count,
// the picture and the generator's next random draw.
TEST(Kartengenerator, SchnelleUndBildpunktFuellungGebenDieselbeWelt) {
    for (std::uint64_t saat = 1000; saat < 1120; ++saat) {
        SCOPED_TRACE(saat);
        const auto a = generieren(saat, Binnenwasser::schnell, false);
        const auto b = generieren(saat, Binnenwasser::bildpunkte, false);
        const Module1& x = *a->m;
        const Module1& y = *b->m;
        ASSERT_TRUE(x.karte == y.karte);
        ASSERT_TRUE(x.landgroesse == y.landgroesse);
        ASSERT_TRUE(x.stapelx == y.stapelx && x.stapely == y.stapely);
        ASSERT_TRUE(x.reliefart == y.reliefart && x.hoehe == y.hoehe);
        ASSERT_TRUE(x.klimazone == y.klimazone && x.kaelte == y.kaelte);
        ASSERT_TRUE(x.feuchte == y.feuchte && x.gelaende == y.gelaende);
        ASSERT_TRUE(x.reliefzone == y.reliefzone && x.bewaldet == y.bewaldet);
        for (int n = 1; n <= 14; ++n) ASSERT_TRUE(x.zellwert(n) == y.zellwert(n)) << n;
        ASSERT_EQ(a->statistik, b->statistik);
        ASSERT_EQ(a->meldungen, b->meldungen);
        ASSERT_TRUE(a->bild == b->bild);
        ASSERT_EQ(a->zufall.rnd(), b->zufall.rnd());
    }
}

TEST(Kartengenerator, GleicheSaatGleicheKarte) {
    const auto a = generieren(77, Binnenwasser::schnell, false);
    const auto b = generieren(77, Binnenwasser::schnell, false);
    EXPECT_TRUE(a->m->karte == b->m->karte);
    EXPECT_TRUE(a->m->feuchte == b->m->feuchte);
    EXPECT_TRUE(a->bild == b->bild);
}

// Regenerates on the same map and picture with another seed and compares with a fresh run. Terrain
// class is compared only on land.
TEST(Kartengenerator, NeueKarteErsetztDieAlte) {
    // A second map is the same world as a first map from the same seed: nothing of the old
    // one (heights under the new sea included) shades or shapes it.
    for (std::uint64_t saat = 5; saat < 25; ++saat) {
        auto g = generieren(saat, Binnenwasser::schnell, false);
        g->zufall.festeSaat(saat + 100);
        Kartengenerator generator(*g->m, g->zufall, g->bild);
        const Kartenstatistik s = generator.erzeugen();
        const auto frisch = generieren(saat + 100, Binnenwasser::schnell, false);
        const Module1& x = *g->m;
        const Module1& y = *frisch->m;
        ASSERT_TRUE(x.karte == y.karte && x.reliefart == y.reliefart);
        ASSERT_TRUE(x.feuchte == y.feuchte && x.bewaldet == y.bewaldet);
        for (int i = 1; i <= kartenbreite; ++i)
            for (int j = 1; j <= kartenhoehe; ++j)
                if (x.karte(i, j) != 0) {
                    ASSERT_EQ(x.gelaende(i, j), y.gelaende(i, j));
                }
        ASSERT_EQ(s, frisch->statistik);
    }
}

// A call to erzeugen from inside a progress report must return empty statistics and leave the
// running generation to finish with all 2 * laenderzahl reports.
TEST(Kartengenerator, AufrufWaehrendDesLaufsTutNichts) {
    auto m = std::make_unique<Module1>();
    QImage bild = neuesKartenbild();
    Zufall zufall;
    zufall.festeSaat(3);
    Kartengenerator generator(*m, zufall, bild);
    int innen = 0;
    generator.fortschritt = [&] {
        EXPECT_TRUE(generator.laeuft());
        if (innen++ == 0) {
            EXPECT_EQ(generator.erzeugen(), Kartenstatistik{});
        }
    };
    const Kartenstatistik s = generator.erzeugen();
    EXPECT_FALSE(generator.laeuft());
    EXPECT_EQ(innen, 2 * laenderzahl);
    EXPECT_EQ(s.landfelder + s.wasserfelder, kartenbreite * kartenhoehe);
}

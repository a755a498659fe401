// The search for water that new land cuts off: hand-made shapes, and a whole map growing at
// random checked after every step against a plain search from the edge ring.
#include "fixtures/kartenfixtur.h"
#include "state/zufall.h"
#include "worldmap/wassersuche.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

using namespace tessaron;
using fixtur::land;
using fixtur::leereKarte;

namespace {

// Every water cell the ring cannot reach, columns outer, rows inner.
std::vector<Zelle> eingeschlossen(const Module1& m) {
    Kartengitter<char> meer; // vector<bool> hands out no references
    std::deque<Zelle> offen;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if ((x == 1 || x == kartenbreite || y == 1 || y == kartenhoehe) && m.karte(x, y) == 0) {
                meer(x, y) = true;
                offen.push_back({x, y});
            }
    while (!offen.empty()) {
        const Zelle z = offen.front();
        offen.pop_front();
        for (Gitterrichtung d : gitterrichtungen) {
            const Zelle n = nachbar(z, d);
            if (n.x < 1 || n.x > kartenbreite || n.y < 1 || n.y > kartenhoehe) continue;
            if (m.karte(n.x, n.y) != 0 || meer(n.x, n.y)) continue;
            meer(n.x, n.y) = true;
            offen.push_back(n);
        }
    }
    std::vector<Zelle> zu;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y)
            if (m.karte(x, y) == 0 && !meer(x, y)) zu.push_back({x, y});
    return zu;
}

std::vector<Zelle> setzen(Module1& m, const std::vector<Zelle>& zellen, int p = 1) {
    for (Zelle z : zellen) land(m, z.x, z.x, z.y, z.y, p);
    return zellen;
}

// The six neighbours of a cell: a ring of land around it.
std::vector<Zelle> ringUm(Zelle mitte) {
    std::vector<Zelle> r;
    for (Gitterrichtung d : gitterrichtungen) r.push_back(nachbar(mitte, d));
    return r;
}

} // namespace

TEST(Wassersuche, HandgemachteFormen) {
    struct Fall {
        const char* was;
        std::vector<Zelle> vorher; // land before, enclosing nothing
        std::vector<Zelle> neu;
        std::vector<Zelle> soll;
    };
    std::vector<Zelle> ring = ringUm({30, 20});
    const Zelle letzte = ring.back();
    ring.pop_back();
    const std::vector<Fall> faelle = {
        {"eine Zelle im offenen Meer", {}, {{50, 30}}, {}},
        {"der Ring um eine Zelle wird geschlossen", ring, {letzte}, {{30, 20}}},
        {"ein neuer Ring auf einmal", {}, ringUm({60, 40}), {{60, 40}}},
        {"zwei Seen auf einmal",
         [] {
             std::vector<Zelle> v = ringUm({20, 10});
             for (Zelle z : ringUm({23, 10})) v.push_back(z);
             v.erase(std::remove(v.begin(), v.end(), Zelle{21, 10}), v.end());
             v.erase(std::remove(v.begin(), v.end(), Zelle{22, 10}), v.end());
             return v;
         }(),
         {{21, 10}, {22, 10}},
         {{20, 10}, {23, 10}}},
        {"eine Bucht bleibt offen",
         {{10, 50}, {11, 50}, {12, 50}, {10, 51}, {12, 52}},
         {{11, 52}},
         {}},
    };
    for (const Fall& f : faelle) {
        auto m = leereKarte();
        setzen(*m, f.vorher);
        ASSERT_TRUE(eingeschlossen(*m).empty()) << f.was;
        setzen(*m, f.neu, 2);
        Wassersuche suche(*m);
        EXPECT_EQ(suche.abgeschnitten(f.neu), f.soll) << f.was;
        EXPECT_EQ(eingeschlossen(*m), f.soll) << f.was;
    }
}

TEST(Wassersuche, GrosserSeeHinterEinerLuecke) {
    // A walled field whose one gap is closed last: the search inside must run through all of
    // it while the ocean outside stays open.
    auto m = leereKarte();
    for (int x = 10; x <= 90; ++x) {
        land(*m, x, x, 10, 10, 1);
        land(*m, x, x, 50, 50, 1);
    }
    for (int y = 10; y <= 50; ++y) {
        land(*m, 10, 10, y, y, 1);
        land(*m, 90, 90, y, y, 1);
    }
    land(*m, 50, 50, 10, 10, 0);
    ASSERT_TRUE(eingeschlossen(*m).empty());
    const std::vector<Zelle> neu = setzen(*m, {{50, 10}}, 2);
    Wassersuche suche(*m);
    const std::vector<Zelle> zu = suche.abgeschnitten(neu);
    EXPECT_EQ(zu.size(), 79u * 39u);
    EXPECT_EQ(zu, eingeschlossen(*m));
    // The same search object serves the next country with nothing left over.
    EXPECT_TRUE(suche.abgeschnitten(setzen(*m, {{5, 5}}, 3)).empty());
}

TEST(Wassersuche, WachsendeKarteStimmtMitVollerSucheUeberein) {
    // Small clumps dropped at random, enclosed water filled after each, as the generator does.
    for (std::uint64_t saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE(saat);
        auto m = leereKarte();
        Zufall z;
        z.festeSaat(saat);
        Wassersuche suche(*m);
        int seen = 0;
        for (int schritt = 0; schritt < 600; ++schritt) {
            std::vector<Zelle> neu;
            Zelle pos{z.ganz(102) + 2, z.ganz(63) + 2};
            const int laenge = z.ganz(8) + 1;
            for (int k = 0; k < laenge; ++k) {
                if (pos.x >= 2 && pos.x <= 103 && pos.y >= 2 && pos.y <= 64 &&
                    m->karte(pos.x, pos.y) == 0) {
                    land(*m, pos.x, pos.x, pos.y, pos.y, 1);
                    neu.push_back(pos);
                }
                pos = nachbar(pos, gitterrichtung(z.ganz(6)));
            }
            const std::vector<Zelle> zu = suche.abgeschnitten(neu);
            ASSERT_EQ(zu, eingeschlossen(*m)) << "Schritt " << schritt;
            for (Zelle w : zu) land(*m, w.x, w.x, w.y, w.y, 2);
            seen += !zu.empty();
        }
        EXPECT_GT(seen, 10); // the walk of clumps really closes off water
    }
}

// The strategic map's view: placement from the minimap frame, the edge bands, timer ticks
// round the world, the minimap click and the initial view on a player's country.
#include "fixtures/kartenfixtur.h"
#include "strategy/ansicht.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

using Richtungen = Tabelle<Integer, 1, 4>;
using enum Richtung;

Richtungen richtungen(std::initializer_list<Richtung> an) {
    Richtungen r;
    for (Richtung x : an) flagge(r, x) = wahr;
    return r;
}

Ansicht mitRahmen(int left, int top) {
    Ansicht a;
    a.Shape1 = {left, top};
    a.ausschnittsetzen();
    return a;
}

TEST(Ansicht, AusschnittAusDemRahmen) {
    const Ansicht a = mitRahmen(240, 720);
    EXPECT_EQ(a.Picture1, (Lage{-3600, -10800}));
    EXPECT_EQ(a.Picture2, (Lage{43200, -10800}));
    EXPECT_EQ(a.Shape2[0], (Lage{240 - 3135, 720}));
    EXPECT_EQ(a.Shape2[1], (Lage{240 + 3135, 720}));
    // A frame over the minimap's left edge: the picture is placed from its right copy.
    const Ansicht b = mitRahmen(-215, 0);
    EXPECT_EQ(b.Picture1.Left, -15 * 2920);
    EXPECT_EQ(b.Picture2.Left, -15 * 2920 + 46800);
}

TEST(Ansicht, MinimapKlick) {
    struct Fall {
        int X, Y;
        Lage rahmen;
        int bildTop;
    };
    const Fall faelle[] = {
        {100, 900, {-215, 705}, -10575},
        {1000, 1900, {685, 1560}, -23400},
        {1000, 1755, {685, 1560}, -23400},
        {3000, 10, {2685, 0}, 0},
        {315, 195, {0, 0}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.X << "," << f.Y);
        Ansicht a;
        a.minimapklick(f.X, f.Y);
        EXPECT_EQ(a.Shape1, f.rahmen);
        EXPECT_EQ(a.Picture1.Top, f.bildTop);
        EXPECT_EQ(a.Picture2.Top, f.bildTop);
        EXPECT_EQ(a.Picture2.Left, a.Picture1.Left + 46800);
    }
    // X = 100: the east end of the world shows left of its west start.
    Ansicht a;
    a.minimapklick(100, 900);
    EXPECT_EQ(a.Picture1.Left, -43800);
    EXPECT_EQ(a.Picture2.Left, 3000); // the world's west edge 200 pixels into the window
}

TEST(Ansicht, RunterVomUnterenRandTutNichts) {
    Ansicht a;
    a.minimapklick(1000, 1900);
    const Ansicht vorher = a;
    a.takt(richtungen({runter}));
    EXPECT_EQ(a, vorher);
    a.takt(richtungen({hoch}));
    EXPECT_EQ(a.Picture1.Top, -23355);
    EXPECT_EQ(a.Shape1.Top, 1557);
    // The timer's own range ends at -23250.
    Ansicht b = mitRahmen(0, 1550);
    for (int i = 0; i < 10; ++i) b.takt(richtungen({runter}));
    EXPECT_EQ(b.Picture1.Top, -23250);
    Ansicht c = mitRahmen(0, 3);
    c.takt(richtungen({hoch}));
    EXPECT_EQ(c.Picture1.Top, 0);
    c.takt(richtungen({hoch}));
    EXPECT_EQ(c.Picture1.Top, 0);
    EXPECT_EQ(c.Shape1.Top, 0);
}

TEST(Ansicht, EckeScrolltSchraeg) {
    Ansicht a = mitRahmen(1000, 900);
    Richtungen r;
    ASSERT_TRUE(
        randpruefung(r, a, a.Picture2.Left, 5 - a.Picture2.Left / 15, 5 - a.Picture1.Top / 15));
    EXPECT_EQ(r, richtungen({hoch, links}));
    const Ansicht vorher = a;
    a.takt(r);
    EXPECT_EQ(a.Picture1.Left, vorher.Picture1.Left + 45);
    EXPECT_EQ(a.Picture1.Top, vorher.Picture1.Top + 45);
    EXPECT_EQ(a.Picture2.Top, a.Picture1.Top);
    EXPECT_EQ(a.Shape1, (Lage{997, 897}));
    EXPECT_EQ(a.Shape2[0], (Lage{997 - 3135, 897}));
    EXPECT_EQ(a.Shape2[1], (Lage{997 + 3135, 897}));
}

TEST(Ansicht, Randbaender) {
    struct Fall {
        int bildLeft, X, Y;
        Richtungen erwartet;
    };
    const Ansicht a = mitRahmen(1000, 0); // Picture1.Top = 0
    const Fall faelle[] = {
        {-1, 40, 200, richtungen({links})},  // column 599
        {0, 40, 200, {}},                    // 600
        {0, 600, 200, {}},                   // 9000
        {1, 600, 200, richtungen({rechts})}, // 9001
        {0, 300, 39, richtungen({hoch})},
        {0, 300, 40, {}},
        {0, 300, 360, {}},
        {0, 300, 361, richtungen({runter})},
        {0, 639, 399, richtungen({runter, rechts})},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bildLeft << " " << f.X << "," << f.Y);
        Richtungen r = richtungen({hoch, runter, links, rechts});
        const bool timer = randpruefung(r, a, f.bildLeft, f.X, f.Y);
        EXPECT_EQ(r, f.erwartet);
        EXPECT_EQ(timer, !(f.erwartet == Richtungen{}));
    }
    // Rows count from Picture1's top for both pictures.
    const Ansicht tief = mitRahmen(1000, 100);
    Richtungen r;
    EXPECT_FALSE(randpruefung(r, tief, 0, 300, 140));
    EXPECT_TRUE(randpruefung(r, tief, 0, 300, 139));
}

TEST(Ansicht, EinmalUmDieWelt) {
    // Starts from which the frame leaves the minimap once on the way (the frame's places are
    // multiples of 3 twips, as every click and the initial view make them).
    const std::pair<Richtung, std::vector<int>> faelle[] = {{links, {240, 0, 600, -216}},
                                                            {rechts, {240, 600, 3000}}};
    for (const auto& [richtung, starts] : faelle) {
        for (int start : starts) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(richtung) << " ab " << start);
            const Ansicht anfang = mitRahmen(start, 600);
            Ansicht a = anfang;
            int spruenge = 0;
            for (int i = 0; i < 1040; ++i) {
                const int vorher = a.Shape1.Left;
                a.takt(richtungen({richtung}));
                spruenge += std::abs(a.Shape1.Left - vorher) > 3;
                // The two pictures always lie side by side, so no background shows between.
                ASSERT_EQ(std::abs(a.Picture2.Left - a.Picture1.Left), 46800);
                ASSERT_EQ(a.Shape2[1].Left - a.Shape1.Left, 3135);
                ASSERT_EQ(a.Shape1.Left - a.Shape2[0].Left, 3135);
            }
            // Same part of the world: the pictures have swapped places.
            EXPECT_EQ(std::min(a.Picture1.Left, a.Picture2.Left),
                      std::min(anfang.Picture1.Left, anfang.Picture2.Left));
            EXPECT_EQ(spruenge, 1);
            EXPECT_EQ(a.Shape1.Left, start + (richtung == links ? 15 : -15));
            EXPECT_EQ(a.Shape1.Top, 600);
        }
    }
}

TEST(Ansicht, AnfangsansichtAufEinemLand) {
    struct Fall {
        const char* name;
        int x1, x2, y1, y2;
        Lage rahmen;
    };
    const Fall faelle[] = {
        {"Mitte mit halben Zellen", 10, 13, 20, 23, {30, 450}},
        {"ganz oben", 40, 40, 1, 2, {885, 0}},
        {"ganz unten", 40, 41, 64, 65, {900, 1560}},
        {"am Westrand", 1, 2, 30, 30, {-270, 705}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto m = fixtur::leereKarte();
        fixtur::land(*m, f.x1, f.x2, f.y1, f.y2, 7);
        m->karte(80, 40) = 8;
        m->spielerstaat(1) = 7;
        const Ansicht a = anfangsansicht(*m);
        EXPECT_EQ(a.Shape1, f.rahmen);
        Ansicht b;
        b.Shape1 = f.rahmen;
        b.ausschnittsetzen();
        EXPECT_EQ(a, b);
    }
    auto m = fixtur::leereKarte();
    m->karte(80, 40) = 8;
    m->spielerstaat(1) = 9; // no cell on the map
    EXPECT_EQ(anfangsansicht(*m).Shape1, (Lage{1260, 795}));
}

TEST(Ansicht, AnfangsansichtAufErzeugtenKarten) {
    for (std::uint64_t saat : {11u, 4242u}) {
        auto m = fixtur::erzeugteWelt(saat);
        for (int land = 1; land <= laenderzahl; ++land) {
            m->spielerstaat(1) = static_cast<Byte>(land);
            const Ansicht a = anfangsansicht(*m);
            ASSERT_GE(a.Shape1.Top, 0);
            ASSERT_LE(a.Shape1.Top, 1560);
            ASSERT_GE(a.Picture1.Top, -23400);
            ASSERT_LE(a.Picture1.Top, 0);
            ASSERT_EQ(a.Picture2.Left - a.Picture1.Left, 46800);
            // The frame's centre lies over the country's columns (on the minimap or one
            // width further), and over its rows unless held at the top or bottom.
            int x1 = 105, x2 = 0, y1 = 66, y2 = 0;
            for (int x = 1; x <= kartenbreite; ++x)
                for (int y = 1; y <= kartenhoehe; ++y)
                    if (m->karte(x, y) == land) {
                        x1 = std::min(x1, x), x2 = std::max(x2, x);
                        y1 = std::min(y1, y), y2 = std::max(y2, y);
                    }
            const int mx = a.Shape1.Left + 315, my = a.Shape1.Top + 195;
            const bool sichtbar = mx >= 30 * x1 - 30 && mx <= 30 * x2;
            ASSERT_TRUE(a.Shape1.Top == 0 || a.Shape1.Top == 1560 ||
                        (my >= 30 * y1 - 30 && my <= 30 * y2));
            ASSERT_TRUE(sichtbar) << "Land " << land;
        }
    }
}

} // namespace

namespace {

// A key's step is the edge band's tick for that one side: the same distances, the same wrap
// round the world and the same limits north and south.
TEST(Ansicht, TastenschrittWieEinTakt) {
    struct Fall {
        const char* name;
        Lage rahmen;
        Richtung r;
        int bild1Left, bild2Left, bildTop;
        Lage danach;
    };
    const Fall faelle[] = {
        {"links", {240, 720}, links, -3555, 43245, -10800, {237, 720}},
        {"rechts", {240, 720}, rechts, -3645, 43155, -10800, {243, 720}},
        {"hoch", {240, 720}, hoch, -3600, 43200, -10755, {240, 717}},
        {"runter", {240, 720}, runter, -3600, 43200, -10845, {240, 723}},
        {"hoch bis an den Rand", {240, 3}, hoch, -3600, 43200, 0, {240, 0}},
        {"hoch am Rand", {240, 0}, hoch, -3600, 43200, 0, {240, 0}},
        {"runter am Rand", {240, 1550}, runter, -3600, 43200, -23250, {240, 1550}},
        {"runter unter dem Rand", {240, 1560}, runter, -3600, 43200, -23400, {240, 1560}},
        {"links ueber den Westrand", {0, 600}, links, 45, -46755, -9000, {-3, 600}},
        {"Rahmen links hinaus", {-630, 600}, links, -37530, 9270, -9000, {2502, 600}},
        {"Rahmen rechts hinaus", {3135, 600}, rechts, 46755, -270, -9000, {3, 600}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Ansicht a = mitRahmen(f.rahmen.Left, f.rahmen.Top);
        Ansicht getaktet = a;
        a.schritt(f.r);
        getaktet.takt(richtungen({f.r}));
        EXPECT_EQ(a, getaktet);
        EXPECT_EQ(a.Picture1, (Lage{f.bild1Left, f.bildTop}));
        EXPECT_EQ(a.Picture2, (Lage{f.bild2Left, f.bildTop}));
        EXPECT_EQ(a.Shape1, f.danach);
        EXPECT_EQ(a.Shape2[0], (Lage{f.danach.Left - 3135, f.danach.Top}));
        EXPECT_EQ(a.Shape2[1], (Lage{f.danach.Left + 3135, f.danach.Top}));
    }
}

// The minimap's jump frame moves by cells, wraps east-west with its centre on the world and
// keeps to the tops a click can give.
TEST(Ansicht, SprungrahmenVerschieben) {
    struct Fall {
        Lage vorher;
        int spalten, zeilen;
        Lage nachher;
    };
    const Fall faelle[] = {
        {{240, 720}, 1, 0, {270, 720}},     {{240, 720}, 0, -1, {240, 690}},
        {{240, 720}, -10, 10, {-60, 1020}}, {{-300, 720}, -1, 0, {2790, 720}},
        {{2790, 30}, 1, -10, {-300, 0}},    {{240, 1500}, 0, 10, {240, 1560}},
        {{3375, 720}, 0, 0, {255, 720}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.vorher.Left << "," << f.vorher.Top << " um "
                                        << f.spalten << "," << f.zeilen);
        EXPECT_EQ(zielVerschieben(f.vorher, f.spalten, f.zeilen), f.nachher);
    }
    // The jump is a click at the frame's centre.
    Ansicht a = mitRahmen(240, 720), geklickt = a;
    geklickt.minimapklick(255 + 315, 1560 + 195);
    EXPECT_EQ(sprungZiel(a, {255, 1560}), geklickt);
}

// The cell under the window's middle, where it shows, and what a screen reader hears of the
// view: odd and even rows, a middle past the world's east end, and the lowest view.
TEST(Ansicht, MitteUndAnsichtstext) {
    auto m = fixtur::leereKarte();
    m->karte(19, 31) = 7;
    m->gelaende(19, 31) = 6;
    m->bewaldet(19, 31) = wahr;
    m->laendernamen(7) = QStringLiteral("Norland");
    m->spieleranzahl = 2;
    m->spielerstaat(2) = 7;
    m->karte(19, 32) = 8;
    m->gelaende(19, 32) = 2;
    m->laendernamen(8) = QStringLiteral("Sudland");
    m->karte(20, 31) = 9; // a country without a name
    m->gelaende(20, 31) = 6;
    m->bewaldet(20, 31) = wahr;
    m->laendernamen(9) = QStringLiteral(" ");
    struct Fall {
        Lage rahmen;
        Zelle mitte;
        QRect feld;
        const char* text;
    };
    const Fall faelle[] = {
        {{240, 720},
         {19, 31},
         {300, 180, 30, 30},
         "Spalten 9 bis 30, Zeilen 25 bis 38. Mitte: Feld 19 | 31, Grasland, bewaldet, Norland "
         "(Spieler 2)"},
        {{270, 720},
         {20, 31},
         {300, 180, 30, 30},
         "Spalten 10 bis 31, Zeilen 25 bis 38. Mitte: Feld 20 | 31, Grasland, bewaldet"},
        {{240, 750},
         {19, 32},
         {315, 180, 30, 30},
         "Spalten 9 bis 30, Zeilen 26 bis 39. Mitte: Feld 19 | 32, Hügel, Sudland"},
        {{-330, 750},
         {104, 32},
         {300, 180, 30, 30},
         "Spalten 94 bis 11, Zeilen 26 bis 39. Mitte: Feld 104 | 32, Wasser"},
        {{-310, 720},
         {1, 31},
         {295, 180, 30, 30},
         "Spalten 95 bis 12, Zeilen 25 bis 38. Mitte: Feld 1 | 31, Wasser"},
        // The lowest view: the window reaches below the map's last row, which the text names.
        {{240, 1560},
         {19, 59},
         {300, 180, 30, 30},
         "Spalten 9 bis 30, Zeilen 53 bis 65. Mitte: Feld 19 | 59, Wasser"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Ansicht a = mitRahmen(f.rahmen.Left, f.rahmen.Top);
        EXPECT_EQ(a.mitte(), f.mitte);
        EXPECT_EQ(a.mittelfeld(), f.feld);
        EXPECT_TRUE(a.mittelfeld().contains(320, 200));
        EXPECT_EQ(ansichtstext(*m, a), QString::fromUtf8(f.text));
    }
    // After ticks the picture may lie anywhere on the strip; the middle stays under the mark.
    Ansicht a = mitRahmen(3000, 0);
    for (int i = 0; i < 400; ++i) {
        a.schritt(rechts);
        ASSERT_TRUE(a.mittelfeld().contains(320, 200)) << i;
    }
}

} // namespace

namespace {

// A key moves the view by whole cells: the middle cell moves by as many columns or rows, round
// the world east-west; the pictures by 450 twips a cell, the frame by a minimap cell.
TEST(Ansicht, ZellenschrittUmGanzeFelder) {
    EXPECT_EQ(takteJeZelle, 10);
    EXPECT_EQ(seitenspalten, 20);
    EXPECT_EQ(seitenzeilen, 12);
    const struct {
        Lage rahmen;
        Richtung r;
        int zellen, spalten, zeilen;
    } faelle[] = {
        {{900, 600}, rechts, 1, 1, 0},    {{900, 600}, links, 1, -1, 0},
        {{900, 600}, runter, 1, 0, 1},    {{900, 600}, hoch, 1, 0, -1},
        {{900, 600}, links, 20, -20, 0},  {{900, 600}, runter, 12, 0, 12},
        {{3000, 600}, rechts, 20, 20, 0}, // round the world's east end
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << int(f.r) << " x" << f.zellen);
        Ansicht a = mitRahmen(f.rahmen.Left, f.rahmen.Top);
        const Ansicht vorher = a;
        a.zellenschritt(f.r, f.zellen);
        const int spalte = (vorher.mitte().x - 1 + f.spalten + kartenbreite) % kartenbreite + 1;
        EXPECT_EQ(a.mitte(), (Zelle{spalte, vorher.mitte().y + f.zeilen}));
        EXPECT_EQ(a.Picture1.Top - vorher.Picture1.Top, -450 * f.zeilen);
        EXPECT_EQ(a.Shape1.Top - vorher.Shape1.Top, 30 * f.zeilen);
    }
}

} // namespace

// The political map: colours by mode, the carried-over colour, the block geometry and the
// cell under a point as its exact inverse.
#include "fixtures/kartenfixtur.h"
#include "menus/politischekarte.h"

#include <gtest/gtest.h>

using namespace tessaron;
using fixtur::land;
using fixtur::leereKarte;

namespace {

constexpr int s = 7; // own state of player 1 in the fixtures

std::unique_ptr<Module1> spiel(int modus) {
    auto m = leereKarte();
    m->aktspieler = 1;
    m->spielerstaat(1) = s;
    m->kartenmodus = static_cast<Byte>(modus);
    return m;
}

QRgb rgb(int r, int g, int b) {
    return qRgb(r, g, b);
}

QRgb mitte(const QImage& bild, int i, int j) {
    return bild.pixel(politspalte(i, j) + 2, 6 * j - 3);
}

} // namespace

TEST(Politkarte, Handelswertstufen) {
    const struct {
        int wert;
        QRgb farbe;
    } faelle[] = {
        {0, rgb(120, 0, 0)},       {5, rgb(120, 0, 0)},     {6, rgb(220, 0, 0)},
        {25, rgb(220, 0, 0)},      {26, rgb(240, 120, 0)},  {60, rgb(240, 120, 0)},
        {61, rgb(230, 230, 0)},    {110, rgb(230, 230, 0)}, {111, rgb(210, 210, 210)},
        {230, rgb(210, 210, 210)}, {231, rgb(30, 200, 30)}, {500, rgb(30, 200, 30)},
        {501, rgb(0, 110, 0)},     {576, rgb(0, 110, 0)},
    };
    auto m = spiel(1);
    for (const auto& f : faelle) {
        m->handelswert(s, 40) = static_cast<Integer>(f.wert);
        EXPECT_EQ(politfarbe(*m, 1, s, 40), f.farbe) << f.wert;
    }
}

TEST(Politkarte, VertraegeSpaeterGewinnt) {
    enum { krieg = 1, frieden = 2, waffenstillstand = 4, pakt = 8, allianz = 16 };
    const struct {
        int tabellen;
        std::optional<QRgb> farbe;
    } faelle[] = {
        {0, std::nullopt},
        {krieg, rgb(90, 90, 90)},
        {frieden, rgb(240, 240, 210)},
        {krieg | waffenstillstand, rgb(180, 180, 180)},
        {krieg | frieden, rgb(240, 240, 210)},
        {frieden | pakt, rgb(200, 180, 240)},
        {frieden | pakt | allianz, rgb(150, 60, 200)},
        {allianz, rgb(150, 60, 200)},
        {krieg | waffenstillstand | pakt, rgb(200, 180, 240)},
    };
    for (const auto& f : faelle) {
        auto m = spiel(2);
        const auto setze = [&](Beziehung<Integer>& t, int bit) {
            t(s, 40) = (f.tabellen & bit) ? wahr : falsch;
        };
        setze(m->kriegsstatus, krieg);
        setze(m->friedensstatus, frieden);
        setze(m->waffenstillstandsstatus, waffenstillstand);
        setze(m->paktstatus, pakt);
        setze(m->allianzstatus, allianz);
        EXPECT_EQ(politfarbe(*m, 2, s, 40), f.farbe) << f.tabellen;
    }
}

TEST(Politkarte, InformationsfarbenUndUnbekannterModus) {
    auto m = spiel(3);
    m->laenderfarben(40, 1) = 15;
    m->laenderfarben(40, 2) = 0;
    m->laenderfarben(40, 3) = 8;
    EXPECT_EQ(politfarbe(*m, 3, s, 40), rgb(240, 0, 128));
    EXPECT_EQ(politfarbe(*m, 0, s, 40), std::nullopt);
    EXPECT_EQ(politfarbe(*m, 4, s, 40), std::nullopt);
}

// Column by column, row by row: a cell no table decides takes the colour drawn before it,
// black for the first cell drawn.
TEST(Politkarte, UebertrageneFarbe) {
    auto m = spiel(2);
    land(*m, 3, 3, 1, 2, 50);   // first cells drawn, no relation: black
    land(*m, 3, 3, 10, 10, 40); // at war
    land(*m, 3, 3, 11, 11, 51); // none: takes the war colour from the cell above
    land(*m, 4, 4, 1, 1, 52);   // none: next column starts with the last colour
    land(*m, 9, 9, 30, 30, s);  // own state: the entries at (s, s)
    m->kriegsstatus(s, 40) = wahr;
    m->allianzstatus(s, s) = wahr;
    QImage bild = neuesPolitbild();
    zeichenwut(*m, bild);
    EXPECT_EQ(mitte(bild, 3, 1), rgb(0, 0, 0));
    EXPECT_EQ(mitte(bild, 3, 2), rgb(0, 0, 0));
    EXPECT_EQ(mitte(bild, 3, 10), rgb(90, 90, 90));
    EXPECT_EQ(mitte(bild, 3, 11), rgb(90, 90, 90));
    EXPECT_EQ(mitte(bild, 4, 1), rgb(90, 90, 90));
    EXPECT_EQ(mitte(bild, 9, 30), rgb(150, 60, 200));
    EXPECT_EQ(mitte(bild, 5, 5), meerfarbe);

    // Each redraw starts again from black.
    zeichenwut(*m, bild);
    EXPECT_EQ(mitte(bild, 3, 1), rgb(0, 0, 0));
}

TEST(Politkarte, ModuswechselErsetztNurLand) {
    auto m = spiel(3);
    land(*m, 10, 20, 10, 20, 40);
    m->laenderfarben(40, 1) = 1;
    QImage bild = neuesPolitbild();
    zeichenwut(*m, bild);
    const QImage info = bild;
    m->kartenmodus = 1;
    zeichenwut(*m, bild);
    m->kartenmodus = 9; // draws nothing
    const QImage handel = bild;
    zeichenwut(*m, bild);
    EXPECT_TRUE(bild == handel);
    for (int y = 0; y < polithoehe; ++y)
        for (int x = 0; x < politbreite; ++x) {
            const bool meer = info.pixel(x, y) == meerfarbe;
            EXPECT_EQ(meer, handel.pixel(x, y) == meerfarbe) << x << "," << y;
            if (!meer) {
                ASSERT_EQ(handel.pixel(x, y), rgb(120, 0, 0));
            }
        }
}

// A block at the east edge is cut at the picture's last column; nothing of it reaches the next
// line's first pixels. The whole picture is compared with the block geometry.
TEST(Politkarte, BlockAmOstrandBleibtInSeinerZeile) {
    const Zelle faelle[] = {{104, 2}, {104, 64}, {104, 1}, {103, 2}, {1, 2}};
    for (const Zelle z : faelle) {
        SCOPED_TRACE(testing::Message() << z.x << "," << z.y);
        auto m = spiel(3);
        m->karte(z.x, z.y) = 40;
        m->laenderfarben(40, 1) = 15;
        QImage bild = neuesPolitbild();
        zeichenwut(*m, bild);
        const int links = z.y % 2 ? 6 * z.x - 6 : 6 * z.x - 3;
        for (int y = 0; y < polithoehe; ++y)
            for (int x = 0; x < politbreite; ++x) {
                const bool block = x >= links && x < links + 6 && y >= 6 * z.y - 6 && y < 6 * z.y;
                ASSERT_EQ(bild.pixel(x, y), block ? rgb(240, 0, 0) : meerfarbe) << x << "," << y;
            }
    }
}

TEST(Politkarte, ZelleUnterDemPunkt) {
    const struct {
        int x, y;
        std::optional<Zelle> zelle;
    } faelle[] = {
        {3, 6, Zelle{1, 2}},      {2, 6, std::nullopt},    {2, 5, Zelle{1, 1}},
        {0, 6, std::nullopt},     {1, 11, std::nullopt},   {0, 0, Zelle{1, 1}},
        {5, 5, Zelle{1, 1}},      {6, 0, Zelle{2, 1}},     {8, 11, Zelle{1, 2}},
        {9, 6, Zelle{2, 2}},      {623, 0, Zelle{104, 1}}, {623, 6, Zelle{104, 2}},
        {620, 11, Zelle{103, 2}}, {624, 0, std::nullopt},  {629, 6, std::nullopt},
        {0, 389, Zelle{1, 65}},   {0, 390, std::nullopt},  {-1, 0, std::nullopt},
        {0, -1, std::nullopt},    {-6, 0, std::nullopt},   {623, 389, Zelle{104, 65}},
    };
    for (const auto& f : faelle) EXPECT_EQ(zelleUnterPunkt(f.x, f.y), f.zelle) << f.x << "," << f.y;
}

// Over generated worlds: every painted pixel maps back to the cell that painted it, every
// land cell shows, and the sea stays where there is no land.
TEST(Politkarte, JederBlockpunktFuehrtZuSeinerZelle) {
    for (std::uint64_t saat : {1u, 2u, 3u}) {
        auto m = fixtur::erzeugteWelt(saat);
        m->kartenmodus = 3;
        m->aktspieler = 1;
        QImage bild = neuesPolitbild();
        zeichenwut(*m, bild);
        for (int y = 0; y < polithoehe; ++y)
            for (int x = 0; x < politbreite; ++x) {
                const auto z = zelleUnterPunkt(x, y);
                const int c = z ? m->karte(z->x, z->y) : 0;
                const QRgb erwartet =
                    c == 0 ? meerfarbe
                           : qRgb(16 * m->laenderfarben(c, 1), 16 * m->laenderfarben(c, 2),
                                  16 * m->laenderfarben(c, 3));
                ASSERT_EQ(bild.pixel(x, y), erwartet) << saat << ": " << x << "," << y;
                if (z) {
                    ASSERT_GE(x, politspalte(z->x, z->y));
                    ASSERT_LT(x, politspalte(z->x, z->y) + 6);
                }
            }
    }
}

// Before any player owns a state there is no relation to colour by: trade and political modes
// draw the land black instead of reading outside the tables; information mode needs none.
TEST(Politkarte, OhneEigenenStaat) {
    for (int modus : {1, 2, 3}) {
        auto m = spiel(modus);
        m->spielerstaat(1) = 0;
        land(*m, 5, 6, 5, 6, 40);
        m->laenderfarben(40, 2) = 3;
        QImage bild = neuesPolitbild();
        zeichenwut(*m, bild);
        EXPECT_EQ(mitte(bild, 5, 5), modus == 3 ? rgb(0, 48, 0) : rgb(0, 0, 0)) << modus;
        m->aktspieler = 5; // raised past the last player
        zeichenwut(*m, bild);
        EXPECT_EQ(mitte(bild, 6, 6), modus == 3 ? rgb(0, 48, 0) : rgb(0, 0, 0)) << modus;
    }
}

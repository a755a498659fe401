// Tile numbers, the painted world picture and the minimap points, on hand-made maps and on
// generated worlds.
#include "fixtures/kartenfixtur.h"
#include "strategy/kacheln.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <set>

using namespace tessaron;

namespace {

struct Zellfall {
    const char* name;
    int x, y;
    std::vector<Zelle> land;
    int kachel;
};

TEST(Kacheln, KuestenmaskeFuerWasser) {
    const std::vector<Zellfall> faelle{
        {"ungerade, oben links", 10, 11, {{9, 10}}, 1},
        {"gerade, oben links", 10, 12, {{10, 11}}, 1},
        {"gerade, (x-1, y-1) ist nicht oben links", 10, 12, {{9, 11}}, 0},
        {"ungerade, oben rechts", 10, 11, {{10, 10}}, 2},
        {"gerade, oben rechts", 10, 12, {{11, 11}}, 2},
        {"rechts", 10, 11, {{11, 11}}, 4},
        {"ungerade, unten rechts", 10, 11, {{10, 12}}, 8},
        {"gerade, unten rechts", 10, 12, {{11, 13}}, 8},
        {"ungerade, unten links", 10, 11, {{9, 12}}, 16},
        {"gerade, unten links", 10, 12, {{10, 13}}, 16},
        {"links", 10, 12, {{9, 12}}, 32},
        {"Binnensee: Land ringsum",
         10,
         11,
         {{9, 10}, {10, 10}, {11, 11}, {10, 12}, {9, 12}, {9, 11}},
         63},
        {"Spalte 104 sieht Spalte 1 nicht", 104, 11, {{1, 11}, {1, 10}, {1, 12}}, 0},
        {"Spalte 1 sieht Spalte 104 nicht", 1, 12, {{104, 12}, {104, 11}, {104, 13}}, 0},
        {"Ecke oben links", 1, 1, {{2, 1}, {1, 2}}, 4 + 8},
        {"unterste Zeile", 50, 65, {{49, 64}, {50, 64}}, 1 + 2},
        // The last column and the last row are inside the map like any other.
        {"ungerade, rechts ist Spalte 104", 103, 11, {{104, 11}}, 4},
        {"gerade, oben rechts in Spalte 104", 103, 12, {{104, 11}}, 2},
        {"gerade, unten rechts in Spalte 104", 103, 12, {{104, 13}}, 8},
        {"Spalte 104, gerade, oben links", 104, 12, {{104, 11}}, 1},
        {"gerade, unten in Zeile 65", 50, 64, {{50, 65}, {51, 65}}, 8 + 16},
        {"Ecke unten rechts", 104, 64, {{104, 65}, {104, 63}, {103, 64}}, 16 + 1 + 32},
        {"Zeile 65, Spalte 104", 104, 65, {{103, 65}, {104, 64}}, 32 + 2},
    };
    for (const Zellfall& f : faelle) {
        SCOPED_TRACE(f.name);
        auto m = fixtur::leereKarte();
        for (Zelle z : f.land) m->karte(z.x, z.y) = 5;
        EXPECT_EQ(kuestenmaske(*m, f.x, f.y), f.kachel);
        EXPECT_EQ(kachelnummer(*m, f.x, f.y), f.kachel);
    }
}

TEST(Kacheln, LandNachKlasseReliefUndWald) {
    struct Fall {
        int gelaende, reliefzone, bewaldet, kachel;
    };
    const Fall faelle[] = {
        {0, 5, 0, 100}, {0, 5, -1, 100}, {1, 3, 0, 65},  {1, 9, -1, 89}, {2, 3, 0, 66},
        {2, 9, 0, 90},  {3, 0, 0, 63},   {3, 7, -1, 64}, {4, 0, -1, 68}, {6, 4, 0, 75},
        {9, 0, 0, 87},  {9, 0, -1, 88},  {5, 0, 1, 71}, // only -1 counts as wooded
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.gelaende << "/" << f.reliefzone << "/" << f.bewaldet);
        auto m = fixtur::leereKarte();
        m->karte(30, 30) = 12;
        m->gelaende(30, 30) = static_cast<Integer>(f.gelaende);
        m->reliefzone(30, 30) = static_cast<Integer>(f.reliefzone);
        m->bewaldet(30, 30) = static_cast<Integer>(f.bewaldet);
        EXPECT_EQ(kachelnummer(*m, 30, 30), f.kachel);
    }
}

// A sheet whose every pixel says which cell and which spot of it it is.
QImage kennbogen() {
    QImage bogen(1890, 60, QImage::Format_RGB888);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 1890; ++x)
            bogen.setPixel(x, y, qRgb(63 * (y / 30) + x / 30, x % 30, y % 30));
    return bogen;
}

void pruefeWeltbild(const Module1& m, const QImage& bild) {
    ASSERT_EQ(bild.size(), QSize(3120, 1950));
    for (int y = 1; y <= kartenhoehe; ++y)
        for (int x = 1; x <= kartenbreite; ++x) {
            const int n = kachelnummer(m, x, y);
            const int links = 30 * (x - 1) + (y % 2 == 0 ? 15 : 0);
            for (int i : {0, 7, 14, 15, 29}) {
                if (links + i >= 3120) continue;
                ASSERT_EQ(bild.pixel(links + i, 30 * y - 30 + i), qRgb(n, i, i))
                    << "Zelle " << x << "," << y;
            }
        }
    // Even rows: the left half cell is the right half of the row's last cell.
    for (int y = 2; y <= kartenhoehe; y += 2)
        for (int i = 0; i < 15; ++i)
            ASSERT_EQ(bild.pixel(i, 30 * y - 30 + 3), qRgb(kachelnummer(m, 104, y), 15 + i, 3));
}

TEST(Kacheln, WeltbildKleineKarte) {
    auto m = fixtur::leereKarte();
    fixtur::land(*m, 100, 104, 2, 9, 3);
    fixtur::land(*m, 1, 4, 4, 6, 4);
    m->gelaende(104, 4) = 6;
    m->bewaldet(104, 4) = wahr;
    m->gelaende(103, 2) = 1;
    m->reliefzone(103, 2) = 9;
    const QImage bild = weltbild(*m, kennbogen());
    pruefeWeltbild(*m, bild);
    EXPECT_EQ(bild.pixel(3105, 90), qRgb(76, 0, 0));  // cell 104, row 4, cut off at 3119
    EXPECT_EQ(bild.pixel(0, 90), qRgb(76, 15, 0));    // ... and its right half at the left end
    EXPECT_EQ(bild.pixel(3075, 30), qRgb(89, 0, 0));  // a mountain in snow
    EXPECT_EQ(bild.pixel(3105, 30), qRgb(100, 0, 0)); // unclassified land is blank
}

TEST(Kacheln, BeschaedigteDatenLesenNichtUeberDenBogen) {
    auto m = fixtur::leereKarte();
    m->karte(5, 5) = 1;
    m->gelaende(5, 5) = 1;
    m->reliefzone(5, 5) = 30; // 173: no such cell
    EXPECT_EQ(kachelnummer(*m, 5, 5), 173);
    const QImage bild = weltbild(*m, kennbogen());
    EXPECT_EQ(bild.pixel(120, 120), qRgb(100, 0, 0));
}

TEST(Kacheln, WeltbildUndMinimapAufErzeugtenKarten) {
    for (std::uint64_t saat : {3u, 1977u, 20261212u}) {
        SCOPED_TRACE(saat);
        auto m = fixtur::erzeugteWelt(saat);
        std::set<int> kacheln;
        int land = 0;
        for (int x = 1; x <= kartenbreite; ++x)
            for (int y = 1; y <= kartenhoehe; ++y) {
                const int n = kachelnummer(*m, x, y);
                kacheln.insert(n);
                if (m->karte(x, y) != 0) {
                    ++land;
                    EXPECT_TRUE((n >= 63 && n <= 90) || n == 100) << n;
                } else {
                    EXPECT_TRUE(n >= 0 && n <= 63) << n;
                }
            }
        EXPECT_GT(kacheln.size(), 40u); // coasts of many shapes and many land classes
        pruefeWeltbild(*m, weltbild(*m, kennbogen()));
        EXPECT_EQ(minimappunkte(*m).size(), 4u * static_cast<unsigned>(land));
    }
}

// Any part of the world, painted from a sheet s times as fine onto a canvas s times as fine,
// is the world picture with each pixel grown to s x s: the same tiles in the same places,
// the half-cell shift and the wrap at the west edge included.
TEST(Kacheln, AusschnittAusFeineremBogen) {
    auto m = fixtur::erzeugteWelt(1977);
    const Kachelplan plan = kachelplan(*m);
    const QImage welt = weltbild(*m, kennbogen());
    const QRect bereiche[] = {
        {0, 0, 640, 400},       // top left: the wrapped half cells
        {2490, 1550, 630, 400}, // bottom right corner
        {1237, 811, 640, 400},  // cut through cells on every side
        {3100, 40, 20, 3},      // a sliver
    };
    for (int s : {1, 2, 3}) {
        const QImage bogen = kennbogen().scaled(kennbogen().size() * s);
        for (const QRect& bereich : bereiche) {
            SCOPED_TRACE(testing::Message()
                         << "Faktor " << s << ", " << bereich.x() << "," << bereich.y());
            QImage bild(bereich.size() * s, QImage::Format_RGB32);
            bild.setDevicePixelRatio(s);
            bild.fill(Qt::magenta);
            QPainter p(&bild);
            p.translate(-bereich.topLeft());
            weltausschnittMalen(plan, bogen, p, bereich);
            p.end();
            bild.setDevicePixelRatio(1);
            EXPECT_EQ(bild, welt.copy(bereich).scaled(bereich.size() * s));
        }
    }
    // A plan that does not fit the map paints nothing rather than reading past it.
    QImage leer(30, 30, QImage::Format_RGB32);
    leer.fill(Qt::magenta);
    QPainter p(&leer);
    weltausschnittMalen(Kachelplan(5, 1), kennbogen(), p, leer.rect());
    p.end();
    EXPECT_EQ(leer.pixel(10, 10), QColor(Qt::magenta).rgb());
}

TEST(Kacheln, MinimappunkteUndIhrBild) {
    auto m = fixtur::leereKarte();
    m->karte(1, 1) = 1;
    m->karte(2, 2) = 1;
    m->karte(104, 65) = 1;
    const std::vector<QPoint> punkte = minimappunkte(*m);
    ASSERT_EQ(punkte.size(), 12u);
    const std::vector<QPoint> ersteZelle(punkte.begin(), punkte.begin() + 4);
    EXPECT_EQ(ersteZelle, (std::vector<QPoint>{{7, 7}, {7, -8}, {-8, 7}, {-8, -8}}));
    EXPECT_EQ(punkte[4], QPoint(52, 37)); // even row: 15 twips further right

    QImage bild(205, 126, QImage::Format_RGB32);
    bild.fill(Qt::white);
    minimapMalen(*m, bild, qRgb(0, 0, 0));
    std::set<std::pair<int, int>> gesetzt;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) == qRgb(0, 0, 0)) gesetzt.insert({x, y});
    // Cell (1, 1) keeps one pixel; (2, 2) sits a pixel right of an odd row's block; the
    // south-east corner cell lies beyond this picture's inner area.
    const std::set<std::pair<int, int>> erwartet{{0, 0}, {2, 1}, {3, 1}, {2, 2}, {3, 2}};
    EXPECT_EQ(gesetzt, erwartet);
}

} // namespace

// The strategic map's tiles at the device pixel ratio the test runner asks for (1, 2, and the
// fractional 1.25 and 1.5): every shown cell is the tile painted for that scale, pixel for
// pixel, while the world pictures and "map.jpg" keep the design's size; a minimap click
// between pixels counts for the pixel it lies in.

#include "fixtures/feinschirm.h"
#include "fixtures/strategiekarte.h"
#include "platform/scharfbild.h"
#include "strategy/kacheln.h"

#include <QFrame>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace tessaron {

using Kachelbild = Strategiekarte;

struct GezeigteZelle {
    int x, y;
    QRect imFenster; // in Frame1
};

// The cells of both world pictures that lie wholly inside the map window.
inline std::vector<GezeigteZelle> ganzGezeigt(haupt& h) {
    std::vector<GezeigteZelle> zellen;
    for (Bildflaeche* bild : {h.Picture1, h.Picture2})
        for (int y = 1; y <= kartenhoehe; ++y)
            for (int x = 1; x <= kartenbreite; ++x) {
                const QRect r(bild->pos() + QPoint(kachel * (x - 1) + (y % 2 ? 0 : kachel / 2),
                                                   kachel * (y - 1)),
                              QSize(kachel, kachel));
                if (h.Frame1->rect().contains(r)) zellen.push_back({x, y, r});
            }
    return zellen;
}

inline void zeigtDieKachelnDesSchirms(haupt& h, const Module1& m) {
    const int f = skala();
    const QImage bogen = rgb(QImage(variantenpfad(":/bilder/kachelbogen.bmp", f)));
    ASSERT_EQ(bogen.size(), QSize(1890, 60) * f);
    const QImage fenster = abbild(h.Frame1, h.Frame1->rect());
    ASSERT_EQ(fenster.size(), h.Frame1->size() * f);
    const std::vector<GezeigteZelle> zellen = ganzGezeigt(h);
    ASSERT_GT(zellen.size(), 200u);
    for (const GezeigteZelle& z : zellen) {
        const int n = kachelnummer(m, z.x, z.y);
        const QRect quelle((n % bogenspalten) * kachel * f, (n / bogenspalten) * kachel * f,
                           kachel * f, kachel * f);
        ASSERT_EQ(fenster.copy(QRect(z.imFenster.topLeft() * f, z.imFenster.size() * f)),
                  bogen.copy(quelle))
            << "Zelle " << z.x << "," << z.y;
    }
}

// The tile of the cell of the world picture that shows its pixel (wx, wy); even rows begin
// with the last cell. The plan is made once a check, which asks four times a device pixel.
inline int kachelAn(const Kachelplan& plan, int wx, int wy) {
    const int y = wy / kachel + 1;
    const int x = (wx - (y % 2 ? 0 : kachel / 2) + kachel) / kachel;
    return plan[std::size_t(y - 1) * kartenbreite + (x == 0 ? kartenbreite : x) - 1];
}

// At any ratio, whole or not: every device pixel of the map window shows a colour of a tile
// that covers part of that pixel, so no pixel stays unpainted where two tiles meet.
inline void jederPunktAusSeinenKacheln(haupt& h, const Module1& m) {
    const qreal d = h.devicePixelRatioF();
    const QImage bogen = rgb(scharfbild(":/bilder/kachelbogen.bmp", d).toImage());
    const int f = bogen.width() / (bogenspalten * kachel);
    std::vector<std::set<QRgb>> farben(bogenspalten * bogenzeilen);
    for (int y = 0; y < bogen.height(); ++y)
        for (int x = 0; x < bogen.width(); ++x)
            farben[(y / kachel / f) * bogenspalten + x / kachel / f].insert(bogen.pixel(x, y));
    const Kachelplan plan = kachelplan(m);
    const QImage schirm = rgb(h.grab().toImage()); // as the window shows it, from its origin
    const QRect fenster = h.Frame1->geometry();
    const QPoint welt = h.Frame1->pos() + h.Picture1->pos();
    int fehler = 0;
    for (int py = int(std::ceil(fenster.top() * d)); py < int(fenster.bottom() * d); ++py)
        for (int px = int(std::ceil(fenster.left() * d)); px < int(fenster.right() * d); ++px) {
            std::array<int, 4> kacheln{}; // of the corners of the device pixel, slightly inside
            std::size_t zahl = 0;
            for (qreal ex : {0.05, 0.95})
                for (qreal ey : {0.05, 0.95}) {
                    const int wx = int(std::floor((px + ex) / d)) - welt.x();
                    const int wy = int(std::floor((py + ey) / d)) - welt.y();
                    if (wy >= 0 && wy < welthoehe)
                        kacheln[zahl++] =
                            kachelAn(plan, ((wx % weltbreite) + weltbreite) % weltbreite, wy);
                }
            const QRgb p = schirm.pixel(px, py);
            const bool passt = std::any_of(kacheln.begin(), kacheln.begin() + zahl,
                                           [&](int n) { return farben[n].count(p); });
            if (zahl > 0 && !passt && ++fehler <= 5)
                ADD_FAILURE() << "Punkt " << px << "," << py << " zeigt " << std::hex << p;
        }
    EXPECT_EQ(fehler, 0);
}

// Views with a west edge of a picture in the window and without, at odd and even rows alike.
TEST_F(Kachelbild, KeineNahtBeiJedemMass) {
    haupt& h = laden();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    jederPunktAusSeinenKacheln(h, m);
    for (const QPoint klick : {QPoint(7, 62), QPoint(20, 30), QPoint(200, 100), QPoint(3, 120)}) {
        SCOPED_TRACE(testing::Message() << klick.x() << "," << klick.y());
        QTest::mouseClick(h.Picture3, Qt::LeftButton, {}, klick);
        jederPunktAusSeinenKacheln(h, m);
    }
    // Scrolling moves by 3 pixels a tick, so the pictures stand at every phase of a device pixel.
    m.scrollrichtung.fuellen(falsch);
    flagge(m.scrollrichtung, Richtung::runter) = wahr;
    flagge(m.scrollrichtung, Richtung::links) = wahr;
    for (int takt = 1; takt <= 3; ++takt) {
        SCOPED_TRACE(testing::Message() << "Takt " << takt);
        h.Timer1_Timer();
        jederPunktAusSeinenKacheln(h, m);
    }
}

// Pixel for pixel where a tile covers whole device pixels; at a fractional ratio the tiles are
// scaled, and every device pixel shows one of its tiles.
inline void zeigtDieKacheln(haupt& h, const Module1& m) {
    if (qApp->devicePixelRatio() == skala())
        zeigtDieKachelnDesSchirms(h, m);
    else
        jederPunktAusSeinenKacheln(h, m);
}

TEST_F(Kachelbild, JedeZelleInDerAufloesungDesSchirms) {
    haupt& h = laden();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    zeigtDieKacheln(h, m);
    // At the west edge both pictures share the window; the fine tiles join there too.
    QTest::mouseClick(h.Picture3, Qt::LeftButton, {}, QPoint(7, 62));
    ASSERT_LT(h.Picture1->x(), 0);
    ASSERT_GT(h.Picture2->x(), 0);
    zeigtDieKacheln(h, m);
    // The pictures, and the file copy of the world, stay at the design's size.
    for (Bildflaeche* bild : {h.Picture1, h.Picture2}) {
        EXPECT_EQ(bild->bild().size(), QSize(weltbreite, welthoehe));
        EXPECT_EQ(bild->bild().devicePixelRatio(), 1.0);
        EXPECT_EQ(bild->size(), QSize(weltbreite, welthoehe));
    }
    EXPECT_EQ(QImage("map.jpg").size(), QSize(weltbreite, welthoehe));
}

// The finer sheet carries detail of its own: not every 2 x 2 block is one colour.
TEST_F(Kachelbild, FeinerBogenIstNichtNurVergroessert) {
    if (skala() < 2) GTEST_SKIP() << "only on a fine screen";
    const QImage bogen = rgb(QImage(variantenpfad(":/bilder/kachelbogen.bmp", skala())));
    int eigen = 0;
    for (int y = 0; y + 1 < bogen.height(); y += 2)
        for (int x = 0; x + 1 < bogen.width(); x += 2) {
            const QRgb p = bogen.pixel(x, y);
            eigen += p != bogen.pixel(x + 1, y) || p != bogen.pixel(x, y + 1) ||
                     p != bogen.pixel(x + 1, y + 1);
        }
    EXPECT_GT(eigen, bogen.width() * bogen.height() / 4 / 10);
}

// The red frames stay inside the minimap's sunken border wherever the view stands, also where
// a frame leaves the minimap at an edge; inside, the frame still shows.
TEST_F(Kachelbild, MinimaprahmenBleibtInnerhalbDesRandes) {
    haupt& h = laden();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h));
    const qreal d = h.devicePixelRatioF();
    const QRect minimap = h.Picture3->geometry();
    const QRect innen = minimap.adjusted(2, 2, -2, -2);
    ASSERT_EQ(h.Picture3->rand(), 2);
    const QPoint klicks[] = {{3, 3}, {206, 127}, {100, 127}, {206, 60}, {3, 60}, {100, 3}};
    for (const QPoint klick : klicks) {
        SCOPED_TRACE(testing::Message() << klick.x() << "," << klick.y());
        QTest::mouseClick(h.Picture3, Qt::LeftButton, {}, klick);
        const QImage schirm = rgb(h.grab().toImage());
        int imRand = 0, drinnen = 0;
        for (int py = int(minimap.top() * d); py < (minimap.bottom() + 1) * d; ++py)
            for (int px = int(minimap.left() * d); px < (minimap.right() + 1) * d; ++px) {
                if (schirm.pixel(px, py) != qRgb(255, 0, 0)) continue;
                const QRectF punkt(px / d, py / d, 1 / d, 1 / d); // in window pixels
                drinnen += QRectF(innen).contains(punkt);
                imRand += QRectF(minimap).contains(punkt) && !QRectF(innen).intersects(punkt);
            }
        EXPECT_EQ(imRand, 0);
        EXPECT_GT(drinnen, 0);
    }
}

// A position inside a minimap pixel selects that pixel's view, never the next one.
TEST_F(Kachelbild, MinimapKlickNimmtDenGanzenTeil) {
    haupt& h = laden();
    const struct {
        QPointF ort;
        QPoint pixel; // in the image, inside the 2-pixel border
    } faelle[] = {
        {{7.0, 62.0}, {5, 60}},        {{7.5, 62.5}, {5, 60}},      {{7.99, 62.99}, {5, 60}},
        {{102.5, 127.75}, {100, 125}}, {{150.25, 40.5}, {148, 38}}, {{2.5, 2.5}, {0, 0}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(testing::Message() << fall.ort.x() << "," << fall.ort.y());
        Ansicht soll = anfangsansicht(m);
        soll.minimapklick(15 * fall.pixel.x(), 15 * fall.pixel.y());
        klickBei(h.Picture3, fall.ort);
        EXPECT_EQ(h.ansicht(), soll);
    }
}

} // namespace tessaron

#include "strategy/kacheln.h"

#include "state/texte.h"

#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace tessaron {

namespace {

int zeilenversatz(int y) {
    return tessaron::zeilenversatz(strategiemass, y);
}

// Copies line r of cell n to the picture line z at x = zx, cut at the picture's left and right
// edges.
void kachelzeileKopieren(const QImage& bogen, int n, int r, QRgb* z, int zx, int breite) {
    const int sx = (n % bogenspalten) * kachel, sy = (n / bogenspalten) * kachel;
    const int von = std::max(0, -zx), bis = std::min(kachel, breite - zx);
    if (bis <= von) return;
    const auto* q = reinterpret_cast<const QRgb*>(bogen.constScanLine(sy + r)) + sx + von;
    std::memcpy(z + zx + von, q, static_cast<std::size_t>(bis - von) * sizeof(QRgb));
}

// At a fractional scale a tile's edges fall between device pixels, and the pixel on a shared
// edge may be left to neither tile. Rounding every edge to a device pixel, the same way for the
// two tiles that share it, lets them meet without a gap.
QRectF aufGeraetepixel(const QRect& r, const QTransform& geraet, const QTransform& zurueck) {
    if (geraet.type() > QTransform::TxScale) return r;
    const QRectF g = geraet.mapRect(QRectF(r));
    const QRectF gerundet(QPointF(std::round(g.left()), std::round(g.top())),
                          QPointF(std::round(g.right()), std::round(g.bottom())));
    return zurueck.mapRect(gerundet);
}

} // namespace

Integer kuestenmaske(const Module1& m, int x, int y) {
    int maske = 0;
    for (const Kuestenbit& b : kuestenbits) {
        const Zelle n = nachbar({x, y}, b.richtung);
        if (imGitter(n) && m.karte(n.x, n.y) != 0) maske += b.wert;
    }
    return static_cast<Integer>(maske);
}

Integer kachelnummer(const Module1& m, int x, int y) {
    if (m.karte(x, y) == 0) return kuestenmaske(m, x, y);
    Integer kachelnr = leerkachel;
    const Integer g = m.gelaende(x, y);
    if (g == 1) kachelnr = static_cast<Integer>(landkachel(m.reliefzone(x, y), Landkachel::berg));
    if (g == 2) kachelnr = static_cast<Integer>(landkachel(m.reliefzone(x, y), Landkachel::huegel));
    if (g > 2) {
        const bool wald = m.bewaldet(x, y) == wahr;
        kachelnr = static_cast<Integer>(landkachel(g, wald ? Landkachel::wald : Landkachel::offen));
    }
    return kachelnr;
}

Kachelplan kachelplan(const Module1& m) {
    constexpr int zellen = bogenspalten * bogenzeilen;
    Kachelplan plan;
    plan.reserve(std::size_t(kartenbreite) * kartenhoehe);
    for (int y = 1; y <= kartenhoehe; ++y)
        for (int x = 1; x <= kartenbreite; ++x) {
            const int n = kachelnummer(m, x, y);
            // Damaged map data must not read past the sheet; such a cell stays blank.
            plan.push_back(n < 0 || n >= zellen ? leerkachel : n);
        }
    return plan;
}

void weltbildMalen(const Kachelplan& plan, const QImage& kachelbogen, QImage& ziel) {
    // One format for sheet and picture, so every tile row is a plain copy.
    const QImage bogen = kachelbogen.format() == QImage::Format_RGB32
                             ? kachelbogen
                             : kachelbogen.convertToFormat(QImage::Format_RGB32);
    if (ziel.size() != QSize(weltbreite, welthoehe) || ziel.format() != QImage::Format_RGB32)
        ziel = QImage(weltbreite, welthoehe, QImage::Format_RGB32);
    if (plan.size() != std::size_t(kartenbreite) * kartenhoehe) return;
    // Row by row and line by line, so the picture is written front to back like one long copy.
    for (int y = 1; y <= kartenhoehe; ++y) {
        const int* nummern = plan.data() + std::size_t(y - 1) * kartenbreite;
        const int versatz = zeilenversatz(y);
        for (int r = 0; r < kachel; ++r) {
            auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(kachel * (y - 1) + r));
            for (int x = 1; x <= kartenbreite; ++x)
                kachelzeileKopieren(bogen, nummern[x - 1], r, z, kachel * (x - 1) + versatz,
                                    weltbreite);
            // Even rows paint the last cell once more at the west edge, so the picture joins
            // seamlessly with a copy of itself.
            if (versatz != 0)
                kachelzeileKopieren(bogen, nummern[kartenbreite - 1], r, z, -versatz, weltbreite);
        }
    }
}

void weltbildMalen(const Module1& m, const QImage& kachelbogen, QImage& ziel) {
    weltbildMalen(kachelplan(m), kachelbogen, ziel);
}

QImage weltbild(const Module1& m, const QImage& kachelbogen) {
    QImage bild;
    weltbildMalen(m, kachelbogen, bild);
    return bild;
}

void weltausschnittMalen(const Kachelplan& plan, const QImage& kachelbogen, QPainter& p,
                         const QRect& bereich) {
    if (plan.size() != std::size_t(kartenbreite) * kartenhoehe) return;
    const int s = std::max(1, kachelbogen.width() / (bogenspalten * kachel));
    const QTransform geraet = p.deviceTransform();
    const QTransform zurueck = geraet.inverted();
    auto malen = [&](int n, int zx, int zy) {
        const QRect ziel(zx, zy, kachel, kachel);
        if (!ziel.intersects(bereich)) return;
        const QPoint quelle((n % bogenspalten) * kachel, (n / bogenspalten) * kachel);
        p.drawImage(aufGeraetepixel(ziel, geraet, zurueck), kachelbogen,
                    QRect(quelle * s, QSize(kachel, kachel) * s));
    };
    const int yVon = std::max(1, bereich.top() / kachel + 1);
    const int yBis = std::min(kartenhoehe, bereich.bottom() / kachel + 1);
    for (int y = yVon; y <= yBis; ++y) {
        const int* nummern = plan.data() + std::size_t(y - 1) * kartenbreite;
        const int versatz = zeilenversatz(y), zy = kachel * (y - 1);
        for (int x = 1; x <= kartenbreite; ++x)
            malen(nummern[x - 1], kachel * (x - 1) + versatz, zy);
        if (versatz != 0) malen(nummern[kartenbreite - 1], -versatz, zy);
    }
}

std::vector<QPoint> minimappunkte(const Module1& m) {
    std::vector<QPoint> punkte;
    for (int x = 1; x <= kartenbreite; ++x)
        for (int y = 1; y <= kartenhoehe; ++y) {
            if (m.karte(x, y) == 0) continue;
            // One point per quarter of the cell's block (a map pixel is a minimap twip), 8 twips
            // up and left of the quarter's corner.
            const int versatz = zeilenversatz(y) - 8;
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b)
                    punkte.emplace_back(30 * x - 15 * a + versatz, 30 * y - 15 * b - 8);
        }
    return punkte;
}

void minimapMalen(const Module1& m, QImage& bild, QRgb vordergrund) {
    for (const QPoint& t : minimappunkte(m)) {
        if (t.x() < 0 || t.y() < 0) continue; // off the picture's top or left edge
        const int px = t.x() / twipsProPixel, py = t.y() / twipsProPixel;
        if (px < bild.width() && py < bild.height()) bild.setPixel(px, py, vordergrund);
    }
}

} // namespace tessaron

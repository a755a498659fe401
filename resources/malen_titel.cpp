// The title picture: the map on parchment, a ribbon for the status line, the name on top.

#include "malen_titel.h"
#include "malen_bilder.h"
#include "malen_grund.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The status line of the title screen sits on this ribbon.
void maleBand(QPainter& p, const QImage& papier, int skala) {
    const QColor tinte(60, 40, 22);
    // Draws one tail; richtung −1 is left, +1 right. Left: x0 = 70, x1 = 18, notch at (34, 152).
    // Tails go first so the band covers their inner ends.
    auto ende = [&](double richtung) {
        const double x0 = 400 + richtung * 330, x1 = 400 + richtung * 382;
        QPainterPath schwanz(QPointF(x0, 120));
        schwanz.lineTo(QPointF(x1, 120));
        schwanz.lineTo(QPointF(x1 - richtung * 16, 152));
        schwanz.lineTo(QPointF(x1, 184));
        schwanz.lineTo(QPointF(x0, 184));
        schwanz.closeSubpath();
        p.fillPath(schwanz.translated(3, 4), QColor(40, 25, 10, 70));
        QLinearGradient g(0, 120, 0, 184);
        g.setColorAt(0, QColor(200, 180, 140));
        g.setColorAt(1, QColor(165, 140, 100));
        p.setPen(QPen(tinte, 1.2));
        p.setBrush(g);
        p.drawPath(schwanz);
        p.setBrush(QColor(120, 95, 65));
        // The dark triangle under the band's end reads as the fold where the ribbon turns into the
        // tail.
        p.drawPolygon(
            QPolygonF({QPointF(400 + richtung * 356, 172), QPointF(x0, 184), QPointF(x0, 172)}));
    };
    ende(-1);
    ende(1);
    // A quadratic reaches only halfway to its control point: the top edge rises to 0.25 · 102 +
    // 0.5 · 96 + 0.25 · 102 = 99 at x = 400, the bottom edge to 169.
    QPainterPath band(QPointF(44, 102));
    band.quadTo(QPointF(400, 96), QPointF(756, 102));
    band.lineTo(QPointF(756, 172));
    band.quadTo(QPointF(400, 166), QPointF(44, 172));
    band.closeSubpath();
    p.fillPath(band.translated(3, 5), QColor(40, 25, 10, 80));
    // the same paper, bleached, so the navy status line stays easy to read
    QBrush papierpinsel(papier);
    // grund has skala pixels per logical unit, so scaling the brush by 1/skala lines it up with
    // the paper beneath; the map under the band is covered.
    papierpinsel.setTransform(QTransform::fromScale(1.0 / skala, 1.0 / skala));
    p.fillPath(band, papierpinsel);
    QLinearGradient g(0, 98, 0, 172);
    g.setColorAt(0, QColor(255, 253, 242, 200));
    g.setColorAt(0.55, QColor(255, 248, 228, 150));
    g.setColorAt(1, QColor(235, 215, 175, 110));
    p.fillPath(band, g);
    // The outer 12 % at each end darkens; the middle 76 % stays clear.
    QLinearGradient seiten(44, 0, 756, 0);
    seiten.setColorAt(0, QColor(120, 90, 50, 70));
    seiten.setColorAt(0.12, QColor(120, 90, 50, 0));
    seiten.setColorAt(0.88, QColor(120, 90, 50, 0));
    seiten.setColorAt(1, QColor(120, 90, 50, 70));
    p.fillPath(band, seiten);
    p.strokePath(band, QPen(tinte, 1.4));
    p.setPen(QPen(QColor(150, 120, 80, 150), 0.8));
    p.drawLine(QPointF(52, 106.5), QPointF(748, 106.5));
    p.drawLine(QPointF(52, 167.5), QPointF(748, 167.5));
}

void maleName(QPainter& p) {
    QFont schrift("Liberation Serif");
    schrift.setBold(true);
    schrift.setPixelSize(78);
    schrift.setLetterSpacing(QFont::AbsoluteSpacing, 9);
    QPainterPath name;
    name.addText(0, 0, schrift, "TESSARON");
    const QRectF r = name.boundingRect();
    // Centred on x = 400 with its bottom at 86, inside the Name rectangle.
    name.translate(400 - r.center().x(), 86 - r.bottom());
    const QRectF lage = name.boundingRect();

    // Eight faint copies, farthest first, build a soft shadow.
    for (int i = 8; i >= 1; --i)
        p.fillPath(name.translated(i * 0.6, i * 0.8), QColor(20, 10, 0, 28));
    // The fill that follows hides the inner half of this 6-wide stroke, leaving a 3-wide dark rim.
    p.strokePath(name, QPen(QColor(40, 20, 5), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QLinearGradient gold(0, lage.top(), 0, lage.bottom());
    gold.setColorAt(0, QColor(255, 246, 200));
    gold.setColorAt(0.45, QColor(240, 192, 80));
    gold.setColorAt(0.55, QColor(176, 112, 30));
    gold.setColorAt(1, QColor(236, 186, 90));
    p.fillPath(name, gold);
    p.strokePath(name.translated(-0.6, -0.6), QPen(QColor(255, 250, 220, 120), 0.8));

    for (double richtung : {-1.0, 1.0}) { // flourishes left and right of the name
        // Lines run from 14 outside the text to x = 28 or 772, with a diamond at the text end.
        const double innen = richtung < 0 ? lage.left() - 14 : lage.right() + 14;
        const double aussen = 400 + richtung * 372, y = lage.center().y();
        p.setPen(QPen(QColor(45, 28, 12), 1.6));
        p.drawLine(QPointF(innen, y - 3), QPointF(aussen, y - 3));
        p.setPen(QPen(QColor(45, 28, 12), 0.8));
        p.drawLine(QPointF(innen, y + 2), QPointF(aussen, y + 2));
        p.setBrush(QColor(200, 150, 60));
        p.setPen(QPen(QColor(45, 28, 12), 1.0));
        p.drawPolygon(QPolygonF({QPointF(innen, y - 7), QPointF(innen + richtung * 7, y),
                                 QPointF(innen, y + 7), QPointF(innen - richtung * 7, y)}));
    }
}

void maleRahmen(QPainter& p) {
    const QColor tinte(40, 26, 14);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(tinte, 2));
    // Outer line spans 4..796, inner 10.5..789.5; the bars fill the 5.5-wide gap between.
    p.drawRect(QRectF(4, 4, 792, 592));
    p.setPen(QPen(tinte, 1));
    p.drawRect(QRectF(10.5, 10.5, 779, 579));
    // alternating bars of latitude and longitude between the two lines
    p.setPen(Qt::NoPen);
    p.setBrush(tinte);
    // Bars start 25 into each 50 step, so filled and empty 25-unit segments alternate.
    for (int x = 10; x + 25 < 790; x += 50) {
        p.drawRect(QRectF(x + 25, 5, 25, 5.5));
        p.drawRect(QRectF(x + 25, 589.5, 25, 5.5));
    }
    for (int y = 10; y + 25 < 590; y += 50) {
        p.drawRect(QRectF(5, y + 25, 5.5, 25));
        p.drawRect(QRectF(789.5, y + 25, 5.5, 25));
    }
    // Corner squares come last, over the line and bar ends.
    p.fillRect(QRectF(3, 3, 9, 9), tinte);
    p.fillRect(QRectF(788, 3, 9, 9), tinte);
    p.fillRect(QRectF(3, 588, 9, 9), tinte);
    p.fillRect(QRectF(788, 588, 9, 9), tinte);
}

// Warm light from the upper left, darkened, aged edges and a fine grain over everything.
void beleuchte(QImage& bild, int skala) {
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const double y = logisch(py, skala);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            const double dx = (x - 400.0) / 430, dy = (y - 300.0) / 330;
            // Distance is normalised to an ellipse; rand is 0 inside 0.72 and 1 from 1.22. At
            // corner (0, 0) the distance is 1.30, so brightness drops to 0.58 and blue loses a
            // further 12 %.
            const double rand = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.72) / 0.5, 0.0, 1.0);
            // Warm light centred at (180, 60) scales brightness between 0.95 and 1.05.
            const double sonne =
                std::exp(-(std::pow((x - 180.0) / 420, 2) + std::pow((y - 60.0) / 320, 2)));
            const double korn = (rauschen(x * 0.8, y * 0.8, 91) - 0.5) * 0.05;
            const double f = (1.0 - 0.42 * rand * rand) * (0.95 + 0.1 * sonne) + korn;
            zeile[px] = faerbe(zeile[px], f, f * (1 - 0.05 * rand), f * (1 - 0.12 * rand));
        }
    }
}

} // namespace

QImage maleTitel(int skala) {
    const QImage grund = pergament(skala);
    // grund stays unpainted for maleLand and the ribbon.
    QImage bild = grund;
    maleKarte(bild, grund, skala);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    skaliere(p, skala);
    maleKompass(p, Kompass);
    maleSchiff(p, QPointF(250, 228), 0.95, false);
    maleSchiff(p, QPointF(455, 568), 0.8, true);
    maleBand(p, grund, skala);
    maleName(p);
    // Painting must end before beleuchte writes pixels directly.
    p.end();
    beleuchte(bild, skala);
    // The frame comes after the lighting, so its ink is neither darkened nor grained.
    QPainter rahmen(&bild);
    rahmen.setRenderHint(QPainter::Antialiasing);
    skaliere(rahmen, skala);
    maleRahmen(rahmen);
    return bild;
}

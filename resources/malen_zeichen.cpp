// Small ink drawings on the map: mountains, hills, trees, towns, ships and the compass rose.

#include "malen_titel.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

// h sets the size; unit coordinates are scaled by h and mirrored in x when gespiegelt. With h = 20
// the sign is 32 wide, its peak 12.4 above m and its base 9 below.
void maleBerg(QPainter& p, QPointF m, double h, bool gespiegelt) {
    const double sx = gespiegelt ? -h : h;
    auto pkt = [&](double x, double y) { return m + QPointF(x * sx, y * h); };
    auto zug = [&](std::initializer_list<QPointF> punkte) {
        QPolygonF poly;
        for (const QPointF& q : punkte) poly << pkt(q.x(), q.y());
        return poly;
    };
    const QPolygonF umriss = zug({{-0.8, 0.45},
                                  {-0.32, -0.14},
                                  {-0.2, -0.06},
                                  {0.02, -0.62},
                                  {0.3, -0.14},
                                  {0.42, -0.22},
                                  {0.8, 0.45}});
    // Covers the right slope from the peak, or the left one when mirrored.
    const QPolygonF schatten =
        zug({{0.02, -0.62}, {0.3, -0.14}, {0.42, -0.22}, {0.8, 0.45}, {0.06, 0.45}, {0.14, -0.02}});
    const QPolygonF schnee =
        zug({{-0.15, -0.36}, {0.02, -0.62}, {0.17, -0.38}, {0.07, -0.43}, {-0.02, -0.33}});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 226, 192));
    p.drawPolygon(umriss);
    // the light comes from the upper left, so the shadow side depends on the mirror
    p.setBrush(gespiegelt ? QColor(200, 180, 145) : QColor(125, 98, 70));
    p.drawPolygon(schatten);
    p.setBrush(QColor(255, 253, 246));
    p.drawPolygon(schnee);
    p.setPen(QPen(QColor(60, 40, 25, 140), 0.6));
    // Three hatch strokes at t = 0.25, 0.5 and 0.75 across the shadow side.
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        p.drawLine(pkt(0.1 + 0.55 * t, -0.3 + 0.7 * t), pkt(0.1 + 0.25 * t, 0.42));
    }
    p.setPen(QPen(QColor(50, 32, 18), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Drawn open, so the base stays unlined.
    p.drawPolyline(umriss);
    p.setPen(QPen(QColor(50, 32, 18, 160), 0.7));
    p.drawPolyline(zug({{0.02, -0.62}, {0.14, -0.02}, {0.06, 0.4}}));
}

void maleHuegel(QPainter& p, QPointF m) {
    // Two arcs at ±5, each 12 wide; the apex reaches y = 0.5 · 3 + 0.5 · (−7) = −2.
    for (double dx : {-5.0, 5.0}) {
        QPainterPath bogen;
        bogen.moveTo(m + QPointF(dx - 6, 3));
        bogen.quadTo(m + QPointF(dx, -7), m + QPointF(dx + 6, 3));
        // Filling closes the open arc with a straight base, while stroking draws only the arc.
        p.fillPath(bogen, QColor(150, 120, 80, 90));
        p.strokePath(bogen, QPen(QColor(70, 48, 28), 1.0));
    }
}

void maleBaum(QPainter& p, QPointF m) {
    p.setPen(QPen(QColor(60, 40, 20), 1.2));
    p.drawLine(m + QPointF(0, 1), m + QPointF(0, 5));
    QRadialGradient krone(m + QPointF(-1.5, -3.5), 5);
    krone.setColorAt(0, QColor(150, 180, 90));
    krone.setColorAt(1, QColor(45, 85, 40));
    p.setBrush(krone);
    p.setPen(QPen(QColor(30, 45, 20), 0.8));
    // Crown radius 4 by 4.6 around (0, −2), sitting over the trunk that runs from 1 to 5 below m.
    p.drawEllipse(m + QPointF(0, -2), 4.0, 4.6);
}

void maleStadt(QPainter& p, QPointF m) {
    p.setPen(QPen(QColor(45, 28, 15), 0.9));
    p.setBrush(QColor(238, 225, 195));
    // A house 8 wide and a tower 13 tall beside it, each with a red roof; the 0.9 pen also draws
    // the flagpole.
    p.drawRect(QRectF(m + QPointF(-7, -2), QSizeF(8, 7)));
    p.drawRect(QRectF(m + QPointF(1, -8), QSizeF(6, 13)));
    p.setBrush(QColor(170, 45, 35));
    p.drawPolygon(QPolygonF({m + QPointF(-8, -2), m + QPointF(-3, -7), m + QPointF(2, -2)}));
    p.drawPolygon(QPolygonF({m + QPointF(0, -8), m + QPointF(4, -14), m + QPointF(8, -8)}));
    p.drawLine(m + QPointF(4, -14), m + QPointF(4, -18));
    p.setBrush(QColor(200, 40, 30));
    p.drawPolygon(QPolygonF({m + QPointF(4, -18), m + QPointF(8, -16.5), m + QPointF(4, -15)}));
}

void maleSchiff(QPainter& p, QPointF ort, double s, bool gespiegelt) {
    // Everything below is in ship-local units; restore undoes translation, scale, pen and brush.
    p.save();
    p.translate(ort);
    p.scale(gespiegelt ? -s : s, s);
    // Widths are divided by s so they end up 1.1 and 0.9 after scaling: with s = 0.8 the local pen
    // is 1.375.
    const QPen tinte(QColor(45, 28, 15), 1.1 / s, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(QPen(QColor(30, 50, 70, 110), 0.9 / s));
    // Dashes step back and down behind the stern.
    for (int i = 0; i < 3; ++i) // wake
        p.drawLine(QPointF(-28 - i * 9, 7 + i * 2.5), QPointF(-20 - i * 9, 7 + i * 2.5));
    QPainterPath rumpf(QPointF(-24, -6));
    rumpf.lineTo(QPointF(-18, 6));
    rumpf.quadTo(QPointF(0, 10), QPointF(17, 5));
    rumpf.lineTo(QPointF(26, -3));
    rumpf.lineTo(QPointF(8, -2));
    rumpf.lineTo(QPointF(-12, -3));
    rumpf.closeSubpath();
    QLinearGradient holz(0, -6, 0, 9);
    holz.setColorAt(0, QColor(160, 105, 55));
    holz.setColorAt(1, QColor(70, 40, 18));
    p.setPen(tinte);
    p.setBrush(holz);
    p.drawPath(rumpf);
    p.drawLine(QPointF(26, -3), QPointF(36, -9)); // bowsprit
    // Rear mast tops out at −34, front at −40. Each carries two 12-high sails starting at spitze +
    // 5 and spitze + 20; on the front mast −35..−23 and −20..−8.
    for (double mast : {-8.0, 8.0}) {
        const double spitze = mast < 0 ? -34 : -40;
        p.drawLine(QPointF(mast, -2), QPointF(mast, spitze));
        for (int i = 0; i < 2; ++i) {
            const double oben = spitze + 5 + i * 15, unten = oben + 12;
            QPainterPath segel(QPointF(mast - 8, oben));
            segel.lineTo(QPointF(mast + 8, oben));
            segel.quadTo(QPointF(mast + 13, oben + 6), QPointF(mast + 9, unten));
            segel.lineTo(QPointF(mast - 7, unten));
            segel.quadTo(QPointF(mast - 2, oben + 6), QPointF(mast - 8, oben));
            QLinearGradient tuch(mast - 8, 0, mast + 12, 0);
            tuch.setColorAt(0, QColor(250, 244, 225));
            tuch.setColorAt(1, QColor(200, 180, 145));
            p.setBrush(tuch);
            p.drawPath(segel);
        }
        p.setBrush(QColor(180, 35, 30));
        p.drawPolygon(QPolygonF(
            {QPointF(mast, spitze), QPointF(mast + 9, spitze + 2.5), QPointF(mast, spitze + 5)}));
    }
    p.restore();
}

void maleKompass(QPainter& p, QPointF m) {
    const QColor tinte(45, 30, 18);
    // Outer ring 62 with a 1.6 pen, inner ring 56 with 0.8.
    for (double r : {62.0, 56.0}) {
        p.setPen(QPen(tinte, r > 60 ? 1.6 : 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(m, r, r);
    }
    for (int i = 0; i < 64; ++i) { // degree ticks between the two rings
        const double w = std::numbers::pi * 2 * i / 64;
        const QPointF d(std::cos(w), std::sin(w));
        p.setPen(QPen(tinte, i % 4 ? 0.6 : 1.2));
        // Every fourth of the 64 ticks, 16 in all, runs to the outer ring.
        p.drawLine(m + d * 56, m + d * (i % 4 ? 59 : 62));
    }
    // Each ray is two triangles from centre to tip, their side corner at 28 % of the length and
    // breite off the axis, one light and one dark.
    auto strahl = [&](double winkel, double laenge, double breite, QColor licht, QColor dunkel) {
        const QPointF d(std::cos(winkel), std::sin(winkel)), q(-d.y(), d.x());
        const QPointF spitze = m + d * laenge;
        p.setPen(QPen(tinte, 0.8));
        p.setBrush(licht);
        p.drawPolygon(QPolygonF({m, spitze, m + d * (laenge * 0.28) + q * breite}));
        p.setBrush(dunkel);
        p.drawPolygon(QPolygonF({m, spitze, m + d * (laenge * 0.28) - q * breite}));
    };
    for (int i = 0; i < 8; ++i)
        strahl(std::numbers::pi / 4 * i + std::numbers::pi / 8, 34, 5, QColor(235, 225, 200),
               QColor(120, 100, 75));
    for (int i = 0; i < 4; ++i)
        strahl(std::numbers::pi / 2 * i + std::numbers::pi / 4, 44, 8, QColor(240, 230, 205),
               QColor(150, 40, 30));
    // The long cardinal rays come last and lie on top; the first points to −90°, up on screen, and
    // at length 68 they cross the outer ring.
    for (int i = 0; i < 4; ++i)
        strahl(std::numbers::pi / 2 * i - std::numbers::pi / 2, 68, 10, QColor(250, 240, 215),
               QColor(55, 40, 28));
    QRadialGradient knopf(m + QPointF(-1.5, -1.5), 6);
    knopf.setColorAt(0, QColor(255, 235, 160));
    knopf.setColorAt(1, QColor(150, 100, 30));
    p.setBrush(knopf);
    p.drawEllipse(m, 4.5, 4.5);
    QFont schrift("Liberation Serif");
    schrift.setBold(true);
    schrift.setPixelSize(17);
    p.setFont(schrift);
    p.setPen(tinte);
    // The label box spans 96 to 74 above the centre, clear of the tip at 68.
    p.drawText(QRectF(m.x() - 15, m.y() - 96, 30, 22), Qt::AlignCenter, "N");
}

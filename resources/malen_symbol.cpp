// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a gold-rimmed hexagon of sea with a small island of three land cells
// and, where there is room, the compass star of the title screen above it. Small sizes are drawn on
// their own, with fewer and bolder shapes, so the icon still reads at 16 pixels.

#include "malen_bilder.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace {

// A pointy-top hexagon, as the map's cells stand.
QPolygonF sechseck(QPointF m, double r) {
    QPolygonF ecken;
    for (int i = 0; i < 6; ++i) {
        const double w = std::numbers::pi / 3 * i - std::numbers::pi / 2;
        ecken << m + QPointF(r * std::cos(w), r * std::sin(w));
    }
    return ecken;
}

const QColor tinte(45, 30, 18);

void maleRahmen(QPainter& p, double g, bool klein) {
    const QPointF m(g / 2, g / 2);
    const double r = g * 0.49;
    QLinearGradient gold(0, 0, 0, g);
    gold.setColorAt(0, QColor(252, 226, 146));
    gold.setColorAt(0.5, QColor(210, 158, 60));
    gold.setColorAt(1, QColor(125, 76, 22));
    p.setPen(QPen(tinte, klein ? 1.0 : g / 64));
    p.setBrush(gold);
    p.drawPolygon(sechseck(m, r));
    const double innen = r - (klein ? std::max(1.5, g * 0.1) : g * 0.075);
    QRadialGradient meer(m - QPointF(g * 0.12, g * 0.15), g * 0.55);
    meer.setColorAt(0, QColor(118, 170, 182));
    meer.setColorAt(1, QColor(40, 86, 104));
    p.setPen(klein ? Qt::NoPen : QPen(QColor(90, 55, 18), g / 128));
    p.setBrush(meer);
    p.drawPolygon(sechseck(m, innen));
}

// Three land cells: grass, sand and forest, with a dark coast line.
void maleInsel(QPainter& p, double g, bool klein) {
    const double z = g * (klein ? 0.17 : 0.125);
    const double dx = z * std::sqrt(3.0), dy = z * 1.5;
    const QPointF mitte(g / 2, g / 2 + (klein ? 0 : g * 0.13));
    const struct {
        QPointF ort;
        QColor farbe;
    } zellen[] = {
        {mitte + QPointF(-dx / 2, -dy / 2), QColor(120, 168, 70)},
        {mitte + QPointF(dx / 2, -dy / 2), QColor(222, 196, 120)},
        {mitte + QPointF(0, dy / 2), QColor(70, 128, 58)},
    };
    p.setPen(QPen(tinte, klein ? std::max(1.0, g / 24) : g / 96));
    for (const auto& zelle : zellen) {
        QRadialGradient licht(zelle.ort - QPointF(z * 0.3, z * 0.4), z * 1.3);
        licht.setColorAt(0, zelle.farbe.lighter(125));
        licht.setColorAt(1, zelle.farbe.darker(110));
        p.setBrush(licht);
        p.drawPolygon(sechseck(zelle.ort, z));
    }
}

// The compass star over the island, in the title's cream, red and dark brown.
void maleStern(QPainter& p, double g) {
    const QPointF m(g * 0.5, g * 0.3);
    auto strahl = [&](double winkel, double laenge, double breite, QColor licht, QColor dunkel) {
        const QPointF d(std::cos(winkel), std::sin(winkel)), q(-d.y(), d.x());
        const QPointF spitze = m + d * laenge;
        p.setPen(QPen(tinte, g / 160));
        p.setBrush(licht);
        p.drawPolygon(QPolygonF({m, spitze, m + d * (laenge * 0.25) + q * breite}));
        p.setBrush(dunkel);
        p.drawPolygon(QPolygonF({m, spitze, m + d * (laenge * 0.25) - q * breite}));
    };
    for (int i = 0; i < 4; ++i)
        strahl(std::numbers::pi / 2 * i + std::numbers::pi / 4, g * 0.1, g * 0.02,
               QColor(240, 230, 205), QColor(150, 40, 30));
    for (int i = 0; i < 4; ++i)
        strahl(std::numbers::pi / 2 * i - std::numbers::pi / 2, g * 0.17, g * 0.03,
               QColor(250, 240, 215), QColor(55, 40, 28));
    QRadialGradient knopf(m - QPointF(g / 160, g / 160), g * 0.03);
    knopf.setColorAt(0, QColor(255, 235, 160));
    knopf.setColorAt(1, QColor(150, 100, 30));
    p.setBrush(knopf);
    p.drawEllipse(m, g * 0.015, g * 0.015);
}

} // namespace

QImage maleSymbol(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const bool klein = groesse < 48;
    maleRahmen(p, groesse, klein);
    maleInsel(p, groesse, klein);
    if (!klein) maleStern(p, groesse);
    p.end();
    return bild.convertToFormat(QImage::Format_ARGB32);
}

bool maleSymbole(const QString& ordner) {
    for (int g : SymbolGroessen) {
        const QString datei = ordner + QStringLiteral("/tessaron_%1.png").arg(g);
        if (!maleSymbol(g).save(datei, "PNG") || QImage(datei).size() != QSize(g, g)) return false;
    }
    return true;
}

// The strategic map's tile sheet: 2 x 63 cells of 30 x 30. Top row: open water and the 62
// coast cells; bottom row: seven climate classes of four cells each (open, wooded, mountains,
// hills), then blank white cells.
//
// Ground and water textures repeat every 15 units across and 30 down, so the same cell beside
// itself, and under itself half a cell shifted (the map's offset rows), joins without a seam.
// Coast strips have the same width at every segment end and round caps where a half edge
// ends, so coasts of neighbouring cells meet, also round the corner of a land cell.

#include "malen_bilder.h"
#include "malen_grund.h"

#include "strategy/kachelbogen.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

using tessaron::bogenspalten;
using tessaron::bogenzeilen;
using tessaron::Gitterrichtung;
using tessaron::kuestenbit;
using tessaron::Landkachel;
// Cell edge length in units; every cell-local coordinate below runs 0..Zelle.
constexpr int Zelle = tessaron::kachel;
constexpr double Pi = std::numbers::pi;

// Same mixing as streue; periodisch and fleck wrap their coordinates before calling it, so wrapped
// points hash alike.
std::uint32_t hash(int x, int y, std::uint32_t saat) {
    std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ saat;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// Modulo kept in 0..n-1 for negative a: rest(-1, 15) = (-1 + 15) % 15 = 14, where -1 % 15 alone is
// -1.
int rest(int a, int n) {
    return ((a % n) + n) % n;
}

// Value noise on a lattice that wraps after pu x pv points.
double periodisch(double u, double v, int pu, int pv, std::uint32_t saat) {
    const double fu = std::floor(u), fv = std::floor(v);
    const int iu = int(fu), iv = int(fv);
    // Cubic smoothstep, a gentler fade than the quintic one in rauschen.
    auto glatt = [](double t) { return t * t * (3 - 2 * t); };
    const double tu = glatt(u - fu), tv = glatt(v - fv);
    auto w = [&](int du, int dv) {
        // Corner indices wrap modulo pu and pv, so lattice point pu coincides with 0 and the noise
        // repeats every pu units in u.
        return hash(rest(iu + du, pu), rest(iv + dv, pv), saat) / 4294967295.0;
    };
    const double oben = w(0, 0) + (w(1, 0) - w(0, 0)) * tu;
    const double unten = w(0, 1) + (w(1, 1) - w(0, 1)) * tu;
    return oben + (unten - oben) * tv;
}

// Octaves of that noise in cell units, period 15 across and 30 down.
double textur(double x, double y, std::uint32_t saat, int oktaven = 4) {
    double summe = 0, gewicht = 0, amp = 1;
    for (int o = 0; o < oktaven; ++o) {
        // Octave o uses a 3·2^o by 6·2^o lattice per period (o = 0: 3 x 6, o = 3: 24 x 48). Since
        // u = x / 15 · nu, u grows by exactly nu when x grows by 15, which is the wrap, so every
        // octave repeats at 15 across and 30 down.
        const int nu = 3 << o, nv = 6 << o;
        summe += amp * periodisch(x / 15.0 * nu, y / 30.0 * nv, nu, nv, saat + 31u * o);
        gewicht += amp;
        // Weights 1, 0.55, 0.3025, ...; dividing by their sum keeps the result in 0..1.
        amp *= 0.55;
    }
    return summe / gewicht;
}

// A speck on the unit lattice, repeating like the texture.
bool fleck(double x, double y, double dichte, std::uint32_t saat) {
    // Wraps the unit square holding (x, y) onto a 15 x 30 lattice; a speck falls where the scaled
    // hash is below dichte, so roughly that share of squares is marked.
    return hash(rest(int(std::floor(x)), 15), rest(int(std::floor(y)), 30), saat) / 4294967295.0 <
           dichte;
}

// Chooses what landzelle draws on a class's wooded cell: trees for Laub and Nadel, a skeleton for
// Skelett, nothing for Keiner.
enum class Bewuchs { Laub, Nadel, Skelett, Keiner };

// Per climate class: ground is mixed between dunkel and hell by texture and speckled with flecken
// at fleckdichte; huegel colours shade the hills, schneeAufBerg brightens the peak's snow and adds
// a second patch.
struct Klasse {
    QRgb hell, dunkel, flecken;
    double fleckdichte;
    Bewuchs wald;
    int baeume;            // trees on the wooded cell
    QRgb krone, kroneHell; // tree colours
    QRgb huegelHell, huegelDunkel;
    bool schneeAufBerg;
};

// Classes 3..9 at index 0..6.
const Klasse klassen[7] = {
    {qRgb(44, 98, 90), qRgb(24, 66, 64), qRgb(88, 140, 120), 0.22, Bewuchs::Laub, 6,
     qRgb(18, 62, 44), qRgb(66, 128, 84), qRgb(72, 128, 110), qRgb(22, 58, 54), false},
    {qRgb(226, 200, 134), qRgb(198, 164, 98), qRgb(244, 226, 170), 0.12, Bewuchs::Skelett, 0, 0, 0,
     qRgb(240, 214, 150), qRgb(176, 130, 70), false},
    {qRgb(128, 196, 76), qRgb(98, 168, 58), qRgb(200, 232, 150), 0.16, Bewuchs::Laub, 3,
     qRgb(36, 112, 34), qRgb(104, 170, 60), qRgb(158, 214, 98), qRgb(70, 128, 44), false},
    {qRgb(86, 156, 60), qRgb(64, 130, 48), qRgb(104, 172, 72), 0.08, Bewuchs::Laub, 9,
     qRgb(28, 92, 30), qRgb(84, 150, 56), qRgb(116, 182, 80), qRgb(44, 96, 36), false},
    {qRgb(56, 104, 52), qRgb(38, 80, 40), qRgb(118, 86, 50), 0.14, Bewuchs::Nadel, 7,
     qRgb(14, 48, 28), qRgb(44, 92, 52), qRgb(82, 132, 72), qRgb(30, 64, 34), false},
    {qRgb(206, 222, 196), qRgb(180, 202, 174), qRgb(236, 242, 230), 0.14, Bewuchs::Nadel, 6,
     qRgb(34, 78, 52), qRgb(74, 120, 86), qRgb(226, 238, 220), qRgb(150, 178, 150), true},
    {qRgb(246, 249, 253), qRgb(214, 224, 240), qRgb(255, 255, 255), 0.10, Bewuchs::Keiner, 0, 0, 0,
     qRgb(255, 255, 255), qRgb(176, 194, 222), true},
};

// The sheet in cell units; `skala` pixels per unit.
struct Bogen {
    QImage bild;
    int skala;
    // Cells are numbered row by row across bogenspalten columns; with 63 columns, n = 63 is the
    // first cell of the second row at (0, 30).
    QRectF zelle(int n) const {
        return QRectF((n % bogenspalten) * Zelle, (n / bogenspalten) * Zelle, Zelle, Zelle);
    }
    // Runs f(x, y) in cell units for every pixel of cell n and stores its colour.
    template <class F> void jedesPixel(int n, F f) {
        const QRectF z = zelle(n);
        // Walks device pixels and hands f cell-local coordinates at each pixel centre: at skala 2,
        // px 0 and 1 give 0.25 and 0.75. Every cell's textures therefore start from its own
        // origin, which is what lets equal edges of different cells match.
        for (int py = 0; py < Zelle * skala; ++py) {
            // Writing QRgb straight into the scan line relies on the sheet being Format_RGB32, as
            // maleKachelbogen creates it.
            auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(int(z.y()) * skala + py));
            for (int px = 0; px < Zelle * skala; ++px)
                zeile[int(z.x()) * skala + px] = f((px + 0.5) / skala, (py + 0.5) / skala);
        }
    }
};

// ---- water and coasts ----

QRgb wasser(double x, double y) {
    const double t = textur(x, y, 7001, 4);
    // long swells: every wave number across is even, so a half-cell shift keeps them whole
    const double welle = std::sin(2 * Pi * (2 * x / 30 + 1 * y / 30) + 6 * t) * 0.5 + 0.5;
    const QRgb tief = qRgb(22, 58, 128), mittel = qRgb(38, 86, 160);
    // Texture t in 0..1 moves the base between deep and middle blue by a mix of 0.35..0.85.
    QRgb c = mische(tief, mittel, 0.35 + 0.5 * t);
    // Only crests above 0.86 are lightened; at welle = 1 the mix reaches 0.14 · 2.2 ≈ 0.31.
    if (welle > 0.86) c = mische(c, qRgb(110, 160, 215), (welle - 0.86) * 2.2);
    return c;
}

// The tile's edge toward each neighbour, its bit taken from the sheet's numbering.
struct Kante {
    int bit;
    QPointF a, b;
};
Kante kante(Gitterrichtung d, QPointF a, QPointF b) {
    return {kuestenbit(d), a, b};
}
// Top and bottom edges are split at 15 into half edges, one per neighbour of the offset rows above
// and below; left and right are whole edges.
const Kante kanten[6] = {
    kante(Gitterrichtung::obenlinks, {0, 0}, {15, 0}),
    kante(Gitterrichtung::obenrechts, {15, 0}, {30, 0}),
    kante(Gitterrichtung::rechts, {30, 0}, {30, 30}),
    kante(Gitterrichtung::untenrechts, {15, 30}, {30, 30}),
    kante(Gitterrichtung::untenlinks, {0, 30}, {15, 30}),
    kante(Gitterrichtung::links, {0, 0}, {0, 30}),
};

constexpr double Strich = 5.0; // coast width at every segment end

// Signed distance from the coast strip's water side: negative inside the strip.
double kuestenabstand(int maske, double x, double y) {
    // Distance to the nearest coast segment whose bit is set in maske.
    double best = 1e9;
    for (const Kante& k : kanten) {
        if (!(maske & k.bit)) continue;
        const QPointF d = k.b - k.a;
        const double laenge = std::hypot(d.x(), d.y());
        // Projects the point onto the segment, clamped to its ends; past an end the distance is
        // measured to the endpoint, which gives the round caps.
        const double t = std::clamp(
            ((x - k.a.x()) * d.x() + (y - k.a.y()) * d.y()) / (laenge * laenge), 0.0, 1.0);
        const double ex = k.a.x() + t * d.x() - x, ey = k.a.y() + t * d.y() - y;
        // the width breathes along a segment but is the same at both ends
        const double s = t * laenge;
        const double wellig = std::sin(Pi * t) * (1.6 * std::sin(2 * Pi * s / 10.0 + k.bit) +
                                                  0.9 * std::sin(2 * Pi * s / 6.0 + 2 * k.bit));
        // The minimum over edges joins the strips of all set bits into one coast.
        best = std::min(best, std::hypot(ex, ey) - (Strich + wellig));
    }
    return best;
}

QRgb kueste(int maske, double x, double y) {
    // Bands by distance: beyond 4 open water, 0..4 shallows fading outward (d = 2 gives a mix of
    // 0.275), 0 to -1.3 beach, deeper inside earth with dark crumbs.
    const double d = kuestenabstand(maske, x, y);
    QRgb w = wasser(x, y);
    if (d > 4) return w;
    if (d > 0) return mische(w, qRgb(96, 170, 190), 0.55 * (1 - d / 4)); // shallows
    const double t = textur(x, y, 7101, 3);
    if (d > -1.3) return mische(qRgb(232, 214, 160), qRgb(205, 185, 130), t); // beach
    const QRgb erde = mische(qRgb(138, 96, 52), qRgb(100, 66, 34), t);
    const bool krume = fleck(x, y, 0.18, 7202);
    return krume ? mische(erde, qRgb(70, 46, 24), 0.6) : erde;
}

// ---- land ground ----

QRgb boden(const Klasse& k, int nr, double x, double y) {
    // Each class has its own seed; class 4 adds sand ripples with 2 waves per 15 across and 3 per
    // 30 down, so they repeat with the texture.
    double t = textur(x, y, 8000 + 17u * nr, 4);
    if (nr == 4)
        t = 0.65 * t + 0.35 * (0.5 + 0.5 * std::sin(2 * Pi * (2 * x / 15 + 3 * y / 30) + 4 * t));
    // Stretches contrast: t from 0.14 to 0.86 maps to 0..1, values outside are clamped.
    QRgb c = mische(k.dunkel, k.hell, std::clamp(t * 1.4 - 0.2, 0.0, 1.0));
    if (fleck(x, y, k.fleckdichte, 8100 + nr)) c = mische(c, k.flecken, 0.75);
    return c;
}

QColor farbe(QRgb c, int alpha = 255) {
    return QColor(qRed(c), qGreen(c), qBlue(c), alpha);
}

// A flat translucent ellipse nudged right and down; each caller draws it first so the object
// covers it.
void schatten(QPainter& p, QPointF fuss, double rx, double ry) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 0, 70));
    p.drawEllipse(fuss + QPointF(1.2, 0.4), rx, ry);
}

// Trunk first, then three overlapping crown ellipses sharing one radial gradient lit from the
// upper left; r scales the whole tree.
void laubbaum(QPainter& p, QPointF fuss, double r, const Klasse& k) {
    schatten(p, fuss, r * 0.9, r * 0.35);
    p.setPen(QPen(QColor(74, 48, 24), r * 0.3));
    p.drawLine(fuss, fuss + QPointF(0, -r * 0.9));
    const QPointF mitte = fuss + QPointF(0, -r * 1.35);
    QRadialGradient g(mitte + QPointF(-r * 0.45, -r * 0.5), r * 1.3);
    g.setColorAt(0, farbe(k.kroneHell));
    g.setColorAt(1, farbe(k.krone));
    p.setBrush(g);
    p.setPen(QPen(farbe(k.krone).darker(150), 0.5));
    p.drawEllipse(mitte + QPointF(-r * 0.35, r * 0.1), r * 0.7, r * 0.65);
    p.drawEllipse(mitte + QPointF(r * 0.35, r * 0.15), r * 0.7, r * 0.62);
    p.drawEllipse(mitte + QPointF(0, -r * 0.3), r * 0.72, r * 0.66);
}

// Three tiers, each rising 0.25·h above the last and 0.08·h narrower, with a light left half and a
// dark right half.
void nadelbaum(QPainter& p, QPointF fuss, double h, const Klasse& k) {
    schatten(p, fuss, h * 0.35, h * 0.14);
    p.setPen(QPen(QColor(64, 40, 22), h * 0.09));
    p.drawLine(fuss, fuss + QPointF(0, -h * 0.2));
    for (int stufe = 0; stufe < 3; ++stufe) {
        const double unten = -h * (0.15 + 0.25 * stufe), oben = unten - h * 0.45;
        const double breite = h * (0.36 - 0.08 * stufe);
        const QPointF spitze = fuss + QPointF(0, oben);
        QPolygonF links({fuss + QPointF(-breite, unten), spitze, fuss + QPointF(0, unten + 0.4)});
        QPolygonF rechts({fuss + QPointF(breite, unten), spitze, fuss + QPointF(0, unten + 0.4)});
        p.setPen(Qt::NoPen);
        p.setBrush(farbe(k.kroneHell));
        p.drawPolygon(links);
        p.setBrush(farbe(k.krone));
        p.drawPolygon(rechts);
    }
}

// Tree feet spread over the cell, kept off its edges, back ones first.
std::vector<QPointF> standorte(int anzahl, std::uint64_t saat, double abstand) {
    // A fixed seed keeps the layout identical each build. Candidates within x 5.5..24.5, y
    // 10.5..27 are rejected when closer than abstand, with vertical distance weighted by 1.4;
    // after 400 tries fewer than anzahl feet may come back.
    Zufall z(saat);
    std::vector<QPointF> orte;
    for (int versuch = 0; versuch < 400 && int(orte.size()) < anzahl; ++versuch) {
        const QPointF q(z.gleich(5.5, 24.5), z.gleich(10.5, 27));
        const bool frei = std::all_of(orte.begin(), orte.end(), [&](const QPointF& o) {
            return std::hypot(o.x() - q.x(), (o.y() - q.y()) * 1.4) >= abstand;
        });
        if (frei) orte.push_back(q);
    }
    // Sorting by y draws lower, nearer trees over the ones behind them.
    std::sort(orte.begin(), orte.end(),
              [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
    return orte;
}

void wald(QPainter& p, const Klasse& k, int nr) {
    // Classes with more than six trees get tighter spacing and smaller crowns.
    const double abstand = k.baeume > 6 ? 6.2 : 8.5;
    for (const QPointF& f : standorte(k.baeume, 500 + nr, abstand)) {
        if (k.wald == Bewuchs::Laub)
            laubbaum(p, f, k.baeume > 6 ? 3.6 : 4.4, k);
        else
            nadelbaum(p, f, 10.5, k);
    }
}

// Each bone is stroked twice, a wide dark pen and then a narrower bone-coloured one, which leaves
// an outline around it.
void skelett(QPainter& p) {
    const QColor knochen(238, 232, 212), kontur(120, 100, 70);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 80, 30, 60));
    p.drawEllipse(QPointF(16, 20), 11, 4.5);
    p.setPen(QPen(kontur, 0.7));
    p.setBrush(knochen);
    // spine and ribs, the head lying to the left
    QPainterPath wirbel;
    wirbel.moveTo(11, 17);
    wirbel.cubicTo(15, 15.5, 20, 19, 26, 18);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kontur, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wirbel);
    p.setPen(QPen(knochen, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(wirbel);
    for (int i = 0; i < 4; ++i) {
        const double x = 14 + 2.4 * i;
        QPainterPath rippe;
        rippe.moveTo(x, 16.6 + 0.3 * i);
        rippe.cubicTo(x - 2.5, 13, x + 2.5, 12, x + 1.5, 11.5 + 0.4 * i);
        QPainterPath unten;
        unten.moveTo(x, 17 + 0.3 * i);
        unten.cubicTo(x - 2, 21, x + 2.5, 22.5, x + 1.8, 23 - 0.3 * i);
        for (const QPainterPath& r : {rippe, unten}) {
            p.setPen(QPen(kontur, 1.5, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(r);
            p.setPen(QPen(knochen, 0.8, Qt::SolidLine, Qt::RoundCap));
            p.drawPath(r);
        }
    }
    // skull with its sockets
    p.setPen(QPen(kontur, 0.7));
    p.setBrush(knochen);
    p.drawEllipse(QPointF(7.5, 16.5), 3.6, 3.0);
    p.drawRoundedRect(QRectF(4.4, 17.2, 4.2, 2.8), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 45, 30));
    p.drawEllipse(QPointF(6.2, 16.4), 0.9, 0.8);
    p.drawEllipse(QPointF(8.6, 16.1), 0.9, 0.8);
    // a loose thigh bone
    p.setPen(QPen(kontur, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 24.5), QPointF(26.5, 22.5));
    p.setPen(QPen(knochen, 1.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(21, 24.5), QPointF(26.5, 22.5));
}

void berg(QPainter& p, const Klasse& k) {
    // Outline with a vertical gradient, then the lit left face painted over it, then ridge lines
    // and the snow cap.
    schatten(p, QPointF(15.5, 25.5), 12, 2.6);
    const QPolygonF umriss(
        {{2.5, 26}, {9, 14}, {11, 15.5}, {15.5, 4}, {20, 11.5}, {22, 10}, {28, 26}});
    const QPolygonF licht(
        {{2.5, 26}, {9, 14}, {11, 15.5}, {15.5, 4}, {14.5, 13}, {16.5, 18}, {13.5, 26}});
    QLinearGradient g(QPointF(0, 4), QPointF(0, 26));
    g.setColorAt(0, QColor(150, 146, 140));
    g.setColorAt(1, QColor(96, 92, 88));
    p.setPen(QPen(QColor(52, 48, 46), 0.8));
    p.setBrush(g);
    p.drawPolygon(umriss);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 192, 184));
    p.drawPolygon(licht);
    p.setPen(QPen(QColor(70, 66, 62), 0.6));
    p.drawLine(QPointF(15.5, 4), QPointF(14.5, 13));
    p.drawLine(QPointF(14.5, 13), QPointF(16.5, 18));
    p.drawLine(QPointF(20, 11.5), QPointF(21.5, 19));
    p.drawLine(QPointF(9, 14), QPointF(8, 20));
    const QPolygonF schnee(
        {{13.4, 9.5}, {15.5, 4}, {18.3, 8.6}, {16.6, 8.0}, {15.2, 10.2}, {14.6, 8.6}});
    p.setPen(Qt::NoPen);
    p.setBrush(k.schneeAufBerg ? QColor(252, 252, 255) : QColor(236, 236, 232));
    p.drawPolygon(schnee);
    if (k.schneeAufBerg)
        p.drawPolygon(QPolygonF({{7.4, 16.8}, {9, 14}, {11, 15.5}, {9.6, 16.2}, {8.6, 15.6}}));
}

// One cubic from foot to foot with both control points at 1.3·hoehe, closed along the base; its
// top at the midpoint reaches 0.75 · 1.3 = 0.975 of hoehe.
void kuppe(QPainter& p, QPointF fuss, double breite, double hoehe, const Klasse& k) {
    QPainterPath form;
    form.moveTo(fuss + QPointF(-breite / 2, 0));
    form.cubicTo(fuss + QPointF(-breite * 0.4, -hoehe * 1.3),
                 fuss + QPointF(breite * 0.4, -hoehe * 1.3), fuss + QPointF(breite / 2, 0));
    form.closeSubpath();
    QRadialGradient g(fuss + QPointF(-breite * 0.2, -hoehe * 0.8), breite * 0.8);
    g.setColorAt(0, farbe(k.huegelHell));
    g.setColorAt(1, farbe(k.huegelDunkel));
    p.setPen(QPen(farbe(k.huegelDunkel).darker(130), 0.6));
    p.setBrush(g);
    p.drawPath(form);
}

// The lowest foot comes last so the front hill overlaps the two behind.
void huegel(QPainter& p, const Klasse& k) {
    schatten(p, QPointF(15, 24.5), 12, 2.5);
    kuppe(p, QPointF(10, 17), 15, 9, k);
    kuppe(p, QPointF(21.5, 20.5), 14, 8, k);
    kuppe(p, QPointF(12.5, 25), 16, 7, k);
}

// A crescent dune seen from the side and a little above: a long rounded back lit by the
// sun, a short steep slip face in shadow under a curved crest, the horns low and pointing
// downwind.
void duene(QPainter& p, QPointF fuss, double breite, double hoehe) {
    schatten(p, fuss + QPointF(breite * 0.1, hoehe * 0.15), breite * 0.5, hoehe * 0.3);
    // Offsets are in fractions of breite and hoehe from the foot, so one shape serves every size.
    const auto at = [&](double x, double y) { return fuss + QPointF(breite * x, hoehe * y); };
    const QPointF kamm = at(0.12, -1);
    QPainterPath ruecken;
    ruecken.moveTo(at(-0.5, 0.1));
    ruecken.cubicTo(at(-0.38, -0.55), at(-0.12, -1.05), kamm);
    ruecken.cubicTo(at(0.3, -0.95), at(0.44, -0.35), at(0.5, 0.1));
    ruecken.cubicTo(at(0.2, -0.05), at(-0.2, 0.35), at(-0.5, 0.1));
    QPainterPath lee;
    lee.moveTo(kamm);
    // Reuses the back's second curve exactly, so the shadowed face fits the lit outline without a
    // gap.
    lee.cubicTo(at(0.3, -0.95), at(0.44, -0.35), at(0.5, 0.1));
    lee.cubicTo(at(0.2, 0.05), at(0.02, -0.4), kamm);
    p.setPen(Qt::NoPen);
    QLinearGradient licht(at(-0.5, -1), at(0.1, 0.2));
    licht.setColorAt(0, QColor(252, 234, 180));
    licht.setColorAt(1, QColor(214, 172, 100));
    p.setBrush(licht);
    p.drawPath(ruecken);
    p.setBrush(QColor(184, 132, 70));
    p.drawPath(lee);
    p.setPen(QPen(QColor(150, 104, 52), 0.5));
    p.setBrush(Qt::NoBrush);
    QPainterPath grat;
    grat.moveTo(kamm);
    // The crest line follows the lee face's inner edge, reversed.
    grat.cubicTo(at(0.02, -0.4), at(0.2, 0.05), at(0.5, 0.1));
    p.drawPath(grat);
}

void duenen(QPainter& p) {
    duene(p, QPointF(11, 12), 17, 6);
    duene(p, QPointF(21, 20), 15, 5);
    duene(p, QPointF(9, 26), 14, 4.5);
}

void landzelle(Bogen& b, int klasse, int variante) {
    // Class numbers start at ersteKlasse, so the table is indexed from zero.
    const Klasse& k = klassen[klasse - tessaron::ersteKlasse];
    const int n = tessaron::landkachel(klasse, variante);
    // The pixel pass runs before the painter opens on the image; the painter is ended when p
    // leaves scope.
    b.jedesPixel(n, [&](double x, double y) { return boden(k, klasse, x, y); });
    QPainter p(&b.bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(b.skala, b.skala);
    const QRectF z = b.zelle(n);
    // Clipping to the cell keeps shadows and crowns out of neighbouring cells; translating lets
    // the drawing functions use cell-local 0..30 coordinates.
    p.setClipRect(z);
    p.translate(z.topLeft());
    if (variante == Landkachel::wald && k.wald == Bewuchs::Skelett) skelett(p);
    if (variante == Landkachel::wald && (k.wald == Bewuchs::Laub || k.wald == Bewuchs::Nadel))
        wald(p, k, klasse);
    if (variante == Landkachel::berg) berg(p, k);
    // Class 4 shows dunes in place of hills.
    if (variante == Landkachel::huegel && klasse == 4) duenen(p);
    if (variante == Landkachel::huegel && klasse != 4) huegel(p, k);
}

} // namespace

QImage maleKachelbogen(int skala) {
    Bogen b{QImage(bogenspalten * Zelle * skala, bogenzeilen * Zelle * skala, QImage::Format_RGB32),
            skala};
    b.bild.fill(Qt::white); // cells 91..125 stay blank
    // Cell 0 is open water.
    b.jedesPixel(0, wasser);
    // Coast cells are numbered by their mask, so cell n holds mask n.
    for (int maske = 1; maske <= 62; ++maske)
        b.jedesPixel(maske, [maske](double x, double y) { return kueste(maske, x, y); });
    for (int klasse = tessaron::ersteKlasse; klasse <= tessaron::letzteKlasse; ++klasse)
        for (int variante = 0; variante < 4; ++variante) landzelle(b, klasse, variante);
    return b.bild;
}

// The map under the title: hex land masses grown from noise, the sea and the coasts.

#include "malen_grund.h"
#include "malen_titel.h"

#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Circumradius of one map hex in logical units, from centre to corner. Neighbouring centres in a
// row lie sqrt(3)·R ≈ 25.98 apart and rows lie 1.5·R = 22.5 apart, as mitte computes.
constexpr double R = 15.0;
const double Wurzel3 = std::sqrt(3.0);
// Height below which a point counts as sea. einordnen, maleMeer, relief and maleWellen all measure
// against it, so moving it shifts every coast together.
constexpr double Schwelle = 0.6;

// The order doubles as the row index of the colour table in maleLand, from Meer = 0 to Berg = 5,
// so both must stay in step.
enum Gelaende { Meer, Strand, Wiese, Wald, Huegel, Berg };

// A Gaussian bump added to the noise height: centre x, y, radii rx, ry, and a weight that may be
// negative to push ground below sea level.
struct Fleck {
    double x, y, rx, ry, gewicht;
};

// Height field behind the whole map: fractal noise with seed 101 at scale 150, lowered by 0.08,
// plus every Fleck. At a bump's centre the exponential is 1 and the full weight is added; one
// radius away along x it adds e^-1 ≈ 0.37 of it. The last bump sits on the same point as Kompass,
// lowering the ground around the rose.
double hoehe(double x, double y, int oktaven = 5) {
    static const Fleck flecken[] = {
        {150, 440, 190, 210, 0.30}, {660, 450, 180, 200, 0.30}, {40, 30, 150, 100, 0.17},
        {770, 20, 150, 100, 0.17},  {420, 575, 70, 45, 0.16},   {400, 300, 85, 900, -0.32},
        {400, 446, 90, 80, -0.25},
    };
    double e = fraktal(x / 150.0, y / 150.0, oktaven, 101) - 0.08;
    for (const Fleck& f : flecken) {
        const double dx = (x - f.x) / f.rx, dy = (y - f.y) / f.ry;
        e += f.gewicht * std::exp(-(dx * dx + dy * dy));
    }
    return e;
}

struct Feld {
    int c, r;
};

// Centre of a pointy-top hex; r & 1 adds the half-column shift on odd rows. Example: (1, 1) gives
// (25.98 · 1.5, 22.5) ≈ (38.97, 22.5).
QPointF mitte(int c, int r) {
    return {Wurzel3 * R * (c + 0.5 * (r & 1)), 1.5 * R * r};
}

// Inverse of mitte: converts the point to fractional axial coordinates, rounds to the nearest cube
// coordinate and returns it in odd-row offset form.
Feld feldBei(double x, double y) {
    const double q = (Wurzel3 / 3 * x - y / 3) / R, s = (2.0 / 3 * y) / R;
    double rq = std::round(q), rs = std::round(s), rt = std::round(-q - s);
    const double dq = std::abs(rq - q), ds = std::abs(rs - s), dt = std::abs(rt + q + s);
    // Rounding each coordinate alone can break q + s + t = 0, so the one that moved most is
    // rebuilt from the other two and the result names a real hex.
    if (dq > ds && dq > dt)
        rq = -rs - rt;
    else if (ds > dt)
        rs = -rq - rt;
    const int r = int(rs);
    // Axial to offset: column = q + (r − (r & 1)) / 2. For (38.97, 22.5), q = 1 and s = 1, so
    // column 1 + 0 = 1 and (1, 1) comes back.
    return {int(rq) + (r - (r & 1)) / 2, r};
}

// Corners start at −90°, straight up, so the hexes are pointy-top and match mitte's spacing; at
// radius R the width across flats equals the column step.
QPolygonF sechseck(QPointF m, double radius = R) {
    QPolygonF p;
    for (int i = 0; i < 6; ++i) {
        const double w = std::numbers::pi / 180 * (60 * i - 90);
        p << m + QPointF(radius * std::cos(w), radius * std::sin(w));
    }
    return p;
}

class Karte {
  public:
    // Stored index (c, r) holds hex (c − 1, r − 1), so hexes run from −1 to Spalten − 2 and Zeilen
    // − 2, the extra row and column covering the top and left edge. Each hex takes the terrain at
    // its centre only.
    Karte() {
        for (int r = 0; r < Zeilen; ++r)
            for (int c = 0; c < Spalten; ++c) {
                const QPointF m = mitte(c - 1, r - 1);
                gelaende[std::size_t(r * Spalten + c)] = einordnen(m.x(), m.y());
            }
    }
    Gelaende bei(Feld f) const {
        // Any hex outside the stored range reads as sea, so neighbour and pixel lookups near the
        // border need no checks of their own.
        if (f.c < -1 || f.r < -1 || f.c >= Spalten - 1 || f.r >= Zeilen - 1) return Meer;
        return gelaende[std::size_t((f.r + 1) * Spalten + f.c + 1)];
    }
    bool land(Feld f) const { return bei(f) != Meer; }
    // Neighbours of an odd-row hex, i from 0 to 5, counter-clockwise on screen starting east; odd
    // rows take columns one further right. i outside 0..5 is not checked.
    static Feld nachbar(Feld f, int i) {
        static const int gerade[6][2] = {{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}};
        static const int ungerade[6][2] = {{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}};
        const auto& d = (f.r & 1) ? ungerade[i] : gerade[i];
        return {f.c + d[0], f.r + d[1]};
    }
    // With the −1 offset these reach about x = 844 and y = 630, past the 800 × 600 picture.
    static constexpr int Spalten = 34, Zeilen = 30;

  private:
    // Sea below 0.6, beach to 0.635, meadow or forest to 0.72, hills to 0.765, mountains above. In
    // the middle band a second noise at scale 70, seed 303, gives forest above 0.52; e = 0.75 is a
    // hill.
    static Gelaende einordnen(double x, double y) {
        const double e = hoehe(x, y);
        if (e < Schwelle) return Meer;
        if (e < Schwelle + 0.035) return Strand;
        if (e < Schwelle + 0.12) return fraktal(x / 70.0, y / 70.0, 3, 303) > 0.52 ? Wald : Wiese;
        return e < Schwelle + 0.165 ? Huegel : Berg;
    }
    Gelaende gelaende[Spalten * Zeilen];
};

// Calls f for every stored hex in row order; the fixed order matters where f draws random numbers.
template <typename F> void jedesFeld(F f) {
    for (int r = -1; r < Karte::Zeilen - 1; ++r)
        for (int c = -1; c < Karte::Spalten - 1; ++c) f(Feld{c, r});
}

} // namespace

// Layout rectangles grow by rand on each side, and the picture edge keeps 18 + rand free: with
// rand = 6, x must lie between 24 and 776.
bool ruhig(QPointF p, double rand) {
    auto nahe = [&](const QRectF& q) { return q.adjusted(-rand, -rand, rand, rand).contains(p); };
    return !nahe(KnopfLinks) && !nahe(KnopfRechts) && !nahe(Band) && !nahe(Name) &&
           p.y() > 18 + rand && p.x() > 18 + rand && p.x() < Breite - 18 - rand &&
           p.y() < Hoehe - 18 - rand;
}

QImage pergament(int skala) {
    QImage bild(Breite * skala, Hoehe * skala, QImage::Format_RGB32);
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const double y = logisch(py, skala);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            const double flecken = fraktal(x / 170.0, y / 170.0, 5, 11);
            // x is divided by 30 but y only by 2.5, so the noise changes twelve times faster
            // downwards and forms horizontal fibres.
            const double fasern = rauschen(x / 30.0, y / 2.5, 12) - 0.5;
            const double korn = rauschen(x * 0.7, y * 0.7, 13) - 0.5;
            double f = 0.82 + 0.3 * flecken + 0.05 * fasern + 0.05 * korn;
            // Stains appear only where the noise passes 0.62; the excess, times 1.6, is taken
            // three times as strongly from blue as from red, which browns them.
            const double alt = std::max(0.0, fraktal(x / 55.0, y / 55.0, 4, 14) - 0.62) * 1.6;
            zeile[px] = faerbe(qRgb(236, 219, 178), f - 0.1 * alt, f - 0.16 * alt, f - 0.3 * alt);
        }
    }
    return bild;
}

namespace {

// Tints every pixel, land included; maleLand later rewrites land pixels from the clean paper, so
// only the sea keeps this colour.
void maleMeer(QImage& bild, int skala) {
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const double y = logisch(py, skala);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            // Depth runs from 0 at the coast to 1 at 0.14 below Schwelle. Example: height 0.53
            // gives 0.5, so the red factor is 0.72 − 0.12 = 0.60 before the waves.
            const double tiefe = std::clamp((Schwelle - hoehe(x, y)) / 0.14, 0.0, 1.0);
            const double wellen = fraktal(x / 80.0, y / 9.0, 4, 21) - 0.5;
            const double f = 1.0 + 0.12 * wellen;
            zeile[px] = faerbe(zeile[px], f * (0.72 - 0.24 * tiefe), f * (0.86 - 0.24 * tiefe),
                               f * (0.84 - 0.14 * tiefe));
        }
    }
}

// Union of all land hexes. Radius R + 0.3 makes neighbours overlap slightly so simplified() merges
// them without hairline gaps.
QPainterPath landUmriss(const Karte& karte) {
    QPainterPath pfad;
    pfad.setFillRule(Qt::WindingFill);
    jedesFeld([&](Feld f) {
        if (karte.land(f)) pfad.addPolygon(sechseck(mitte(f.c, f.r), R + 0.3));
    });
    return pfad.simplified();
}

// Old charts draw rhumb lines from the rose and rings of ripples along the coasts.
void maleKuestenwasser(QPainter& p, const QPainterPath& land) {
    p.save();
    QPainterPath frei;
    frei.addRect(0, 0, Breite, Hoehe);
    QPainterPath knoepfe;
    knoepfe.addRect(KnopfLinks);
    knoepfe.addRect(KnopfRechts);
    knoepfe.addRect(Band);
    p.setClipPath(frei.subtracted(knoepfe));
    // Every second line darker, every fourth wider; 1200 exceeds the picture diagonal of 1000, so
    // each line reaches an edge.
    for (int i = 0; i < 32; ++i) {
        const double w = std::numbers::pi * 2 * i / 32;
        p.setPen(QPen(QColor(60, 50, 40, i % 2 ? 40 : 70), i % 4 ? 0.6 : 1.0));
        p.drawLine(Kompass, Kompass + QPointF(1200 * std::cos(w), 1200 * std::sin(w)));
    }
    // Restoring drops the clip, so the shadows and ripples below reach everywhere.
    p.restore();

    // Each copy lies further down-right; where they overlap the alpha of 22 adds up, darkest next
    // to the coast.
    for (int i = 6; i >= 1; --i) {
        QColor schatten(40, 28, 14, 22);
        p.fillPath(land.translated(i * 0.9, i * 1.1), schatten);
    }
    QPainterPathStroker stift;
    stift.setJoinStyle(Qt::RoundJoin);
    for (int i = 1; i <= 4; ++i) {
        stift.setWidth(i * 11.0);
        // A stroke i · 11 wide reaches i · 5.5 beyond the coast; uniting it with the land removes
        // its inner edge, leaving one ring, its alpha falling 96, 72, 48, 24 outward.
        const QPainterPath ring = stift.createStroke(land).united(land).simplified();
        p.strokePath(ring, QPen(QColor(40, 70, 85, 120 - i * 24), i == 1 ? 1.2 : 0.9));
    }
}

// Above Schwelle extra noise grows with the height excess: at e = 0.7 it adds 0.07 · (noise −
// 0.5).
double relief(double x, double y) {
    // fewer octaves than the coast, so the hills catch the light in broad strokes
    const double e = hoehe(x, y, 3);
    return e + std::max(0.0, e - Schwelle) * 0.7 * (fraktal(x / 32.0, y / 32.0, 3, 31) - 0.5);
}

// Rewrites each land pixel from grund, the unpainted paper, so sea tint, shadows and rhumb lines
// under the land vanish. Terrain comes from the hex under the pixel, shading from relief.
void maleLand(QImage& bild, const QImage& grund, const Karte& karte, int skala) {
    static const double farben[][3] = {{1, 1, 1},          {0.99, 0.93, 0.74}, {0.80, 0.90, 0.60},
                                       {0.62, 0.78, 0.50}, {0.88, 0.79, 0.56}, {0.80, 0.73, 0.62}};
    // Light towards negative x and y, the upper left on screen, and out of the page.
    const double lx = -0.6, ly = -0.7, lz = 0.4;
    for (int py = 0; py < bild.height(); ++py) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(py));
        const auto* papier = reinterpret_cast<const QRgb*>(grund.scanLine(py));
        const double y = logisch(py, skala);
        for (int px = 0; px < bild.width(); ++px) {
            const double x = logisch(px, skala);
            const Feld f = feldBei(x, y);
            const Gelaende g = karte.bei(f);
            if (g == Meer) continue;
            // Central differences over ±1.5 units, scaled by 90, give the slope; the surface
            // normal is (−gx, −gy, 1) / n.
            const double gx = (relief(x + 1.5, y) - relief(x - 1.5, y)) * 90;
            const double gy = (relief(x, y + 1.5) - relief(x, y - 1.5)) * 90;
            const double n = std::sqrt(gx * gx + gy * gy + 1);
            // Dividing by lz makes flat ground exactly 1, which the next line maps to 0.78 + 0.22
            // = 1.0.
            double licht = (-gx * lx - gy * ly + lz) / n / lz;
            licht = std::clamp(0.78 + 0.22 * licht, 0.55, 1.25);
            // each hex is a little raised tile, lit from the upper left
            const QPointF d = QPointF(x, y) - mitte(f.c, f.r);
            double rand = 0, seite = 0;
            // Projections on 0°, 60° and 120°, the normals of the hex's three edge pairs; the
            // largest |a| names the nearest edge. seite is that edge's facing dotted with the
            // light: 0.6 on the left edge, −0.6 on the right.
            for (int i = 0; i < 3; ++i) {
                const double w = std::numbers::pi / 3 * i;
                const double a = d.x() * std::cos(w) + d.y() * std::sin(w);
                if (std::abs(a) > rand) {
                    rand = std::abs(a);
                    seite = (a > 0 ? 1 : -1) * (std::cos(w) * lx + std::sin(w) * ly);
                }
            }
            // Bevel weight is 0 up to 78 % of the inner radius ≈ 12.99, then rises to 1. Example:
            // a = 12.0 is 92.4 %, giving 0.65, so the left edge brightens by 0.10 · 0.6 · 0.65 ≈
            // 3.9 %.
            const double kante = std::clamp((rand / (R * Wurzel3 / 2) - 0.78) / 0.22, 0.0, 1.0);
            licht *= 1 + 0.10 * seite * kante;
            const auto& c = farben[g];
            zeile[px] = faerbe(papier[px], c[0] * licht, c[1] * licht, c[2] * licht);
        }
    }
}

// Rivers run downhill from a mountain, hex by hex, and end on the coast.
void maleFluesse(QPainter& p, const Karte& karte, const std::vector<Feld>& quellen) {
    Zufall zufall(99);
    for (const Feld& start : quellen) {
        std::vector<QPointF> lauf{mitte(start.c, start.r)};
        Feld f = start;
        // Steepest descent over hex centres, at most 30 steps; after the first step the start
        // height is read at the jittered point, not the centre.
        for (int schritt = 0; schritt < 30; ++schritt) {
            Feld tiefst = f;
            double tiefe = hoehe(lauf.back().x(), lauf.back().y());
            for (int i = 0; i < 6; ++i) {
                const Feld n = Karte::nachbar(f, i);
                const QPointF nm = mitte(n.c, n.r);
                if (hoehe(nm.x(), nm.y()) < tiefe) {
                    tiefe = hoehe(nm.x(), nm.y());
                    tiefst = n;
                }
            }
            // No lower neighbour: the river ends in a hollow.
            if (tiefst.c == f.c && tiefst.r == f.r) break;
            const QPointF weiter = mitte(tiefst.c, tiefst.r);
            // Sea or off the map: the course ends midway between the two centres, on their shared
            // edge.
            if (!karte.land(tiefst)) {
                lauf.push_back((mitte(f.c, f.r) + weiter) / 2);
                break;
            }
            lauf.push_back(weiter + QPointF(zufall.gleich(-4, 4), zufall.gleich(-4, 4)));
            f = tiefst;
        }
        // Courses with fewer than four points are dropped.
        if (lauf.size() < 4) continue;
        QPainterPath fluss(lauf[0]);
        // Inner points act as control points and the curve passes through midpoints between them,
        // so it bends smoothly.
        for (std::size_t i = 1; i + 1 < lauf.size(); ++i)
            fluss.quadTo(lauf[i], (lauf[i] + lauf[i + 1]) / 2);
        fluss.lineTo(lauf.back());
        // A wide dark stroke under a narrower light one leaves dark banks.
        p.strokePath(fluss, QPen(QColor(40, 60, 80), 3.0, Qt::SolidLine, Qt::RoundCap));
        p.strokePath(fluss, QPen(QColor(120, 170, 190), 1.6, Qt::SolidLine, Qt::RoundCap));
    }
}

void maleFelder(QPainter& p, const Karte& karte, const QPainterPath& land) {
    jedesFeld([&](Feld f) { // the game board shows through, faintly
        p.setPen(QPen(QColor(70, 50, 30, karte.land(f) ? 70 : 30), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(sechseck(mitte(f.c, f.r)));
    });
    p.strokePath(land, QPen(QColor(55, 38, 22), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));

    std::vector<Feld> quellen;
    // One random sequence feeds sources, mountain signs and towns. Each draw runs only when the
    // tests before it pass, so changing any test or the map shifts every later value.
    Zufall zufall(4711);
    jedesFeld([&](Feld f) {
        if (karte.bei(f) == Berg && ruhig(mitte(f.c, f.r), 6) && zufall.gleich(0, 1) < 0.3)
            quellen.push_back(f);
    });
    maleFluesse(p, karte, quellen);
    jedesFeld([&](Feld f) {
        const QPointF m = mitte(f.c, f.r);
        if (!ruhig(m, 6)) return;
        switch (karte.bei(f)) {
        case Berg:
            // A mountain too near the layout falls through to a hill sign.
            if (ruhig(m, 14)) { // peaks would poke into the buttons
                maleBerg(p, m + QPointF(zufall.gleich(-1.5, 1.5), 1), zufall.gleich(18, 23),
                         zufall.gleich(0, 1) < 0.3);
                break;
            }
            [[fallthrough]];
        case Huegel:
            maleHuegel(p, m);
            break;
        case Wald:
            maleBaum(p, m + QPointF(-4.5, 2));
            maleBaum(p, m + QPointF(4.5, 2.5));
            maleBaum(p, m + QPointF(0, -4));
            break;
        default:
            break;
        }
    });
    jedesFeld([&](Feld f) {
        const QPointF m = mitte(f.c, f.r);
        if (karte.bei(f) == Wiese && ruhig(m, 12) && zufall.gleich(0, 1) < 0.14)
            maleStadt(p, m + QPointF(0, 3));
    });
}

void maleWellen(QPainter& p, const QPainterPath& land) {
    Zufall zufall(815);
    std::vector<QPointF> gesetzt;
    // Rejection sampling: at most 55 marks from at most 2000 random points.
    for (int versuch = 0; versuch < 2000 && gesetzt.size() < 55; ++versuch) {
        const QPointF m(zufall.gleich(20, 780), zufall.gleich(20, 580));
        // Refused near the layout, where ground is within 0.07 of sea level, within 75 of the
        // rose, or where a 40 × 28 box touches land.
        if (!ruhig(m, 12) || hoehe(m.x(), m.y()) > Schwelle - 0.07 ||
            std::hypot(m.x() - Kompass.x(), m.y() - Kompass.y()) < 75 ||
            land.intersects(QRectF(m - QPointF(20, 14), QSizeF(40, 28))))
            continue;
        if (std::any_of(gesetzt.begin(), gesetzt.end(),
                        [&](QPointF q) { return std::hypot(q.x() - m.x(), q.y() - m.y()) < 46; }))
            continue;
        gesetzt.push_back(m);
        // Two 18-wide double arcs, the second 4 lower and fainter.
        for (double dy : {0.0, 4.0}) {
            QPainterPath welle(m + QPointF(-9, dy));
            welle.quadTo(m + QPointF(-4.5, dy - 4), m + QPointF(0, dy));
            welle.quadTo(m + QPointF(4.5, dy - 4), m + QPointF(9, dy));
            p.strokePath(welle, QPen(QColor(35, 60, 80, dy ? 90 : 150), 1.0));
        }
    }
}

} // namespace

void maleKarte(QImage& bild, const QImage& grund, int skala) {
    const Karte karte;
    maleMeer(bild, skala);
    const QPainterPath land = landUmriss(karte);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        skaliere(p, skala);
        maleKuestenwasser(p, land);
        maleWellen(p, land);
    }
    // Land goes over the sea strokes and under the grid and signs.
    maleLand(bild, grund, karte, skala);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    skaliere(p, skala);
    maleFelder(p, karte, land);
}

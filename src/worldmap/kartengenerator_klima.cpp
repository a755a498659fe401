// Climate phase: humidity from wind, rain shadow and latitude, then terrain class, relief
// zone, woods and the fourteen attribute values of every land cell.
#include "worldmap/kartengenerator.h"

#include "state/texte.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tessaron {

namespace {

enum class Windband { polar, mitte, tropen };

Windband windbandDerZeile(int y) {
    if (y <= 11 || y >= 55) return Windband::polar;
    if (y <= 22 || y >= 44) return Windband::mitte;
    return Windband::tropen;
}

// b of the latitude curves: 0 at row 33, 0.873 at rows 1 and 65.
double breite(int y) {
    return std::abs(33 - y) * 90 / 33.0 / 100;
}

// Fourteen values per class 3..9, open then wooded.
constexpr int zellwerte[7][2][14] = {
    {{30, 20, 100, 0, 40, 30, 40, 10, 0, 50, 0, 0, 10, 10},
     {10, 10, 0, 100, 10, 10, 10, 0, 0, 10, 0, 0, 50, 0}},
    {{0, 10, 0, 0, 10, 0, 0, 40, 0, 100, 0, 0, 0, 10}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {{60, 60, 50, 0, 0, 0, 0, 0, 0, 0, 30, 50, 10, 40},
     {20, 30, 0, 30, 0, 0, 0, 0, 0, 0, 10, 10, 30, 0}},
    {{80, 100, 60, 0, 0, 0, 0, 10, 0, 0, 100, 100, 40, 100},
     {30, 30, 0, 50, 0, 0, 0, 0, 0, 0, 30, 30, 70, 0}},
    {{100, 80, 70, 0, 0, 0, 0, 0, 0, 0, 60, 50, 20, 60},
     {40, 30, 0, 70, 0, 0, 0, 0, 0, 0, 20, 20, 100, 0}},
    {{60, 60, 20, 0, 20, 20, 30, 10, 50, 60, 20, 0, 30, 30},
     {20, 30, 0, 70, 10, 10, 10, 0, 10, 10, 10, 0, 80, 0}},
    {{0, 0, 0, 0, 100, 40, 30, 100, 70, 80, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

} // namespace

int windfeuchte(const Module1& m, int x, int y) {
    const Windband band = windbandDerZeile(y);
    const int richtung = band == Windband::mitte ? -1 : 1;
    // In the tropics the path drifts one row away from the equator (row 33) every second
    // column: up the map above it, down the map below it.
    const int drift = y <= 33 ? -1 : 1;
    auto land = [&](int k, int q) {
        return m.karte(k, q) != 0 && m.karte(k, q - 1) != 0 && m.karte(k, q + 1) != 0;
    };
    int k = x;
    int q = y;
    while (land(k, q)) {
        k += richtung;
        if (band == Windband::tropen && k % 2 == 0) q += drift;
    }
    const int d = (k - x) * richtung;
    int f = 100 - d;

    // Rain shadow of the first up to three cells upwind.
    const int h = m.hoehe(x, y);
    int mm = x;
    q = y;
    for (int i = 1; i <= std::min(d, 3); ++i) {
        mm += richtung;
        if (band == Windband::tropen && mm % 2 == 0) q += drift;
        const int windzeile = band == Windband::tropen ? q + drift : q;
        for (int zeile : {q, q - 1, q + 1}) {
            const int e = m.hoehe(mm, zeile) - h;
            if (e > 1 || e < -1) f -= e * (zeile == windzeile ? 3 : 1);
        }
    }
    return std::max(f, 0);
}

double breitenkurve(int y) {
    const double b = breite(y);
    const double s = std::sqrt(std::sqrt(b * b));
    const double t1 = std::sin(800 * b * 3.14 / 180 + 282.6 / 180) + 1 - s;
    const double s2 = std::sin(360 * (b * b) * 3.14 / 180 - 94.2 / 180);
    return (((t1 - b * b) * 0.8 * (b - 1) * (-0.5) * 5 + 1) + s2) * 25;
}

double waldkurve(int y) {
    const double b = breite(y);
    const double s = std::sqrt(std::sqrt(b * b));
    const double u1 = std::sin(750 * b * 3.14 / 180 + 3.14 / 2) + 1 - 1.1 * s;
    const double u2 = std::sin(350 * (b * b) * 3.14 / 180 - 3.14 / 5);
    return 25 * (5 * u1 * (0.5 - 0.5 * b) + 1 + u2 - std::pow(b, 25));
}

int gelaendeklasse(int zone, int y, int hoehe, int f) {
    if (hoehe > 5) return 1;
    if (hoehe >= 2) return 2;
    switch (zone) {
    case 0:
        return f == 0 ? 4 : f > 70 ? 3 : 5;
    case 1:
        return f == 0 ? 4 : f > 80 ? 3 : f <= 50 ? 6 : 7;
    case 2:
        if (f > 90) return 3;
        if (f == 0 && y == 17) return 4;
        if (((y >= 15 && y <= 17) || (y >= 49 && y <= 50)) && f <= 50) return 6;
        if (((y >= 8 && y <= 14) || (y >= 51 && y <= 58)) && f <= 30) return 8;
        return 7;
    default:
        return y >= 5 && y <= 61 ? 8 : 9;
    }
}

int reliefzoneDerZeile(int y) {
    if (y >= 30 && y <= 36) return 3;
    if ((y >= 25 && y <= 29) || (y >= 37 && y <= 40)) return 5;
    if ((y >= 20 && y <= 24) || (y >= 41 && y <= 46)) return 4;
    if ((y >= 15 && y <= 19) || (y >= 47 && y <= 50)) return 6;
    if ((y >= 10 && y <= 14) || (y >= 51 && y <= 56)) return 7;
    if ((y >= 5 && y <= 9) || (y >= 57 && y <= 61)) return 8;
    return 9;
}

int zellwertTabelle(int gelaende, bool bewaldet, int n) {
    if (gelaende < 3 || gelaende > 9 || n < 1 || n > 14) return 0;
    return zellwerte[gelaende - 3][bewaldet ? 1 : 0][n - 1];
}

void Kartengenerator::klimaBauen() {
    m.bewaldet.fuellen(falsch);
    for (int x = 1; x <= kartenbreite; ++x) {
        for (int y = 1; y <= kartenhoehe; ++y) {
            for (int n = 1; n <= 14; ++n) m.zellwert(n)(x, y) = 0;
            if (m.karte(x, y) != 0) klimaZelle(x, y);
        }
    }
}

void Kartengenerator::klimaZelle(int x, int y) {
    // The curves depend on the row only; computing them once per row gives the same doubles.
    struct Kurven {
        std::array<double, kartenhoehe + 1> regen{};
        std::array<double, kartenhoehe + 1> wald{};
        Kurven() {
            for (int z = 1; z <= kartenhoehe; ++z) {
                regen[z] = breitenkurve(z);
                wald[z] = waldkurve(z);
            }
        }
    };
    static const Kurven kurven;

    Integer& f = m.feuchte(x, y);
    f = static_cast<Integer>(windfeuchte(m, x, y));
    f = static_cast<Integer>(std::max<std::int64_t>(cint(f - (100 - kurven.regen[y])), 0));

    const int zone = m.klimazone(x, y);
    const int klasse = gelaendeklasse(zone, y, m.hoehe(x, y), f);
    m.gelaende(x, y) = static_cast<Integer>(klasse);
    m.reliefzone(x, y) = static_cast<Integer>(reliefzoneDerZeile(y));

    // The draw is single precision and so is v; the humidity share is a double quotient.
    const float r = static_cast<float>(zufall.rnd());
    const float v = static_cast<float>(r * 120.0f + (100 - f) / 50.0);
    const bool wald = v < kurven.wald[y] && m.kaelte(x, y) < 3;
    if (wald) m.bewaldet(x, y) = wahr;

    for (int n = 1; n <= 14; ++n)
        m.zellwert(n)(x, y) = static_cast<Integer>(zellwertTabelle(klasse, wald, n));
}

} // namespace tessaron

// The painter's basics, used by every picture: value noise, and writing a picture checked.

#include "malen_grund.h"

#include "state/bildvariante.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <cstdio>

namespace {

// Mixes a lattice point and a seed into 32 bits; equal inputs always give equal output, so the
// noise built on it is the same on every run.
std::uint32_t streue(std::int32_t x, std::int32_t y, std::uint32_t saat) {
    std::uint32_t h = std::uint32_t(x) * 0x8DA6B343u ^ std::uint32_t(y) * 0xD8163841u ^ saat;
    h ^= h >> 13;
    h *= 0x5BD1E995u;
    h ^= h >> 15;
    return h;
}

// Quintic fade 6t^5 - 15t^4 + 10t^3 maps 0..1 onto 0..1 with flat first and second derivatives at
// both ends, so neighbouring lattice squares join without creases; t = 0.5 gives 0.5.
double glatt(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

// Blends the four corner hashes of the unit square holding (x, y), each scaled to 0..1, with faded
// weights, so the result stays in 0..1. Floor rather than truncation keeps negatives in the right
// square: x = -0.25 gives ix = -1 and a fraction of 0.75.
double rauschen(double x, double y, std::uint32_t saat) {
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int32_t(fx), iy = std::int32_t(fy);
    const double tx = glatt(x - fx), ty = glatt(y - fy);
    auto wert = [&](int dx, int dy) { return streue(ix + dx, iy + dy, saat) / 4294967295.0; };
    const double oben = wert(0, 0) + (wert(1, 0) - wert(0, 0)) * tx;
    const double unten = wert(0, 1) + (wert(1, 1) - wert(0, 1)) * tx;
    return oben + (unten - oben) * ty;
}

// Each octave gets its own seed and half the previous weight; dividing by the summed weights keeps
// 0..1 (four octaves: 1 + 0.5 + 0.25 + 0.125 = 1.875).
double fraktal(double x, double y, int oktaven, std::uint32_t saat) {
    double summe = 0, gewicht = 0, amp = 1;
    for (int i = 0; i < oktaven; ++i) {
        summe += amp * rauschen(x, y, saat + std::uint32_t(i) * 1013u);
        gewicht += amp;
        amp *= 0.5;
        // rotate a little per octave so the grid never lines up
        const double nx = 1.6 * x + 1.2 * y + 17.3, ny = -1.2 * x + 1.6 * y + 5.1;
        x = nx;
        y = ny;
    }
    return summe / gewicht;
}

// The size comes from the image header; a missing file yields an invalid size and fails here.
bool pruefe(const QString& datei, QSize groesse, bool bmp) {
    QImageReader leser(datei);
    if (leser.size() != groesse) {
        std::fprintf(stderr, "malen: %s fehlt oder hat falsche Groesse\n", qPrintable(datei));
        return false;
    }
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray kopf = f.read(32);
    bool ok;
    if (bmp) {
        // 24 bits per pixel, uncompressed: what the old button loader expects
        ok = kopf.size() == 32 && kopf.startsWith("BM") && quint8(kopf[28]) == 24 &&
             kopf[29] == 0 && kopf[30] == 0;
    } else {
        ok = kopf.startsWith("\xFF\xD8\xFF");
    }
    if (!ok) std::fprintf(stderr, "malen: %s hat das falsche Format\n", qPrintable(datei));
    return ok;
}

bool speichere(const QImage& bild, const QString& datei, const char* format) {
    const bool bmp = qstrcmp(format, "BMP") == 0;
    // BMP is forced to 24-bit RGB so the header test in pruefe can pass; JPEG is written at
    // quality 92.
    const QImage ziel = bmp ? bild.convertToFormat(QImage::Format_RGB888) : bild;
    if (!ziel.save(datei, format, bmp ? -1 : 92)) {
        std::fprintf(stderr, "malen: kann %s nicht schreiben\n", qPrintable(datei));
        return false;
    }
    // Compares against the source picture's size, so a write that produced another size is
    // rejected.
    return pruefe(datei, bild.size(), bmp);
}

QString dateiname(const QString& ordner, const QString& name, const char* endung, int skala) {
    return tessaron::variantenpfad(ordner + '/' + name + '.' + endung, skala);
}

void skaliere(QPainter& p, int skala) {
    if (skala != 1) p.scale(skala, skala);
}

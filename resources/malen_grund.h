#pragma once
// The painter's basics, used by every picture (malen_grund.cpp): a seeded generator, value
// noise, colour arithmetic, design coordinates at a scale, and writing a picture checked.

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>

class QPainter;

// Our own generator with a fixed seed: every build must paint the same bytes.
class Zufall {
  public:
    explicit Zufall(std::uint64_t saat) : zustand(saat) {}
    std::uint64_t naechste() {
        std::uint64_t z = (zustand += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double gleich(double von, double bis) {
        return von + (bis - von) * double(naechste() >> 11) / double(1ull << 53);
    }

  private:
    std::uint64_t zustand;
};

// Smooth value noise in 0..1, and its sum over several octaves (malen_grund.cpp).
double rauschen(double x, double y, std::uint32_t saat);
double fraktal(double x, double y, int oktaven, std::uint32_t saat);

inline int klemme(double v) {
    return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5));
}
inline QRgb mische(QRgb a, QRgb b, double t) {
    return qRgb(klemme(qRed(a) + (qRed(b) - qRed(a)) * t),
                klemme(qGreen(a) + (qGreen(b) - qGreen(a)) * t),
                klemme(qBlue(a) + (qBlue(b) - qBlue(a)) * t));
}

inline QRgb faerbe(QRgb grund, double r, double g, double b) {
    return qRgb(klemme(qRed(grund) * r), klemme(qGreen(grund) * g), klemme(qBlue(grund) * b));
}

// Pictures are painted at a whole-number scale: 1 for the design's size, 2 for screens with
// twice the pixel density. Everything is placed in design coordinates; a per-pixel loop walks
// the device pixels and asks at the design coordinate of each pixel's centre (exactly the
// pixel itself at scale 1, so the 1x pictures do not change); painters get scale(s, s).
inline double logisch(int geraet, int skala) {
    return (geraet + 0.5) / skala - 0.5;
}
void skaliere(QPainter& p, int skala);

// Writes a picture (24-bit if BMP) and checks it; checks size and format of a written file
// (malen_grund.cpp).
bool speichere(const QImage& bild, const QString& datei, const char* format);
bool pruefe(const QString& datei, QSize groesse, bool bmp);

// "titel" at scale 2 is "<ordner>/titel@2x.jpg", the name the game looks for on fine screens.
QString dateiname(const QString& ordner, const QString& name, const char* endung, int skala);

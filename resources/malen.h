#pragma once
// The build's painter: malen.cpp holds its entry and the title's buttons, malen_grund.cpp the
// basics every picture uses, each other file one kind of picture.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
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

// Layout of the title screen: it puts its buttons and its status line here, so keep them calm.
constexpr int Breite = 800, Hoehe = 600;
inline const QRectF KnopfLinks(58, 272, 284, 56), KnopfRechts(458, 272, 284, 56);
inline const QRectF Band(0, 96, 800, 84), Name(130, 0, 540, 98);
inline const QPointF Kompass(400, 446);

// True if nothing important may be drawn at p (with a margin of rand).
bool ruhig(QPointF p, double rand = 0);

QImage pergament(int skala);
void maleKarte(QImage& bild, const QImage& grund, int skala);

void maleBerg(QPainter& p, QPointF m, double h, bool gespiegelt);
void maleHuegel(QPainter& p, QPointF m);
void maleBaum(QPainter& p, QPointF m);
void maleStadt(QPainter& p, QPointF m);
void maleSchiff(QPainter& p, QPointF ort, double s, bool gespiegelt);
void maleKompass(QPainter& p, QPointF m);

QImage maleTitel(int skala);

// Writes a picture (24-bit if BMP) and checks it; checks size and format of a written file
// (malen_grund.cpp).
bool speichere(const QImage& bild, const QString& datei, const char* format);
bool pruefe(const QString& datei, QSize groesse, bool bmp);

// "titel" at scale 2 is "<ordner>/titel@2x.jpg", the name the game looks for on fine screens.
QString dateiname(const QString& ordner, const QString& name, const char* endung, int skala);

// The diplomacy screen: a tab strip with tab k marked (0 political, 1 trade, 2 information)
// and the option panels; the built-in pair and the files of TesGraf/.
QImage maleReiterstreifen(int gewaehlt, int skala);
QImage maleVertragspanel(int hoehe, int skala);
QImage maleHandelspanel(int skala);
bool maleDiplomatiebilder(const QString& ordner);
bool pruefeDiplomatiebilder(const QString& ordner);
bool maleTesGraf(const QString& ordner);
bool pruefeTesGraf(const QString& ordner);

// The strategic map's tile sheet, 1890 x 60 times skala.
QImage maleKachelbogen(int skala = 1);

// The program's icon at the desktop's sizes, written as "tessaron_<size>.png".
inline constexpr int SymbolGroessen[] = {16, 32, 48, 64, 128, 256};
QImage maleSymbol(int groesse);
bool maleSymbole(const QString& ordner);

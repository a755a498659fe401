/*
 * Prepares, in small steps, what the strategic map takes over. Each call to schritt first decodes
 * the tile sheet, then paints rows of the blank picture sea blue, then zeroes rows of the
 * read-back target, allocating each picture on its first step. The hand-over methods take each
 * picture out of the store, make what is still missing and set its row counter back to 0, so later
 * steps prepare it afresh.
 */
#include "strategy/weltvorrat.h"

#include "strategy/kachelbogen.h"
#include "strategy/kacheln.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tessaron {

namespace {
// 240 rows of 3120 RGB32 pixels are 240 * 3120 * 4 = 2,995,200 bytes per step.
constexpr int zeilenProSchritt = 240; // about 3 MB, a millisecond or so

QImage weltbild() {
    return QImage(weltbreite, welthoehe, QImage::Format_RGB32);
}

// Touches the rows [von, bis): the first write faults each page in.
void blauFuellen(QImage& bild, int von, int bis) {
    for (int y = von; y < bis; ++y) {
        auto* z = reinterpret_cast<QRgb*>(bild.scanLine(y));
        std::fill(z, z + bild.width(), kartenblau);
    }
}

void nullFuellen(QImage& bild, int von, int bis) {
    if (bis > von)
        std::memset(bild.scanLine(von), 0, std::size_t(bild.bytesPerLine()) * (bis - von));
}

// Advances one picture by a step; false when it had nothing left to do.
template <class Fuellen> bool weiter(QImage& bild, int& zeilen, Fuellen fuellen) {
    // Once all 1950 rows are done this picture is left alone, and schritt moves on to the next
    // one.
    if (zeilen >= welthoehe) return false;
    if (bild.isNull()) bild = weltbild();
    const int bis = std::min(welthoehe, zeilen + zeilenProSchritt);
    fuellen(bild, zeilen, bis);
    zeilen = bis;
    return true;
}
} // namespace

bool Weltvorrat::schritt() {
    if (bogen.isNull()) {
        bogen = QImage(kachelbogendatei);
        return true;
    }
    // The blank picture is finished before the target is begun, and each call advances only one of
    // them.
    if (weiter(blanko, blankoZeilen, blauFuellen)) return true;
    return weiter(ziel, zielZeilen, nullFuellen);
}

bool Weltvorrat::fertig() const {
    return !bogen.isNull() && blankoZeilen >= welthoehe && zielZeilen >= welthoehe;
}

QImage Weltvorrat::kachelbogen() {
    QImage b = std::exchange(bogen, QImage());
    return b.isNull() ? QImage(kachelbogendatei) : b;
}

QImage Weltvorrat::blankoWelt() {
    QImage b = std::exchange(blanko, QImage());
    if (b.isNull()) b = weltbild();
    // Only the rows from blankoZeilen on are painted, so rows filled by earlier steps are not
    // painted again.
    blauFuellen(b, std::exchange(blankoZeilen, 0), welthoehe);
    return b;
}

QImage Weltvorrat::leseziel() {
    // A target not yet fully zeroed is handed over as it is, since the reader overwrites every
    // pixel.
    zielZeilen = 0;
    QImage b = std::exchange(ziel, QImage());
    return b.isNull() ? weltbild() : b;
}

} // namespace tessaron

#include "platform/scharfbild.h"

#include "state/dateiorte.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {
constexpr int GroessterFaktor = 4;

QPixmap laden(const QString& pfad, int faktor) {
    QPixmap bild = QPixmap::fromImage(bildLesen(variantenpfad(pfad, faktor)));
    bild.setDevicePixelRatio(faktor);
    return bild;
}
} // namespace

QPixmap scharfbild(const QString& pfad, qreal dpr) {
    const int gewuenscht = std::clamp(int(std::ceil(dpr - 0.01)), 1, GroessterFaktor);
    for (int f = gewuenscht; f <= GroessterFaktor; ++f)
        if (f == 1 || ganzeBilddatei(variantenpfad(pfad, f))) return laden(pfad, f);
    for (int f = gewuenscht - 1; f > 1; --f)
        if (ganzeBilddatei(variantenpfad(pfad, f))) return laden(pfad, f);
    return laden(pfad, 1);
}

const QPixmap& Scharfbild::fuer(qreal dpr) {
    if (bild.isNull() || dpr != geladenFuer) {
        bild = scharfbild(pfad, dpr);
        geladenFuer = dpr;
    }
    return bild;
}

} // namespace tessaron

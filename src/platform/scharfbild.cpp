/*
 * Loads pixmaps matched to a device pixel ratio and keeps one per holder until the requested ratio
 * changes.
 */
#include "platform/scharfbild.h"

#include "state/dateiorte.h"

namespace tessaron {

QPixmap scharfbild(const Bildfund& fund) {
    QPixmap bild = QPixmap::fromImage(bildLesen(fund));
    bild.setDevicePixelRatio(fund.faktor);
    return bild;
}

QPixmap scharfbild(const QString& pfad, qreal dpr) {
    return scharfbild(bildFinden(pfad, dpr, imArbeitsordner()));
}

const QPixmap& Scharfbild::fuer(qreal dpr) {
    // A null pixmap forces a load, so the first call loads even when dpr equals the initial
    // geladenFuer of 0.
    if (bild.isNull() || dpr != geladenFuer) {
        bild = scharfbild(pfad, dpr);
        geladenFuer = dpr;
    }
    return bild;
}

} // namespace tessaron

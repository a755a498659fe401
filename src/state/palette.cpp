/*
 * Holds the sixteen palette colours once, built on first use, and serves single entries from that
 * table.
 */
#include "state/palette.h"

#include "state/tabelle.h"

namespace tessaron {

const QVector<QRgb>& palettentabelle() {
    static const QVector<QRgb> farben = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),   qRgb(0, 128, 0),   qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128), qRgb(128, 128, 0), qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),   qRgb(0, 255, 0),   qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255), qRgb(255, 255, 0), qRgb(255, 255, 255)};
    return farben;
}

QRgb palettenfarbe(int nummer) {
    indexpruefung(nummer >= 0 && nummer <= 15, "Palette", nummer);
    // The mask keeps the index within 0..15 when bound checks are compiled out; for example, 17
    // reads entry 1.
    return palettentabelle()[nummer & 15];
}

} // namespace tessaron

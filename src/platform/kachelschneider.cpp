/*
 * Cuts a held picture into grid cells; GraphicCell copies out the rectangle that zelle computes.
 */
#include "platform/kachelschneider.h"

namespace tessaron {

Kachelschneider::Kachelschneider(QObject* eltern, QImage b, int Rows, int Cols)
    : QObject(eltern), bild(std::move(b)), zeilen(Rows), spalten(Cols) {}

QRect Kachelschneider::zelle(int n) const {
    if (n < 0 || n >= zeilen * spalten || bild.isNull()) return {};
    // Cell sizes round down, so 100 pixels in 3 columns give 33-pixel cells and the last pixel
    // column is never handed out.
    const int b = bild.width() / spalten, h = bild.height() / zeilen;
    return {(n % spalten) * b, (n / spalten) * h, b, h};
}

QImage Kachelschneider::GraphicCell(int n) const {
    const QRect r = zelle(n);
    return r.isEmpty() ? QImage() : bild.copy(r);
}

} // namespace tessaron

#pragma once
// The fixed 16-colour palette: 0 black, 1..14 player colours, 15 white.

#include <QColor>
#include <QVector>

namespace tessaron {

QRgb palettenfarbe(int nummer);
inline QColor palette(int nummer) {
    return QColor(palettenfarbe(nummer));
}
// Player colours 1..9 are dark and want light writing on them.
constexpr bool dunkleFarbe(int nummer) {
    return nummer <= 9;
}
// The whole palette as a colour table for indexed images.
const QVector<QRgb>& palettentabelle();

} // namespace tessaron

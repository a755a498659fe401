#pragma once
// Number texts and conversions as the game writes them.

#include <QLocale>
#include <QString>
#include <cstdint>

namespace tessaron {

// A number after fixed text: one blank before a non-negative number, "-" before a negative.
QString str(std::int64_t n);
// Plain decimal, for count labels.
inline QString zahl(std::int64_t n) {
    return QString::number(n);
}
// Patterns "0.00" / "0.0": fixed decimals with the system's (or the given) decimal separator,
// the decimal value rounded half away from zero.
QString format(double wert, int nachkommastellen, const QLocale& ort = QLocale::system());
// Nearest integer, halves to the even neighbour.
std::int64_t cint(double wert);
// Whole part, floored.
std::int64_t intfloor(double wert);
// Design positions are in twips.
constexpr int twipsProPixel = 15;
inline int twips(int t) {
    return (t + (t >= 0 ? twipsProPixel / 2 : -twipsProPixel / 2)) / twipsProPixel;
}

} // namespace tessaron

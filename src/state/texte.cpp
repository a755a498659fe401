#include "state/texte.h"

#include <cmath>

namespace tessaron {

QString str(std::int64_t n) {
    return n >= 0 ? QStringLiteral(" ") + QString::number(n) : QString::number(n);
}

QString format(double wert, int nachkommastellen, const QLocale& ort) {
    QString s = QString::number(wert, 'f', nachkommastellen);
    return s.replace(QLatin1Char('.'), ort.decimalPoint());
}

std::int64_t cint(double wert) {
    return static_cast<std::int64_t>(std::nearbyint(wert));
}

std::int64_t intfloor(double wert) {
    return static_cast<std::int64_t>(std::floor(wert));
}

} // namespace tessaron

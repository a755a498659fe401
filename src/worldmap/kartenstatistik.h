#pragma once
// The figures shown next to a finished map, and the text of the map screen's Label1.

#include "state/module1.h"

#include <QLocale>
#include <QString>

namespace tessaron {

struct Kartenstatistik {
    int landfelder = 0;
    int wasserfelder = 0;
    int groesstesLand = 1; // lowest number among the largest countries
    int groesse = 0;
    bool operator==(const Kartenstatistik&) const = default;
};

// Counts the cells into landgroesse (cleared at the start of a generation) and finds the
// largest country.
Kartenstatistik kartenstatistik(Module1& m);

// Six lines joined by "\r\n", numbers with the locale's decimal separator.
QString statistiktext(const Kartenstatistik& s, const QLocale& ort = QLocale::system());

} // namespace tessaron

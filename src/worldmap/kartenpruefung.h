#pragma once
// Everything a finished world must satisfy, checked from the outside: the many-maps program
// runs it over thousands of seeds, the tests over hand-broken maps.

#include "state/module1.h"
#include "worldmap/kartenstatistik.h"

#include <string>
#include <vector>

namespace tessaron {

struct Verstoesse {
    int anzahl = 0;
    std::vector<std::string> beispiele; // the first few, for the report
    std::string wo;                     // put before each example, e.g. the seed
    void melden(const std::string& was);
};

// Countries, the border band, enclosed water, relief and climate grids, sizes and the
// statistics of one generated map.
void kartePruefen(const Module1& m, const Kartenstatistik& s, Verstoesse& v);

} // namespace tessaron
